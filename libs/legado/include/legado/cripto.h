// Keys, key derivation and authenticated sealing of the vault's secrets.
// Argon2id turns a password into a key; XChaCha20-Poly1305 seals and opens byte strings
// under a key, bound to their vault by the associated data. Keys, salts and nonces come
// from the system random source (one that cannot be read stops the program); refusals are
// worded in the current language; no other state but a test hook. Any thread, once
// libsodium has been initialised (sodium_init). Keys live in `Chave`, which wipes itself.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "legado/erro.h"
#include "legado/segredo.h"

namespace legado {

inline constexpr std::size_t tamanho_da_chave = 32;
inline constexpr std::size_t tamanho_do_nonce = 24;
inline constexpr std::size_t tamanho_da_etiqueta = 16;
inline constexpr std::size_t tamanho_do_sal = 16;

// The parameters written into every new password block: 64 MiB, 3 passes, 1 lane.
inline constexpr std::uint32_t kdf_memoria_padrao = 65536;
inline constexpr std::uint32_t kdf_passos_padrao = 3;
inline constexpr std::uint32_t kdf_faixas_padrao = 1;

// The tag that starts the associated data of every sealed box and names the file format.
inline constexpr std::string_view etiqueta_do_formato = "vorlen-legacy";

// A 32-byte key (a vault key or a key derived from a password). Its storage is overwritten
// with zeroes when it is destroyed, when it is assigned over and when it is moved from, so
// no copy of the bytes outlives the object that held them. Move-only: a second copy is
// made only by clonar(), where one is really needed. Thread-compatible.
class Chave {
 public:
  // A key of 32 zero bytes.
  Chave() noexcept : bytes_{} {}
  explicit Chave(std::span<const unsigned char, tamanho_da_chave> bytes) noexcept;
  Chave(const Chave&) = delete;
  Chave& operator=(const Chave&) = delete;
  Chave(Chave&& outra) noexcept;
  Chave& operator=(Chave&& outra) noexcept;
  ~Chave();

  // A second key with the same bytes, wiped on its own.
  [[nodiscard]] Chave clonar() const noexcept { return Chave(bytes_); }

  // 32 bytes from the system random source.
  static Chave aleatoria();

  std::span<const unsigned char, tamanho_da_chave> bytes() const noexcept { return bytes_; }
  std::span<unsigned char, tamanho_da_chave> bytes() noexcept { return bytes_; }

  // Overwrites the key with zeroes now.
  void apagar() noexcept;

  // Test hook: when set, every Chave's destructor calls `observador` with its storage
  // after wiping it and before the storage is released, so tests can confirm that keys
  // dropped by other code were left as zeroes. Not for the program's own use.
  using Observador = void (*)(std::span<const unsigned char, tamanho_da_chave> armazenamento);
  static void TEST_observar_destruicao(Observador observador) noexcept;

 private:
  std::array<unsigned char, tamanho_da_chave> bytes_;
};

// Key-derivation parameters: memory in KiB, passes, lanes, salt.
struct Kdf {
  std::uint32_t m = 0;
  std::uint32_t t = 0;
  std::uint32_t p = 0;
  std::vector<unsigned char> sal;
  bool operator==(const Kdf&) const = default;
};

// A sealed box: the 24-byte nonce, and the ciphertext followed by its 16-byte tag.
struct Selado {
  std::vector<unsigned char> nonce;
  std::vector<unsigned char> cifra;
  bool operator==(const Selado&) const = default;
};

// The password block of a vault: the parameters, and the vault key sealed under the key
// derived from the password with them.
struct PelaSenha {
  Kdf kdf;
  Selado chave;
  bool operator==(const PelaSenha&) const = default;
};

// Fills `destino` from the system random source (the kernel's generator). Never fails:
// when the source cannot be read the program stops with "Error: " and the system's text.
void bytes_aleatorios(std::span<unsigned char> destino);

// `senha_curta` {minimo 10} when `senha` has fewer than 10 Unicode code points (counted as
// the bytes that are not UTF-8 continuation bytes; nothing trimmed or normalised).
Resultado<void> conferir_senha_nova(std::string_view senha);

// Argon2id (version 0x13) of the password's bytes with `kdf`, 32 bytes out. Refuses, in
// this order, with `arquivo_invalido`: parameters beyond the program's own limits
// (1 <= p <= 8, t <= 20, m <= 1048576; text of "motivo-parametros"), then "memory cost is
// too small" (m < 8 or m < 8p), "time cost is too small" (t < 1), "salt is too short"
// (< 8 bytes). Runs on the calling thread only and holds m KiB while it runs.
Resultado<Chave> derivar_chave(std::string_view senha, const Kdf& kdf);

// Seals `texto` under `chave` with a fresh random nonce; `dados` are authenticated, not
// encrypted. The result's `cifra` is 16 bytes longer than `texto`. Cannot fail.
Selado selar(const Chave& chave, std::span<const unsigned char> texto, std::string_view dados);

// Opens `caixa`. Refuses, in this order: a nonce that is not 24 bytes (`arquivo_invalido`,
// "motivo-nonce"); a `cifra` shorter than the tag (`senha_errada`); a tag that does not match
// the key, the ciphertext and `dados` (`senha_errada`, checked in constant time before
// anything is decrypted). The plaintext comes back in wiping storage.
Resultado<BytesSecretos> abrir_selado(const Chave& chave, const Selado& caixa, std::string_view dados);

// A new password block for `chave_do_cofre`: fresh 16-byte salt, the default parameters,
// the key sealed with `dados`. Fails only as derivar_chave fails. The derived key is wiped.
Resultado<PelaSenha> selar_com_senha(std::string_view dados, std::string_view senha,
                                     const Chave& chave_do_cofre);

// "vorlen-legacy/{versao}/{id}": the associated data that binds a box to its vault.
std::string dados_associados(std::uint32_t versao, std::string_view id);

}  // namespace legado
