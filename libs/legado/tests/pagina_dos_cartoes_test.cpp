/*
 * Tests the card page. montar_pagina_dos_cartoes builds the HTML from a label, a kit, card texts,
 * guardian names and a day, and pagina_dos_cartoes checks a vault's kit and the given texts before
 * writing such a page to a file. The builder is compared whole with stored pages, one per
 * language, then probed for subtitles, titles and escaping. The writer is checked for keeping an
 * existing file, for the day it stamps, and for each refusal adding no file. Each test that
 * changes the language sets pt-BR again before it ends.
 */
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "pagina_esperada.h"

#include "legado/arquivos.h"
#include "legado/cartao.h"
#include "legado/datas.h"
#include "legado/idioma.h"
#include "legado/pagina.h"
#include "legado/pagina_dos_cartoes.h"

#include "secretos.h"

namespace legado {
namespace {

std::string ler(const std::string& caminho) {
  std::ifstream f(caminho, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// A 2-of-3 kit with id 3F9A0C21; criado is set, but the page tests pass their own day.
Kit kit_de_2_de_3() {
  Kit kit;
  kit.id = "3F9A0C21";
  kit.minimo = 2;
  kit.total = 3;
  kit.criado = 19700;
  return kit;
}

// The card text of card `numero` of kit 3F9A0C21, as a kit of that id makes it; another
// kit id or threshold on request.
TextoSecreto cartao_do_kit(std::uint8_t numero, std::array<std::uint8_t, 4> id = {0x3F, 0x9A, 0x0C, 0x21},
                           std::uint8_t minimo = 2) {
  Cartao cartao;
  cartao.id_kit = id;
  cartao.minimo = minimo;
  cartao.numero = numero;
  // Share bytes are i * numero cut to a byte, so each card differs and the same card comes out on
  // every call.
  for (std::size_t i = 0; i < cartao.parte.size(); ++i) cartao.parte[i] = static_cast<unsigned char>(i * numero);
  return codificar_cartao(cartao);
}

// The three cards of kit_de_2_de_3(), in order.
std::vector<TextoSecreto> cartoes_do_kit() {
  std::vector<TextoSecreto> cartoes;
  for (std::uint8_t n = 1; n <= 3; ++n) cartoes.push_back(cartao_do_kit(n));
  return cartoes;
}

// Texts printed as cards by the page builder, which checks nothing.
const std::vector<TextoSecreto> tres_cartoes = secretos({
    "1ABCDE-FGHJKM-NPQRST-VWXYZ0-123456-789ABC-DEFGHJ-KMNPQR-STVWXY-Z01234-56789A",
    "2ABCDE-FGHJKM-NPQRST-VWXYZ0-123456-789ABC-DEFGHJ-KMNPQR-STVWXY-Z01234-56789A",
    "3ABCDE-FGHJKM-NPQRST-VWXYZ0-123456-789ABC-DEFGHJ-KMNPQR-STVWXY-Z01234-56789A"});

TEST(PaginaDosCartoes, PaginaInteiraIgualAoEsperado) {
  // Names: one with blanks around it, one empty, one of blanks only.
  const std::vector<std::string> nomes = {" João Souza ", "", "  "};
  // claro gives the page text to compare with the stored page of that language.
  for (const std::string idioma : {"pt-BR", "ar"}) {
    definir_idioma(idioma);
    EXPECT_EQ(claro(montar_pagina_dos_cartoes("Cofre da família", kit_de_2_de_3(), tres_cartoes,
                                        nomes, 19782)),
              pagina_esperada("cartoes-tres." + idioma + ".html"))
        << idioma;
  }
  definir_idioma("pt-BR");
}

TEST(PaginaDosCartoes, NomesAMaisOuAMenosENenhumCartao) {
  const Kit kit = kit_de_2_de_3();
  // The kit subtitle: kit id, threshold and the day formatted for pt-BR.
  const std::string sub = traduzir_chave("cartoes-sub", Argumentos()
                                                          .texto("kit", kit.id)
                                                          .numero("minimo", kit.minimo)
                                                          .texto("data", formatar_dia(19782, "pt-BR")));
  // A subtitle with a guardian is the kit subtitle, a middle dot and the cartoes-para text,
  // escaped as one string.
  auto com_guardiao = [&](const std::string& nome) {
    return escapar_html(sub + " \xC2\xB7 " +
                        traduzir_chave("cartoes-para", Argumentos().texto("nome", nome)));
  };
  auto subtitulos = [&](const std::vector<TextoSecreto>& cartoes,
                        const std::vector<std::string>& nomes) {
    const std::string pagina = claro(montar_pagina_dos_cartoes("R", kit, cartoes, nomes, 19782));
    std::vector<std::string> achados;
    // Collects the contents of each <small> element, one per card, by searching on from each
    // match.
    for (std::size_t i = pagina.find("<small>"); i != std::string::npos;
         i = pagina.find("<small>", i + 1)) {
      achados.push_back(pagina.substr(i + 7, pagina.find("</small>", i) - i - 7));
    }
    return achados;
  };
  const std::string sem = escapar_html(sub);
  // One name for three cards: only card 1 gets a guardian, the others the plain subtitle.
  EXPECT_EQ(subtitulos(tres_cartoes, {"Ana"}),
            (std::vector<std::string>{com_guardiao("Ana"), sem, sem}));
  // Names are trimmed ("\tAna " prints as Ana) and names past the last card are dropped.
  EXPECT_EQ(subtitulos({tres_cartoes[0]}, {"\tAna ", "Bia", "Caio"}),
            (std::vector<std::string>{com_guardiao("Ana")}));
  // More cards than the kit made: all printed, numbered by the cards given.
  const std::vector<TextoSecreto> cinco(5, tres_cartoes[0]);
  EXPECT_EQ(subtitulos(cinco, {}).size(), 5u);
  const std::string pagina = claro(montar_pagina_dos_cartoes("R", kit, cinco, {}, 19782));
  // The fifth of five cards is titled 5 of 5: n and total both come from the list given, not from
  // the kit's total of 3.
  const std::string quinto = traduzir_chave(
      "cartoes-titulo", Argumentos().numero("n", 5).numero("total", 5).texto("rotulo", "R"));
  EXPECT_NE(pagina.find("<h1>" + escapar_html(quinto) + "</h1>"), std::string::npos);

  const std::string vazia = claro(montar_pagina_dos_cartoes("R", kit, {}, {}, 19782));
  // No cards leave an empty body after the style block.
  EXPECT_TRUE(vazia.ends_with("</style></head><body></body></html>"));
}

TEST(PaginaDosCartoes, TextosComMarcacaoNuncaViramMarcacao) {
  // inocente has the same length and layout as perigoso with each special character replaced, so
  // equal counts of <, > and " on both pages mean the dangerous text added no markup.
  const std::string perigoso = "<b>A&B \"q\" 'a'\nZ</b>";
  const std::string inocente = "xbxA.B .q. 'a'\nZxxbx";
  auto contar = [](const std::string& s, char c) { return std::count(s.begin(), s.end(), c); };
  auto montar = [&](const std::string& v) {
    // The first card text contains hyphens, so the hyphen-to-blank step is seen on escaped text.
    const std::vector<TextoSecreto> cartoes = secretos({v + "-x-" + v, v});
    const std::vector<std::string> nomes = {v};
    return claro(montar_pagina_dos_cartoes(v, kit_de_2_de_3(), cartoes, nomes, 19782));
  };
  const std::string com_marcas = montar(perigoso);
  const std::string sem_marcas = montar(inocente);
  EXPECT_EQ(contar(com_marcas, '<'), contar(sem_marcas, '<'));
  EXPECT_EQ(contar(com_marcas, '>'), contar(sem_marcas, '>'));
  EXPECT_EQ(contar(com_marcas, '"'), contar(sem_marcas, '"'));
  // The card text: only its hyphens become blanks, then it is escaped.
  EXPECT_NE(com_marcas.find("<div class=\"cod\">&lt;b&gt;A&amp;B &quot;q&quot; 'a'\nZ&lt;/b&gt; x "
                            "&lt;b&gt;A&amp;B"),
            std::string::npos);
  // The guardian's name is escaped once, with the whole subtitle.
  EXPECT_EQ(com_marcas.find("&amp;amp;"), std::string::npos);
}

TEST(PaginaDosCartoes, GravaComADataDeHojeSemSubstituir) {
  // mkdtemp makes a fresh folder from the template, replacing the X's.
  char modelo[] = "/tmp/legado-cartoes-XXXXXX";
  ASSERT_NE(mkdtemp(modelo), nullptr);
  const std::string pasta = modelo;
  // An existing cartoes.html must be kept: the writer picks "cartoes (2).html" instead.
  std::ofstream(pasta + "/cartoes.html") << "antigo";
  definir_idioma("de");

  Cofre cofre;
  cofre.rotulo = "Familie";
  cofre.kit = kit_de_2_de_3();
  const auto cartoes = cartoes_do_kit();
  // The day is read before and after writing, and the page must match one of them, which holds
  // even if the date changes during the call.
  const auto antes = dia_de_hoje();
  const auto gravado = pagina_dos_cartoes(cofre, cartoes, {}, pasta + "/cartoes.html");
  const auto depois = dia_de_hoje();
  ASSERT_TRUE(gravado.has_value());
  EXPECT_EQ(*gravado, pasta + "/cartoes (2).html");
  EXPECT_EQ(ler(pasta + "/cartoes.html"), "antigo");
  const std::string pagina = ler(*gravado);
  EXPECT_TRUE(
      pagina == claro(montar_pagina_dos_cartoes("Familie", *cofre.kit, cartoes, {}, antes)) ||
      pagina == claro(montar_pagina_dos_cartoes("Familie", *cofre.kit, cartoes, {}, depois)));
  EXPECT_NE(pagina.find(formatar_dia(depois, "de")), std::string::npos);

  cofre.kit.reset();
  // Without a kit the writer refuses with NaoExiste naming "kit".
  const auto sem_kit = pagina_dos_cartoes(cofre, cartoes, {}, pasta + "/cartoes.html");
  ASSERT_FALSE(sem_kit.has_value());
  ASSERT_TRUE(std::holds_alternative<NaoExiste>(sem_kit.error()));
  EXPECT_EQ(std::get<NaoExiste>(sem_kit.error()).id, "kit");

  definir_idioma("pt-BR");
  // Removes the temporary folder and all it holds.
  std::system(("rm -rf '" + pasta + "'").c_str());
}

// What the page would print is checked before it is built, nothing written: exactly the
// kit's own cards, in order, and names of a bounded length. Lengths count characters, not
// bytes; the bounds themselves are accepted. Before, any list was printed as the kit's
// cards: a million texts made a page of 650 MB, and 255 cards or texts that are no cards
// were printed for a kit of 3.
TEST(PaginaDosCartoes, SoOsCartoesDoKitEmOrdemSemEscreverNadaAntes) {
  char modelo[] = "/tmp/legado-cartoes-XXXXXX";
  ASSERT_NE(mkdtemp(modelo), nullptr);
  const std::string pasta = modelo;
  Cofre cofre;
  cofre.rotulo = "Familie";
  cofre.kit = kit_de_2_de_3();
  const auto repetir = [](std::string_view texto, std::size_t vezes) {
    std::string r;
    for (std::size_t i = 0; i < vezes; ++i) r += texto;
    return r;
  };
  const auto motivo = [](std::string_view chave, const Argumentos& args = Argumentos()) {
    return traduzir_chave(chave, args);
  };
  const auto quantos = [&](std::int64_t n) {
    return motivo("motivo-cartoes-do-kit", Argumentos().numero("total", 3).numero("n", n));
  };
  const auto fora_de_ordem = [&](std::int64_t n, std::int64_t cartao) {
    return motivo("motivo-cartao-fora-de-ordem", Argumentos().numero("n", n).numero("cartao", cartao));
  };
  // Worked bounds: 77 two-byte letters (154 bytes) exceed the 76 allowed, while 1000 four-byte
  // characters (4000 bytes) stay within 1000.
  const auto longo = motivo("motivo-cartao-longo", Argumentos().numero("max", 76));
  const auto nome = motivo("motivo-nome-longo", Argumentos().numero("max", 1000));
  const auto c1 = claro(cartao_do_kit(1)), c2 = claro(cartao_do_kit(2)), c3 = claro(cartao_do_kit(3));
  std::string c2_trocado = c2;
  // Switches the fourth character between A and B, so the text still reads but fails its check.
  c2_trocado[3] = c2_trocado[3] == 'A' ? 'B' : 'A';
  std::string minusculo = c2;
  // ASCII lower-casing only; the lower-case card must be accepted.
  for (char& c : minusculo) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  const auto de_outro_kit = claro(cartao_do_kit(2, {0x3F, 0x9A, 0x0C, 0x22}));
  const auto outro_minimo = claro(cartao_do_kit(2, {0x3F, 0x9A, 0x0C, 0x21}, 3));
  struct Caso {
    std::string_view o_que;
    std::vector<std::string> cartoes;
    std::vector<std::string> nomes;
    std::string recusa;  // "" when the page is written
  };
  // The count must equal the kit's total of 3 and is checked first: even a million empty texts
  // give the count error, not a blank-text one. Each text must also read (a blank one fails with
  // length 0), pass its check, carry the kit's id and threshold, and be card n at position n: {c2,
  // c1, c3} names position 1 holding card 2.
  const Caso casos[] = {
      {"no card", {}, {}, quantos(0)},
      {"two of the three cards", {c1, c2}, {}, quantos(2)},
      {"a card twice besides the three", {c1, c2, c3, c3}, {}, quantos(4)},
      {"255 cards", std::vector<std::string>(255, c1), {}, quantos(255)},
      {"a million cards", std::vector<std::string>(1000000, ""), {}, quantos(1000000)},
      {"texts that are not cards", {"abc", "def", "ghi"},
       {}, motivo("motivo-tamanho-cartao", Argumentos().numero("n", 3))},
      {"a blank text", {c1, " - ", c3}, {}, motivo("motivo-tamanho-cartao", Argumentos().numero("n", 0))},
      {"a mistyped card", {c1, c2_trocado, c3}, {}, motivo("motivo-conferencia")},
      {"a card of another kit", {c1, de_outro_kit, c3},
       {}, motivo("motivo-outro-kit", Argumentos().numero("cartao", 2).texto("kit_cartao", "3F9A0C22").texto("kit", "3F9A0C21"))},
      {"a card of another threshold", {c1, outro_minimo, c3}, {}, motivo("motivo-kits-diferentes")},
      {"cards out of order", {c2, c1, c3}, {}, fora_de_ordem(1, 2)},
      {"a card in place of another", {c1, c1, c3}, {}, fora_de_ordem(2, 1)},
      {"77 letters", {repetir("A", 77), c2, c3}, {}, longo},
      {"77 accented letters", {c1, c2, repetir("\xC3\x89", 77)}, {}, longo},
      {"1001 characters in a name", {c1, c2, c3}, {"Ana", repetir("n", 1001)}, nome},
      {"a long name beyond the cards", {c1, c2, c3}, {"", "", "", repetir("n", 1001)}, nome},
      {"the kit's three cards", {c1, c2, c3}, {}, ""},
      {"a card in lower case", {c1, minusculo, c3}, {}, ""},
      {"1000 characters of 4 bytes in a name", {c1, c2, c3}, {repetir("\xF0\x9F\x90\x88", 1000)}, ""},
  };
  std::size_t escritos = 0;
  for (const auto& caso : casos) {
    // Every case writes to the same path; a refusal must add no file, so the folder's file count
    // equals the pages written so far.
    const auto gravado = pagina_dos_cartoes(cofre, secretos(caso.cartoes), caso.nomes, pasta + "/c.html");
    if (caso.recusa.empty()) {
      EXPECT_TRUE(gravado.has_value()) << caso.o_que;
      ++escritos;
    } else if (!gravado.has_value()) {
      EXPECT_EQ(erro_para_json(gravado.error()), erro_para_json(CartaoInvalido{caso.recusa})) << caso.o_que;
    } else {
      // A page written where a refusal was expected is still counted, so one failure does not
      // throw off the file counts of later cases.
      ADD_FAILURE() << caso.o_que << ": written";
      ++escritos;
    }
    const auto arquivos = std::distance(std::filesystem::directory_iterator(pasta),
                                        std::filesystem::directory_iterator());
    EXPECT_EQ(static_cast<std::size_t>(arquivos), escritos) << caso.o_que;
  }
  // Removes the temporary folder with every page written into it.
  std::filesystem::remove_all(pasta);
}

}  // namespace
}  // namespace legado
