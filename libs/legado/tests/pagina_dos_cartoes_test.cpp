#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "pagina_esperada.h"

#include "legado/arquivos.h"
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

Kit kit_de_2_de_3() {
  Kit kit;
  kit.id = "3F9A0C21";
  kit.minimo = 2;
  kit.total = 3;
  kit.criado = 19700;
  return kit;
}

const std::vector<TextoSecreto> tres_cartoes = secretos({
    "1ABCDE-FGHJKM-NPQRST-VWXYZ0-123456-789ABC-DEFGHJ-KMNPQR-STVWXY-Z01234-56789A",
    "2ABCDE-FGHJKM-NPQRST-VWXYZ0-123456-789ABC-DEFGHJ-KMNPQR-STVWXY-Z01234-56789A",
    "3ABCDE-FGHJKM-NPQRST-VWXYZ0-123456-789ABC-DEFGHJ-KMNPQR-STVWXY-Z01234-56789A"});

TEST(PaginaDosCartoes, PaginaInteiraIgualAoEsperado) {
  // Names: one with blanks around it, one empty, one of blanks only.
  const std::vector<std::string> nomes = {" João Souza ", "", "  "};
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
  const std::string sub = traduzir_chave("cartoes-sub", Argumentos()
                                                          .texto("kit", kit.id)
                                                          .numero("minimo", kit.minimo)
                                                          .texto("data", formatar_dia(19782, "pt-BR")));
  auto com_guardiao = [&](const std::string& nome) {
    return escapar_html(sub + " \xC2\xB7 " +
                        traduzir_chave("cartoes-para", Argumentos().texto("nome", nome)));
  };
  auto subtitulos = [&](const std::vector<TextoSecreto>& cartoes,
                        const std::vector<std::string>& nomes) {
    const std::string pagina = claro(montar_pagina_dos_cartoes("R", kit, cartoes, nomes, 19782));
    std::vector<std::string> achados;
    for (std::size_t i = pagina.find("<small>"); i != std::string::npos;
         i = pagina.find("<small>", i + 1)) {
      achados.push_back(pagina.substr(i + 7, pagina.find("</small>", i) - i - 7));
    }
    return achados;
  };
  const std::string sem = escapar_html(sub);
  EXPECT_EQ(subtitulos(tres_cartoes, {"Ana"}),
            (std::vector<std::string>{com_guardiao("Ana"), sem, sem}));
  EXPECT_EQ(subtitulos({tres_cartoes[0]}, {"\tAna ", "Bia", "Caio"}),
            (std::vector<std::string>{com_guardiao("Ana")}));
  // More cards than the kit made: all printed, numbered by the cards given.
  const std::vector<TextoSecreto> cinco(5, tres_cartoes[0]);
  EXPECT_EQ(subtitulos(cinco, {}).size(), 5u);
  const std::string pagina = claro(montar_pagina_dos_cartoes("R", kit, cinco, {}, 19782));
  const std::string quinto = traduzir_chave(
      "cartoes-titulo", Argumentos().numero("n", 5).numero("total", 5).texto("rotulo", "R"));
  EXPECT_NE(pagina.find("<h1>" + escapar_html(quinto) + "</h1>"), std::string::npos);

  const std::string vazia = claro(montar_pagina_dos_cartoes("R", kit, {}, {}, 19782));
  EXPECT_TRUE(vazia.ends_with("</style></head><body></body></html>"));
}

TEST(PaginaDosCartoes, TextosComMarcacaoNuncaViramMarcacao) {
  const std::string perigoso = "<b>A&B \"q\" 'a'\nZ</b>";
  const std::string inocente = "xbxA.B .q. 'a'\nZxxbx";
  auto contar = [](const std::string& s, char c) { return std::count(s.begin(), s.end(), c); };
  auto montar = [&](const std::string& v) {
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
  char modelo[] = "/tmp/legado-cartoes-XXXXXX";
  ASSERT_NE(mkdtemp(modelo), nullptr);
  const std::string pasta = modelo;
  std::ofstream(pasta + "/cartoes.html") << "antigo";
  definir_idioma("de");

  Cofre cofre;
  cofre.rotulo = "Familie";
  cofre.kit = kit_de_2_de_3();
  const auto antes = dia_de_hoje();
  const auto gravado = pagina_dos_cartoes(cofre, tres_cartoes, {}, pasta + "/cartoes.html");
  const auto depois = dia_de_hoje();
  ASSERT_TRUE(gravado.has_value());
  EXPECT_EQ(*gravado, pasta + "/cartoes (2).html");
  EXPECT_EQ(ler(pasta + "/cartoes.html"), "antigo");
  const std::string pagina = ler(*gravado);
  EXPECT_TRUE(
      pagina == claro(montar_pagina_dos_cartoes("Familie", *cofre.kit, tres_cartoes, {}, antes)) ||
      pagina == claro(montar_pagina_dos_cartoes("Familie", *cofre.kit, tres_cartoes, {}, depois)));
  EXPECT_NE(pagina.find(formatar_dia(depois, "de")), std::string::npos);

  cofre.kit.reset();
  const auto sem_kit = pagina_dos_cartoes(cofre, tres_cartoes, {}, pasta + "/cartoes.html");
  ASSERT_FALSE(sem_kit.has_value());
  ASSERT_TRUE(std::holds_alternative<NaoExiste>(sem_kit.error()));
  EXPECT_EQ(std::get<NaoExiste>(sem_kit.error()).id, "kit");

  definir_idioma("pt-BR");
  std::system(("rm -rf '" + pasta + "'").c_str());
}

// Inputs past their bounds are refused before the page is built, nothing written: a list
// of a million cards made a page of 650 MB. Lengths count characters, not bytes; the
// bounds themselves are accepted. Before, every list and text was printed.
TEST(PaginaDosCartoes, EntradasAlemDosLimitesRecusadasSemEscrever) {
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
  const auto demais = traduzir_chave("motivo-cartoes-demais", Argumentos().numero("max", 255));
  const auto longo = traduzir_chave("motivo-cartao-longo", Argumentos().numero("max", 76));
  const auto nome = traduzir_chave("motivo-nome-longo", Argumentos().numero("max", 1000));
  struct Caso {
    std::string_view o_que;
    std::vector<TextoSecreto> cartoes;
    std::vector<std::string> nomes;
    std::string recusa;  // "" when the page is written
  };
  const Caso casos[] = {
      {"256 cards", secretos(std::vector<std::string>(256, "")), {}, demais},
      {"a million cards", secretos(std::vector<std::string>(1000000, "")), {}, demais},
      {"77 letters", secretos({repetir("A", 77)}), {}, longo},
      {"77 accented letters", secretos({repetir("\xC3\x89", 77)}), {}, longo},
      {"1001 characters in a name", tres_cartoes, {"Ana", repetir("n", 1001)}, nome},
      {"a long name beyond the cards", tres_cartoes, {"", "", "", repetir("n", 1001)}, nome},
      {"255 cards", secretos(std::vector<std::string>(255, "")), {}, ""},
      {"76 accented letters", secretos({repetir("\xC3\x89", 76)}), {}, ""},
      {"1000 characters of 4 bytes in a name", tres_cartoes, {repetir("\xF0\x9F\x90\x88", 1000)}, ""},
  };
  std::size_t escritos = 0;
  for (const auto& caso : casos) {
    const auto gravado = pagina_dos_cartoes(cofre, caso.cartoes, caso.nomes, pasta + "/c.html");
    if (caso.recusa.empty()) {
      EXPECT_TRUE(gravado.has_value()) << caso.o_que;
      ++escritos;
    } else {
      ASSERT_FALSE(gravado.has_value()) << caso.o_que;
      ASSERT_TRUE(std::holds_alternative<CartaoInvalido>(gravado.error())) << caso.o_que;
      EXPECT_EQ(std::get<CartaoInvalido>(gravado.error()).mensagem, caso.recusa) << caso.o_que;
    }
    const auto arquivos = std::distance(std::filesystem::directory_iterator(pasta),
                                        std::filesystem::directory_iterator());
    EXPECT_EQ(static_cast<std::size_t>(arquivos), escritos) << caso.o_que;
  }
  std::filesystem::remove_all(pasta);
}

}  // namespace
}  // namespace legado
