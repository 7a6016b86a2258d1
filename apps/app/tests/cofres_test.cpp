// The commands that decide which vault is open, driven as the page drives them.
#include <dirent.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <memory>
#include <stdexcept>

#include "apoio.h"
#include "inicio.h"
#include "legado/arquivos.h"
#include "legado/cofre_arquivo.h"
#include "legado/cofre_selado.h"
#include "legado/idioma.h"

namespace legado::teste {
namespace {

using Cofres = Bancada;

// json_texto escapes both values, so any id or password, however odd, reaches the command as
// given.
std::string abrir_args(std::string_view id, std::string_view senha) {
  return "{\"id\":" + json_texto(id) + ",\"senha\":" + json_texto(senha) + "}";
}

// Same output as json_textos: a JSON list of escaped strings in order.
std::string lista_json(const std::vector<std::string>& textos) {
  std::string s = "[";
  for (const auto& t : textos) s += (s.size() > 1 ? "," : "") + json_texto(t);
  return s + "]";
}

std::string legado_args(std::string_view caminho, const std::vector<std::string>& cartoes,
                        std::string_view senha) {
  return "{\"caminho\":" + json_texto(caminho) + ",\"cartoes\":" + lista_json(cartoes) +
         ",\"senha\":" + json_texto(senha) + "}";
}

std::string redefinir_args(std::string_view id, const std::vector<std::string>& cartoes,
                           std::string_view nova) {
  return "{\"id\":" + json_texto(id) + ",\"cartoes\":" + lista_json(cartoes) +
         ",\"nova\":" + json_texto(nova) + "}";
}

Inventario com_dono(std::string_view nome) {
  Inventario inv;
  inv.dono.nome = std::string(nome);
  return inv;
}

// First with no data folder at all, then with the vault folder holding only a file that lacks the
// extension.
TEST_F(Cofres, ListaVaziaSemPastaOuSemArquivosDoCofre) {
  EXPECT_EQ(chamar("cofres").json, "{\"cofres\":[]}");
  escrever_arquivo(cofres + "/notas.txt", "nada");
  EXPECT_EQ(chamar("cofres").json, "{\"cofres\":[]}");
}

// Labels are ordered by their UTF-8 bytes. Uppercase ASCII comes before lowercase and 'Z' before
// 'c', which gives "Casa", "Kit", "Zé", "casa". "Ágata" begins with a byte above every ASCII byte,
// so it comes last.
TEST_F(Cofres, ListaSoArquivosLegadoValidosPorOrdemDeBytesDoRotulo) {
  const std::string senha = "senha-de-teste";
  std::vector<std::pair<std::string, std::string>> esperado;  // rotulo, id
  for (const char* rotulo : {"casa", "Casa", "Zé", "Ágata"}) {
    const auto c = gravar_cofre_de_teste(cofres + "/" + std::string(rotulo) + "x.legado", rotulo, senha);
    esperado.emplace_back(rotulo, c.cofre.id);
  }
  // Listed under the id inside the file, whatever the file is called.
  const auto com_kit = gravar_cofre_de_teste(cofres + "/nome-qualquer.legado", "Kit", senha, {}, 2, 3);
  // Never listed: another case of the extension, a name that is only the extension, a
  // damaged file, a folder with the extension, a file without it.
  gravar_cofre_de_teste(cofres + "/MAIUSCULO.LEGADO", "fora", senha);
  // A name that is nothing but the extension.
  gravar_cofre_de_teste(cofres + "/.legado", "fora", senha);
  gravar_cofre_de_teste(cofres + "/sem-extensao", "fora", senha);
  escrever_arquivo(cofres + "/estragado.legado", "{\"formato\":");
  ::mkdir((cofres + "/pasta.legado").c_str(), 0700);

  // Each entry must have exactly these four keys, in this order.
  const Json lista = aceita("cofres")["cofres"];
  std::vector<std::string> rotulos;
  for (const Json& item : lista.itens) {
    EXPECT_EQ(item.chaves(), (std::vector<std::string>{"id", "rotulo", "alterado", "kit"}));
    rotulos.push_back(item["rotulo"].texto);
  }
  EXPECT_EQ(rotulos, (std::vector<std::string>{"Casa", "Kit", "Zé", "casa", "Ágata"}));
  // esperado[1] is "Casa", the first label in byte order.
  EXPECT_EQ(lista[0]["id"].texto, esperado[1].second);
  EXPECT_EQ(lista[1]["id"].texto, com_kit.cofre.id);
  EXPECT_EQ(lista[1]["kit"]["minimo"].inteiro(), 2);
  EXPECT_EQ(lista[1]["kit"]["total"].inteiro(), 3);
  // montar_cofre leaves the kit's optional fields empty, so "copia" comes out null.
  EXPECT_TRUE(lista[1]["kit"]["copia"].nulo());
  EXPECT_TRUE(lista[0]["kit"].nulo());
  EXPECT_EQ(lista[0]["alterado"].inteiro(), dia_de_hoje());
}

// Six vaults with the same label must come back in the order the directory returns them, with no
// further sort.
TEST_F(Cofres, RotulosIguaisFicamNaOrdemDaPasta) {
  std::vector<std::string> ids;
  for (int i = 0; i < 6; ++i) {
    ids.push_back(gravar_cofre_de_teste(cofres + "/c" + std::to_string(i) + ".legado", "igual", "senha-de-teste")
                      .cofre.id);
  }
  // The order in which the system lists the folder, seen independently.
  std::vector<std::string> ordem_da_pasta;
  // Only the vault files start with 'c'. The digit after it, c0 to c5, maps each name back to its
  // id.
  const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(cofres.c_str()), ::closedir);
  while (const dirent* e = ::readdir(dir.get())) {
    const std::string nome = e->d_name;
    if (nome.starts_with('c')) ordem_da_pasta.push_back(ids[std::stoul(nome.substr(1, 1))]);
  }
  std::vector<std::string> listados;
  const Json lista = aceita("cofres");
  for (const Json& item : lista["cofres"].itens) listados.push_back(item["id"].texto);
  EXPECT_EQ(listados, ordem_da_pasta);
}

// The vault is planted in the data folder, one level above the vault folder. That is where
// "cofres/../x.legado" would resolve.
TEST_F(Cofres, IdQueNaoEHexadecimalNaoExisteENadaLe) {
  // A file where a careless join of "../x" would land must not be read.
  gravar_cofre_de_teste(estado.pasta_dados + "/x.legado", "fora", "senha-de-teste");
  // Each is refused as nao_existe with the id echoed back: empty, dots, separators, a non-hex
  // letter, spaces, a non-ASCII character and a "0x" prefix.
  for (const std::string id : {"", ".", "..", "../x", "ab/cd", "abg", "a.b", " ab", "ab ", "éa", "0x1f"}) {
    const Json erro = recusada("abrir_cofre", abrir_args(id, "senha-de-teste"));
    EXPECT_EQ(erro["erro"].texto, "nao_existe") << id;
    EXPECT_EQ(erro["id"].texto, id);
  }
}

// A valid hex id of mixed case passes the check. The open then fails with the system's error for a
// missing file, and that text ends the message.
TEST_F(Cofres, IdBemFormadoSemArquivoDaDiscoComOTextoDoSistema) {
  const Json erro = recusada("abrir_cofre", abrir_args("0123456789ABCDEFabcdef", "senha-de-teste"));
  EXPECT_EQ(erro["erro"].texto, "disco");
  EXPECT_TRUE(erro["mensagem"].texto.ends_with("(os error 2)")) << erro["mensagem"].texto;
}

// Valid JSON that is not a vault gives arquivo_invalido, not a disk error.
TEST_F(Cofres, ArquivoDanificadoDaArquivoInvalido) {
  escrever_arquivo(cofres + "/abc.legado", "[]");
  EXPECT_EQ(recusada("abrir_cofre", abrir_args("abc", "x"))["erro"].texto, "arquivo_invalido");
}

// The file "b" holds a randomly drawn id, so the answer's id is the one inside the file. Both
// wrong passwords, the empty one included, leave vault a open.
TEST_F(Cofres, SenhaErradaDeixaAbertoOCofreQueJaEstava) {
  const auto a = gravar_cofre_de_teste(cofres + "/a.legado", "A", "senha-do-a!", com_dono("Ana"));
  const auto b = gravar_cofre_de_teste(cofres + "/b.legado", "B", "senha-do-b!");
  EXPECT_EQ(aceita("abrir_cofre", abrir_args("a", "senha-do-a!"))["id"].texto, a.cofre.id);
  // The id inside the file is what counts, not the file name asked for.
  EXPECT_EQ(recusada("abrir_cofre", abrir_args("b", "senha-do-a!"))["erro"].texto, "senha_errada");
  EXPECT_EQ(recusada("abrir_cofre", abrir_args("b", ""))["erro"].texto, "senha_errada");
  const Json painel = aceita("painel");
  EXPECT_EQ(painel["id"].texto, a.cofre.id);
  EXPECT_EQ(painel["inv"]["dono"]["nome"].texto, "Ana");
  EXPECT_EQ(aceita("abrir_cofre", abrir_args("b", "senha-do-b!"))["id"].texto, b.cofre.id);
  EXPECT_EQ(aceita("painel")["id"].texto, b.cofre.id);
}

// Only the ends of the label are trimmed; the double space inside is kept. The owner's name loses
// its tab as well.
TEST_F(Cofres, CriarListarTrancarEAbrirDeNovo) {
  const Json criado = aceita(
      "criar_cofre",
      R"({"rotulo":"  Casa  da Ana ","dono":{"nome":"  Ana Souza\t","pais":"pt"},"senha":"uma senha boa"})");
  const std::string id = criado["id"].texto;
  EXPECT_EQ(criado["rotulo"].texto, "Casa  da Ana");
  EXPECT_EQ(criado["inv"]["dono"]["nome"].texto, "Ana Souza");
  EXPECT_EQ(criado["inv"]["dono"]["pais"].texto, "pt");
  EXPECT_EQ(criado["inv"]["contas"].tamanho(), 0u);
  EXPECT_EQ(criado["inv"]["n"].inteiro(), 0);
  EXPECT_TRUE(criado["inv"]["revisado"].nulo());
  EXPECT_EQ(criado["progresso"].inteiro(), 12);
  EXPECT_EQ(criado["avisos"].tamanho(), 0u);
  EXPECT_TRUE(criado["kit"].nulo());
  EXPECT_FALSE(criado["leitura"].booleano);
  EXPECT_EQ(criado["alterado"].inteiro(), dia_de_hoje());

  // A vault just created is at edition 1 on disk.
  const auto no_disco = ler_cofre(cofres + "/" + id + ".legado");
  ASSERT_TRUE(no_disco.has_value());
  EXPECT_EQ(no_disco->edicao, 1u);
  EXPECT_EQ(no_disco->rotulo, "Casa  da Ana");

  const Json lista = aceita("cofres")["cofres"];
  ASSERT_EQ(lista.tamanho(), 1u);
  EXPECT_EQ(lista[0]["id"].texto, id);

  // Locking answers null. A second call when already locked, with an unknown argument, answers
  // null too.
  EXPECT_EQ(chamar("trancar").json, "null");
  EXPECT_EQ(recusada("painel")["erro"].texto, "trancado");
  EXPECT_EQ(chamar("trancar", R"({"extra":1})").json, "null");

  const Json aberto = aceita("abrir_cofre", abrir_args(id, "uma senha boa"));
  EXPECT_EQ(aberto["id"].texto, id);
  EXPECT_EQ(aberto["inv"]["dono"]["nome"].texto, "Ana Souza");
}

// A label of only a space falls back to the default label built from the owner's name. An owner
// given as a one-element list works, and the country defaults to "br".
TEST_F(Cofres, CriarSemRotuloUsaORotuloPadraoDoNome) {
  const Json criado = aceita("criar_cofre", R"({"rotulo":" ","dono":["  Bia  "],"senha":"uma senha boa"})");
  EXPECT_EQ(criado["rotulo"].texto, traduzir_chave("rotulo-padrao", Argumentos().texto("nome", "Bia")));
  EXPECT_EQ(criado["inv"]["dono"]["pais"].texto, "br");
}

// A name of a space and a no-break space counts as blank. This is reported before the 5-character
// password is judged. A 9-character password is then refused with the minimum of 10. Neither call
// creates the vault folder.
TEST_F(Cofres, CriarRecusaNomeEmBrancoAntesDaSenhaCurta) {
  const Json vazio = recusada("criar_cofre", R"({"rotulo":"x","dono":{"nome":" \u00a0"},"senha":"curta"})");
  EXPECT_EQ(vazio["erro"].texto, "vazio");
  const Json curta = recusada("criar_cofre", R"({"rotulo":"x","dono":{"nome":"Ana"},"senha":"123456789"})");
  EXPECT_EQ(curta["erro"].texto, "senha_curta");
  EXPECT_EQ(curta["minimo"].inteiro(), 10);
  EXPECT_FALSE(existe(cofres));
  // An argument of the wrong type never reaches the command.
  const Resposta nula = chamar("abrir_cofre", R"({"id":"ab","senha":null})");
  EXPECT_FALSE(nula.aceita);
  EXPECT_EQ(analisar(nula.json).tipo, Json::Tipo::texto);
}

// A copy outside the vault folder opens read-only. Blank card texts are ignored, so the password
// alone opens it. The file is never changed and never brought into the vault folder.
TEST_F(Cofres, CopiaDaFamiliaAbreSoParaLeitura) {
  PastaTemporaria fora;
  Inventario inv = com_dono("Ana");
  inv.contas.emplace_back().id = "c1";
  inv.contas.back().servico = "Banco";
  const auto copia = gravar_cofre_de_teste(fora / "copia.legado", "Família", "senha-da-familia", inv, 2, 3);
  const auto antes = ler_arquivo(fora / "copia.legado");

  const Json com_senha = aceita("abrir_legado", legado_args(fora / "copia.legado", {"", " \n "}, "senha-da-familia"));
  EXPECT_TRUE(com_senha["leitura"].booleano);
  EXPECT_EQ(com_senha["avisos"].tamanho(), 0u);
  EXPECT_EQ(com_senha["progresso"].inteiro(), 37);
  EXPECT_TRUE(com_senha["kit_desatualizado"].booleano);
  EXPECT_TRUE(aceita("painel")["leitura"].booleano);
  // Deleting is refused while the open vault is read-only, even with the right password.
  EXPECT_EQ(recusada("apagar_cofre", R"({"senha":"senha-da-familia"})")["erro"].texto, "so_leitura");

  // With one card of a kit of two, the password is not tried.
  const Json poucos = recusada("abrir_legado", legado_args(fora / "copia.legado", {copia.cartoes[0]}, "senha-da-familia"));
  EXPECT_EQ(poucos["erro"].texto, "poucos_cartoes");
  EXPECT_EQ(poucos["minimo"].inteiro(), 2);
  EXPECT_EQ(poucos["recebidos"].inteiro(), 1);

  // Two of the three cards in any order, with one blank entry, open it with an empty password.
  const Json com_cartoes =
      aceita("abrir_legado", legado_args(fora / "copia.legado", {"", copia.cartoes[2], copia.cartoes[0]}, ""));
  EXPECT_TRUE(com_cartoes["leitura"].booleano);
  EXPECT_EQ(com_cartoes["inv"]["contas"][0]["servico"].texto, "Banco");

  // With no cards, the password decides.
  EXPECT_EQ(recusada("abrir_legado", legado_args(fora / "copia.legado", {}, "errada"))["erro"].texto,
            "senha_errada");
  EXPECT_EQ(ler_arquivo(fora / "copia.legado"), antes);
  EXPECT_FALSE(existe(cofres));
}

// The checks come in this order: card texts, then card count, then the new password's length. No
// failure writes anything. A vault without a kit refuses the cards with the motivo-sem-kit text,
// and no failure leaves a vault open.
TEST_F(Cofres, RedefinirSenhaComOsCartoes) {
  const auto c = gravar_cofre_de_teste(cofres + "/ee.legado", "Kit", "senha-antiga", com_dono("Ana"), 2, 3);
  const auto sem_kit = gravar_cofre_de_teste(cofres + "/ff.legado", "Sem", "senha-antiga");
  const auto antes = ler_arquivo(cofres + "/ee.legado");

  // The cards answer before the new password is looked at.
  EXPECT_EQ(recusada("redefinir_senha", redefinir_args("ee", {"XXXX"}, "abc"))["erro"].texto, "cartao_invalido");
  EXPECT_EQ(recusada("redefinir_senha", redefinir_args("ee", {c.cartoes[0]}, "abc"))["erro"].texto,
            "poucos_cartoes");
  const Json curta = recusada("redefinir_senha", redefinir_args("ee", {c.cartoes[0], c.cartoes[1]}, "abc"));
  EXPECT_EQ(curta["erro"].texto, "senha_curta");
  EXPECT_EQ(curta["minimo"].inteiro(), 10);
  EXPECT_EQ(ler_arquivo(cofres + "/ee.legado"), antes);
  const Json sem = recusada("redefinir_senha", redefinir_args("ff", {c.cartoes[0], c.cartoes[1]}, "nova senha boa"));
  EXPECT_EQ(sem["erro"].texto, "cartao_invalido");
  EXPECT_EQ(sem["mensagem"].texto, traduzir_chave("motivo-sem-kit"));
  EXPECT_EQ(recusada("painel")["erro"].texto, "trancado");

  // Cards 1 and 2, a set other than the one tried before, are enough.
  const Json painel = aceita("redefinir_senha", redefinir_args("ee", {c.cartoes[1], c.cartoes[2]}, "nova senha boa"));
  EXPECT_EQ(painel["id"].texto, c.cofre.id);
  EXPECT_FALSE(painel["leitura"].booleano);
  const auto depois = ler_cofre(cofres + "/ee.legado");
  ASSERT_TRUE(depois.has_value());
  // Only the password block changed: same content, edition and kit, so the cards still open it.
  EXPECT_EQ(depois->edicao, c.cofre.edicao);
  EXPECT_EQ(depois->conteudo.cifra, c.cofre.conteudo.cifra);
  EXPECT_EQ(depois->kit->id, c.cofre.kit->id);
  EXPECT_NE(depois->senha.chave.cifra, c.cofre.senha.chave.cifra);
  const auto aberto = abrir_com_senha(*depois, "nova senha boa");
  ASSERT_TRUE(aberto.has_value());
  EXPECT_EQ(aberto->inventario.dono.nome, "Ana");
  (void)sem_kit;
}

// A wrong password creates nothing. The right one copies the file byte for byte to
// cofres/<id>.legado, lists it and opens it for writing.
TEST_F(Cofres, TrazerCofreDeOutraPasta) {
  PastaTemporaria fora;
  const auto c = gravar_cofre_de_teste(fora / "meu.legado", "Trazido", "senha-trazida", com_dono("Ana"));
  EXPECT_EQ(recusada("trazer_cofre", R"({"caminho":")" + fora / "meu.legado" + R"(","senha":"errada"})")["erro"].texto,
            "senha_errada");
  EXPECT_FALSE(existe(cofres));

  const Json painel =
      aceita("trazer_cofre", R"({"caminho":")" + fora / "meu.legado" + R"(","senha":"senha-trazida"})");
  EXPECT_EQ(painel["id"].texto, c.cofre.id);
  EXPECT_FALSE(painel["leitura"].booleano);
  const std::string local = cofres + "/" + c.cofre.id + ".legado";
  EXPECT_EQ(ler_arquivo(local), ler_arquivo(fora / "meu.legado"));
  EXPECT_EQ(aceita("cofres")["cofres"][0]["id"].texto, c.cofre.id);
}

// A vault file that cannot be written when it is created leaves nothing in the vault
// folder: its temporary companion, a whole copy of the vault, is removed. Run in a child
// under a file-size limit, with the program's start-up settings.
TEST_F(Cofres, CriarOuTrazerQueNaoGravaNaoDeixaTemporario) {
  // Both folders exist beforehand, so only the vault file's write hits the 100-byte size limit.
  // Both commands must answer the EFBIG disk error and leave the vault folder empty, without any
  // temporary file.
  PastaTemporaria fora;
  gravar_cofre_de_teste(fora / "meu.legado", "Trazido", "senha-trazida", com_dono("Ana"));
  ASSERT_EQ(::mkdir(estado.pasta_dados.c_str(), 0700), 0);
  ASSERT_EQ(::mkdir(cofres.c_str(), 0700), 0);
  const FimDoFilho fim = em_processo_filho([&](int saida) {
    proteger_processo();
    const rlimit limite{100, 100};
    ::setrlimit(RLIMIT_FSIZE, &limite);
    const std::string respostas =
        std::string(chamar("criar_cofre", R"({"rotulo":"","dono":{"nome":"Ana"},"senha":"uma senha longa"})")
                        .json.vista()) +
        "\n" +
        std::string(chamar("trazer_cofre", "{\"caminho\":" + json_texto(fora / "meu.legado") +
                                                ",\"senha\":\"senha-trazida\"}")
                        .json.vista());
    (void)!::write(saida, respostas.data(), respostas.size());
  });
  // A child ended by a signal means the size limit killed the process instead of failing the
  // write.
  ASSERT_TRUE(WIFEXITED(fim.status)) << "ended by signal " << WTERMSIG(fim.status);
  const std::string& respostas = fim.saida;
  const std::string disco = "{\"erro\":\"disco\",\"mensagem\":" +
                            json_texto(std::get<Disco>(erro_de_disco(EFBIG)).mensagem) + "}";
  EXPECT_EQ(respostas, disco + "\n" + disco);
  // Every entry except "." and ".." is a leftover and fails the test.
  std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(cofres.c_str()), ::closedir);
  ASSERT_TRUE(dir);
  std::vector<std::string> nomes;
  while (const dirent* e = ::readdir(dir.get())) {
    if (std::string_view(e->d_name) != "." && std::string_view(e->d_name) != "..") nomes.push_back(e->d_name);
  }
  EXPECT_EQ(nomes, std::vector<std::string>{});
}

// The id inside the file is "../../fora". It must be refused before any folder is made. Joined
// naively, cofres + "/../../fora.legado" is pasta/fora.legado, which must not exist.
TEST_F(Cofres, TrazerCofreCujoIdNaoEHexadecimalNaoEscreveNada) {
  PastaTemporaria fora;
  CofreDeTeste c = montar_cofre("Fora", "senha-trazida", {}, 0, 0, "../../fora");
  ASSERT_TRUE(gravar_cofre(c.cofre, fora / "x.legado").has_value());
  const Json erro = recusada("trazer_cofre", R"({"caminho":")" + fora / "x.legado" + R"(","senha":"senha-trazida"})");
  EXPECT_EQ(erro["erro"].texto, "nao_existe");
  EXPECT_EQ(erro["id"].texto, "../../fora");
  EXPECT_FALSE(existe(estado.pasta_dados));
  EXPECT_FALSE(existe(pasta / "fora.legado"));
}

// The local file is newer, with owner "Depois". Bringing in the old copy opens the local one
// instead and neither writes it nor makes a backup.
TEST_F(Cofres, TrazerCofreQueJaExisteAbreOLocalSemEscreverNada) {
  PastaTemporaria fora;
  const auto antigo = gravar_cofre_de_teste(fora / "antigo.legado", "Antigo", "senha-comum", com_dono("Antes"));
  // The local file: the same vault, edited since the old copy was taken.
  Cofre local = clonar_cofre(antigo.cofre);
  EXPECT_TRUE(selar_inventario(local, antigo.chave, com_dono("Depois"), dia_de_hoje()).has_value());
  const std::string caminho_local = cofres + "/" + antigo.cofre.id + ".legado";
  ASSERT_TRUE(gravar_cofre(local, caminho_local).has_value());
  const auto bytes_locais = ler_arquivo(caminho_local);

  const Json painel =
      aceita("trazer_cofre", R"({"caminho":")" + fora / "antigo.legado" + R"(","senha":"senha-comum"})");
  EXPECT_EQ(painel["inv"]["dono"]["nome"].texto, "Depois");
  EXPECT_EQ(ler_arquivo(caminho_local), bytes_locais);
  EXPECT_FALSE(existe(cofres + "/" + antigo.cofre.id + ".bak"));

  // A local file that does not open is answered for, and neither opened nor replaced.
  const auto outro = gravar_cofre_de_teste(fora / "outro.legado", "Outro", "senha-nova-fora");
  // A local file with the same id that is not a vault.
  escrever_arquivo(cofres + "/" + outro.cofre.id + ".legado", "nao e um cofre");
  EXPECT_EQ(recusada("trazer_cofre", R"({"caminho":")" + fora / "outro.legado" + R"(","senha":"senha-nova-fora"})")["erro"]
                .texto,
            "arquivo_invalido");
  EXPECT_EQ(ler_arquivo(cofres + "/" + outro.cofre.id + ".legado"), "nao e um cofre");
  // The vault opened before stays open after that refusal.
  EXPECT_EQ(aceita("painel")["id"].texto, antigo.cofre.id);
}

// Deleting while locked gives trancado. The password of another vault gives senha_errada and
// removes nothing.
TEST_F(Cofres, ApagarCofreComSenhaErradaNaoApagaNada) {
  EXPECT_EQ(recusada("apagar_cofre", R"({"senha":"x"})")["erro"].texto, "trancado");
  const auto c = gravar_cofre_de_teste(cofres + "/a.legado", "A", "senha-do-a!");
  const std::string arquivo = cofres + "/a.legado";
  escrever_arquivo(cofres + "/a.bak", "copia anterior");
  escrever_arquivo(cofres + "/a.tmp", "copia de um salvamento falho");
  const auto outro = gravar_cofre_de_teste(cofres + "/b.legado", "B", "senha-do-b!");
  aceita("abrir_cofre", abrir_args("a", "senha-do-a!"));

  EXPECT_EQ(recusada("apagar_cofre", R"({"senha":"senha-do-b!"})")["erro"].texto, "senha_errada");
  EXPECT_TRUE(existe(arquivo));
  EXPECT_TRUE(existe(cofres + "/a.bak"));
  EXPECT_TRUE(existe(cofres + "/a.tmp"));
  EXPECT_EQ(aceita("painel")["id"].texto, c.cofre.id);

  // The right password removes the vault with its .bak and .tmp companions, leaves other vaults
  // alone, and locks the session.
  EXPECT_EQ(chamar("apagar_cofre", R"({"senha":"senha-do-a!"})").json, "null");
  EXPECT_FALSE(existe(arquivo));
  EXPECT_FALSE(existe(cofres + "/a.bak"));
  EXPECT_FALSE(existe(cofres + "/a.tmp"));
  EXPECT_TRUE(existe(cofres + "/b.legado"));
  EXPECT_EQ(recusada("painel")["erro"].texto, "trancado");

  // No backup beside it: still deleted.
  aceita("abrir_cofre", abrir_args("b", "senha-do-b!"));
  EXPECT_EQ(chamar("apagar_cofre", R"({"senha":"senha-do-b!"})").json, "null");
  EXPECT_FALSE(existe(cofres + "/b.legado"));
  (void)outro;
}

// A folder where the vault file was makes the removal fail for any user. The message ends with the
// system's error in parentheses, the .bak is kept and the vault stays open.
TEST_F(Cofres, ApagarCofreQueNaoSeApagaDaDiscoEFicaAberto) {
  gravar_cofre_de_teste(cofres + "/a.legado", "A", "senha-do-a!");
  aceita("abrir_cofre", abrir_args("a", "senha-do-a!"));
  // A folder now stands where the vault file was: deleting it fails, even for root.
  ::unlink((cofres + "/a.legado").c_str());
  ::mkdir((cofres + "/a.legado").c_str(), 0700);
  escrever_arquivo(cofres + "/a.bak", "copia anterior");
  const Json erro = recusada("apagar_cofre", R"({"senha":"senha-do-a!"})");
  EXPECT_EQ(erro["erro"].texto, "disco");
  EXPECT_TRUE(erro["mensagem"].texto.ends_with(")")) << erro["mensagem"].texto;
  EXPECT_TRUE(existe(cofres + "/a.legado"));
  EXPECT_TRUE(existe(cofres + "/a.bak"));
  EXPECT_FALSE(aceita("painel")["id"].texto.empty());
}

// Once the session lock is poisoned, every command that needs it answers disco with the same fixed
// text. Nothing on disk changes.
TEST_F(Cofres, TravaEnvenenadaRespondeDiscoEMantemTudo) {
  const auto c = gravar_cofre_de_teste(cofres + "/a.legado", "A", "senha-do-a!");
  estado.sessao.TEST_envenenar();
  const std::string texto = "poisoned lock: another task failed inside";
  for (const auto& [nome, args] : std::vector<std::pair<std::string, std::string>>{
           {"painel", "{}"},
           {"trancar", "{}"},
           {"apagar_cofre", R"({"senha":"senha-do-a!"})"},
           {"abrir_cofre", abrir_args("a", "senha-do-a!")},
       }) {
    const Json erro = recusada(nome, args);
    EXPECT_EQ(erro["erro"].texto, "disco") << nome;
    EXPECT_EQ(erro["mensagem"].texto, texto) << nome;
  }
  EXPECT_TRUE(existe(cofres + "/a.legado"));
  // Reading and listing need no lock.
  EXPECT_EQ(aceita("cofres")["cofres"][0]["id"].texto, c.cofre.id);
}

// A command that throws while it holds the lock: its call is refused with a plain text, the
// program goes on, and from then on the lock answers as poisoned.
Resposta falha_com_a_trava(Estado& estado, Chamada&) {
  // Throws only when the lock was taken; with no guard it answers an empty Resposta.
  auto guarda = estado.sessao.travar();
  if (guarda) throw std::runtime_error("senha-que-nao-sai");
  return {};
}

// The handler runs under the name salvar_dono. The refusal names only the command, so the
// exception's own text never reaches the reply.
TEST_F(Cofres, ComandoQueLancaExcecaoEnvenenaATravaSemEncerrar) {
  const auto c = gravar_cofre_de_teste(cofres + "/a.legado", "A", "senha-do-a!");
  aceita("abrir_cofre", abrir_args("a", "senha-do-a!"));
  const Resposta r = executar_comando(estado, "salvar_dono", "{}", falha_com_a_trava);
  EXPECT_FALSE(r.aceita);
  EXPECT_EQ(r.json, "\"command salvar_dono failed\"");
  for (const char* nome : {"painel", "trancar", "marcar_revisado"}) {
    const Json erro = recusada(nome);
    EXPECT_EQ(erro["erro"].texto, "disco") << nome;
    EXPECT_EQ(erro["mensagem"].texto, "poisoned lock: another task failed inside") << nome;
  }
  EXPECT_EQ(aceita("cofres")["cofres"][0]["id"].texto, c.cofre.id);
}

// Every key dropped anywhere must be zeroes by the time its storage is released.
std::atomic<int> chaves_soltas{0};
// The observer lambda captures nothing, so the counts live at namespace scope. They are atomic so
// any thread that destroys a key can add to them.
std::atomic<int> chaves_destruidas{0};

TEST_F(Cofres, ChavesApagadasAoTrancarAoFalharEAoApagar) {
  const auto a = gravar_cofre_de_teste(cofres + "/a.legado", "A", "senha-do-a!");
  const auto b = gravar_cofre_de_teste(cofres + "/b.legado", "B", "senha-do-b!", {}, 2, 2);
  // Called with each key's bytes when it is destroyed. A key with any nonzero byte counts once as
  // loose; the return stops a key from being counted twice.
  Chave::TEST_observar_destruicao([](std::span<const unsigned char, tamanho_da_chave> bytes) {
    ++chaves_destruidas;
    for (const unsigned char x : bytes) {
      if (x != 0) {
        ++chaves_soltas;
        return;
      }
    }
  });
  // Keys are dropped on every path: replacing an open vault, a failed password reset, locking,
  // opening by cards, a wrong and a right delete, and a refusal on a poisoned lock.
  aceita("abrir_cofre", abrir_args("a", "senha-do-a!"));
  aceita("abrir_cofre", abrir_args("b", "senha-do-b!"));  // replaces a
  recusada("redefinir_senha", redefinir_args("b", b.cartoes, "curta"));
  aceita("trancar");
  aceita("abrir_legado", legado_args(cofres + "/b.legado", b.cartoes, ""));
  aceita("abrir_cofre", abrir_args("a", "senha-do-a!"));
  recusada("apagar_cofre", R"({"senha":"errada!"})");
  aceita("apagar_cofre", R"({"senha":"senha-do-a!"})");
  aceita("abrir_cofre", abrir_args("b", "senha-do-b!"));
  estado.sessao.TEST_envenenar();
  recusada("abrir_legado", legado_args(cofres + "/b.legado", b.cartoes, ""));
  // Removed before the checks, so the keys that `a`, `b` and the fixture destroy later are not
  // counted.
  Chave::TEST_observar_destruicao(nullptr);
  // More than 8 destructions shows the sequence really dropped keys, and none may be left
  // unzeroed.
  EXPECT_GT(chaves_destruidas.load(), 8);
  EXPECT_EQ(chaves_soltas.load(), 0);
  (void)a;
}

}  // namespace
}  // namespace legado::teste
