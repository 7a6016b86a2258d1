// What a hostile page or a hostile file may hand the commands: path texts with a NUL, and
// files of any size. Each case must be refused with its error object, quickly, with
// nothing written and the open vault and its file as they were.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "apoio.h"
#include "legado/arquivos.h"
#include "legado/cofre_arquivo.h"

namespace legado::teste {
namespace {

constexpr std::string_view senha = "senha-de-teste";

class EntradasHostis : public Bancada {
 protected:
  // A vault with a kit, written to the vault folder and open, as an opening command
  // leaves it; a folder "saida" where the saves are pointed.
  void SetUp() override {
    Inventario conteudo;
    conteudo.dono.nome = "Ana";
    const auto feito = montar_cofre("Casa", senha, conteudo, 2, 3);
    chave = feito.chave.clonar();
    caminho = cofres + "/" + feito.cofre.id + ".legado";
    ASSERT_TRUE(gravar_cofre(feito.cofre, caminho).has_value());
    auto guarda = estado.sessao.travar();
    ASSERT_TRUE(guarda.has_value());
    (**guarda).emplace(Sessao{clonar_inventario(conteudo), clonar_cofre(feito.cofre), caminho,
                              feito.chave.clonar(), false});
    saida = pasta / "saida";
    ASSERT_EQ(::mkdir(saida.c_str(), 0700), 0);
  }

  // The names in `pasta`, sorted.
  static std::vector<std::string> nomes_em(const std::string& pasta) {
    std::vector<std::string> nomes;
    for (const auto& e : std::filesystem::directory_iterator(pasta)) nomes.push_back(e.path().filename());
    std::sort(nomes.begin(), nomes.end());
    return nomes;
  }

  Chave chave;
  std::string caminho;
  std::string saida;
};

std::string texto_do_sistema(int numero) { return std::get<Disco>(erro_de_disco(numero)).mensagem; }

// A path text holding a NUL names no file: every command that takes one answers `disco`
// with the system's text for an invalid argument, before any file is looked at. Before,
// the saves looped for ever when the part before the NUL existed (every numbered name was
// that same file) and wrote that part, answering another path, when it did not; the
// openers read the vault file before the NUL.
TEST_F(EntradasHostis, CaminhoComNulRecusadoSemTocarEmNada) {
  const std::string nul(1, '\0');
  escrever_arquivo(saida + "/guia", "meu");
  const std::string fora = pasta / "fora.legado";  // a vault the openers could read
  ASSERT_TRUE(gravar_cofre(montar_cofre("Fora", senha).cofre, fora).has_value());
  const std::vector<std::string> antes = nomes_em(saida);
  const auto arquivo_antes = ler_arquivo(caminho);
  const std::string painel_antes(chamar("painel").json.vista());

  const std::string destinos[] = {
      nul + saida + "/novo.html",         // at the start
      saida + "/guia" + nul + ".html",    // in the middle, the part before it exists
      saida + "/novo" + nul + ".html",    // in the middle, the part before it is free
      saida + "/novo.html" + nul,         // at the end
  };
  const std::string origens[] = {nul + fora, fora + nul + ".x", fora + nul};
  const std::string erro =
      "{\"erro\":\"disco\",\"mensagem\":" + json_texto(texto_do_sistema(EINVAL)) + "}";
  const std::string senha_json = json_texto(senha);
  // Each save with its other arguments around the destination.
  const std::pair<std::string_view, std::string_view> salvamentos[] = {
      {"salvar_guia", "{\"comSenhas\":true,\"destino\":"},
      {"salvar_copia", "{\"destino\":"},
      {"salvar_cartoes", "{\"cartoes\":[],\"nomes\":[\"Ana\"],\"destino\":"},
  };
  for (const auto& destino : destinos) {
    for (const auto& [comando, inicio] : salvamentos) {
      const Resposta r = chamar(comando, std::string(inicio) + json_texto(destino) + "}");
      EXPECT_FALSE(r.aceita) << comando << " " << json_texto(destino);
      EXPECT_EQ(r.json, erro) << comando << " " << json_texto(destino);
    }
  }
  for (const auto& origem : origens) {
    const std::string o = json_texto(origem);
    EXPECT_EQ(chamar("trazer_cofre", "{\"caminho\":" + o + ",\"senha\":" + senha_json + "}").json, erro);
    EXPECT_EQ(chamar("abrir_legado",
                     "{\"caminho\":" + o + ",\"cartoes\":[],\"senha\":" + senha_json + "}").json,
              erro);
  }
  EXPECT_EQ(nomes_em(saida), antes);
  EXPECT_EQ(ler_arquivo(saida + "/guia"), "meu");
  EXPECT_EQ(nomes_em(cofres), std::vector<std::string>{caminho.substr(cofres.size() + 1)});
  EXPECT_EQ(ler_arquivo(caminho), arquivo_antes);
  EXPECT_EQ(chamar("painel").json.vista(), painel_antes);
}

// A file far larger than any vault, picked as a family copy or a vault to bring in, is
// refused with an error object from its size alone. Before, it was read whole (1 GiB of
// memory and seconds of a frozen window); a file too large for the memory came back as
// the plain text "command trazer_cofre failed".
TEST_F(EntradasHostis, ArquivoGrandeDemaisRecusadoPeloTamanho) {
  const std::string grande = pasta / "grande.legado";
  escrever_arquivo(grande, "");
  ASSERT_EQ(::truncate(grande.c_str(), off_t{1} << 30), 0);
  const std::string painel_antes(chamar("painel").json.vista());
  const std::string erro =
      "{\"erro\":\"arquivo_invalido\",\"mensagem\":\"file too large to be a vault: more than " +
      std::to_string(tamanho_maximo_do_cofre) + " bytes\"}";
  const std::string g = json_texto(grande);
  EXPECT_EQ(chamar("trazer_cofre", "{\"caminho\":" + g + ",\"senha\":\"x\"}").json, erro);
  EXPECT_EQ(chamar("abrir_legado", "{\"caminho\":" + g + ",\"cartoes\":[],\"senha\":\"x\"}").json,
            erro);
  EXPECT_EQ(chamar("painel").json.vista(), painel_antes);
}

}  // namespace
}  // namespace legado::teste
