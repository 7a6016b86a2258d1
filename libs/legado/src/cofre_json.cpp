// The JSON form of the vault file: one declaration per record serves the strict reader,
// the pretty file writer and the compact kit reply.
#include "legado/cofre_json.h"
#include "legado/idioma.h"
#include "legado/registro_json.h"

namespace legado {
namespace {

// The vault file is read strictly: every key is required, but for the kit, which older
// files leave out, and the kit's copy stamp, which only a family copy sets.
constexpr Falta exigido = Falta::recusada;
// Only the fields marked with this may be absent from a file: the kit, and the kit's copia and
// copia_em; every other field uses exigido.
constexpr Falta opcional = Falta::padrao_no_objeto;

// Keys match the member names. derivar_chave uses m as the memory cost in KiB, t as the number of
// passes and p as the lane count, and checks their ranges there; reading only takes the numbers.
constexpr CampoJson<Kdf> campos_de_kdf[] = {
    campo<&Kdf::m>("m", exigido),
    campo<&Kdf::t>("t", exigido),
    campo<&Kdf::p>("p", exigido),
    campo_base64<&Kdf::sal>("sal", exigido),
};
// One form serves both ler_json and escrever_json below, so the keys a save writes are exactly the
// keys the strict reader demands back.
constexpr FormaJson<Kdf> forma_de_kdf{"Kdf", campos_de_kdf};

// cifra holds the ciphertext with the authentication tag at its end. abrir_selado checks the nonce
// and tag lengths later; the reader only decodes the base64.
constexpr CampoJson<Selado> campos_de_selado[] = {
    campo_base64<&Selado::nonce>("nonce", exigido),
    campo_base64<&Selado::cifra>("cifra", exigido),
};
constexpr FormaJson<Selado> forma_de_selado{"Selado", campos_de_selado};

// chave is the vault key sealed under a key derived from the password with kdf; selar_com_senha
// builds this pair.
constexpr CampoJson<PelaSenha> campos_de_pela_senha[] = {
    campo<&PelaSenha::kdf>("kdf", exigido),
    campo<&PelaSenha::chave>("chave", exigido),
};
constexpr FormaJson<PelaSenha> forma_de_pela_senha{"PelaSenha", campos_de_pela_senha};

// copia and copia_em are set by gravar_copia_familia to the vault's edition and the day. A kit
// that never had a family copy still reads.
constexpr CampoJson<Kit> campos_de_kit[] = {
    campo<&Kit::id>("id", exigido),
    campo<&Kit::minimo>("minimo", exigido),
    campo<&Kit::total>("total", exigido),
    campo<&Kit::criado>("criado", exigido),
    campo<&Kit::copia>("copia", opcional),
    campo<&Kit::copia_em>("copia_em", opcional),
};
constexpr FormaJson<Kit> forma_de_kit{"Kit", campos_de_kit};

// formato and versao are taken as any value here; cofre_de_json checks them once the whole record
// has parsed.
constexpr CampoJson<Cofre> campos_de_cofre[] = {
    campo<&Cofre::formato>("formato", exigido),
    campo<&Cofre::versao>("versao", exigido),
    campo<&Cofre::id>("id", exigido),
    campo<&Cofre::rotulo>("rotulo", exigido),
    campo<&Cofre::alterado>("alterado", exigido),
    campo<&Cofre::edicao>("edicao", exigido),
    campo<&Cofre::senha>("senha", exigido),
    campo<&Cofre::kit>("kit", opcional),
    campo<&Cofre::conteudo>("conteudo", exigido),
};
constexpr FormaJson<Cofre> forma_de_cofre{"Cofre", campos_de_cofre};

}  // namespace

// Each reader hands its type's form to the shared record reader. A missing required key, or a
// wrong type, comes back as its error.
ResultadoJson<void> ler_json(LeitorJson& leitor, Kdf& destino) {
  return ler_registro(leitor, forma_de_kdf, destino);
}
ResultadoJson<void> ler_json(LeitorJson& leitor, Selado& destino) {
  return ler_registro(leitor, forma_de_selado, destino);
}
ResultadoJson<void> ler_json(LeitorJson& leitor, PelaSenha& destino) {
  return ler_registro(leitor, forma_de_pela_senha, destino);
}
ResultadoJson<void> ler_json(LeitorJson& leitor, Kit& destino) {
  return ler_registro(leitor, forma_de_kit, destino);
}
ResultadoJson<void> ler_json(LeitorJson& leitor, Cofre& destino) {
  return ler_registro(leitor, forma_de_cofre, destino);
}

// The writers mirror the readers above through the same forms, so any field added to a table is
// both written and required.
void escrever_json(EscritorJson& saida, const Kdf& valor) {
  escrever_registro(saida, forma_de_kdf, valor);
}
void escrever_json(EscritorJson& saida, const Selado& valor) {
  escrever_registro(saida, forma_de_selado, valor);
}
void escrever_json(EscritorJson& saida, const PelaSenha& valor) {
  escrever_registro(saida, forma_de_pela_senha, valor);
}
void escrever_json(EscritorJson& saida, const Kit& valor) {
  escrever_registro(saida, forma_de_kit, valor);
}
void escrever_json(EscritorJson& saida, const Cofre& valor) {
  escrever_registro(saida, forma_de_cofre, valor);
}

// A parse error is turned into ArquivoInvalido. Only a versao above versao_do_formato is refused;
// a file with an equal or lower version is returned as parsed.
Resultado<Cofre> cofre_de_json(std::string_view texto) {
  auto cofre = ler_de_json<Cofre>(texto);
  if (!cofre) return std::unexpected(arquivo_invalido(cofre.error()));
  if (cofre->formato != etiqueta_do_formato) {
    return std::unexpected(Erro{ArquivoInvalido{traduzir_chave("motivo-formato")}});
  }
  if (cofre->versao > versao_do_formato) {
    return std::unexpected(Erro{ArquivoInvalido{traduzir_chave("motivo-versao-nova")}});
  }
  return std::move(*cofre);
}

Cofre clonar_cofre(const Cofre& cofre) { return cofre; }

std::string cofre_em_json(const Cofre& cofre) {
  // The pretty form goes to the vault file; escrever_kit below uses the writer's default.
  EscritorJson saida(/*bonito=*/true);
  escrever_json(saida, cofre);
  return std::move(saida).texto_final();
}

std::string escrever_kit(const Kit& kit) {
  EscritorJson saida;
  escrever_json(saida, kit);
  return std::move(saida).texto_final();
}

}  // namespace legado
