// Making, opening and resealing a vault's sealed boxes.
#include <array>
#include <limits>
#include <span>
#include <string>

#include "legado/cofre_selado.h"
#include "legado/idioma.h"
#include "legado/texto.h"

namespace legado {
namespace {

// Each byte becomes two lowercase hex digits, high nibble first. For example 0xA7 gives "a7", so
// the 8 random bytes of a new id give 16 characters.
std::string id_em_hex(std::span<const unsigned char> bytes) {
  static constexpr char digitos[] = "0123456789abcdef";
  std::string id;
  id.reserve(bytes.size() * 2);
  for (const unsigned char b : bytes) {
    id += digitos[b >> 4];
    id += digitos[b & 0x0F];
  }
  return id;
}

// Every box of a vault is sealed with this as associated data, so a box moved into a vault with a
// different id or versao fails to open.
std::string dados_do_cofre(const Cofre& cofre) { return dados_associados(cofre.versao, cofre.id); }

}  // namespace

// The password is checked before any random bytes are drawn or any key is derived.
Resultado<CofreNovo> novo_cofre(std::string_view rotulo, std::string_view senha,
                                const Inventario& conteudo, std::int64_t hoje) {
  if (auto ok = conferir_senha_nova(senha); !ok) return std::unexpected(std::move(ok.error()));

  std::array<unsigned char, 8> id;
  bytes_aleatorios(id);
  // The random vault key is returned next to the vault; the caller needs it to reseal content
  // later without the password.
  CofreNovo novo{Cofre{}, Chave::aleatoria()};
  Cofre& cofre = novo.cofre;
  cofre.formato = std::string(etiqueta_do_formato);
  cofre.versao = versao_do_formato;
  cofre.id = id_em_hex(id);
  cofre.rotulo = std::string(aparar(rotulo));
  cofre.alterado = hoje;
  cofre.edicao = 0;

  // This must come after versao and id are set, because dados_do_cofre reads them.
  auto bloco = selar_com_senha(dados_do_cofre(cofre), senha, novo.chave);
  if (!bloco) return std::unexpected(std::move(bloco.error()));
  cofre.senha = std::move(*bloco);
  // A new vault starts at edition 0: the first seal cannot be refused.
  if (auto selado = selar_inventario(cofre, novo.chave, conteudo, hoje); !selado) {
    return std::unexpected(std::move(selado.error()));
  }
  return novo;
}

// selar_inventario adds one to edicao after this check; at the maximum, the addition would wrap to
// 0.
Resultado<void> conferir_proxima_edicao(const Cofre& cofre) {
  if (cofre.edicao == std::numeric_limits<std::uint64_t>::max()) {
    return std::unexpected(ArquivoInvalido{traduzir_chave("motivo-edicao-maxima")});
  }
  return {};
}

Resultado<void> selar_inventario(Cofre& cofre, const Chave& chave, const Inventario& conteudo,
                                 std::int64_t dia) {
  // The check runs before conteudo is replaced, so a refusal leaves the vault untouched.
  if (auto livre = conferir_proxima_edicao(cofre); !livre) return livre;
  const TextoSecreto json = inventario_em_json(conteudo);
  const std::span<const unsigned char> bytes(reinterpret_cast<const unsigned char*>(json.data()),
                                             json.size());
  // selar draws a new nonce on each call. edicao is not part of the associated data.
  cofre.conteudo = selar(chave, bytes, dados_do_cofre(cofre));
  cofre.edicao += 1;
  cofre.alterado = dia;
  return {};
}  // `json` wipes its whole capacity here

Resultado<Inventario> abrir_inventario(const Cofre& cofre, const Chave& chave) {
  const auto texto = abrir_selado(chave, cofre.conteudo, dados_do_cofre(cofre));
  if (!texto) return std::unexpected(texto.error());
  const std::string_view json(reinterpret_cast<const char*>(texto->data()), texto->size());
  return inventario_de_json(json);
}  // the decrypted buffer is wiped over its whole capacity when `texto` goes

// The key derived from the password only unlocks the sealed vault key; the vault key then opens
// the content. A wrong password fails in abrir_selado as SenhaErrada.
Resultado<CofreAberto> abrir_com_senha(const Cofre& cofre, std::string_view senha) {
  auto derivada = derivar_chave(senha, cofre.senha.kdf);
  if (!derivada) return std::unexpected(std::move(derivada.error()));

  const auto aberta = abrir_selado(*derivada, cofre.senha.chave, dados_do_cofre(cofre));
  // The derived key is wiped right after its one use, whether or not the box opened.
  derivada->apagar();
  if (!aberta) return std::unexpected(aberta.error());
  // A box that authenticates but holds the wrong number of bytes comes from a malformed file, not
  // from a wrong password.
  if (aberta->size() != tamanho_da_chave) {
    return std::unexpected(Erro{ArquivoInvalido{traduzir_chave("motivo-chave-tamanho")}});
  }
  CofreAberto aberto{Inventario{},
                     Chave(std::span<const unsigned char, tamanho_da_chave>(aberta->data(),
                                                                             tamanho_da_chave))};
  auto inventario = abrir_inventario(cofre, aberto.chave);
  if (!inventario) return std::unexpected(std::move(inventario.error()));
  aberto.inventario = std::move(*inventario);
  return aberto;
}

// Only the password block is replaced. The vault key, the content and edicao stay as they were,
// and selar_com_senha draws a fresh salt.
Resultado<void> aplicar_senha(Cofre& cofre, const Chave& chave, std::string_view nova_senha) {
  if (auto ok = conferir_senha_nova(nova_senha); !ok) return ok;
  auto bloco = selar_com_senha(dados_do_cofre(cofre), nova_senha, chave);
  if (!bloco) return std::unexpected(std::move(bloco.error()));
  cofre.senha = std::move(*bloco);
  return {};
}

}  // namespace legado
