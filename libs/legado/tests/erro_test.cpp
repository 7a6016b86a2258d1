/*
 * Checks that each listed Erro variant becomes a compact JSON object with "erro" first and then
 * the variant's own fields in a fixed order. It also checks that texto_do_erro returns the free
 * message for variants that carry one, and the snake_case tag for the rest. A second case runs
 * quote, backslash, control and non-ASCII characters through the JSON string escaping. A third
 * checks that erro_de_disco wraps an errno value in a Disco.
 */
#include <cerrno>
#include <string>

#include <gtest/gtest.h>

#include "legado/erro.h"

namespace legado {
namespace {

struct CasoDeErro {
  Erro erro;
  std::string json;
  std::string texto;  // what texto_do_erro prints
};

TEST(ErroEmJson, CadaVarianteComSeusCamposEmOrdem) {
  const CasoDeErro casos[] = {
      {Vazio{}, R"({"erro":"vazio"})", "vazio"},
      {NaoExiste{"c3"}, R"({"erro":"nao_existe","id":"c3"})", "nao_existe"},
      {Disco{"sem espaço"}, R"({"erro":"disco","mensagem":"sem espaço"})", "sem espaço"},
      {SenhaErrada{}, R"({"erro":"senha_errada"})", "senha_errada"},
      {SenhaCurta{10}, R"({"erro":"senha_curta","minimo":10})", "senha_curta"},
      {ArquivoInvalido{"formato desconhecido"},
       R"({"erro":"arquivo_invalido","mensagem":"formato desconhecido"})", "formato desconhecido"},
      {CartaoInvalido{"cartão incompleto"},
       R"({"erro":"cartao_invalido","mensagem":"cartão incompleto"})", "cartão incompleto"},
      {PoucosCartoes{3, 0}, R"({"erro":"poucos_cartoes","minimo":3,"recebidos":0})",
       "poucos_cartoes"},
      {Trancado{}, R"({"erro":"trancado"})", "trancado"},
      {SoLeitura{}, R"({"erro":"so_leitura"})", "so_leitura"},
      {EnderecoNaoPermitido{"http://x"}, R"({"erro":"endereco_nao_permitido","url":"http://x"})",
       "endereco_nao_permitido"},
  };
  for (const auto& caso : casos) {
    EXPECT_EQ(erro_para_json(caso.erro), caso.json);
    EXPECT_EQ(texto_do_erro(caso.erro), caso.texto);
  }
}

TEST(ErroEmJson, TextoDeDetalheEscapado) {
  const std::string detalhe = "aspas \" barra \\ linha\nfim\t\x01 日本 عربي \x7f/";
  EXPECT_EQ(erro_para_json(ArquivoInvalido{detalhe}),
            "{\"erro\":\"arquivo_invalido\",\"mensagem\":"
            "\"aspas \\\" barra \\\\ linha\\nfim\\t\\u0001 日本 عربي \x7f/\"}");
}

TEST(ErroDeDisco, FraseDoSistemaComCodigo) {
  const auto erro = erro_de_disco(ENOENT);
  ASSERT_TRUE(std::holds_alternative<Disco>(erro));
  const auto& mensagem = std::get<Disco>(erro).mensagem;
  EXPECT_TRUE(mensagem.ends_with(" (os error 2)")) << mensagem;
  EXPECT_GT(mensagem.size(), std::string(" (os error 2)").size());
}

}  // namespace
}  // namespace legado
