// The commands that need no vault, and the reading of arguments, through tratar_comando.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "apoio.h"
#include "comandos.h"
#include "estado.h"
#include "legado/idioma.h"
#include "legado/produto.h"
#include "sistema.h"

namespace legado {
namespace {

// Runs the commands that need no vault through tratar_comando, each test on a fresh temporary
// folder, and checks their JSON answers and refusals. SetUp makes the folder and points the data
// folder inside it without creating it. It also swaps the system opener for a shell script that
// writes its argument count and first argument to aberto.txt, so a test can see what would have
// been opened. TearDown puts the usual opener back and removes the folder. chamar requires the
// name to be a known command. aberto polls for the script's output, because the command can return
// before the script has written it.
class Consultas : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the six X's in place, so the buffer must be writable, and the folder's name
    // is read back from it after the call.
    char modelo[] = "/tmp/legado-consultas-XXXXXX";
    ASSERT_NE(mkdtemp(modelo), nullptr);
    pasta = modelo;
    // This only sets a path; nothing creates dados here, which lets tests assert that refused
    // commands left it absent.
    estado.pasta_dados = pasta + "/dados";
    // The opener writes how many arguments it got and the first one, and opens nothing.
    abridor = pasta + "/abridor.sh";
    // The script's printf gives "N\nfirst", for example "1\n" followed by the address when exactly
    // one argument arrived; the output path is put between single quotes.
    std::ofstream(abridor) << "#!/bin/sh\nprintf '%s\\n%s' \"$#\" \"$1\" > '" << pasta
                           << "/aberto.txt'\n";
    // Owner-only read, write and execute are enough for the opener to run the script.
    chmod(abridor.c_str(), 0700);
    // It is restored in TearDown, so no later test runs a script from a folder that has been
    // removed.
    TEST_trocar_abridor(abridor);
    // This fixes the reply language, so translated texts such as the "não é uma página do app"
    // refusal match exactly.
    definir_idioma("pt-BR");
  }
  void TearDown() override {
    TEST_trocar_abridor("xdg-open");
    std::system(("rm -rf '" + pasta + "'").c_str());
  }

  // When the name is not handled, the expectation fails, tagged with the name. value_or then hands
  // back an empty Resposta, so the caller's own checks still run.
  Resposta chamar(std::string_view nome, std::string_view args = "{}") {
    auto r = tratar_comando(estado, nome, args);
    EXPECT_TRUE(r.has_value()) << nome;
    return r.value_or(Resposta{});
  }

  // What the replaced opener received, once it has run.
  std::string aberto() {
    // The loop makes 200 tries, 10 ms apart, about two seconds in all, before it gives up with an
    // empty string. A test that expects nothing to be opened pays the full wait.
    for (int i = 0; i < 200; ++i) {
      std::ifstream f(pasta + "/aberto.txt");
      std::stringstream s;
      s << f.rdbuf();
      // A missing file and an empty one both read as empty, so a script that has not yet written
      // counts as nothing opened so far.
      if (!s.str().empty()) return s.str();
      usleep(10000);
    }
    return {};
  }

  std::string pasta;
  std::string abridor;
  Estado estado;
};

TEST_F(Consultas, NomeDesconhecidoNaoETratado) {
  using namespace std::string_view_literals;
  // A NUL is a byte of the name like any other: "sobre\0xyz" is not "sobre".
  for (const std::string_view nome :
       {"Sobre"sv, "sobre "sv, "sobr"sv, ""sv, "nada"sv, "sobre\0xyz"sv, "\0sobre"sv, "sobre\0"sv}) {
    // nullopt means tratar_comando does not handle the name; the match is exact, byte for byte and
    // case-sensitive.
    EXPECT_FALSE(tratar_comando(estado, nome, "{}").has_value()) << nome;
  }
  // repassar_comando answers an unhandled name with a refusal whose JSON string quotes the name as
  // given, capital letter included.
  const auto r = repassar_comando(estado, "Sobre", "{}");
  EXPECT_FALSE(r.aceita);
  EXPECT_EQ(r.json, "\"command Sobre not found\"");
}

TEST_F(Consultas, SobreComOCatalogoConferido) {
  // The unknown key "extra" is ignored rather than refused, because sobre reads no argument.
  const auto r = chamar("sobre", R"({"extra":1})");
  EXPECT_TRUE(r.aceita);
  // The fields come in a fixed order; senha_minima 10 is the same minimum that trocar_senha
  // reports when it refuses a short password.
  EXPECT_EQ(r.json, "{\"url\":\"" + std::string(site_do_produto) +
                        "\",\"versao\":\"0.1.1\",\"senha_minima\":10,\"servicos_conferidos\":\"2026-12-17\"}");
}

TEST_F(Consultas, ArgumentoRuimRecusadoPelaConcha) {
  struct Caso {
    const char* nome;
    const char* args;
    const char* texto;
  };
  // Each case gives the full refusal as a JSON string. The text names the argument in backticks
  // only when one particular key failed; a top-level array is refused without naming a key.
  const Caso casos[] = {
      {"primeiros_passos", "{}",
       "\"invalid args `pais` for command `primeiros_passos`: command primeiros_passos missing "
       "required key pais\""},
      {"primeiros_passos", R"({"pais":"BR"})",
       "\"invalid args `pais` for command `primeiros_passos`: unknown variant `BR`, expected one "
       "of `br`, `pt`, `es`, `fr`, `de`, `it`, `uk`, `us`, `jp`, `outro`\""},
      {"definir_idioma", R"({"codigo":null})",
       "\"invalid args `codigo` for command `definir_idioma`: invalid type: null, expected a "
       "string\""},
      {"abrir_link", "[1]",
       "\"invalid args for command `abrir_link`: invalid type: sequence, expected a map\""},
      // Arguments are read in the command's order and the first bad one is named.
      {"criar_cofre", R"({"senha":1,"rotulo":"Casa"})",
       "\"invalid args `dono` for command `criar_cofre`: command criar_cofre missing required "
       "key dono\""},
  };
  // The refusals are not objects with an erro field but bare JSON strings, the shell's own format.
  for (const auto& caso : casos) {
    const auto r = chamar(caso.nome, caso.args);
    EXPECT_FALSE(r.aceita) << caso.nome;
    EXPECT_EQ(r.json, caso.texto);
  }
}

// Arguments that are not one JSON object are refused by the shell in every command, with
// the same text as a command that reads an argument gives. Before, the commands that read
// none ran on anything: `trancar` on "{not json at all" locked the vault.
TEST_F(Consultas, ArgumentosQueNaoSaoUmObjetoRecusadosPorTodoComando) {
  // The list mixes commands that read no argument, such as sobre, paises and trancar, with ones
  // that do, so every kind goes through the same check.
  const std::string_view comandos[] = {
      "sobre", "paises", "catalogo", "primeiros_passos", "definir_idioma", "abrir_link",
      "abrir_pagina", "cofres", "criar_cofre", "abrir_cofre", "abrir_legado", "trazer_cofre",
      "redefinir_senha", "trancar", "apagar_cofre", "painel", "salvar_dono", "marcar_revisado",
      "salvar_conta", "apagar_conta", "salvar_documento", "apagar_documento", "salvar_pessoa",
      "apagar_pessoa", "salvar_mensagem", "apagar_mensagem", "trocar_senha", "novo_kit",
      "salvar_cartoes", "salvar_copia", "salvar_guia"};
  const struct {
    std::string_view argumentos;
    std::string_view texto;  // the JSON reader's, without a position
  } casos[] = {
      {"{not json at all", "key must be a string"},
      {"[]", "invalid type: sequence, expected a map"},
      {"7", "invalid type: integer `7`, expected a map"},
      {"{} {}", "trailing characters"},
      {"", "EOF while parsing a value"},
  };
  // Five bad inputs across all 31 commands give 155 calls, and each must return the same reader
  // text with only the command name changed.
  for (const auto& caso : casos) {
    for (const std::string_view comando : comandos) {
      const auto r = chamar(comando, caso.argumentos);
      EXPECT_FALSE(r.aceita) << comando;
      // json_texto quotes the expected text as a JSON string, so escaping in the reply is compared
      // as well.
      EXPECT_EQ(r.json, teste::json_texto("invalid args for command `" + std::string(comando) +
                                          "`: " + std::string(caso.texto)))
          << comando;
    }
  }
  // No refused command got far enough to create the data folder, including criar_cofre and
  // trazer_cofre.
  EXPECT_FALSE(teste::existe(estado.pasta_dados));
}

TEST_F(Consultas, DefinirIdiomaEPaises) {
  const struct {
    const char* codigo;
    const char* resposta;
  } casos[] = {{"en-GB", "\"en\""}, {"pt_AO", "\"pt-PT\""}, {"", "\"pt-BR\""}, {"xx", "\"en\""}};
  for (const auto& caso : casos) {
    EXPECT_EQ(chamar("definir_idioma", std::string(R"({"codigo":")") + caso.codigo + "\"}").json,
              caso.resposta);
  }
  // The last call set the language to "xx", which resolved to English, so country names come in
  // English.
  const auto r = chamar("paises");
  // Only the two ends of the list are checked: it starts with br and pt and ends with outro under
  // its translated name.
  EXPECT_TRUE(r.json.vista().starts_with(R"([["br","Brazil"],["pt","Portugal"])")) << r.json.vista();
  EXPECT_TRUE(r.json.vista().ends_with(R"(,["outro",")" + traduzir("en", "pais-outro") + "\"]]")) << r.json.vista();
}

TEST_F(Consultas, PrimeirosPassosDoJapao) {
  // The country code must be one of the lower-case variants that the shell accepts.
  const auto r = chamar("primeiros_passos", R"({"pais":"jp"})");
  // The pt-BR answer is the three steps for jp followed by the shared passo-depois step, as one
  // JSON array of strings.
  EXPECT_EQ(r.json, "[\"" + traduzir("pt-BR", "passo-jp-1") + "\",\"" +
                        traduzir("pt-BR", "passo-jp-2") + "\",\"" + traduzir("pt-BR", "passo-jp-3") +
                        "\",\"" + traduzir("pt-BR", "passo-depois") + "\"]");
}

TEST_F(Consultas, CatalogoComConferido) {
  const auto r = chamar("catalogo");
  // Only the two ends of the catalogue are compared, so adding services in the middle does not
  // break the test.
  EXPECT_TRUE(r.json.vista().starts_with(R"({"servicos":[{"id":"google",)")) << r.json.vista().substr(0, 80);
  EXPECT_TRUE(r.json.vista().ends_with(R"(],"conferido":"2026-12-17"})"));
}

TEST_F(Consultas, LinkForaDaListaRecusadoSemAbrirNada) {
  const std::string site(site_do_produto);
  // Each address differs from an allowed one: an added query, an upper-case spelling, an empty
  // string, a suffix glued to the host, another host, and paths with a space, quotes, a backtick,
  // a backslash or a newline.
  for (const std::string& url : std::vector<std::string>{site + "?q=1", "HTTPS://VORLENDEVEVI.COM", "", site + "x", "https://example.com/",
        site + "/a b", site + "/\"x\"", site + "/`x`", site + "/a\\b", site + "/\n"}) {
    std::string args;
    args = "{\"url\":";
    std::string json;
    // The loop escapes only the quote, the backslash and the newline, which is enough for these
    // addresses. The same escaped text is what the refusal must echo in its url field.
    for (const char c : url) {
      if (c == '"' || c == '\\') json += '\\';
      if (c == '\n') { json += "\\n"; continue; }
      json += c;
    }
    args += "\"" + json + "\"}";
    const auto r = chamar("abrir_link", args);
    EXPECT_FALSE(r.aceita) << url;
    EXPECT_EQ(r.json, "{\"erro\":\"endereco_nao_permitido\",\"url\":\"" + json + "\"}");
  }
  // The opener never ran for any of the refused addresses.
  EXPECT_EQ(aberto(), "");
}

TEST_F(Consultas, LinkDoSiteAbertoComUmSoArgumento) {
  // The query holds & and single quotes, which must reach the opener as one argument, not split or
  // expanded by a shell.
  const std::string url = std::string(site_do_produto) + "/ajuda?x=1&y='2'";
  const auto r = chamar("abrir_link", "{\"url\":\"" + url + "\"}");
  EXPECT_TRUE(r.aceita) << r.json.vista();
  // A successful open answers with JSON null.
  EXPECT_EQ(r.json, "null");
  // "1\n" shows that the opener got exactly one argument, the unchanged address.
  EXPECT_EQ(aberto(), "1\n" + url);
}

TEST_F(Consultas, AbridorQueNaoExisteDaDisco) {
  // With a program path that does not exist, starting the opener fails, and the command reports it
  // as a disco error carrying the system's message.
  TEST_trocar_abridor(pasta + "/nao-existe");
  const auto r = chamar("abrir_link", "{\"url\":\"" + std::string(site_do_produto) + "\"}");
  EXPECT_FALSE(r.aceita);
  EXPECT_TRUE(r.json.vista().starts_with("{\"erro\":\"disco\",\"mensagem\":\"")) << r.json.vista();
  // Error 2 is the system's "no such file or directory", which the message carries at its end.
  EXPECT_TRUE(r.json.vista().ends_with(" (os error 2)\"}")) << r.json.vista();
}

TEST_F(Consultas, SoPaginasHtmlSaoAbertas) {
  // Only guia.HTML can pass: .htm has the wrong extension, ".html" is an extension with no name,
  // pasta.html is a directory, and falta.html does not exist.
  std::ofstream(pasta + "/guia.HTML") << "x";
  std::ofstream(pasta + "/guia.htm") << "x";
  std::ofstream(pasta + "/.html") << "x";
  mkdir((pasta + "/pasta.html").c_str(), 0700);
  for (const std::string nome : {"guia.htm", ".html", "pasta.html", "falta.html"}) {
    const std::string caminho = pasta + "/" + nome;
    const auto r = chamar("abrir_pagina", "{\"caminho\":\"" + caminho + "\"}");
    EXPECT_FALSE(r.aceita) << nome;
    // Each refusal quotes the whole path it was given.
    EXPECT_EQ(r.json, "\"não é uma página do app: " + caminho + "\"");
  }
  EXPECT_EQ(aberto(), "");
  // The upper-case extension is accepted, so the extension check ignores case.
  const auto r = chamar("abrir_pagina", "{\"caminho\":\"" + pasta + "/guia.HTML\"}");
  EXPECT_TRUE(r.aceita);
  EXPECT_EQ(aberto(), "1\n" + pasta + "/guia.HTML");
}

// The system reads a path only up to a NUL, so "evil.sh\0.html" would pass the extension
// check and hand evil.sh to the opener. Such a path is not a page, wherever the NUL is.
TEST_F(Consultas, CaminhoComNulNaoEPagina) {
  std::ofstream(pasta + "/evil.sh") << "x";
  std::ofstream(pasta + "/evil.desktop") << "x";
  std::ofstream(pasta + "/guia.html") << "x";
  // This is a one-byte string holding NUL, which can be joined to paths without ending them.
  const std::string nul(1, '\0');
  // The NUL sits in turn before an extension, inside a name, at the start and at the end of a path
  // to a real page.
  for (const std::string& caminho :
       {"/etc/passwd" + nul + ".html", pasta + "/evil.sh" + nul + ".html",
        pasta + "/evil.desktop" + nul + "x.html", nul + pasta + "/guia.html",
        pasta + "/guia.html" + nul}) {
    // json_texto escapes the NUL, so it reaches the command inside the path instead of cutting the
    // JSON short.
    const auto r = chamar("abrir_pagina", "{\"caminho\":" + teste::json_texto(caminho) + "}");
    EXPECT_FALSE(r.aceita);
    EXPECT_EQ(r.json, teste::json_texto("não é uma página do app: " + caminho));
  }
  EXPECT_EQ(aberto(), "");
}

}  // namespace
}  // namespace legado
