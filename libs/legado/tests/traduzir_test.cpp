/*
 * Tests for the translation layer. They build bundles from in-memory Fluent files with
 * fluent::montar_frases and check the fallback from the requested code to pt-BR and then to the
 * bare key. They also check the messages reported for broken or repeated texts and that the
 * built-in texts load for each code in codigos_de_idioma. The rest check formatting through
 * traduzir: numbers without separators, no added isolation marks, the Arabic card-count wording
 * and country names.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "legado/fluent.h"
#include "legado/idioma.h"
#include "legado/pais.h"

namespace legado {
namespace {

using embutidos::Arquivo;

// The nine languages with empty texts, but for the files given.
std::vector<Arquivo> textos(std::initializer_list<Arquivo> dados) {
  // Returns exactly the given files in the given order.
  std::vector<Arquivo> arquivos(dados);
  return arquivos;
}

TEST(Traduzir, VoltaParaPtBrEDepoisParaAChave) {
  const auto arquivos = textos({
      {"pt-BR/legado.ftl", "so-br = só no Brasil\nambas = em pt-BR\nsem-valor = x\n"},
      {"pt-BR/legado-servicos.ftl", "servico = do catálogo { $n }\n"},
      {"en/legado.ftl", "ambas = in English\nsem-valor =\n    .atributo = y\n-termo = t\n"},
  });
  const auto frases = fluent::montar_frases(arquivos);
  // ASSERT stops the test here, because every later line dereferences frases.
  ASSERT_TRUE(frases) << texto_do_erro(frases.error());
  const auto t = [&](std::string_view idioma, std::string_view chave) {
    // Every lookup gets n = 3, so "{ $n }" in servico becomes "3".
    return fluent::traduzir_em(*frases, idioma, chave, Argumentos().numero("n", 3));
  };
  EXPECT_EQ(t("en", "ambas"), "in English");
  // en has no so-br, so the pt-BR text is used.
  EXPECT_EQ(t("en", "so-br"), "só no Brasil");
  // Because en's sem-valor has only .atributo, the lookup falls through to pt-BR's "x".
  EXPECT_EQ(t("en", "sem-valor"), "x");    // a message of attributes only has no value
  EXPECT_EQ(t("en", "-termo"), "-termo");  // terms are not messages
  EXPECT_EQ(t("en", "termo"), "termo");
  // No ja file is given, and the message from legado-servicos.ftl is still found through pt-BR.
  EXPECT_EQ(t("ja", "servico"), "do catálogo 3");  // both texts share one id space
  EXPECT_EQ(t("en", "nenhuma"), "nenhuma");
  // An unknown code falls back to pt-BR rather than to the key.
  EXPECT_EQ(t("xx", "ambas"), "em pt-BR");
  EXPECT_EQ(t("EN", "ambas"), "em pt-BR");  // codes are compared byte for byte
}

TEST(Traduzir, TextosComDefeitoDizemPorQue) {
  const auto erro = fluent::montar_frases(textos({{"fr/legado.ftl", "a = ok\nb = { $x\n"}}));
  ASSERT_FALSE(erro);
  EXPECT_EQ(std::get<ArquivoInvalido>(erro.error()).mensagem,
            "erro em locales/fr: legado.ftl: linha 3, coluna 1: esperado \"}\"");
  // The repeated ids are listed in the order they appear in the later file, and that file is the
  // one named.
  const auto repetida = fluent::montar_frases(
      textos({{"de/legado.ftl", "a = 1\nb = 2\n"}, {"de/legado-servicos.ftl", "b = 3\na = 4\n"}}));
  ASSERT_FALSE(repetida);
  EXPECT_EQ(std::get<ArquivoInvalido>(repetida.error()).mensagem,
            "frases repetidas no .ftl: b, a (locales/de/legado-servicos.ftl)");
  // A repeat inside one file is rejected the same way.
  const auto na_mesma = fluent::montar_frases(textos({{"it/legado.ftl", "a = 1\na = 2\n"}}));
  ASSERT_FALSE(na_mesma);
  EXPECT_EQ(std::get<ArquivoInvalido>(na_mesma.error()).mensagem,
            "frases repetidas no .ftl: a (locales/it/legado.ftl)");
}

TEST(Traduzir, TextosEmbutidosCarregam) {
  // Codes must match exactly, so lowercase "pt-br" gets no bundle.
  carregar_frases();
  for (const auto codigo : codigos_de_idioma) {
    EXPECT_NE(frases_do_idioma(codigo), nullptr) << codigo;
  }
  EXPECT_EQ(frases_do_idioma("pt-br"), nullptr);
  EXPECT_EQ(frases_do_idioma("xx"), nullptr);
}

TEST(Traduzir, CodigoForaDosNoveDaOTextoPtBr) {
  EXPECT_EQ(traduzir("pt-BR", "pais-br"), "Brasil");
  EXPECT_EQ(traduzir("sv", "pais-br"), "Brasil");
  // An empty code also gets the pt-BR text.
  EXPECT_EQ(traduzir("", "destino-manter"), "Manter como está");
  EXPECT_EQ(traduzir("pt-BR", "chave-que-nao-existe"), "chave-que-nao-existe");
}

TEST(Traduzir, ArgumentoFaltandoFicaComOTextoDeFalha) {
  // A missing argument is left in the output as "{$nome}".
  EXPECT_EQ(traduzir("pt-BR", "rotulo-padrao"), "Legado de {$nome}");
  EXPECT_EQ(traduzir("pt-BR", "erro-poucos-cartoes", Argumentos().numero("minimo", 3)),
            "este kit abre com 3 cartões; foram digitados {$recebidos}");
}

TEST(Traduzir, NumerosSemSeparadorEmTodosOsIdiomas) {
  for (const auto codigo : codigos_de_idioma) {
    const auto n = traduzir(codigo, "motivo-tamanho-cartao", Argumentos().numero("n", 66));
    EXPECT_NE(n.find("66"), std::string::npos) << codigo << ": " << n;
    const auto mil = traduzir(codigo, "erro-senha-curta", Argumentos().numero("minimo", 1000));
    // 1000 must appear as "1000", with no grouping separator, in every language.
    EXPECT_NE(mil.find("1000"), std::string::npos) << codigo << ": " << mil;
  }
}

TEST(Traduzir, NenhumaMarcaDeIsolamentoAcrescentada) {
  const auto t = traduzir("pt-BR", "aviso-recurso-oficial",
                          Argumentos().texto("servico", "Gmail").texto("recurso", "X"));
  // The text arguments appear with no marks added around them.
  EXPECT_EQ(t, "Gmail: o próprio serviço tem um recurso para isso (X). Configure e marque aqui.");
  // Marks standing in an argument pass unchanged.
  EXPECT_EQ(traduzir("pt-BR", "guia-cuida", Argumentos().texto("nome", "\xE2\x81\xA8" "Ana\xE2\x81\xA9")),
            "cuida: \xE2\x81\xA8" "Ana\xE2\x81\xA9");
}

TEST(Traduzir, TextoPtBrDoArquivo) {
  // A few rows of the table, the open texts and the argument order.
  EXPECT_EQ(traduzir("pt-BR", "motivo-outro-kit",
                     Argumentos().numero("cartao", 2).texto("kit_cartao", "0A1B2C3D").texto("kit", "FFFF0000")),
            "o cartão 2 é do kit 0A1B2C3D, e este cofre é do kit FFFF0000");
  // Both messages must interpolate site and also contain the fixed phrase.
  const auto instale = traduzir("pt-BR", "guia-instale", Argumentos().texto("site", "https://exemplo"));
  EXPECT_NE(instale.find("https://exemplo"), std::string::npos);
  EXPECT_NE(instale.find("Abrir um legado"), std::string::npos);
  const auto passo = traduzir("pt-BR", "cartoes-passo-3", Argumentos().texto("site", "https://exemplo"));
  EXPECT_NE(passo.find("https://exemplo"), std::string::npos);
  EXPECT_NE(passo.find("Abrir um legado"), std::string::npos);
}

// Arabic counts two with the dual, so a card count is never followed by the plural noun:
// the texts say "a number N of the cards" instead, which reads right for every count.
TEST(Traduzir, ArabeContaCartoesSemPluralDepoisDoNumero) {
  const std::string sufixo_plural = "\xE2\x81\xA9 بطاقات";  // end of isolation, then "cards"
  const std::string textos[] = {
      traduzir("ar", "guia-abre-com-cartoes",
               Argumentos().numero("minimo", 2).numero("total", 2).texto("kit", "3F9A0C21")),
      traduzir("ar", "cartoes-sub",
               Argumentos().texto("kit", "3F9A0C21").numero("minimo", 2).texto("data", "d")),
      traduzir("ar", "cartoes-passo-2", Argumentos().numero("minimo", 2).texto("rotulo", "r")),
  };
  for (const auto& texto : textos) {
    // Each text must contain the marked 2 and must not contain sufixo_plural.
    EXPECT_NE(texto.find("\xE2\x81\xA8" "2"), std::string::npos) << texto;
    EXPECT_EQ(texto.find(sufixo_plural), std::string::npos) << texto;
  }
}

TEST(Traduzir, NomeDoPaisEmTodosOsIdiomas) {
  // The current language is saved so it can be restored once the loop has changed it.
  const auto antes = idioma_atual();
  for (const auto codigo : codigos_de_idioma) {
    definir_idioma(codigo);
    for (const auto pais : todos_os_paises) {
      const auto nome = nome_do_pais(pais);
      EXPECT_FALSE(nome.empty());
      // rfind at position 0 is a prefix test. A name starting with "pais-" means the key came back
      // untranslated.
      EXPECT_NE(nome.rfind("pais-", 0), 0u) << codigo << " " << nome;
    }
  }
  // Restoring the language keeps later tests from seeing the last code in codigos_de_idioma.
  definir_idioma(antes);
}

}  // namespace
}  // namespace legado
