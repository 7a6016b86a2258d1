// Wiping storage: what a secret text held is gone from its own object and from every block
// it used, once it grows, is cleared, is assigned over or is destroyed.
#include <gtest/gtest.h>

#include <new>
#include <string_view>

#include "legado/segredo.h"

namespace legado {
namespace {

// A text placed in storage of the test's own, so that what the object leaves in its own
// bytes can be read once it is gone. Fifteen characters: a string keeping short texts inside
// itself would hold all of them there, and a heap block's size written over the first eight
// when it grows would leave "curta!" behind.
template <class Mudanca>
std::string_view resto_do_objeto(unsigned char (&area)[sizeof(TextoSecreto)], Mudanca&& mudar) {
  auto* texto = new (area) TextoSecreto(std::string_view("abcdefgh-curta!"));
  mudar(*texto);
  texto->~TextoSecreto();
  return {reinterpret_cast<const char*>(area), sizeof area};
}

TEST(TextoSecreto, TextoCurtoNaoFicaNoObjetoDepoisDeCrescer) {
  const struct {
    const char* nome;
    void (*mudar)(TextoSecreto&);
  } casos[] = {
      {"nothing", [](TextoSecreto&) {}},
      {"grown", [](TextoSecreto& t) { t.append(200, 'x'); }},
      {"cleared", [](TextoSecreto& t) { t.clear(); }},
      {"assigned", [](TextoSecreto& t) { t = std::string_view("outro texto bem mais comprido que o primeiro"); }},
      {"moved from", [](TextoSecreto& t) { TextoSecreto levado(std::move(t)); }},
  };
  for (const auto& caso : casos) {
    alignas(TextoSecreto) unsigned char area[sizeof(TextoSecreto)];
    EXPECT_EQ(resto_do_objeto(area, caso.mudar).find("curta!"), std::string_view::npos) << caso.nome;
  }
}

TEST(TextoSecreto, CresceGuardandoOTextoEComNulFinal) {
  TextoSecreto t;
  EXPECT_TRUE(t.empty());
  EXPECT_STREQ(t.c_str(), "");
  std::string esperado;
  for (int i = 0; i < 300; ++i) {
    t.push_back(static_cast<char>('a' + i % 26));
    esperado.push_back(static_cast<char>('a' + i % 26));
  }
  t.append(t.vista());  // a view into the text itself, across a growth
  esperado.append(esperado);
  EXPECT_EQ(t.vista(), esperado);
  EXPECT_EQ(t.c_str()[t.size()], '\0');
  t = std::string_view("");
  EXPECT_TRUE(t.empty());
  EXPECT_EQ(TextoSecreto(std::string_view("abc")), std::string_view("abc"));
}

}  // namespace
}  // namespace legado
