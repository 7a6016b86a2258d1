// Argon2id through libsodium where it can (its SIMD code is about twice as fast), through
// the reference libargon2 for the lane counts and salt lengths libsodium does not take.
// Both compute the same function, so a file's key never depends on which one ran.
#include <cerrno>
#include <string>

#include <argon2.h>
#include <sodium.h>

#include "legado/cripto.h"
#include "legado/idioma.h"

namespace legado {
namespace {

// Bounds of our own on what a file may ask for: enough for any sensible block, and small
// enough that a hostile file cannot make the program take gigabytes or hours.
constexpr std::uint32_t faixas_maximas = 8;
constexpr std::uint32_t passos_maximos = 20;
constexpr std::uint32_t memoria_maxima = 1048576;

Erro invalido(std::string mensagem) { return ArquivoInvalido{std::move(mensagem)}; }

Resultado<void> conferir_parametros(const Kdf& kdf) {
  if (kdf.p < 1 || kdf.p > faixas_maximas || kdf.t > passos_maximos || kdf.m > memoria_maxima) {
    return std::unexpected(invalido(traduzir_chave("motivo-parametros")));
  }
  if (kdf.m < 8 || static_cast<std::uint64_t>(kdf.m) < 8ull * kdf.p) {
    return std::unexpected(invalido("memory cost is too small"));
  }
  if (kdf.t < 1) return std::unexpected(invalido("time cost is too small"));
  if (kdf.sal.size() < 8) return std::unexpected(invalido("salt is too short"));
  return {};
}

}  // namespace

Resultado<Chave> derivar_chave(std::string_view senha, const Kdf& kdf) {
  if (auto ok = conferir_parametros(kdf); !ok) return std::unexpected(std::move(ok.error()));

  Chave chave;
  auto saida = chave.bytes();
  if (kdf.p == 1 && kdf.sal.size() == crypto_pwhash_SALTBYTES) {
    // The limits above keep t and m inside what crypto_pwhash accepts, so it fails only
    // when the work memory cannot be had.
    if (crypto_pwhash(saida.data(), saida.size(), senha.data(), senha.size(), kdf.sal.data(),
                      kdf.t, static_cast<std::size_t>(kdf.m) * 1024u,
                      crypto_pwhash_ALG_ARGON2ID13) != 0) {
      return std::unexpected(invalido(argon2_error_message(ARGON2_MEMORY_ALLOCATION_ERROR)));
    }
    return chave;
  }

  argon2_context contexto{};
  contexto.out = saida.data();
  contexto.outlen = static_cast<std::uint32_t>(saida.size());
  // Without ARGON2_FLAG_CLEAR_PASSWORD the password is only read.
  contexto.pwd = reinterpret_cast<std::uint8_t*>(const_cast<char*>(senha.data()));
  contexto.pwdlen = static_cast<std::uint32_t>(senha.size());
  contexto.salt = const_cast<std::uint8_t*>(kdf.sal.data());
  contexto.saltlen = static_cast<std::uint32_t>(kdf.sal.size());
  contexto.t_cost = kdf.t;
  contexto.m_cost = kdf.m;
  contexto.lanes = kdf.p;
  contexto.threads = 1;  // the lanes are computed one after the other on this thread
  contexto.version = ARGON2_VERSION_13;
  contexto.flags = ARGON2_DEFAULT_FLAGS;
  const int resultado = argon2_ctx(&contexto, Argon2_id);
  if (resultado != ARGON2_OK) {
    chave.apagar();
    return std::unexpected(invalido(argon2_error_message(resultado)));
  }
  return chave;
}

}  // namespace legado
