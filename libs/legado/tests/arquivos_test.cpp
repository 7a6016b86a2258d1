#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "legado/arquivos.h"
#include "legado/cofre_arquivo.h"

namespace legado {
namespace {

std::string repetir(std::string_view texto, int vezes) {
  std::string r;
  for (int i = 0; i < vezes; ++i) r += texto;
  return r;
}

class PastaTemporaria : public ::testing::Test {
 protected:
  void SetUp() override {
    char modelo[] = "/tmp/legado-arquivos-XXXXXX";
    ASSERT_NE(mkdtemp(modelo), nullptr);
    pasta = modelo;
  }
  void TearDown() override { std::system(("rm -rf '" + pasta + "'").c_str()); }

  void criar(const std::string& nome, const std::string& conteudo = "x") {
    std::ofstream(pasta + "/" + nome) << conteudo;
  }
  std::string ler(const std::string& caminho) {
    std::ifstream f(caminho);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }

  std::string pasta;
};

TEST_F(PastaTemporaria, CaminhoLivreNumeraOProximoNome) {
  struct Caso {
    std::string existentes;  // names created first, separated by '|'
    std::string pedido;
    std::string esperado;
  };
  const Caso casos[] = {
      {"", "cartoes.html", "cartoes.html"},
      {"cartoes.html", "cartoes.html", "cartoes (2).html"},
      {"cartoes.html|cartoes (2).html", "cartoes.html", "cartoes (3).html"},
      {"guia", "guia", "guia (2)"},
      {"copia.tar.legado", "copia.tar.legado", "copia.tar (2).legado"},
      {".legado", ".legado", ".legado (2)"},
      // A name of up to 255 bytes taken: the stem gives way to the number, by whole
      // characters, so that the numbered name is one the file system accepts.
      {std::string(248, 'a') + ".legado", std::string(248, 'a') + ".legado",
       std::string(244, 'a') + " (2).legado"},
      {"a" + repetir("é", 123) + ".legado", "a" + repetir("é", 123) + ".legado",
       "a" + repetir("é", 121) + " (2).legado"},
      {"abc" + repetir("😀", 61) + ".html", "abc" + repetir("😀", 61) + ".html",
       "abc" + repetir("😀", 60) + " (2).html"},
  };
  for (const auto& caso : casos) {
    SetUp();
    std::stringstream nomes(caso.existentes);
    for (std::string nome; std::getline(nomes, nome, '|');) criar(nome);
    EXPECT_EQ(caminho_livre(pasta + "/" + caso.pedido), pasta + "/" + caso.esperado);
    TearDown();
  }
}

TEST_F(PastaTemporaria, NomeLongoSalvoDuasVezesGravaAsDuas) {
  const std::string pedido = pasta + "/" + std::string(248, 'x') + ".legado";
  ASSERT_EQ(gravar_arquivo_novo(pedido, "1"), pedido);
  const auto segundo = gravar_arquivo_novo(pedido, "2");
  ASSERT_TRUE(segundo.has_value()) << std::get<Disco>(segundo.error()).mensagem;
  EXPECT_EQ(ler(*segundo), "2");
}

TEST_F(PastaTemporaria, CaminhoLivreDeNomesSemRadical) {
  // A trailing separator names the folder itself.
  EXPECT_EQ(caminho_livre(pasta + "/"), pasta + " (2)");
  EXPECT_EQ(caminho_livre(pasta + "/.."), pasta + "/arquivo (2)");
}

TEST_F(PastaTemporaria, LinkQuebradoContaComoOcupado) {
  ASSERT_EQ(symlink((pasta + "/nada").c_str(), (pasta + "/copia.legado").c_str()), 0);
  EXPECT_EQ(caminho_livre(pasta + "/copia.legado"), pasta + "/copia (2).legado");
  const auto gravado = gravar_arquivo_novo(pasta + "/copia.legado", "novo");
  ASSERT_TRUE(gravado.has_value());
  EXPECT_EQ(*gravado, pasta + "/copia (2).legado");
  struct stat st;
  EXPECT_NE(lstat((pasta + "/nada").c_str(), &st), 0);  // the link's target was not created
}

TEST_F(PastaTemporaria, GravarNovoNuncaSubstituiEUsaModo0600) {
  criar("guia.html", "antigo");
  const auto gravado = gravar_arquivo_novo(pasta + "/guia.html", "novo");
  ASSERT_TRUE(gravado.has_value());
  EXPECT_EQ(*gravado, pasta + "/guia (2).html");
  EXPECT_EQ(ler(pasta + "/guia.html"), "antigo");
  EXPECT_EQ(ler(*gravado), "novo");
  struct stat st;
  ASSERT_EQ(stat(gravado->c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(PastaTemporaria, GravarNovoEmPastaInexistenteDaDisco) {
  const auto gravado = gravar_arquivo_novo(pasta + "/nao/existe.html", "x");
  ASSERT_FALSE(gravado.has_value());
  ASSERT_TRUE(std::holds_alternative<Disco>(gravado.error()));
  EXPECT_TRUE(std::get<Disco>(gravado.error()).mensagem.ends_with("(os error 2)"));
}

std::string nome_tomado;  // where tomar_o_nome() puts a file of someone else's

void tomar_o_nome() {
  const std::string outro = nome_tomado + ".outro";
  std::ofstream(outro) << "de outra pessoa";
  std::rename(outro.c_str(), nome_tomado.c_str());
}

// A refused write leaves nothing behind: a guide cut short by a full disk held passwords in
// the clear, and a torn family copy does not open. Whichever step fails, the file made for
// the write is removed before the refusal; a file that took its name in the meantime is
// someone else's and stays. Before, the partly written file was left.
TEST_F(PastaTemporaria, GravacaoQueFalhaNaoDeixaNada) {
  const auto nomes = [&] {
    std::vector<std::string> r;
    for (const auto& e : std::filesystem::directory_iterator(pasta)) r.push_back(e.path().filename());
    return r;
  };
  struct Caso {
    EtapaDaGravacao etapa;
    int erro;
  };
  for (const Caso caso : {Caso{EtapaDaGravacao::escrita, ENOSPC}, Caso{EtapaDaGravacao::descarga, EIO},
                          Caso{EtapaDaGravacao::fechamento, EDQUOT}}) {
    SCOPED_TRACE(caso.erro);
    const TEST_FalhaNaGravacao falha(caso.etapa, caso.erro);
    const auto gravado = gravar_arquivo_novo(pasta + "/guia.html", "senha: s3gredo");
    ASSERT_FALSE(gravado.has_value());
    EXPECT_EQ(erro_para_json(gravado.error()), erro_para_json(erro_de_disco(caso.erro)));
    EXPECT_TRUE(nomes().empty());
  }

  nome_tomado = pasta + "/guia.html";
  {
    const TEST_FalhaNaGravacao falha(EtapaDaGravacao::descarga, EIO, &tomar_o_nome);
    const auto gravado = gravar_arquivo_novo(pasta + "/guia.html", "senha: s3gredo");
    ASSERT_FALSE(gravado.has_value());
    EXPECT_EQ(erro_para_json(gravado.error()), erro_para_json(erro_de_disco(EIO)));
  }
  EXPECT_EQ(nomes(), std::vector<std::string>{"guia.html"});
  EXPECT_EQ(ler(pasta + "/guia.html"), "de outra pessoa");
}

// The system reads a path only up to a NUL, so such a text would name another file (or
// every numbered name the same one, and caminho_livre would never end). Each helper that
// takes a path refuses it before it looks at or touches anything.
TEST_F(PastaTemporaria, CaminhoComNulNaoNomeiaNada) {
  criar("guia");
  const std::string nul(1, '\0');
  const std::string casos[] = {
      nul + pasta + "/novo.html",          // at the start
      pasta + "/guia" + nul + ".html",     // in the middle, the part before it exists
      pasta + "/novo" + nul + ".html",     // in the middle, the part before it is free
      pasta + "/novo.html" + nul,          // at the end
  };
  const std::string invalido = erro_para_json(erro_de_disco(EINVAL));
  for (const auto& caso : casos) {
    const auto livre = caminho_livre(caso);
    ASSERT_FALSE(livre.has_value()) << *livre;
    EXPECT_EQ(erro_para_json(livre.error()), invalido);
    const auto gravado = gravar_arquivo_novo(caso, "x");
    ASSERT_FALSE(gravado.has_value()) << *gravado;
    EXPECT_EQ(erro_para_json(gravado.error()), invalido);
    const auto pastas = criar_pastas(caso);
    ASSERT_FALSE(pastas.has_value());
    EXPECT_EQ(erro_para_json(pastas.error()), invalido);
  }
  std::vector<std::string> nomes;
  for (const auto& entrada : std::filesystem::directory_iterator(pasta)) {
    nomes.push_back(entrada.path().filename());
  }
  EXPECT_EQ(nomes, std::vector<std::string>{"guia"});
}

TEST_F(PastaTemporaria, CaminhoLivreTerminaComTodosOsNomesTomados) {
  criar("x.html");
  for (unsigned long k = 2; k <= ultimo_nome_numerado; ++k) {
    const std::string nome = pasta + "/x (" + std::to_string(k) + ").html";
    ASSERT_EQ(::close(::open(nome.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600)), 0) << nome;
  }
  const auto livre = caminho_livre(pasta + "/x.html");
  ASSERT_FALSE(livre.has_value()) << *livre;
  EXPECT_EQ(erro_para_json(livre.error()), erro_para_json(erro_de_disco(EEXIST)));
  const auto gravado = gravar_arquivo_novo(pasta + "/x.html", "novo");
  ASSERT_FALSE(gravado.has_value()) << *gravado;
  EXPECT_EQ(erro_para_json(gravado.error()), erro_para_json(erro_de_disco(EEXIST)));
}

TEST_F(PastaTemporaria, CriarPastasFazOCaminhoTodoComModo0700) {
  ASSERT_TRUE(criar_pastas(pasta + "/a/b/c").has_value());
  struct stat st;
  ASSERT_EQ(stat((pasta + "/a/b/c").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  criar("arquivo");
  const auto r = criar_pastas(pasta + "/arquivo/sub");
  ASSERT_FALSE(r.has_value());
  EXPECT_TRUE(std::holds_alternative<Disco>(r.error()));
}

// The one rule of file names, for every module that reads one: the saved pages' free names,
// the vault's companions, the vault listing, the page check and the save dialog.
TEST(PartesDoCaminho, UmaRegraParaNomeERadicalEExtensao) {
  constexpr std::string_view nenhuma = "<none>";
  const struct {
    std::string_view caminho, pasta, nome, radical, extensao, companheiro;
  } casos[] = {
      {"a/b.legado", "a", "b.legado", "b", "legado", "a/b.tmp"},
      {"b.tar.gz", "", "b.tar.gz", "b.tar", "gz", "b.tar.tmp"},
      {"/b", "/", "b", "b", nenhuma, "/b.tmp"},
      {"a/.legado", "a", ".legado", ".legado", nenhuma, "a/.legado.tmp"},
      {"a/x.", "a", "x.", "x", "", "a/x.tmp"},
      {"a/..x", "a", "..x", ".", "x", "a/..tmp"},
      {"a/..", "a", "", "", nenhuma, "a/...tmp"},
      {".", "", "", "", nenhuma, "..tmp"},
      {"", "", "", "", nenhuma, ".tmp"},
      {"a.b/c", "a.b", "c", "c", nenhuma, "a.b/c.tmp"},
      {"a/b.html/", "a", "b.html", "b", "html", "a/b.tmp"},
      {"a/b.html/./", "a", "b.html", "b", "html", "a/b.tmp"},
  };
  for (const auto& caso : casos) {
    const PartesDoCaminho p = partes_do_caminho(caso.caminho);
    EXPECT_EQ(p.pasta, caso.pasta) << caso.caminho;
    EXPECT_EQ(p.nome, caso.nome) << caso.caminho;
    EXPECT_EQ(p.radical, caso.radical) << caso.caminho;
    EXPECT_EQ(p.extensao.value_or(nenhuma), caso.extensao) << caso.caminho;
    EXPECT_EQ(companheiro_do_cofre(caso.caminho, "tmp"), caso.companheiro) << caso.caminho;
  }
}

TEST(DiaDeHoje, DiasDesde1970) {
  const auto hoje = dia_de_hoje();
  EXPECT_GT(hoje, 20000);  // after 2024
  EXPECT_LT(hoje, 200000);
}

}  // namespace
}  // namespace legado
