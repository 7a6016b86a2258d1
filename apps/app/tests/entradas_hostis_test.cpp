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
#include "legado/idioma.h"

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
    cartoes = feito.cartoes;
    caminho = cofres + "/" + feito.cofre.id + ".legado";
    ASSERT_TRUE(gravar_cofre(feito.cofre, caminho).has_value());
    auto guarda = estado.sessao.travar();
    ASSERT_TRUE(guarda.has_value());
    (**guarda).emplace(Sessao{clonar_inventario(conteudo), clonar_cofre(feito.cofre), caminho,
                              feito.chave.clonar(), false});
    saida = pasta / "saida";
    ASSERT_EQ(::mkdir(saida.c_str(), 0700), 0);
  }

  // Each name in `pasta` with its bytes (a folder's as ""), sorted by name.
  static std::vector<std::pair<std::string, std::optional<std::string>>> retrato(const std::string& pasta) {
    std::vector<std::pair<std::string, std::optional<std::string>>> r;
    for (const auto& nome : nomes_em(pasta)) {
      const std::string caminho = pasta + "/" + nome;
      r.emplace_back(nome, std::filesystem::is_directory(caminho) ? "" : ler_arquivo(caminho));
    }
    return r;
  }

  // The names in `pasta`, sorted.
  static std::vector<std::string> nomes_em(const std::string& pasta) {
    std::vector<std::string> nomes;
    for (const auto& e : std::filesystem::directory_iterator(pasta)) nomes.push_back(e.path().filename());
    std::sort(nomes.begin(), nomes.end());
    return nomes;
  }

  // Each command that writes a file, pointed at each of `destinos`, is refused with `recusa`
  // (the JSON of its error object).
  template <class Destinos>
  void cada_salvamento_recusado(const Destinos& destinos, std::string_view recusa) {
    // Each save with its other arguments around the destination.
    const std::pair<std::string_view, std::string> salvamentos[] = {
        {"salvar_guia", "{\"comSenhas\":true,\"destino\":"},
        {"salvar_copia", "{\"destino\":"},
        {"salvar_cartoes", "{\"cartoes\":" + json_textos(cartoes) + ",\"nomes\":[\"Ana\"],\"destino\":"},
    };
    for (const std::string& destino : destinos) {
      for (const auto& [comando, inicio] : salvamentos) {
        const Resposta r = chamar(comando, std::string(inicio) + json_texto(destino) + "}");
        EXPECT_FALSE(r.aceita) << comando << " " << json_texto(destino);
        EXPECT_EQ(r.json, recusa) << comando << " " << json_texto(destino);
      }
    }
  }

  Chave chave;
  std::vector<std::string> cartoes;  // the kit's, which the cards page takes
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
  cada_salvamento_recusado(destinos, erro);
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

// An edit whose vault file would pass the size that opening accepts is refused with the
// reason in the user's language, and the vault file, its backup and the open vault stay as
// they were, so the vault still opens. Before, a document holding 200 MiB of text saved a
// 267 MiB file that no longer opened (and one more edit made the backup so too). Here the
// limit is lowered, not the text raised.
TEST_F(EntradasHostis, EdicaoQuePassariaDoLimiteRecusadaSemTocarEmNada) {
  aceita("marcar_revisado");  // so that a backup is there to keep
  const auto vigente = retrato(cofres);
  ASSERT_EQ(vigente.size(), 2u);  // the vault and its backup
  const std::string painel_antes(chamar("painel").json.vista());
  const TEST_LimiteDoCofre limite(ler_arquivo(caminho)->size() + 100);
  const std::string recusa = "{\"erro\":\"disco\",\"mensagem\":" +
                             json_texto(traduzir_chave("motivo-cofre-grande")) + "}";
  const std::string longo = json_texto(std::string(1000, 'x'));
  const std::pair<std::string_view, std::string> edicoes[] = {
      {"salvar_documento", "{\"documento\":{\"nome\":\"Escritura\",\"onde\":" + longo + "}}"},
      {"salvar_dono", "{\"dono\":{\"nome\":\"Ana\"},\"desejos\":" + longo + "}"},
      {"salvar_mensagem", "{\"mensagem\":{\"titulo\":\"Oi\",\"texto\":" + longo + "}}"},
  };
  for (const auto& [comando, argumentos] : edicoes) {
    const Resposta r = chamar(comando, argumentos);
    EXPECT_FALSE(r.aceita) << comando;
    EXPECT_EQ(r.json, recusa) << comando;
  }
  EXPECT_EQ(retrato(cofres), vigente);
  EXPECT_EQ(chamar("painel").json.vista(), painel_antes);
  EXPECT_TRUE(aceita("abrir_cofre", "{\"id\":" + json_texto(caminho.substr(cofres.size() + 1, 16)) +
                                        ",\"senha\":" + json_texto(senha) + "}")["inv"]["documentos"]
                  .tamanho() == 0);
}

// Arguments longer than any real record are refused before they are read, whatever the
// command, with a reason in the user's language that says the text is too long. Before,
// 200 MiB of pasted text were read, sealed and saved; then the refusal was an English text.
TEST_F(EntradasHostis, ArgumentosLongosDemaisRecusadosAntesDeLidos) {
  const auto vigente = retrato(cofres);
  const std::string painel_antes(chamar("painel").json.vista());
  const std::string inicio = "{\"documento\":{\"nome\":\"Escritura\",\"onde\":\"";
  const std::string fim = "\"}}";
  std::string argumentos = inicio + std::string(argumentos_maximos - inicio.size() - fim.size() + 1, 'x') + fim;
  ASSERT_EQ(argumentos.size(), argumentos_maximos + 1);
  const std::string idioma_antes(idioma_atual());
  for (const std::string_view idioma : {"en", "ja"}) {
    definir_idioma(idioma);
    const std::string recusa = "{\"erro\":\"disco\",\"mensagem\":" +
                               json_texto(traduzir_chave("motivo-argumentos-longos",
                                                         Argumentos().numero("max", 16))) +
                               "}";
    for (const std::string_view comando : {"salvar_documento", "trancar"}) {
      const Resposta r = chamar(comando, argumentos);
      EXPECT_FALSE(r.aceita) << comando;
      EXPECT_EQ(r.json, recusa) << comando;
    }
  }
  definir_idioma(idioma_antes);
  EXPECT_EQ(retrato(cofres), vigente);
  EXPECT_EQ(chamar("painel").json.vista(), painel_antes);
  // One byte less is read.
  argumentos.erase(inicio.size(), 1);
  EXPECT_TRUE(chamar("salvar_documento", argumentos).aceita);
}

// A family copy or a page aimed at the vault folder would be taken for a vault or take the
// place of one's companions: every command that writes one refuses the destination with
// the reason, however the path reaches the folder, and nothing there changes. Before, a
// copy named "<id>.tmp" was overwritten by the vault's own save in the same command and
// answered, and one named "<id>.legado" became "<id> (2).legado", listed as a second vault.
TEST_F(EntradasHostis, DestinoNaPastaDosCofresRecusado) {
  aceita("marcar_revisado");  // so that a backup is there
  const std::string id = caminho.substr(cofres.size() + 1, 16);
  ASSERT_EQ(::mkdir((cofres + "/sub").c_str(), 0700), 0);
  ASSERT_EQ(::symlink(cofres.c_str(), (pasta / "atalho").c_str()), 0);
  const auto vigente = retrato(cofres);
  const std::string painel_antes(chamar("painel").json.vista());
  const std::string recusa = "{\"erro\":\"disco\",\"mensagem\":" +
                             json_texto(traduzir_chave("motivo-pasta-dos-cofres")) + "}";
  const std::string destinos[] = {
      cofres + "/" + id + ".legado", cofres + "/" + id + ".tmp", cofres + "/" + id + ".bak",
      cofres + "/" + id,             cofres + "/" + id + " (2).legado", cofres + "/outro.legado",
      cofres + "/sub/../" + id + ".tmp", pasta / "atalho/" + id + ".tmp",
      cofres + "/..",  // names no file: "arquivo (2)" in the vault folder
  };
  cada_salvamento_recusado(destinos, recusa);
  EXPECT_EQ(retrato(cofres), vigente);
  EXPECT_EQ(chamar("painel").json.vista(), painel_antes);
  EXPECT_EQ(aceita("cofres")["cofres"].tamanho(), 1u);
  // Beside the folder, not in it: written.
  EXPECT_EQ(aceita("salvar_copia", "{\"destino\":" + json_texto(pasta / "cofres.legado") + "}").texto,
            pasta / "cofres.legado");
}

}  // namespace
}  // namespace legado::teste
