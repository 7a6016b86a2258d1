#include <atomic>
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

Chave::Chave(const Chave& outra) noexcept : bytes_(outra.bytes_) {}

Chave::Chave(Chave&& outra) noexcept : bytes_(outra.bytes_) { outra.apagar(); }

Chave& Chave::operator=(const Chave& outra) noexcept {
  if (this != &outra) bytes_ = outra.bytes_;
  return *this;
}

Chave& Chave::operator=(Chave&& outra) noexcept {
  if (this != &outra) {
    bytes_ = outra.bytes_;
    outra.apagar();
  }
  return *this;
}

Chave::~Chave() {
  apagar();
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

void Chave::observar_destruicao(Observador observador) noexcept {
  observador_de_destruicao.store(observador, std::memory_order_release);
}

void bytes_aleatorios(std::span<unsigned char> destino) {
  randombytes_buf(destino.data(), destino.size());
}

}  // namespace legado
