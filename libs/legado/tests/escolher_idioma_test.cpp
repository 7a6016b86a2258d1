/*
 * Runs tables of locale tags through escolher_idioma. It trims white space, accepts '-' or '_' in
 * any letter case and picks pt-PT for PT and the other listed regions, otherwise pt-BR. It keeps a
 * supported base language and falls back to en for unsupported ones and to pt-BR for empty or
 * malformed tags. It also checks that definir_idioma stores its choice, and checks aparar and
 * em_branco.
 */
#include <string>

#include <gtest/gtest.h>

#include "legado/idioma.h"
#include "legado/texto.h"

namespace legado {
namespace {

struct Caso {
  std::string tag;
  std::string_view codigo;
};

TEST(EscolherIdioma, TabelaDeExemplos) {
  // Only the subtag right after the language decides the Portuguese variant. In pt-Latn-PT that
  // subtag is a script and in pt--AO it is empty, so both give pt-BR.
  const Caso casos[] = {
      {"pt-BR", "pt-BR"}, {"pt_BR", "pt-BR"}, {"pt", "pt-BR"}, {"pt-", "pt-BR"},
      {"pt-Latn-PT", "pt-BR"}, {"pt--AO", "pt-BR"},
      {"pt-PT", "pt-PT"}, {"PT_pt", "pt-PT"}, {"pt-AO", "pt-PT"}, {"pt_MZ_x", "pt-PT"},
      {"pt-TL", "pt-PT"}, {"pt-cv", "pt-PT"}, {"pt-GW", "pt-PT"}, {"pt-ST", "pt-PT"},
      {"en-US", "en"}, {"EN_gb", "en"}, {"en", "en"},
      {"es-419", "es"}, {"fr_CA", "fr"}, {" \t de-DE-1996 \n", "de"}, {"it-CH", "it"},
      {"ja-JP", "ja"}, {"ar-EG", "ar"},
      {"zh-CN", "en"}, {"eng", "en"}, {"und", "en"}, {"sv", "en"},
      {"", "pt-BR"}, {"   ", "pt-BR"}, {"-fr", "pt-BR"},
      // Unicode white space is trimmed too: U+3000 and U+00A0 around the tag.
      {"\xE3\x80\x80" "fr\xC2\xA0", "fr"},
  };
  for (const auto& caso : casos) {
    EXPECT_EQ(escolher_idioma(caso.tag), caso.codigo) << "tag [" << caso.tag << "]";
  }
  for (const auto codigo : codigos_de_idioma) {
    EXPECT_EQ(escolher_idioma(codigo), codigo);
  }
}

TEST(EscolherIdioma, ResultadoApontaParaAsConstantes) {
  std::string tag = "ja-JP";
  const auto codigo = escolher_idioma(tag);
  // Overwriting the tag after the call shows that the result views the constant table, not the
  // caller's buffer.
  tag.assign("xxxxx");
  EXPECT_EQ(codigo.data(), codigos_de_idioma[7].data());
}

TEST(IdiomaAtual, DefinirGuardaOCodigoEscolhido) {
  EXPECT_EQ(definir_idioma("fr_CA"), "fr");
  EXPECT_EQ(idioma_atual(), "fr");
  EXPECT_EQ(definir_idioma(""), "pt-BR");
  EXPECT_EQ(idioma_atual(), "pt-BR");
}

TEST(Aparar, EspacosUnicodeNasDuasPontas) {
  EXPECT_EQ(aparar("\xE2\x80\xA8 a b \xE2\x80\x8A\xC2\x85"), "a b");
  EXPECT_EQ(aparar("\xE2\x80\x8B" "a"), "\xE2\x80\x8B" "a");  // U+200B is not white space
  EXPECT_TRUE(em_branco("\t\n\v\f\r \xE3\x80\x80"));
  EXPECT_FALSE(em_branco("\xC2\xA0x"));
}

}  // namespace
}  // namespace legado
