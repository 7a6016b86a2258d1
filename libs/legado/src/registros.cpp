/*
 * Describes Dono, Conta, Documento, Pessoa, Mensagem and Inventario as tables of JSON fields, and
 * gives the enumerations Pais, Categoria and Destino fixed words. The ler_json and escrever_json
 * overloads pick the table for each type and hand it to ler_registro or escrever_registro.
 * ler_enumeracao turns a word's position in its name table into the enum value. inventario_em_json
 * and inventario_de_json handle a whole Inventario: the first writes into a TextoSecreto, and the
 * second also calls leitor.fim() after the object.
 */
#include "legado/registros.h"

namespace legado {
namespace {

// Position i is the word for the Categoria whose value is i. Writing indexes by the value and
// reading casts the position back, so reordering these words changes the meaning of words already
// stored.
constexpr std::array<std::string_view, 13> nomes_de_categoria = {
    "email", "celular", "rede", "banco", "investimento", "cripto", "assinatura",
    "nuvem", "trabalho", "governo", "compras", "senhas", "outro"};
// The same rule holds for Destino: a word's position is its enum value.
constexpr std::array<std::string_view, 7> nomes_de_destino = {
    "decidir", "memorial", "apagar", "transferir", "baixar", "cancelar", "manter"};

template <class E, std::size_t N>
ResultadoJson<E> ler_enumeracao(LeitorJson& leitor, std::string_view tipo,
                                const std::array<std::string_view, N>& nomes) {
  // ler_variante gives the position of the word read among nomes, and that position becomes the
  // enum value. For example, "banco" is position 3, so it reads as Categoria value 3.
  const auto i = leitor.ler_variante(tipo, nomes);
  if (!i) return std::unexpected(i.error());
  return static_cast<E>(*i);
}

template <class E>
ResultadoJson<void> guardar(ResultadoJson<E> lido, E& destino) {
  if (!lido) return std::unexpected(lido.error());
  destino = *lido;
  return {};
}

// Every field of the content may be absent: it then keeps the record's default.
constexpr Falta F = Falta::padrao;

// Each entry ties a member pointer to its JSON key, and the same table drives both reading and
// writing of the record.
constexpr CampoJson<Dono> campos_de_dono[] = {
    campo<&Dono::nome>("nome", F),
    campo<&Dono::pais>("pais", F),
};

constexpr CampoJson<Conta> campos_de_conta[] = {
    campo<&Conta::id>("id", F),
    campo<&Conta::categoria>("categoria", F),
    campo<&Conta::servico>("servico", F),
    campo<&Conta::catalogo>("catalogo", F),
    campo<&Conta::login>("login", F),
    campo<&Conta::senha>("senha", F),
    campo<&Conta::acesso>("acesso", F),
    campo<&Conta::destino>("destino", F),
    campo<&Conta::responsavel>("responsavel", F),
    campo<&Conta::instrucoes>("instrucoes", F),
    campo<&Conta::custo>("custo", F),
    campo<&Conta::recurso_configurado>("recurso_configurado", F),
};

constexpr CampoJson<Documento> campos_de_documento[] = {
    campo<&Documento::id>("id", F),
    campo<&Documento::nome>("nome", F),
    campo<&Documento::onde>("onde", F),
    campo<&Documento::notas>("notas", F),
};

constexpr CampoJson<Pessoa> campos_de_pessoa[] = {
    campo<&Pessoa::id>("id", F),
    campo<&Pessoa::nome>("nome", F),
    campo<&Pessoa::relacao>("relacao", F),
    campo<&Pessoa::contato>("contato", F),
    campo<&Pessoa::guardiao>("guardiao", F),
    campo<&Pessoa::notas>("notas", F),
};

constexpr CampoJson<Mensagem> campos_de_mensagem[] = {
    campo<&Mensagem::id>("id", F),
    campo<&Mensagem::para>("para", F),
    campo<&Mensagem::titulo>("titulo", F),
    campo<&Mensagem::texto>("texto", F),
};

constexpr CampoJson<Inventario> campos_de_inventario[] = {
    campo<&Inventario::dono>("dono", F),
    campo<&Inventario::contas>("contas", F),
    campo<&Inventario::documentos>("documentos", F),
    campo<&Inventario::pessoas>("pessoas", F),
    campo<&Inventario::mensagens>("mensagens", F),
    campo<&Inventario::desejos>("desejos", F),
    campo<&Inventario::revisado>("revisado", F),
    campo<&Inventario::n>("n", F),
};

// Each form pairs a record name with its field table, and the overloads below pass these forms to
// ler_registro and escrever_registro.
constexpr FormaJson<Dono> forma_de_dono{"Dono", campos_de_dono};
constexpr FormaJson<Conta> forma_de_conta{"Conta", campos_de_conta};
constexpr FormaJson<Documento> forma_de_documento{"Documento", campos_de_documento};
constexpr FormaJson<Pessoa> forma_de_pessoa{"Pessoa", campos_de_pessoa};
constexpr FormaJson<Mensagem> forma_de_mensagem{"Mensagem", campos_de_mensagem};
constexpr FormaJson<Inventario> forma_de_inventario{"Inventario", campos_de_inventario};

}  // namespace

// The enum value is used directly as the index, so it must lie within the 13 names.
std::string_view nome_de_categoria(Categoria categoria) {
  return nomes_de_categoria[static_cast<std::size_t>(categoria)];
}
std::string_view nome_de_destino(Destino destino) {
  return nomes_de_destino[static_cast<std::size_t>(destino)];
}

// Pais uses the shared nomes_de_pais table that nome_de_pais writes from, so reading and writing
// use the same words.
ResultadoJson<Pais> ler_pais(LeitorJson& leitor) {
  return ler_enumeracao<Pais>(leitor, "Pais", nomes_de_pais);
}
ResultadoJson<Categoria> ler_categoria(LeitorJson& leitor) {
  return ler_enumeracao<Categoria>(leitor, "Categoria", nomes_de_categoria);
}
ResultadoJson<Destino> ler_destino(LeitorJson& leitor) {
  return ler_enumeracao<Destino>(leitor, "Destino", nomes_de_destino);
}

// Enumerations are written as their word, not their number, which is what ler_enumeracao accepts
// back.
void escrever_pais(EscritorJson& saida, Pais pais) { saida.texto(nome_de_pais(pais)); }
void escrever_categoria(EscritorJson& saida, Categoria categoria) {
  saida.texto(nome_de_categoria(categoria));
}
void escrever_destino(EscritorJson& saida, Destino destino) { saida.texto(nome_de_destino(destino)); }

ResultadoJson<void> ler_json(LeitorJson& leitor, Pais& destino) { return guardar(ler_pais(leitor), destino); }
ResultadoJson<void> ler_json(LeitorJson& leitor, Categoria& destino) {
  return guardar(ler_categoria(leitor), destino);
}
ResultadoJson<void> ler_json(LeitorJson& leitor, Destino& destino) {
  return guardar(ler_destino(leitor), destino);
}
ResultadoJson<void> ler_json(LeitorJson& leitor, Dono& destino) {
  return ler_registro(leitor, forma_de_dono, destino);
}
ResultadoJson<void> ler_json(LeitorJson& leitor, Conta& destino) {
  return ler_registro(leitor, forma_de_conta, destino);
}
ResultadoJson<void> ler_json(LeitorJson& leitor, Documento& destino) {
  return ler_registro(leitor, forma_de_documento, destino);
}
ResultadoJson<void> ler_json(LeitorJson& leitor, Pessoa& destino) {
  return ler_registro(leitor, forma_de_pessoa, destino);
}
ResultadoJson<void> ler_json(LeitorJson& leitor, Mensagem& destino) {
  return ler_registro(leitor, forma_de_mensagem, destino);
}
ResultadoJson<void> ler_json(LeitorJson& leitor, Inventario& destino) {
  return ler_registro(leitor, forma_de_inventario, destino);
}

void escrever_json(EscritorJson& saida, Pais valor) { escrever_pais(saida, valor); }
void escrever_json(EscritorJson& saida, Categoria valor) { escrever_categoria(saida, valor); }
void escrever_json(EscritorJson& saida, Destino valor) { escrever_destino(saida, valor); }
void escrever_json(EscritorJson& saida, const Dono& valor) {
  escrever_registro(saida, forma_de_dono, valor);
}
void escrever_json(EscritorJson& saida, const Conta& valor) {
  escrever_registro(saida, forma_de_conta, valor);
}
void escrever_json(EscritorJson& saida, const Documento& valor) {
  escrever_registro(saida, forma_de_documento, valor);
}
void escrever_json(EscritorJson& saida, const Pessoa& valor) {
  escrever_registro(saida, forma_de_pessoa, valor);
}
void escrever_json(EscritorJson& saida, const Mensagem& valor) {
  escrever_registro(saida, forma_de_mensagem, valor);
}
void escrever_json(EscritorJson& saida, const Inventario& valor) {
  escrever_registro(saida, forma_de_inventario, valor);
}

TextoSecreto inventario_em_json(const Inventario& inventario) {
  EscritorJson saida;
  escrever_json(saida, inventario);
  return std::move(saida).texto_secreto();
}

Resultado<Inventario> inventario_de_json(std::string_view json) {
  LeitorJson leitor(json);
  // Reading starts from a default Inventario, so every key missing from the JSON keeps its
  // default.
  Inventario inventario;
  auto lido = ler_json(leitor, inventario);
  // fim runs only after a successful read, so the error reported is the first one met, and either
  // kind is wrapped by arquivo_invalido.
  if (lido) lido = leitor.fim();
  if (!lido) return std::unexpected(arquivo_invalido(lido.error()));
  return inventario;
}

Inventario clonar_inventario(const Inventario& inventario) { return inventario; }

}  // namespace legado
