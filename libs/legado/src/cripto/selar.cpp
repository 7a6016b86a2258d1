/*
 * Seals and opens buffers with XChaCha20-Poly1305 from libsodium, keeping the nonce and the
 * ciphertext (tag appended) in one Selado. selar draws a fresh random nonce and hands it to
 * selar_com_nonce. abrir_selado splits the tag off the end and returns the plaintext as
 * BytesSecretos. selar_com_senha derives a key from a password with a new salt and the default
 * parameters, then seals the vault key under it. dados_associados builds the associated-data text
 * shared by every box of one vault.
 */
#include <array>
#include <charconv>
#include <cstdio>
#include <cstdlib>

#include <sodium.h>

#include "legado/cripto.h"
#include "legado/idioma.h"
#include "legado/produto.h"
#include "legado/texto.h"
#include "selar_com_nonce.h"

namespace legado {
namespace {

// These tie the project's sizes to libsodium's, so a mismatch fails the build instead of
// overrunning a buffer.
static_assert(crypto_aead_xchacha20poly1305_ietf_KEYBYTES == tamanho_da_chave);
static_assert(crypto_aead_xchacha20poly1305_ietf_NPUBBYTES == tamanho_do_nonce);
static_assert(crypto_aead_xchacha20poly1305_ietf_ABYTES == tamanho_da_etiqueta);

const unsigned char* bytes_de(std::string_view texto) {
  return reinterpret_cast<const unsigned char*>(texto.data());
}

}  // namespace

Selado selar_com_nonce(const Chave& chave, std::span<const unsigned char> texto,
                       std::string_view dados,
                       std::span<const unsigned char, tamanho_do_nonce> nonce) {
  Selado caixa;
  caixa.nonce.assign(nonce.begin(), nonce.end());
  // The ciphertext is as long as the plaintext, and the tag follows it. For example, 100 plaintext
  // bytes give a 116-byte cifra with the tag at bytes 100 to 115.
  caixa.cifra.resize(texto.size() + tamanho_da_etiqueta);
  unsigned long long tamanho_da_etiqueta_escrita = 0;
  // libsodium wipes its subkey and its Poly1305 state itself before returning.
  if (crypto_aead_xchacha20poly1305_ietf_encrypt_detached(
          caixa.cifra.data(), caixa.cifra.data() + texto.size(), &tamanho_da_etiqueta_escrita,
          texto.data(), texto.size(), bytes_de(dados), dados.size(), nullptr,
          caixa.nonce.data(), chave.bytes().data()) != 0) {
    // Only a plaintext beyond the cipher's limit (about 256 GiB) gets here.
    parar_programa("cifrar em memória não falha");
  }
  return caixa;
}

Selado selar(const Chave& chave, std::span<const unsigned char> texto, std::string_view dados) {
  std::array<unsigned char, tamanho_do_nonce> nonce;
  bytes_aleatorios(nonce);
  return selar_com_nonce(chave, texto, dados, nonce);
}

Resultado<BytesSecretos> abrir_selado(const Chave& chave, const Selado& caixa,
                                      std::string_view dados) {
  if (caixa.nonce.size() != tamanho_do_nonce) {
    return std::unexpected(Erro{ArquivoInvalido{traduzir_chave("motivo-nonce")}});
  }
  // Anything shorter than a tag cannot authenticate. It is reported like any other failed opening.
  if (caixa.cifra.size() < tamanho_da_etiqueta) return std::unexpected(Erro{SenhaErrada{}});

  const std::size_t tamanho = caixa.cifra.size() - tamanho_da_etiqueta;
  BytesSecretos texto(tamanho);
  // The detached form computes the tag, compares it in constant time and decrypts only
  // when it matches; on a mismatch `texto` stays untouched.
  if (crypto_aead_xchacha20poly1305_ietf_decrypt_detached(
          texto.data(), nullptr, caixa.cifra.data(), tamanho, caixa.cifra.data() + tamanho,
          bytes_de(dados), dados.size(), caixa.nonce.data(), chave.bytes().data()) != 0) {
    return std::unexpected(Erro{SenhaErrada{}});
  }
  return texto;
}

Resultado<void> conferir_senha_nova(std::string_view senha) {
  // Code points are counted, not bytes, so a letter written in several UTF-8 bytes counts once
  // toward senha_minima.
  if (contar_pontos_de_codigo(senha) < senha_minima) {
    return std::unexpected(Erro{SenhaCurta{senha_minima}});
  }
  return {};
}

Resultado<PelaSenha> selar_com_senha(std::string_view dados, std::string_view senha,
                                     const Chave& chave_do_cofre) {
  PelaSenha bloco;
  // A fresh salt on every call means the same password gives a different derived key each time.
  bloco.kdf = Kdf{kdf_memoria_padrao, kdf_passos_padrao, kdf_faixas_padrao,
                  std::vector<unsigned char>(tamanho_do_sal)};
  bytes_aleatorios(bloco.kdf.sal);
  auto derivada = derivar_chave(senha, bloco.kdf);
  if (!derivada) return std::unexpected(std::move(derivada.error()));
  // The vault key's raw bytes are the plaintext here. The derived key only wraps them and is never
  // stored.
  bloco.chave = selar(*derivada, chave_do_cofre.bytes(), dados);
  return bloco;  // the derived key wipes itself here
}

// For versao 3 and id "0a1b" the text is the format tag, then "/3/0a1b". Ten characters hold the
// largest uint32_t, 4294967295, so to_chars cannot run out of room.
std::string dados_associados(std::uint32_t versao, std::string_view id) {
  char numero[10];
  const auto fim = std::to_chars(numero, numero + sizeof numero, versao).ptr;
  std::string dados;
  dados.reserve(etiqueta_do_formato.size() + 2 + static_cast<std::size_t>(fim - numero) + id.size());
  dados += etiqueta_do_formato;
  dados += '/';
  dados += std::string_view(numero, static_cast<std::size_t>(fim - numero));
  dados += '/';
  dados += id;
  return dados;
}

}  // namespace legado
