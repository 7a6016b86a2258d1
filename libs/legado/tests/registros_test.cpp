/*
 * Tests writing and reading the inventory records as JSON. inventario_em_json writes every key in
 * a fixed order, and its output is compared byte for byte with a fixture. inventario_de_json reads
 * the text back: it takes defaults for missing keys, skips unknown ones and accepts a record
 * written as an array. Its refusals carry the reader's message with line and column. ler_de_json
 * reads single records, and the enumeration names and writers are checked through EscritorJson.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "legado/registros.h"

namespace legado {
namespace {

// This returns an empty string if the fixture cannot be opened, which the caller's non-empty check
// catches.
std::string ler_fixture(const char* nome) {
  std::ifstream f(std::string(LEGADO_FIXTURES) + "/" + nome, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

// Every kind of value: escapes, control characters, Japanese and Arabic text, nulls and
// non-nulls, a negative day, the largest counter.
Inventario inventario_completo() {
  Inventario i;
  i.dono = {"Ana Luísa \"Nana\" Prado", Pais::jp};
  Conta c1;
  c1.id = "c1";
  c1.categoria = Categoria::email;
  c1.servico = "Gmail";
  c1.catalogo = "google";
  c1.login = "ana@example.com";
  // Backslash, quote, tab, an accented letter and a character outside the basic plane take every
  // escape path of the writer.
  c1.senha = "p\\a\"s\ts/é😀";
  c1.acesso = "códigos na gaveta\nsegunda linha";
  c1.destino = Destino::memorial;
  c1.responsavel = "p3";
  c1.custo = "R$ 0,00";
  c1.recurso_configurado = true;
  Conta c5;
  c5.id = "c5";
  // Two control characters, which JSON cannot carry unescaped.
  c5.instrucoes = "\x01\x1f";
  i.contas = {c1, c5};
  i.documentos = {{"d2", "Escritura", "cofre do banco", "</script>"}};
  i.pessoas = {{"p3", "山田太郎", "irmão", "+81 90", true, "مرحبا"}};
  i.mensagens = {{"m4", "p3", "", "Obrigado por tudo."}, {"m6", "", "A todos", "\\o/"}};
  i.desejos = "Sem velório.\r\nCremação.";
  i.revisado = -1;
  // The largest 64-bit value, to show the counter survives writing and reading at full width.
  i.n = 18446744073709551615u;
  return i;
}

TEST(Inventario, EscritoByteAByteEComoVoltaALer) {
  const Inventario i = inventario_completo();
  const std::string esperado = ler_fixture("inventario_completo.json");
  ASSERT_FALSE(esperado.empty());
  // vista() gives a plain view of the written secret text for the comparison.
  const TextoSecreto escrito = inventario_em_json(i);
  EXPECT_EQ(escrito.vista(), esperado);
  const auto lido = inventario_de_json(escrito.vista());
  ASSERT_TRUE(lido);
  EXPECT_EQ(*lido, i);
  // Lists are sized once: no record holding a password was moved and left behind.
  EXPECT_EQ(lido->contas.capacity(), lido->contas.size());
  EXPECT_EQ(lido->mensagens.capacity(), lido->mensagens.size());
  // clonar_inventario must give a record equal to the source.
  EXPECT_EQ(clonar_inventario(i), i);
}

TEST(Inventario, VazioEscritoComTodasAsChaves) {
  // An empty inventory still writes every key. The unset day is written as null and the owner's
  // country defaults to br.
  EXPECT_EQ(inventario_em_json(Inventario{}).vista(),
            R"({"dono":{"nome":"","pais":"br"},"contas":[],"documentos":[],"pessoas":[],)"
            R"("mensagens":[],"desejos":"","revisado":null,"n":0})");
  EXPECT_EQ(inventario_de_json("{}").value(), Inventario{});
  // An empty array is the array form of a record with no fields, and whitespace around it is
  // allowed.
  EXPECT_EQ(inventario_de_json(" [] \n").value(), Inventario{});
}

TEST(Inventario, CamposAusentesTomamOPadrao) {
  // The person given as ["p1","Rui"] fills id and nome in order, and every other field keeps its
  // default.
  const auto lido = inventario_de_json(R"({"contas":[{"servico":"Banco X"}],"pessoas":[["p1","Rui"]]})");
  ASSERT_TRUE(lido);
  Conta conta;
  conta.servico = "Banco X";
  EXPECT_EQ(lido->contas, std::vector<Conta>{conta});
  EXPECT_EQ(lido->contas[0].categoria, Categoria::outro);
  EXPECT_EQ(lido->contas[0].destino, Destino::decidir);
  EXPECT_EQ(lido->contas[0].catalogo, std::nullopt);
  Pessoa rui;
  rui.id = "p1";
  rui.nome = "Rui";
  EXPECT_EQ(lido->pessoas, std::vector<Pessoa>{rui});
  EXPECT_EQ(lido->dono.pais, Pais::br);
  // An extra key, whatever it holds, changes nothing.
  EXPECT_EQ(inventario_de_json(R"({"x":{"y":[1,{"z":null}]},"n":3,"contas":[{"zz":1}]})").value().n, 3u);
}

TEST(Inventario, RecusasComOTextoDoLeitor) {
  // Columns point where the reader stops. For the duplicate `contas`, column 21 is the closing
  // quote of the second key. For the seven-element person, column 41 is where the seventh value
  // starts, one past the six fields. For the nine-element inventory array, column 27 is the extra
  // 1 after its eight fields. Variant names are case-sensitive, and a variant written as an object
  // takes exactly one key holding null.
  const std::vector<std::pair<std::string, std::string>> casos = {
      {R"({"contas":[],"contas":[]})", "duplicate field `contas` at line 1 column 21"},
      {R"({"contas":[{"id":"c1","id":"c2"}]})", "duplicate field `id` at line 1 column 26"},
      {R"({"dono":{"pais":"BR"}})",
       "unknown variant `BR`, expected one of `br`, `pt`, `es`, `fr`, `de`, `it`, `uk`, `us`, "
       "`jp`, `outro` at line 1 column 20"},
      {R"({"contas":[{"categoria":"Banco"}]})",
       "unknown variant `Banco`, expected one of `email`, `celular`, `rede`, `banco`, "
       "`investimento`, `cripto`, `assinatura`, `nuvem`, `trabalho`, `governo`, `compras`, "
       "`senhas`, `outro` at line 1 column 31"},
      {R"({"contas":[{"destino":"x"}]})",
       "unknown variant `x`, expected one of `decidir`, `memorial`, `apagar`, `transferir`, "
       "`baixar`, `cancelar`, `manter` at line 1 column 25"},
      {R"({"contas":[{"categoria":{"banco":1}}]})", "invalid type: integer `1`, expected unit at line 1 column 34"},
      {R"({"contas":[{"categoria":{"banco":null,"rede":null}}]})", "expected value at line 1 column 37"},
      {R"({"contas":[{"categoria":5}]})", "invalid type: integer `5`, expected enum Categoria at line 1 column 25"},
      {R"({"pessoas":[["p1","a","b","c",false,"d","e"]]})", "trailing characters at line 1 column 41"},
      {R"({"revisado":1.5})", "invalid type: floating point `1.5`, expected i64 at line 1 column 15"},
      {R"({"n":-1})", "invalid value: integer `-1`, expected u64 at line 1 column 7"},
      {R"({"desejos":null})", "invalid type: null, expected a string at line 1 column 15"},
      {R"({"pessoas":[{"guardiao":null}]})", "invalid type: null, expected a boolean at line 1 column 28"},
      {R"({"dono":null})", "invalid type: null, expected struct Dono at line 1 column 12"},
      {R"({"contas":null})", "invalid type: null, expected a sequence at line 1 column 14"},
      {R"({"contas":[7]})", "invalid type: integer `7`, expected struct Conta at line 1 column 12"},
      {R"({"documentos":[{"nome":true}]})", "invalid type: boolean `true`, expected a string at line 1 column 27"},
      {R"({"mensagens":{}})", "invalid type: map, expected a sequence at line 1 column 13"},
      {"\"x\"", "invalid type: string \"x\", expected struct Inventario at line 1 column 3"},
      {"{}\n{}", "trailing characters at line 2 column 1"},
      {R"([{},[],[],[],[],"",null,0,1])", "trailing characters at line 1 column 27"},
  };
  // Every case must fail as ArquivoInvalido with exactly this text.
  for (const auto& [entrada, texto] : casos) {
    const auto r = inventario_de_json(entrada);
    ASSERT_FALSE(r) << entrada;
    ASSERT_TRUE(std::holds_alternative<ArquivoInvalido>(r.error())) << entrada;
    EXPECT_EQ(std::get<ArquivoInvalido>(r.error()).mensagem, texto) << entrada;
  }
}

TEST(Inventario, ValoresNosLimitesLidosComoEstao) {
  const auto lido = inventario_de_json(
      R"({"revisado":-1,"n":18446744073709551615,"contas":[{"categoria":{"banco":null},"responsavel":"p9"},{"id":"c1"},{"id":"c1"}]})");
  ASSERT_TRUE(lido);
  EXPECT_EQ(lido->revisado, -1);
  EXPECT_EQ(lido->n, 18446744073709551615u);
  EXPECT_EQ(lido->contas[0].categoria, Categoria::banco);
  EXPECT_EQ(lido->contas[0].responsavel, "p9");
  EXPECT_EQ(lido->contas[1].id, lido->contas[2].id);
}

TEST(Registros, ArgumentosSemPosicao) {
  // The owner in array form is name, then country.
  const auto dono = ler_de_json<Dono>(R"(["Ana","pt"])", false);
  ASSERT_TRUE(dono);
  EXPECT_EQ(*dono, (Dono{"Ana", Pais::pt}));
  EXPECT_EQ(ler_de_json<Dono>(R"({"nome":"Ana"})", false).value(), (Dono{"Ana", Pais::br}));
  const std::vector<std::pair<std::string, std::string>> recusas = {
      {R"(["Ana","pt",1])", "trailing characters"},
      {R"({"nome":5})", "invalid type: integer `5`, expected a string"},
      {R"("Ana")", "invalid type: string \"Ana\", expected struct Dono"},
      {R"({"pais":"Pt"})",
       "unknown variant `Pt`, expected one of `br`, `pt`, `es`, `fr`, `de`, `it`, `uk`, `us`, `jp`, `outro`"},
  };
  for (const auto& [entrada, texto] : recusas) {
    const auto r = ler_de_json<Dono>(entrada, false);
    ASSERT_FALSE(r) << entrada;
    // These refusals carry the message without line and column.
    EXPECT_EQ(r.error().texto(), texto) << entrada;
  }
  // A country can also be read from the object form of its variant.
  EXPECT_EQ(ler_de_json<Pais>(R"({"outro":null})", false).value(), Pais::outro);
  EXPECT_EQ(ler_de_json<Conta>(R"({"servico":"x","senha":"segredo"})", false).value().senha, "segredo");
}

TEST(Registros, NomesDasEnumeracoes) {
  std::string nomes;
  // ordem_das_categorias follows its own order, which differs from the order the reader lists in
  // its refusals.
  for (const auto c : ordem_das_categorias) nomes += std::string(nome_de_categoria(c)) + " ";
  EXPECT_EQ(nomes, "email celular senhas banco investimento cripto nuvem rede assinatura compras governo trabalho outro ");
  // Each enumeration writer emits its quoted name, and the list writer places the commas between
  // them.
  EscritorJson saida;
  saida.abrir_lista();
  escrever_pais(saida, Pais::uk);
  escrever_categoria(saida, Categoria::cripto);
  escrever_destino(saida, Destino::baixar);
  saida.fechar_lista();
  EXPECT_EQ(std::move(saida).texto_final(), R"(["uk","cripto","baixar"])");
}

}  // namespace
}  // namespace legado
