/*
 * Tests the built-in catalogue of services and its translation. catalogo_de_servicos returns one
 * shared catalogue read from an embedded file. Each Base gives an id, a category, an optional
 * in-life part, a family part (a link and a step count) and whether a note exists.
 * servico_traduzido builds a Servico whose texts come from the current language under keys
 * "servico-<id>-…", so tests that call definir_idioma use the ComIdioma fixture to restore pt-BR.
 * ler_catalogo returns the reader's refusal, while carregar_catalogo ends the program with it.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "legado/escritor_json.h"
#include "legado/fluent.h"
#include "legado/idioma.h"
#include "legado/servicos.h"

namespace legado {
namespace {

// Restores the current language after a test that changes it.
class ComIdioma : public ::testing::Test {
 protected:
  // TearDown runs after every test of the fixture, even a failing one, so a changed language never
  // carries over.
  void TearDown() override { definir_idioma("pt-BR"); }
};

// texto_final is called on an rvalue, so the writer is moved from at the end.
std::string em_json(const Servico& servico) {
  EscritorJson saida;
  escrever_servico(saida, servico);
  return std::move(saida).texto_final();
}

TEST(CatalogoDeServicos, ArquivoEmbutidoTemAsDezEntradasNaOrdem) {
  const auto& catalogo = catalogo_de_servicos();
  // The same address on two calls shows there is one instance rather than a new read each time.
  EXPECT_EQ(&catalogo, &catalogo_de_servicos());
  EXPECT_EQ(catalogo.conferido, "2026-12-17");

  struct Linha {
    std::string_view id;
    Categoria categoria;
    std::uint64_t vida;  // 0: no in-life part
    // The family part is always present, so its step count is never optional.
    std::uint64_t familia;
    bool nota;
  };
  const Linha esperadas[] = {
      {"google", Categoria::email, 4, 2, true},
      {"apple", Categoria::celular, 4, 2, true},
      {"facebook", Categoria::rede, 3, 2, false},
      {"instagram", Categoria::rede, 0, 2, true},
      {"microsoft", Categoria::email, 3, 3, true},
      {"linkedin", Categoria::trabalho, 0, 2, false},
      {"whatsapp", Categoria::celular, 0, 2, true},
      {"paypal", Categoria::compras, 0, 2, false},
      {"bitwarden", Categoria::senhas, 3, 1, false},
      {"1password", Categoria::senhas, 3, 1, false},
  };
  // The size is checked first so the indexing below stays in range.
  ASSERT_EQ(catalogo.servicos.size(), std::size(esperadas));
  for (std::size_t i = 0; i < std::size(esperadas); ++i) {
    const auto& base = catalogo.servicos[i];
    const auto& e = esperadas[i];
    // SCOPED_TRACE tags any failure in this iteration with the service id.
    SCOPED_TRACE(std::string(e.id));
    EXPECT_EQ(base.id, e.id);
    EXPECT_EQ(base.categoria, e.categoria);
    EXPECT_EQ(base.em_vida.has_value(), e.vida != 0);
    if (base.em_vida) {
      EXPECT_EQ(base.em_vida->passos, e.vida);
    }
    EXPECT_EQ(base.familia.passos, e.familia);
    EXPECT_EQ(base.nota, e.nota);
    // Every link is a secure address of the service's own.
    EXPECT_TRUE(base.familia.url.starts_with("https://")) << base.familia.url;
    if (base.em_vida) {
      EXPECT_TRUE(base.em_vida->url.starts_with("https://"));
    }
  }
  // The password managers explain both parts on one page.
  for (const auto& base : catalogo.servicos) {
    if (base.categoria == Categoria::senhas) {
      // em_vida is set here, because every senhas row in esperadas has vida 3 and the loop above
      // checked has_value against it.
      EXPECT_EQ(base.em_vida->url, base.familia.url);
    }
  }
}

// The file decides how many step keys are looked up; every language must hold exactly
// those keys, so that no language falls back to Brazilian Portuguese or shows a key.
TEST(CatalogoDeServicos, TextosDeCadaIdiomaBatemComAsContagens) {
  for (const auto codigo : codigos_de_idioma) {
    // A null bundle would mean a language code without a text file.
    const fluent::Pacote* pacote = frases_do_idioma(codigo);
    ASSERT_NE(pacote, nullptr) << codigo;
    const auto existe = [&](const std::string& chave) {
      return pacote->mensagem(chave) != nullptr;
    };
    for (const auto& base : catalogo_de_servicos().servicos) {
      const std::string raiz = "servico-" + base.id + "-";
      SCOPED_TRACE(std::string(codigo) + " " + base.id);
      EXPECT_TRUE(existe(raiz + "nome"));
      EXPECT_TRUE(existe(raiz + "recurso"));
      const std::uint64_t vida = base.em_vida ? base.em_vida->passos : 0;
      // The loop runs one past the count, so the next key must be missing. Vida 4 needs vida-1 to
      // vida-4 and no vida-5, and vida 0 needs no vida-1.
      for (std::uint64_t n = 1; n <= vida + 1; ++n) {
        EXPECT_EQ(existe(raiz + "vida-" + std::to_string(n)), n <= vida) << "vida-" << n;
      }
      for (std::uint64_t n = 1; n <= base.familia.passos + 1; ++n) {
        EXPECT_EQ(existe(raiz + "familia-" + std::to_string(n)), n <= base.familia.passos)
            << "familia-" << n;
      }
      // The note key exists exactly when the catalogue marks a note.
      EXPECT_EQ(existe(raiz + "nota"), base.nota);
    }
  }
}

TEST_F(ComIdioma, EntradasSaemNaMesmaOrdemEmTodoIdioma) {
  std::vector<std::string> ordem;
  for (const auto& base : catalogo_de_servicos().servicos) ordem.push_back(base.id);
  for (const auto codigo : codigos_de_idioma) {
    definir_idioma(codigo);
    std::vector<std::string> vistos;
    for (const auto& base : catalogo_de_servicos().servicos) {
      const Servico servico = servico_traduzido(base);
      vistos.push_back(servico.id);
      // A text equal to its key means the lookup found nothing.
      EXPECT_NE(servico.nome, "servico-" + base.id + "-nome") << codigo;
      for (const auto& passo : servico.familia.passos) {
        EXPECT_FALSE(passo.starts_with("servico-")) << codigo << " " << passo;
      }
    }
    // Translation changes texts only, never the order of the entries.
    EXPECT_EQ(vistos, ordem) << codigo;
  }
}

TEST_F(ComIdioma, GoogleEmPortuguesTemOsPassosNaOrdemDasChaves) {
  definir_idioma("pt-BR");
  // servico_do_catalogo returns a pointer into the shared catalogue, or null when the id is
  // absent.
  const Base* google = servico_do_catalogo("google");
  ASSERT_NE(google, nullptr);
  const Servico servico = servico_traduzido(*google);
  // These expect the literal pt-BR texts of this entry.
  EXPECT_EQ(servico.nome, "Google (Gmail, Fotos, Drive, YouTube)");
  EXPECT_EQ(servico.recurso, "Gerenciador de contas inativas");
  ASSERT_TRUE(servico.em_vida);
  ASSERT_EQ(servico.em_vida->passos.size(), 4u);
  for (int n = 1; n <= 4; ++n) {
    EXPECT_EQ(servico.em_vida->passos[n - 1],
              traduzir("pt-BR", "servico-google-vida-" + std::to_string(n)));
  }
  ASSERT_EQ(servico.familia.passos.size(), 2u);
  EXPECT_EQ(servico.familia.passos[0], traduzir("pt-BR", "servico-google-familia-1"));
  EXPECT_EQ(servico.familia.passos[1], traduzir("pt-BR", "servico-google-familia-2"));
  // Links are copied unchanged, and only texts are translated.
  EXPECT_EQ(servico.em_vida->url, google->em_vida->url);
  EXPECT_EQ(servico.familia.url, google->familia.url);
  EXPECT_EQ(servico.nota, traduzir("pt-BR", "servico-google-nota"));
}

TEST_F(ComIdioma, IdiomaNovoValeParaAProximaChamada) {
  const Base* apple = servico_do_catalogo("apple");
  ASSERT_NE(apple, nullptr);
  // The same Base yields a different text after the language changes, because the lookup is done
  // on each call.
  definir_idioma("en");
  EXPECT_EQ(servico_traduzido(*apple).recurso, "Legacy Contact");
  definir_idioma("de");
  EXPECT_EQ(servico_traduzido(*apple).recurso, "Nachlasskontakt");
}

TEST(CatalogoDeServicos, PartesEmFaltaENotaAusenteViramNull) {
  for (const auto& base : catalogo_de_servicos().servicos) {
    const std::string json = em_json(servico_traduzido(base));
    SCOPED_TRACE(json);
    // Only em_vida and nota can be written as null; the family part is always an object.
    EXPECT_EQ(json.find("\"em_vida\":null") != std::string::npos, !base.em_vida);
    EXPECT_EQ(json.find("\"nota\":null") != std::string::npos, !base.nota);
  }
  EXPECT_FALSE(servico_do_catalogo("linkedin")->em_vida);
  EXPECT_FALSE(servico_do_catalogo("paypal")->nota);
}

TEST(CatalogoDeServicos, IdProcuradoSoComIgualdadeExata) {
  EXPECT_NE(servico_do_catalogo("google"), nullptr);
  // The lookup does no case folding or trimming, and an empty id finds nothing.
  EXPECT_EQ(servico_do_catalogo("Google"), nullptr);
  EXPECT_EQ(servico_do_catalogo(" google"), nullptr);
  EXPECT_EQ(servico_do_catalogo(""), nullptr);
}

TEST(FormaJsonDoServico, CamposNaOrdemByteAByte) {
  Servico completo;
  completo.id = "x1";
  completo.nome = "Nome \"entre aspas\"";
  completo.categoria = Categoria::senhas;
  completo.recurso = "Recurso\n2";
  completo.em_vida = Passos{"https://a.example/v", {"um", "dois"}};
  completo.familia = Passos{"https://a.example/f", {"três"}};
  completo.nota = "nota";
  // The field order is id, nome, categoria, recurso, em_vida, familia, nota. Quotes and line feeds
  // are escaped, while "três" stays raw UTF-8.
  EXPECT_EQ(em_json(completo),
            R"({"id":"x1","nome":"Nome \"entre aspas\"","categoria":"senhas",)"
            R"("recurso":"Recurso\n2","em_vida":{"url":"https://a.example/v",)"
            R"("passos":["um","dois"]},"familia":{"url":"https://a.example/f",)"
            R"("passos":["três"]},"nota":"nota"})");

  Servico vazio;
  vazio.id = "y";
  // A default Servico has category outro, a null in-life part, a family object with empty link and
  // steps, and a null note.
  EXPECT_EQ(em_json(vazio),
            R"({"id":"y","nome":"","categoria":"outro","recurso":"","em_vida":null,)"
            R"("familia":{"url":"","passos":[]},"nota":null})");
}

TEST_F(ComIdioma, PassosAlemDosTextosSaemComoChaves) {
  definir_idioma("pt-BR");
  // A step count of 0 yields no texts, whatever the id and part.
  EXPECT_EQ(passos_traduzidos("google", "vida", {"u", 0}).passos.size(), 0u);
  const Passos passos = passos_traduzidos("linkedin", "familia", {"https://l", 3});
  ASSERT_EQ(passos.passos.size(), 3u);
  EXPECT_EQ(passos.url, "https://l");
  EXPECT_EQ(passos.passos[0], traduzir("pt-BR", "servico-linkedin-familia-1"));
  // Linkedin's family part has two texts, so a third asked for comes back as its own key, as do
  // all steps of an unknown id.
  EXPECT_EQ(passos.passos[2], "servico-linkedin-familia-3");
  EXPECT_EQ(passos_traduzidos("nenhum", "vida", {"", 1}).passos,
            std::vector<std::string>{"servico-nenhum-vida-1"});

  EscritorJson saida;
  // An empty step list is written as [].
  escrever_passos(saida, {"https://l", {}});
  EXPECT_EQ(std::move(saida).texto_final(), R"({"url":"https://l","passos":[]})");
}

TEST(EnderecoOficial, SoAEnderecoIgualByteAByte) {
  for (const auto& base : catalogo_de_servicos().servicos) {
    // Every link in the catalogue must be accepted.
    EXPECT_TRUE(endereco_oficial(base.familia.url)) << base.familia.url;
    if (base.em_vida) {
      EXPECT_TRUE(endereco_oficial(base.em_vida->url)) << base.em_vida->url;
    }
  }
  const std::string google = servico_do_catalogo("google")->familia.url;
  std::string maiuscula = google;
  maiuscula[std::string_view("https://").size()] = 'S';  // "support" -> "Support"
  std::string sem_barra = servico_do_catalogo("apple")->familia.url;
  ASSERT_TRUE(sem_barra.ends_with("/"));
  sem_barra.pop_back();
  std::string http = google;
  // Erasing index 4 removes the s of "https".
  http.erase(4, 1);
  // A slash added or removed, a case change, spaces, a query, empty text and the bare scheme are
  // all refused, so nothing is normalised before comparing.
  const std::string recusados[] = {
      google + "/", maiuscula, " " + google, google + " ", sem_barra, http, google + "?x=1",
      "", "https://"};
  for (const auto& endereco : recusados) {
    EXPECT_FALSE(endereco_oficial(endereco)) << "[" << endereco << "]";
  }
}

// Links mended after the services' own pages were read again: each must be the exact
// address, and the address it replaced must no longer open.
TEST(EnderecoOficial, PaginasConferidasDeCadaServico) {
  const Base* microsoft = servico_do_catalogo("microsoft");
  ASSERT_NE(microsoft, nullptr);
  // OneDrive's digital legacy is set up in life and used by the contact afterwards.
  ASSERT_TRUE(microsoft->em_vida);
  EXPECT_EQ(microsoft->em_vida->url,
            "https://support.microsoft.com/en-us/topic/245869c6-3505-4d75-a75f-82bdec48ad7b");
  EXPECT_EQ(microsoft->familia.url,
            "https://support.microsoft.com/en-us/account-billing/"
            "accessing-outlook-com-onedrive-and-other-microsoft-services-when-someone-has-died-"
            "ebbd2860-917e-4b39-9913-212362da6b2f");
  // PayPal's own article on closing a dead person's account, not its general contact page.
  EXPECT_EQ(servico_do_catalogo("paypal")->familia.url,
            "https://www.paypal.com/us/smarthelp/article/"
            "how-do-i-close-the-paypal-account-of-someone-who-has-died-faq1694");
  // WhatsApp offers nothing to ask for: the page is the one on inactive account deletion.
  EXPECT_EQ(servico_do_catalogo("whatsapp")->familia.url,
            "https://faq.whatsapp.com/828406668498455");

  const std::string_view substituidos[] = {
      "https://support.microsoft.com/en-us/account-billing/"
      "accessing-outlook-com-onedrive-and-other-microsoft-services-when-someone-has-died-"
      "ebbd2e1f-d5ac-4ca1-9b5c-fd2a7bbbbc7a",
      "https://www.paypal.com/smarthelp/contact-us",
      "https://www.whatsapp.com/contact/",
  };
  // Each replaced link must now be refused.
  for (const auto endereco : substituidos) {
    EXPECT_FALSE(endereco_oficial(endereco)) << endereco;
  }
}

struct CasoDeLeitura {
  std::string_view texto;
  std::string_view erro;  // the reader's text without position; empty: read
};

class LeituraDoCatalogo : public ::testing::TestWithParam<CasoDeLeitura> {};

TEST_P(LeituraDoCatalogo, AceitaOuRecusaComOTextoDoLeitor) {
  const auto& caso = GetParam();
  // In this test the refusal text comes without position through mensagem, while texto() is
  // printed when an accepted case fails.
  const auto catalogo = ler_catalogo(caso.texto);
  if (caso.erro.empty()) {
    EXPECT_TRUE(catalogo) << catalogo.error().texto();
  } else {
    // ASSERT stops here so error() is only read on a failure.
    ASSERT_FALSE(catalogo);
    // Positions are the reader's own business; here only which refusal fires.
    EXPECT_EQ(catalogo.error().mensagem, caso.erro);
  }
}

// The smallest accepted entry has id, category and the family part in array form, [url, steps],
// with em_vida and nota left out.
constexpr std::string_view entrada_minima = R"({"id":"a","categoria":"rede","familia":["u",1]})";

// The top level needs conferido and servicos, and unknown keys and trailing whitespace are
// allowed. A Base array needs exactly five values (id, categoria, em_vida, familia, nota), with
// null for a missing in-life part. A link array needs two values. nota may be left out but not
// null, and empty input fails at end of file.
INSTANTIATE_TEST_SUITE_P(
    Casos, LeituraDoCatalogo,
    ::testing::Values(
        CasoDeLeitura{R"({"conferido":"d","servicos":[],"outro":[1,{}]})" "\r\n", ""},
        CasoDeLeitura{R"({"servicos":[]})", "missing field `conferido`"},
        CasoDeLeitura{R"({"conferido":"d"})", "missing field `servicos`"},
        CasoDeLeitura{R"({"conferido":"d","conferido":"e","servicos":[]})",
                      "duplicate field `conferido`"},
        CasoDeLeitura{R"({"conferido":1,"servicos":[]})",
                      "invalid type: integer `1`, expected a string"},
        CasoDeLeitura{R"({"conferido":"d","servicos":{}})",
                      "invalid type: map, expected a sequence"},
        CasoDeLeitura{R"({"conferido":"d","servicos":[]} x)",
                      "trailing characters"},
        CasoDeLeitura{R"(["d",[]])",
                      "invalid type: sequence, expected struct Catalogo"},
        // Entries: optional parts, unknown members, the array form.
        CasoDeLeitura{R"({"conferido":"d","servicos":[{"id":"a","categoria":"rede",)"
                      R"("familia":{"url":"u","passos":0,"x":1},"em_vida":null,"y":2}]})",
                      ""},
        CasoDeLeitura{R"({"conferido":"d","servicos":[["a","rede",null,["u",1]],)"
                      R"(["b","email",["v",2],["u",1],true]]})",
                      ""},
        CasoDeLeitura{R"({"conferido":"d","servicos":[["a","rede",["u",1]]]})",
                      "invalid length 3, expected struct Base with 5 elements"},
        CasoDeLeitura{R"({"conferido":"d","servicos":[["a","rede",null,["u",1],false,1]]})",
                      "trailing characters"},
        CasoDeLeitura{R"({"conferido":"d","servicos":[{"id":"a","categoria":"rede"}]})",
                      "missing field `familia`"},
        CasoDeLeitura{R"({"conferido":"d","servicos":[{"id":"a","id":"b"}]})",
                      "duplicate field `id`"},
        CasoDeLeitura{R"({"conferido":"d","servicos":[{"id":"a","categoria":"Rede","familia":["u",1]}]})",
                      "unknown variant `Rede`, expected one of `email`, `celular`, `rede`, `banco`, "
                      "`investimento`, `cripto`, `assinatura`, `nuvem`, `trabalho`, `governo`, "
                      "`compras`, `senhas`, `outro`"},
        CasoDeLeitura{R"({"conferido":"d","servicos":[{"id":"a","categoria":"rede","nota":null,"familia":["u",1]}]})",
                      "invalid type: null, expected a boolean"},
        // Links: a non-negative whole number of steps, both members, two values.
        CasoDeLeitura{R"({"conferido":"d","servicos":[{"id":"a","categoria":"rede","familia":["u",-1]}]})",
                      "invalid value: integer `-1`, expected u64"},
        CasoDeLeitura{R"({"conferido":"d","servicos":[{"id":"a","categoria":"rede","familia":["u",1.5]}]})",
                      "invalid type: floating point `1.5`, expected u64"},
        CasoDeLeitura{R"({"conferido":"d","servicos":[{"id":"a","categoria":"rede","familia":{"url":"u"}}]})",
                      "missing field `passos`"},
        CasoDeLeitura{R"({"conferido":"d","servicos":[{"id":"a","categoria":"rede","familia":["u"]}]})",
                      "invalid length 1, expected struct BasePasso with 2 elements"},
        CasoDeLeitura{R"({"conferido":"d","servicos":[{"id":"a","categoria":"rede","familia":["u",1,2]}]})",
                      "trailing characters"},
        CasoDeLeitura{"", "EOF while parsing a value"}));

TEST(CarregarCatalogo, DefeitoParaOProgramaComAMensagemDoLeitor) {
  // The threadsafe style runs the death test by re-executing the test binary in the child rather
  // than only forking.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The process must exit with code 101, and stderr must match this pattern, which includes the
  // embedded file name and the reader's message with its position.
  EXPECT_EXIT(carregar_catalogo(R"({"conferido":"d"})"), ::testing::ExitedWithCode(101),
              "dados/servicos\\.json válido: missing field `servicos` at line 1 column 17");
}

TEST(CarregarCatalogo, TextoBemFormadoELido) {
  const std::string texto = std::string(R"({"conferido":"d","servicos":[)") +
                            std::string(entrada_minima) + "]}";
  // Well-formed text gives the Catalogo directly, with no result wrapper to check.
  const Catalogo catalogo = carregar_catalogo(texto);
  ASSERT_EQ(catalogo.servicos.size(), 1u);
  EXPECT_EQ(catalogo.servicos[0].familia.url, "u");
  EXPECT_FALSE(catalogo.servicos[0].em_vida);
  EXPECT_FALSE(catalogo.servicos[0].nota);
}

}  // namespace
}  // namespace legado
