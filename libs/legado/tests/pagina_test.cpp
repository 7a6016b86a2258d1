/*
 * Tests the page helpers: escaping text and line breaks for HTML, the page header built from the
 * current language, and saving a page to disk. The header test changes the global language with
 * definir_idioma and sets it back to pt-BR at the end, so later tests see the default. The save
 * test works in a fresh temporary folder. It checks that an existing file is left alone and
 * numbered names are used instead, then removes the folder.
 */
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "legado/idioma.h"
#include "legado/pagina.h"

namespace legado {
namespace {

struct Caso {
  std::string entrada;
  std::string esperado;
};

// Only &, <, > and " are escaped. Apostrophes, accents, line breaks and right-to-left text pass
// through byte for byte, and an entity already in the text has its & escaped again.
TEST(EscaparHtml, QuatroCaracteresEOResto) {
  const Caso casos[] = {
      {"", ""},
      {"a & b", "a &amp; b"},
      {"<b>x</b>", "&lt;b&gt;x&lt;/b&gt;"},
      {"diz \"oi\"", "diz &quot;oi&quot;"},
      {"d'Ávila", "d'Ávila"},
      // An entity already in the text is shown as written, not decoded.
      {"&lt;", "&amp;lt;"},
      {"a\nb\r\n", "a\nb\r\n"},
      {"ação — ملاحظة", "ação — ملاحظة"},
  };
  for (const auto& c : casos) EXPECT_EQ(escapar_html(c.entrada), c.esperado) << c.entrada;
}

// Escaping is done as in escapar_html, and each \n then becomes <br>. A \r before it stays, so
// "um\r\ndois" gives "um\r<br>dois".
TEST(EscaparLinhas, QuebraViraBrECrFica) {
  const Caso casos[] = {
      {"um\ndois", "um<br>dois"},
      {"um\r\ndois", "um\r<br>dois"},
      {"\n\n", "<br><br>"},
      {"<i>\n&", "&lt;i&gt;<br>&amp;"},
      {"sem quebra", "sem quebra"},
  };
  for (const auto& c : casos) EXPECT_EQ(escapar_linhas(c.entrada), c.esperado) << c.entrada;
}

TEST(CabecalhoHtml, CodigoEDirecao) {
  // Arabic gets dir="rtl" and the others ltr. The expected value closes the lang attribute and
  // opens dir, so both attributes sit in the one quoted run built below.
  const Caso casos[] = {{"ar", "ar\" dir=\"rtl"}, {"pt-PT", "pt-PT\" dir=\"ltr"},
                        {"ja", "ja\" dir=\"ltr"}};
  for (const auto& c : casos) {
    definir_idioma(c.entrada);
    EXPECT_EQ(cabecalho_html(),
              "<!doctype html><html lang=\"" + c.esperado +
                  "\"><head><meta charset=\"utf-8\"><meta name=\"viewport\" "
                  "content=\"width=device-width,initial-scale=1\">");
  }
  // The language is global state, so the default is put back for the tests that follow.
  definir_idioma("pt-BR");
}

// A file that cannot be opened reads as an empty string rather than failing here.
std::string ler(const std::string& caminho) {
  std::ifstream f(caminho, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

TEST(SalvarPagina, NuncaSubstituiEGravaOTextoInteiro) {
  // mkdtemp rewrites the trailing X's in place and creates the folder, so the template must be a
  // writable array.
  char modelo[] = "/tmp/legado-pagina-XXXXXX";
  ASSERT_NE(mkdtemp(modelo), nullptr);
  const std::string pasta = modelo;
  std::ofstream(pasta + "/guia.html") << "antigo";

  // A UTF-8 pair and a \r\n show that the bytes are written as given, with no text-mode
  // translation.
  const std::string pagina = "<!doctype html>\xC3\xA7\r\n<p>fim</p>";
  const auto primeira = salvar_pagina(pagina, pasta + "/guia.html");
  const auto segunda = salvar_pagina(pagina, pasta + "/guia.html");
  ASSERT_TRUE(primeira.has_value());
  ASSERT_TRUE(segunda.has_value());
  // guia.html is taken, so the first save picks "guia (2).html" and the second, seeing that taken
  // too, "guia (3).html".
  EXPECT_EQ(*primeira, pasta + "/guia (2).html");
  EXPECT_EQ(*segunda, pasta + "/guia (3).html");
  EXPECT_EQ(ler(pasta + "/guia.html"), "antigo");
  EXPECT_EQ(ler(*primeira), pagina);

  // A missing folder gives a Disco error whose message ends with the system error number for a
  // missing path.
  const auto sem_pasta = salvar_pagina(pagina, pasta + "/nao/ha/guia.html");
  ASSERT_FALSE(sem_pasta.has_value());
  ASSERT_TRUE(std::holds_alternative<Disco>(sem_pasta.error()));
  EXPECT_TRUE(std::get<Disco>(sem_pasta.error()).mensagem.ends_with("(os error 2)"));
  // Cleanup runs only if no ASSERT above stopped the test.
  std::system(("rm -rf '" + pasta + "'").c_str());
}

}  // namespace
}  // namespace legado
