// The editing and saving commands, driven as the page drives them: JSON in, JSON out, on
// a vault installed in a data folder of the test's own. After every command, successful
// or not, the open vault must be what its file holds.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "apoio.h"
#include "secretos.h"
#include "legado/arquivos.h"
#include "legado/cofre_arquivo.h"
#include "legado/cofre_selado.h"
#include "legado/idioma.h"
#include "legado/kit.h"

namespace legado::teste {
namespace {

// Drives the vault editing and saving commands with JSON arguments, through the Bancada fixture's
// call helpers, and checks the replies, the open session and the vault file. instalar writes a
// test vault to the vault folder under its id, optionally with a kit of cards. It then puts a
// session into the shared state, holding copies of the vault's content, record and key, optionally
// read-only. retrato copies that session back out under the lock. conferir_arquivo_igual_ao_aberto
// rereads the file and opens it with the session's key, so each test can confirm after every
// command that the file and the open vault agree.
constexpr std::string_view senha = "senha-de-teste";

// The fifteen commands, each with arguments it accepts.
struct ComandoDeTeste {
  std::string_view nome;
  // The arguments are well formed, so a refusal comes from the vault's state (locked, read-only,
  // poisoned lock) and not from parsing.
  std::string argumentos;
  bool muda;  // refused on a family copy opened read-only
};

// `cartoes`: the JSON array of the open vault's kit cards, which the cards page takes.
std::vector<ComandoDeTeste> os_quinze(const std::string& pasta, const std::string& cartoes = "[]") {
  // Thirteen commands change the vault. salvar_guia and salvar_cartoes only write pages to pasta,
  // so a read-only copy still allows them; salvar_copia writes to pasta too, but it is marked as a
  // change.
  return {
      {"salvar_dono", R"({"dono":{"nome":"  "},"desejos":""})", true},
      {"marcar_revisado", "{}", true},
      {"salvar_conta", R"({"conta":{"servico":"Banco"}})", true},
      {"apagar_conta", R"({"id":"c1"})", true},
      {"salvar_documento", R"({"documento":{"nome":"RG"}})", true},
      {"apagar_documento", R"({"id":"d1"})", true},
      {"salvar_pessoa", R"({"pessoa":{"nome":"Ana"}})", true},
      {"apagar_pessoa", R"({"id":"p1"})", true},
      {"salvar_mensagem", R"({"mensagem":{"texto":"oi"}})", true},
      {"apagar_mensagem", R"({"id":"m1"})", true},
      {"trocar_senha", R"({"atual":"x","nova":"y"})", true},
      {"novo_kit", R"({"senha":"x","minimo":2,"total":3})", true},
      {"salvar_copia", "{\"destino\":" + json_texto(pasta + "/copia.legado") + "}", true},
      {"salvar_guia", "{\"destino\":" + json_texto(pasta + "/guia.html") + ",\"comSenhas\":true}", false},
      {"salvar_cartoes",
       "{\"cartoes\":" + cartoes + ",\"nomes\":[],\"destino\":" + json_texto(pasta + "/cartoes.html") + "}",
       false},
  };
}

// Adds to Bancada the steps to install a vault as the open session and to read the session back
// for comparison.
class Edicao : public Bancada {
 protected:
  // Installs a vault written to the vault folder, as an opening command would.
  void instalar(const Inventario& conteudo = {}, std::uint8_t minimo = 0, std::uint8_t total = 0,
                bool leitura = false) {
    // The vault is written first as x.legado and then saved again as <id>.legado, the name the
    // session points to; the first file is removed.
    aberto = gravar_cofre_de_teste(cofres + "/x.legado", "Casa", senha, conteudo, minimo, total);
    caminho = cofres + "/" + aberto.cofre.id + ".legado";
    ASSERT_TRUE(gravar_cofre(aberto.cofre, caminho).has_value());
    ::unlink((cofres + "/x.legado").c_str());
    // The session gets clones, so aberto stays an untouched record of the vault as installed, for
    // before-and-after comparisons.
    auto guarda = estado.sessao.travar();
    ASSERT_TRUE(guarda.has_value());
    (**guarda).emplace(Sessao{clonar_inventario(conteudo), clonar_cofre(aberto.cofre), caminho,
                              aberto.chave.clonar(), leitura});
  }

  // The open vault's record, content and key, copied under the lock.
  struct Retrato {
    Cofre cofre;
    Inventario inventario;
    Chave chave;
  };
  // It returns clones, so later commands cannot change a snapshot already taken.
  Retrato retrato() {
    auto guarda = estado.sessao.travar();
    EXPECT_TRUE(guarda.has_value());
    EXPECT_TRUE((**guarda).has_value());
    // The first dereference unwraps the lock result, the second the guard, and the third the
    // optional session.
    const Sessao& s = ***guarda;
    return {clonar_cofre(s.cofre), clonar_inventario(s.inventario), s.chave_do_cofre.clonar()};
  }

  // The vault file must hold exactly the open vault: the same record, and a content that
  // the open vault's key opens to the open vault's content.
  void conferir_arquivo_igual_ao_aberto() {
    const Retrato r = retrato();
    // The file is read fresh from disk each time, not taken from any cached state.
    const auto lido = ler_cofre(caminho);
    ASSERT_TRUE(lido.has_value());
    EXPECT_EQ(*lido, r.cofre);
    // Opening with the session's key, not the password, checks the key that the next save will
    // seal with.
    const auto conteudo = abrir_inventario(*lido, r.chave);
    ASSERT_TRUE(conteudo.has_value());
    EXPECT_EQ(*conteudo, r.inventario);
  }

  // Makes the next save of the vault file fail without touching the file: a read-only
  // vault folder, or, for a user whom permissions do not stop, a folder where the save
  // writes its temporary companion.
  void impedir_gravacao() {
    // Directory permissions do not stop root, so for root a directory is put where <id>.tmp would
    // be written, and the temporary file cannot be created.
    if (::geteuid() != 0) {
      ASSERT_EQ(::chmod(cofres.c_str(), 0500), 0);
    } else {
      // The original file is never touched in either case, so a failed save can be compared byte
      // for byte with the file before it.
      ASSERT_EQ(::mkdir((cofres + "/" + aberto.cofre.id + ".tmp").c_str(), 0700), 0);
    }
  }
  // Both undo steps run every time and their results are ignored, so it works whichever way
  // impedir_gravacao blocked the save.
  void liberar_gravacao() {
    ::chmod(cofres.c_str(), 0700);
    ::rmdir((cofres + "/" + aberto.cofre.id + ".tmp").c_str());
  }

  std::string erro_de(std::string_view nome, const std::string& argumentos) {
    // It returns only the erro code of a refusal, for example "trancado" or "senha_errada".
    return recusada(nome, argumentos)["erro"].texto;
  }

  // aberto is the vault as installed, including its cards when it has a kit; caminho is its file
  // under the vault's id.
  CofreDeTeste aberto;
  std::string caminho;
};

TEST_F(Edicao, CadaRegistroSalvoEApagadoMudaOPainelEOArquivo) {
  instalar();
  // Every panel's alterado must be today's day number, because each step saves the vault.
  const std::int64_t hoje = dia_de_hoje();
  struct Passo {
    std::string_view comando;
    std::string argumentos;
  };
  // New records take ids from one shared counter whatever their kind: c1, d2, p3 and m4, then c5
  // after the deletions.
  const std::vector<Passo> passos = {
      {"salvar_conta", R"({"conta":{"servico":"  Banco  ","senha":"s3nha","catalogo":"x"}})"},
      {"salvar_documento", R"({"documento":["","RG","gaveta"]})"},
      {"salvar_pessoa", R"({"pessoa":{"nome":"Ana","guardiao":true}})"},
      {"salvar_mensagem", R"({"mensagem":{"para":"p3","texto":" oi "}})"},
      {"salvar_conta", R"({"conta":{"id":"c1","servico":"Banco 2","responsavel":"p3"}})"},
      {"salvar_dono", R"({"dono":{"nome":"  Zé ","pais":"pt"},"desejos":" flores "})"},
      {"marcar_revisado", "{}"},
      {"apagar_pessoa", R"({"id":"p3"})"},
      {"apagar_documento", R"({"id":"d2"})"},
      {"apagar_mensagem", R"({"id":"m4"})"},
      {"apagar_conta", R"({"id":"c1"})"},
      {"salvar_conta", R"({"conta":{"servico":"Outro"}})"},
  };
  // This is the edition expected after each step, one more per command.
  std::uint64_t edicao = aberto.cofre.edicao;
  std::vector<Json> paineis;
  for (const Passo& passo : passos) {
    SCOPED_TRACE(passo.comando);
    // Each panel is kept for the field checks after the loop.
    paineis.push_back(aceita(passo.comando, passo.argumentos));
    EXPECT_EQ(paineis.back()["alterado"].inteiro(), hoje);
    EXPECT_EQ(paineis.back()["id"].texto, aberto.cofre.id);
    // Each step raises the edition by exactly one, including the deletions that find nothing to
    // change.
    EXPECT_EQ(retrato().cofre.edicao, ++edicao);
    // The file is compared after every step, not just at the end, so a save skipped in one step
    // shows up there.
    conferir_arquivo_igual_ao_aberto();
  }

  const Json& conta = paineis[0]["inv"]["contas"][0];
  EXPECT_EQ(conta["id"].texto, "c1");
  EXPECT_EQ(conta["servico"].texto, "Banco");
  EXPECT_EQ(conta["senha"].texto, "s3nha");
  EXPECT_TRUE(conta["catalogo"].nulo());
  EXPECT_EQ(paineis[1]["inv"]["documentos"][0]["id"].texto, "d2");
  EXPECT_EQ(paineis[1]["inv"]["documentos"][0]["onde"].texto, "gaveta");
  EXPECT_EQ(paineis[2]["inv"]["pessoas"][0]["id"].texto, "p3");
  EXPECT_EQ(paineis[3]["inv"]["mensagens"][0]["texto"].texto, " oi ");
  EXPECT_EQ(paineis[3]["inv"]["mensagens"][0]["para"].texto, "p3");
  EXPECT_EQ(paineis[4]["inv"]["contas"].tamanho(), 1u);
  EXPECT_EQ(paineis[4]["inv"]["contas"][0]["servico"].texto, "Banco 2");
  EXPECT_EQ(paineis[4]["inv"]["contas"][0]["responsavel"].texto, "p3");
  EXPECT_EQ(paineis[5]["inv"]["dono"]["nome"].texto, "Zé");
  EXPECT_EQ(paineis[5]["inv"]["dono"]["pais"].texto, "pt");
  EXPECT_EQ(paineis[5]["inv"]["desejos"].texto, " flores ");
  EXPECT_EQ(paineis[6]["inv"]["revisado"].inteiro(), hoje);
  // Deleting the person clears the references to her.
  EXPECT_TRUE(paineis[7]["inv"]["contas"][0]["responsavel"].nulo());
  EXPECT_EQ(paineis[7]["inv"]["mensagens"][0]["para"].texto, "");
  EXPECT_EQ(paineis[10]["inv"]["contas"].tamanho(), 0u);
  // Numbers are never given twice.
  EXPECT_EQ(paineis[11]["inv"]["contas"][0]["id"].texto, "c5");
  // n is the id counter, which stands at 5 after five records were made, even though four of them
  // were deleted.
  EXPECT_EQ(paineis[11]["inv"]["n"].inteiro(), 5);
}

TEST_F(Edicao, EdicaoSemMudancaAindaSelaEGrava) {
  instalar();
  const auto antes = ler_arquivo(caminho);
  // c7 does not exist, but deleting it is not refused.
  aceita("apagar_conta", R"({"id":"c7"})");
  // The vault is sealed again with a raised edition, so the file's bytes change even though the
  // content does not.
  EXPECT_NE(ler_arquivo(caminho), antes);
  EXPECT_EQ(retrato().cofre.edicao, aberto.cofre.edicao + 1);
  conferir_arquivo_igual_ao_aberto();
}

TEST_F(Edicao, RecusasDoConteudoNaoMudamNada) {
  Inventario conteudo;
  conteudo.dono.nome = "Zé";
  // n is 4, so a new record would take number 5; the refused saves must not advance it.
  conteudo.n = 4;
  conteudo.documentos.push_back({"d2", "RG", "", ""});
  instalar(conteudo);
  const auto antes = ler_arquivo(caminho);
  struct Caso {
    std::string_view comando;
    std::string_view argumentos;
    std::string_view erro;
    std::string_view id;
  };
  // Whitespace alone counts as empty, including a tab, a newline and the ideographic space U+3000.
  // c9 does not exist, d2 is a document and not an account, and D2 differs from d2 by case, so
  // each is nao_existe.
  const Caso casos[] = {
      {"salvar_dono", R"({"dono":{"nome":" \t\u3000"},"desejos":"x"})", "vazio", ""},
      {"salvar_conta", R"({"conta":{"servico":"\n"}})", "vazio", ""},
      {"salvar_documento", R"({"documento":{"nome":""}})", "vazio", ""},
      {"salvar_pessoa", R"({"pessoa":{"nome":" "}})", "vazio", ""},
      {"salvar_mensagem", R"({"mensagem":{"texto":"\n\t"}})", "vazio", ""},
      {"salvar_conta", R"({"conta":{"id":"c9","servico":"Banco"}})", "nao_existe", "c9"},
      {"salvar_conta", R"({"conta":{"id":"d2","servico":"Banco"}})", "nao_existe", "d2"},
      {"salvar_documento", R"({"documento":{"id":"D2","nome":"RG"}})", "nao_existe", "D2"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.argumentos);
    const Json erro = recusada(caso.comando, std::string(caso.argumentos));
    EXPECT_EQ(erro["erro"].texto, caso.erro);
    if (!caso.id.empty()) {
      EXPECT_EQ(erro["id"].texto, caso.id);
    }
  }
  // The file's bytes, the session's content and the comparison of file with session are all
  // unchanged after the eight refusals.
  EXPECT_EQ(ler_arquivo(caminho), antes);
  EXPECT_EQ(retrato().inventario, conteudo);
  conferir_arquivo_igual_ao_aberto();
}

// No vault is installed, so there is no session.
TEST_F(Edicao, SemCofreAbertoTodosRespondemTrancado) {
  for (const auto& comando : os_quinze(pasta.caminho())) {
    EXPECT_EQ(erro_de(comando.nome, comando.argumentos), "trancado") << comando.nome;
  }
  // Answering trancado must not create the data folder.
  EXPECT_FALSE(existe(estado.pasta_dados));
}

TEST_F(Edicao, CopiaSoParaLeituraRecusaCadaMudancaMasSalvaGuiaECartoes) {
  // This installs a read-only copy with a 2-of-3 kit; the kit's cards are passed so that
  // salvar_cartoes can succeed.
  instalar({}, 2, 3, true);
  const auto antes = ler_arquivo(caminho);
  // Commands that change the vault answer so_leitura, while the guide and the cards page are still
  // written.
  for (const auto& comando : os_quinze(pasta.caminho(), json_textos(aberto.cartoes))) {
    const Resposta r = chamar(comando.nome, comando.argumentos);
    if (comando.muda) {
      EXPECT_EQ(r.json, R"({"erro":"so_leitura"})") << comando.nome;
    } else {
      EXPECT_TRUE(r.aceita) << comando.nome << " " << r.json.vista();
    }
  }
  EXPECT_EQ(ler_arquivo(caminho), antes);
  // salvar_copia is refused too, so no copy file appears.
  EXPECT_FALSE(existe(pasta / "copia.legado"));
  EXPECT_TRUE(existe(pasta / "guia.html"));
  EXPECT_TRUE(existe(pasta / "cartoes.html"));
}

TEST_F(Edicao, TravaEnvenenadaRespondeDisco) {
  instalar();
  // Once the lock is poisoned, each of the fifteen answers disco with the lock's message, whether
  // or not it would have changed the vault.
  estado.sessao.TEST_envenenar();
  for (const auto& comando : os_quinze(pasta.caminho())) {
    const Json erro = recusada(comando.nome, comando.argumentos);
    EXPECT_EQ(erro["erro"].texto, "disco") << comando.nome;
    EXPECT_EQ(erro["mensagem"].texto, "poisoned lock: another task failed inside");
  }
}

TEST_F(Edicao, ArgumentoMalFormadoERecusadoPeloShellAntesDaTrava) {
  // A poisoned lock answers every command that takes it; these answer the shell's text.
  estado.sessao.TEST_envenenar();
  struct Caso {
    std::string_view comando;
    std::string_view argumentos;
    std::string_view argumento;
  };
  // Each case fails in the shell's reader: the key com_senhas instead of comSenhas, minimo out of
  // byte range or not an integer, a missing key, a value that is not accepted, a duplicate key, an
  // owner array that is too long, or a wrong type.
  const Caso casos[] = {
      {"salvar_guia", R"({"destino":"g.html","com_senhas":true})", "comSenhas"},
      {"novo_kit", R"({"senha":"x","minimo":256,"total":3})", "minimo"},
      {"novo_kit", R"({"senha":"x","minimo":-1,"total":3})", "minimo"},
      {"novo_kit", R"({"senha":"x","minimo":2.5,"total":3})", "minimo"},
      {"novo_kit", R"({"senha":"x","minimo":"2","total":3})", "minimo"},
      {"novo_kit", R"({"senha":"x","minimo":2})", "total"},
      {"salvar_conta", R"({"conta":{"categoria":"carro"}})", "conta"},
      {"salvar_conta", R"({"conta":{"servico":"a","servico":"b"}})", "conta"},
      {"salvar_conta", R"({"conta":{"destino":"guardar"}})", "conta"},
      {"salvar_pessoa", R"({"pessoa":{"guardiao":"sim"}})", "pessoa"},
      {"salvar_dono", R"({"dono":{"nome":"Zé","pais":"BR"},"desejos":""})", "dono"},
      {"salvar_dono", R"({"dono":["Zé","br","x"],"desejos":""})", "dono"},
      {"salvar_dono", R"({"dono":{"nome":"Zé"}})", "desejos"},
      {"apagar_conta", R"({"id":null})", "id"},
      {"trocar_senha", R"({"atual":"x"})", "nova"},
      {"salvar_cartoes", R"({"cartoes":"a","nomes":[],"destino":"c.html"})", "cartoes"},
      {"salvar_copia", R"({"destino":7})", "destino"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.argumentos);
    const Resposta r = chamar(caso.comando, caso.argumentos);
    EXPECT_FALSE(r.aceita);
    const Json texto = analisar(r.json);
    // A parse refusal is a bare JSON string naming the command and the argument, not an object
    // with erro.
    ASSERT_EQ(texto.tipo, Json::Tipo::texto) << r.json.vista();
    EXPECT_NE(texto.texto.find("`" + std::string(caso.argumento) + "`"), std::string::npos) << r.json.vista();
    EXPECT_NE(texto.texto.find(caso.comando), std::string::npos) << r.json.vista();
  }
}

TEST_F(Edicao, DonoEmArrayEPaisPadrao) {
  instalar();
  // A two-element array gives the name and then the country; the object form without pais defaults
  // to "br" and ignores the unknown key extra.
  Json p = aceita("salvar_dono", R"({"dono":["Ana","jp"],"desejos":""})");
  EXPECT_EQ(p["inv"]["dono"]["pais"].texto, "jp");
  p = aceita("salvar_dono", R"({"dono":{"nome":"Ana","extra":1},"desejos":""})");
  EXPECT_EQ(p["inv"]["dono"]["pais"].texto, "br");
}

// One derivation with the default parameters (the new password block), one more to open
// the file with the new password.
TEST_F(Edicao, TrocarSenhaNaConfereAntesDoTamanhoEGuardaANova) {
  instalar();
  const auto antes = ler_arquivo(caminho);
  // The current password is checked first, so the short "curta" is never reached.
  EXPECT_EQ(erro_de("trocar_senha", R"({"atual":"errada","nova":"curta"})"), "senha_errada");
  // Nine characters is one short of the minimum, which the refusal reports as 10.
  const Json curta = recusada("trocar_senha", R"({"atual":"senha-de-teste","nova":"123456789"})");
  EXPECT_EQ(curta["erro"].texto, "senha_curta");
  EXPECT_EQ(curta["minimo"].inteiro(), 10);
  EXPECT_EQ(ler_arquivo(caminho), antes);

  // A successful change answers with JSON null.
  EXPECT_EQ(chamar("trocar_senha", R"({"atual":"senha-de-teste","nova":"outra-senha-longa"})").json,
            "null");
  conferir_arquivo_igual_ao_aberto();
  const auto lido = ler_cofre(caminho);
  ASSERT_TRUE(lido.has_value());
  // Edition, date and sealed content stay the same: only the password block is replaced.
  EXPECT_EQ(lido->edicao, aberto.cofre.edicao);
  EXPECT_EQ(lido->alterado, aberto.cofre.alterado);
  EXPECT_EQ(lido->conteudo, aberto.cofre.conteudo);
  // The new block uses the default memory parameter.
  EXPECT_EQ(lido->senha.kdf.m, kdf_memoria_padrao);
  // A new block around the same vault key.
  EXPECT_NE(lido->senha, aberto.cofre.senha);
  // Opening with the new password yields the same vault key, so the content did not need sealing
  // again.
  const auto aberto_com_a_nova = abrir_com_senha(*lido, "outra-senha-longa");
  ASSERT_TRUE(aberto_com_a_nova.has_value());
  EXPECT_TRUE(std::ranges::equal(aberto_com_a_nova->chave.bytes(), aberto.chave.bytes()));
}

TEST_F(Edicao, NovoKitConfereSenhaDepoisQuantosEDaCartoesQueAbrem) {
  Inventario conteudo;
  conteudo.dono.nome = "Zé";
  instalar(conteudo);
  const auto antes = ler_arquivo(caminho);
  const Chave chave_antes = retrato().chave;
  // The password is checked before the card counts, even though 1 of 1 is itself refused.
  EXPECT_EQ(erro_de("novo_kit", R"({"senha":"errada","minimo":1,"total":1})"), "senha_errada");
  // These four shapes are refused: a minimum above the total, 1 of 1, a total of 11 and 0 of 0.
  for (const char* quantos : {R"("minimo":3,"total":2)", R"("minimo":1,"total":1)",
                              R"("minimo":2,"total":11)", R"("minimo":0,"total":0)"}) {
    const Json erro =
        recusada("novo_kit", std::string(R"({"senha":"senha-de-teste",)") + quantos + "}");
    EXPECT_EQ(erro["erro"].texto, "cartao_invalido") << quantos;
  }
  EXPECT_EQ(ler_arquivo(caminho), antes);
  // The refusals changed neither the file nor the session's key.
  EXPECT_TRUE(std::ranges::equal(retrato().chave.bytes(), chave_antes.bytes()));
  conferir_arquivo_igual_ao_aberto();

  const Json kit_novo = aceita("novo_kit", R"({"senha":"senha-de-teste","minimo":2,"total":3})");
  // The reply's keys and the kit's keys are compared in order.
  EXPECT_EQ(kit_novo.chaves(), (std::vector<std::string>{"kit", "cartoes"}));
  const Json& kit = kit_novo["kit"];
  EXPECT_EQ(kit.chaves(),
            (std::vector<std::string>{"id", "minimo", "total", "criado", "copia", "copia_em"}));
  EXPECT_EQ(kit["minimo"].inteiro(), 2);
  EXPECT_EQ(kit["total"].inteiro(), 3);
  EXPECT_EQ(kit["criado"].inteiro(), dia_de_hoje());
  EXPECT_TRUE(kit["copia"].nulo());
  // A new kit has no family copy yet, so copia and copia_em are null.
  EXPECT_TRUE(kit["copia_em"].nulo());
  ASSERT_EQ(kit_novo["cartoes"].tamanho(), 3u);

  conferir_arquivo_igual_ao_aberto();
  const auto lido = ler_cofre(caminho);
  ASSERT_TRUE(lido.has_value());
  // Making a kit saves the vault: the edition rises by one and alterado becomes today.
  EXPECT_EQ(lido->edicao, aberto.cofre.edicao + 1);
  EXPECT_EQ(lido->alterado, dia_de_hoje());
  ASSERT_TRUE(lido->kit.has_value());
  EXPECT_EQ(lido->kit->id, kit["id"].texto);
  // Cards 3 and 1 rebuild the new key, which is now the open vault's key.
  const std::vector<TextoSecreto> dois = secretos({kit_novo["cartoes"][2].texto, kit_novo["cartoes"][0].texto});
  const auto pelos_cartoes = abrir_com_cartoes(*lido, dois);
  ASSERT_TRUE(pelos_cartoes.has_value());
  EXPECT_EQ(pelos_cartoes->inventario, conteudo);
  EXPECT_TRUE(std::ranges::equal(pelos_cartoes->chave.bytes(), retrato().chave.bytes()));
  // The old key differs from the new one, so the kit replaced the vault key.
  EXPECT_FALSE(std::ranges::equal(chave_antes.bytes(), retrato().chave.bytes()));
}

TEST_F(Edicao, NovoKitDeDezCartoes) {
  instalar();
  // Ten of ten is accepted, unlike a total of 11.
  const Json kit_novo = aceita("novo_kit", R"({"senha":"senha-de-teste","minimo":10,"total":10})");
  EXPECT_EQ(kit_novo["kit"]["minimo"].inteiro(), 10);
  EXPECT_EQ(kit_novo["cartoes"].tamanho(), 10u);
}

TEST_F(Edicao, CopiaDaFamiliaMarcaOKitNuncaSobrescreveEUmaEdicaoADesatualiza) {
  instalar({}, 2, 3);
  const std::string destino = pasta / "familia.legado";
  // The answer is the path actually written. A second copy to the same destination goes to
  // "familia (2).legado" and never overwrites.
  EXPECT_EQ(aceita("salvar_copia", "{\"destino\":" + json_texto(destino) + "}").texto, destino);
  EXPECT_EQ(aceita("salvar_copia", "{\"destino\":" + json_texto(destino) + "}").texto,
            pasta / "familia (2).legado");
  conferir_arquivo_igual_ao_aberto();
  const Retrato r = retrato();
  ASSERT_TRUE(r.cofre.kit.has_value());
  // The kit is stamped with the edition that was copied and with today's day, but the stamp does
  // not raise the edition.
  EXPECT_EQ(r.cofre.kit->copia, r.cofre.edicao);
  EXPECT_EQ(r.cofre.kit->copia_em, dia_de_hoje());
  EXPECT_EQ(r.cofre.edicao, aberto.cofre.edicao);
  // The copy holds the stamped record and opens with the cards.
  const auto copia = ler_cofre(destino);
  ASSERT_TRUE(copia.has_value());
  EXPECT_EQ(copia->kit, r.cofre.kit);
  EXPECT_TRUE(abrir_com_cartoes(*copia, secretos(aberto.cartoes)).has_value());

  EXPECT_FALSE(aceita("painel")["kit_desatualizado"].booleano);
  // Any edit raises the edition past the one stamped in copia, so the panel marks the kit as out
  // of date.
  EXPECT_TRUE(aceita("apagar_conta", R"({"id":"c1"})")["kit_desatualizado"].booleano);
}

TEST_F(Edicao, CopiaSemKitTambemEscreveEGravaOCofre) {
  instalar();
  const std::string destino = pasta / "sem-kit.legado";
  EXPECT_EQ(aceita("salvar_copia", "{\"destino\":" + json_texto(destino) + "}").texto, destino);
  const auto copia = ler_cofre(destino);
  ASSERT_TRUE(copia.has_value());
  // Without a kit nothing is stamped, so the copy equals the installed record exactly.
  EXPECT_EQ(*copia, aberto.cofre);
  conferir_arquivo_igual_ao_aberto();
}

TEST_F(Edicao, GuiaECartoesVaoParaUmNomeLivre) {
  Inventario conteudo;
  conteudo.dono.nome = "Zé";
  Conta conta;
  conta.id = "c1";
  conta.servico = "Banco";
  conta.senha = "s3nha-unica";
  conteudo.contas.push_back(conta);
  conteudo.n = 1;
  // The first install has no kit and an empty content; conteudo is installed later with a 2-of-2
  // kit.
  instalar();
  const std::string cartoes = pasta / "cartoes.html";
  const auto args_cartoes = [&] {
    return "{\"cartoes\":" + json_textos(aberto.cartoes) + ",\"nomes\":[],\"destino\":" +
           json_texto(cartoes) + "}";
  };
  // Without a kit the cards page is refused with nao_existe and id "kit", before anything is
  // written.
  const Json sem_kit = recusada("salvar_cartoes", "{\"cartoes\":[\"A\"],\"nomes\":[],\"destino\":" + json_texto(cartoes) + "}");
  EXPECT_EQ(sem_kit["erro"].texto, "nao_existe");
  EXPECT_EQ(sem_kit["id"].texto, "kit");
  EXPECT_FALSE(existe(cartoes));

  instalar(conteudo, 2, 2);
  const std::string guia = pasta / "guia.html";
  // An existing guia.html is kept, and each save takes the next free name, first "(2)" and then
  // "(3)".
  escrever_arquivo(guia, "meu");
  const std::string com = aceita("salvar_guia", "{\"destino\":" + json_texto(guia) + ",\"comSenhas\":true}").texto;
  const std::string sem = aceita("salvar_guia", "{\"destino\":" + json_texto(guia) + ",\"comSenhas\":false}").texto;
  EXPECT_EQ(com, pasta / "guia (2).html");
  EXPECT_EQ(sem, pasta / "guia (3).html");
  EXPECT_EQ(ler_arquivo(guia), "meu");
  // The guide with passwords holds the account's password and the one without does not. If the
  // file cannot be read, value_or supplies the password, so that check fails.
  EXPECT_NE(ler_arquivo(com).value_or("").find("s3nha-unica"), std::string::npos);
  EXPECT_EQ(ler_arquivo(sem).value_or("s3nha-unica").find("s3nha-unica"), std::string::npos);

  // Texts that are not the kit's cards are no page of cards.
  const Json nao_sao_cartoes = recusada(
      "salvar_cartoes", "{\"cartoes\":[\"A\",\"B\"],\"nomes\":[],\"destino\":" + json_texto(cartoes) + "}");
  // "A" and "B" are not the kit's cards, so the cards page is refused as cartao_invalido with the
  // translated message built with n=1.
  EXPECT_EQ(nao_sao_cartoes["erro"].texto, "cartao_invalido");
  EXPECT_EQ(nao_sao_cartoes["mensagem"].texto,
            traduzir_chave("motivo-tamanho-cartao", Argumentos().numero("n", 1)));
  EXPECT_FALSE(existe(cartoes));

  escrever_arquivo(cartoes, "meu");
  // With the real cards, the existing cartoes.html is kept and the page goes to the next free
  // name.
  EXPECT_EQ(aceita("salvar_cartoes", args_cartoes()).texto, pasta / "cartoes (2).html");
  EXPECT_EQ(ler_arquivo(cartoes), "meu");
}

// Each command meets a vault file that cannot be saved: it answers `disco`, and the open
// vault and the file are exactly what they were.
TEST_F(Edicao, GravacaoQueFalhaDeixaCofreEArquivoComoEstavam) {
  struct Caso {
    std::string_view comando;
    std::string argumentos;
  };
  // There is one case per kind of save: an edit, a deletion that also clears a reference, a new
  // password, a new kit, and a family copy.
  const std::vector<Caso> casos = {
      {"salvar_conta", R"({"conta":{"servico":"Nova"}})"},
      {"apagar_pessoa", R"({"id":"p1"})"},
      {"trocar_senha", R"({"atual":"senha-de-teste","nova":"outra-senha-longa"})"},
      {"novo_kit", R"({"senha":"senha-de-teste","minimo":2,"total":2})"},
      {"salvar_copia", "{\"destino\":" + json_texto(pasta / "familia.legado") + "}"},
  };
  Inventario conteudo;
  conteudo.dono.nome = "Zé";
  Pessoa pessoa;
  pessoa.id = "p1";
  pessoa.nome = "Ana";
  conteudo.pessoas.push_back(pessoa);
  Conta conta;
  conta.id = "c2";
  conta.servico = "Banco";
  conta.responsavel = "p1";
  conteudo.contas.push_back(conta);
  conteudo.n = 2;
  // Account c2 names person p1 as responsible, so apagar_pessoa would change the account too; the
  // vault has a 2-of-3 kit for salvar_copia and novo_kit.
  instalar(conteudo, 2, 3);
  const auto arquivo = ler_arquivo(caminho);
  // The panel's text before the failures, compared byte for byte after each one.
  const std::string painel_antes(chamar("painel").json.vista());
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.comando);
    // Saves are blocked only around the single call, so the checks that follow and the next case
    // run with a writable folder.
    impedir_gravacao();
    const Json erro = recusada(caso.comando, caso.argumentos);
    liberar_gravacao();
    EXPECT_EQ(erro["erro"].texto, "disco");
    // The message carries the system's error number.
    EXPECT_NE(erro["mensagem"].texto.find("(os error "), std::string::npos);
    EXPECT_EQ(ler_arquivo(caminho), arquivo);
    const Retrato r = retrato();
    // Record, content and key are all unchanged: nothing is applied to the session when its save
    // fails.
    EXPECT_EQ(r.cofre, aberto.cofre);
    EXPECT_EQ(r.inventario, conteudo);
    EXPECT_TRUE(std::ranges::equal(r.chave.bytes(), aberto.chave.bytes()));
    EXPECT_EQ(chamar("painel").json.vista(), painel_antes);
  }
  // The family copy written before the vault save failed stays where it is.
  EXPECT_TRUE(existe(pasta / "familia.legado"));
  // Once the folder can be written again, so can the vault.
  aceita("salvar_conta", R"({"conta":{"servico":"Nova"}})");
  // After the unblocked save, file and session agree again.
  conferir_arquivo_igual_ao_aberto();
}

TEST_F(Edicao, CopiaQueNaoPodeSerEscritaNaoMarcaOKitNemGravaOCofre) {
  instalar({}, 2, 3);
  const auto arquivo = ler_arquivo(caminho);
  // A regular file named arquivo makes arquivo/familia.legado a path that cannot be written.
  escrever_arquivo(pasta / "arquivo", "x");
  const Json erro =
      recusada("salvar_copia", "{\"destino\":" + json_texto(pasta / "arquivo/familia.legado") + "}");
  EXPECT_EQ(erro["erro"].texto, "disco");
  EXPECT_EQ(ler_arquivo(caminho), arquivo);
  // No .bak file of the vault appears in the vault folder.
  EXPECT_FALSE(existe(cofres + "/" + aberto.cofre.id + ".bak"));
  // The kit is not stamped, because the copy was never written.
  EXPECT_EQ(retrato().cofre, aberto.cofre);
}

}  // namespace
}  // namespace legado::teste
