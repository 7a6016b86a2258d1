/*
 * Keeps a vault key in a fixed array that sodium_memzero clears whenever the key is moved from or
 * destroyed. It also fills buffers from the kernel's random generator. A move copies the bytes and
 * then wipes the source, so only one object holds them. Tests can register an observer that sees
 * the bytes as the destructor leaves them.
 */
#include <sys/random.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <sodium.h>

#include "legado/cripto.h"

namespace legado {
namespace {

std::atomic<Chave::Observador> observador_de_destruicao{nullptr};

}  // namespace

Chave::Chave(std::span<const unsigned char, tamanho_da_chave> bytes) noexcept {
  std::memcpy(bytes_.data(), bytes.data(), bytes_.size());
}

Chave::Chave(Chave&& outra) noexcept : bytes_(outra.bytes_) { outra.apagar(); }

Chave& Chave::operator=(Chave&& outra) noexcept {
  if (this != &outra) {
    bytes_ = outra.bytes_;
    outra.apagar();
  }
  return *this;
}

Chave::~Chave() {
  apagar();
  // The observer runs after apagar, so a test can confirm the bytes were zeroed.
  if (const auto observador = observador_de_destruicao.load(std::memory_order_acquire)) {
    observador(bytes_);
  }
}

Chave Chave::aleatoria() {
  Chave chave;
  bytes_aleatorios(chave.bytes_);
  return chave;
}

void Chave::apagar() noexcept { sodium_memzero(bytes_.data(), bytes_.size()); }

void Chave::TEST_observar_destruicao(Observador observador) noexcept {
  observador_de_destruicao.store(observador, std::memory_order_release);
}

void bytes_aleatorios(std::span<unsigned char> destino) {
  // The kernel's generator read directly: libsodium's reader aborts without a word when
  // it fails, and the user must be told why the program stopped.
  std::size_t feitos = 0;
  while (feitos < destino.size()) {
    // getrandom may return fewer bytes than asked. The loop carries on from feitos until the span
    // is full.
    const ssize_t n = ::getrandom(destino.data() + feitos, destino.size() - feitos, 0);
    if (n < 0) {
      if (errno == EINTR) continue;
      parar_programa("Error: " + std::get<Disco>(erro_de_disco()).mensagem);
    }
    feitos += static_cast<std::size_t>(n);
  }
}

}  // namespace legado
