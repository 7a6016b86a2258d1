// The data folder's lock: one holder at a time, a refusal that names the holder and
// changes nothing, and a lock that goes with its holder.
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <string_view>
#include <utility>
#include <string>

#include "apoio.h"
#include "trava_da_pasta.h"

namespace legado::teste {
namespace {

std::string mensagem_de(const Erro& erro) {
  const auto* disco = std::get_if<Disco>(&erro);
  return disco ? disco->mensagem : std::string(codigo_do_erro(erro));
}

mode_t modo_de(const std::string& caminho) {
  struct stat st {};
  EXPECT_EQ(::stat(caminho.c_str(), &st), 0) << caminho;
  return st.st_mode & 0777;
}

TEST(TravaDaPasta, UmDonoDeCadaVezQueESoNomeadoPelaRecusa) {
  PastaTemporaria pasta;
  const std::string dados = pasta / "Vorlen System/Vorlen Devevi";
  const std::string arquivo = dados + "/trava";
  const std::string ocupada = "the data folder " + dados +
                              " is in use by another running copy of Vorlen Devevi (process ";
  {
    auto primeira = travar_pasta_dados(dados);
    ASSERT_TRUE(primeira.has_value()) << mensagem_de(primeira.error());
    EXPECT_EQ(modo_de(pasta / "Vorlen System"), 0700u);
    EXPECT_EQ(modo_de(dados), 0700u);
    EXPECT_EQ(modo_de(arquivo), 0600u);
    const auto escrito = ler_arquivo(arquivo);
    EXPECT_EQ(escrito, std::to_string(::getpid()) + "\n");

    // A second taker (another open of the file, as another process would make) is refused,
    // with the holder's id, and the file is left as it was.
    const auto segunda = travar_pasta_dados(dados);
    ASSERT_FALSE(segunda.has_value());
    EXPECT_EQ(mensagem_de(segunda.error()), ocupada + std::to_string(::getpid()) + ")");
    EXPECT_EQ(ler_arquivo(arquivo), escrito);
  }
  // Released with its holder. Another process holding it: refused with that process's id;
  // once that process has ended (without releasing anything itself), the lock is free.
  int pronto[2], fim_do_teste[2];
  ASSERT_EQ(::pipe(pronto), 0);
  ASSERT_EQ(::pipe(fim_do_teste), 0);
  const pid_t filho = ::fork();
  ASSERT_GE(filho, 0);
  if (filho == 0) {
    ::close(fim_do_teste[1]);  // so that the parent's close is the end of the pipe
    auto trava = travar_pasta_dados(dados);
    const char sinal = trava.has_value() ? 's' : 'n';
    (void)!::write(pronto[1], &sinal, 1);
    char nada;
    (void)!::read(fim_do_teste[0], &nada, 1);
    ::_exit(0);
  }
  char sinal = 0;
  ASSERT_EQ(::read(pronto[0], &sinal, 1), 1);
  EXPECT_EQ(sinal, 's');
  const auto com_outro = travar_pasta_dados(dados);
  ASSERT_FALSE(com_outro.has_value());
  EXPECT_EQ(mensagem_de(com_outro.error()), ocupada + std::to_string(filho) + ")");
  ::close(fim_do_teste[1]);
  int fim = 0;
  ASSERT_EQ(::waitpid(filho, &fim, 0), filho);
  EXPECT_TRUE(travar_pasta_dados(dados).has_value());
  for (const int fd : {pronto[0], pronto[1], fim_do_teste[0]}) ::close(fd);
}

// Only a regular file with no other name is the lock file: "trava" made a hard link to a
// vault, a FIFO, a symbolic link, a folder or a socket is refused with the reason, which
// names the file, and nothing is written to it. Before, the vault behind a hard link was
// emptied and the process id written into it; a symbolic link, a folder or a socket gave
// only the system's text, which did not say which file.
TEST(TravaDaPasta, TravaQueNaoEUmArquivoSoRecusadaSemEscrever) {
  PastaTemporaria pasta;
  const std::string dados = pasta / "dados";
  ASSERT_EQ(::mkdir(dados.c_str(), 0700), 0);
  const std::string arquivo = dados + "/trava";
  const std::string cofre = pasta / "cofre.legado";
  escrever_arquivo(cofre, "{\"formato\":\"vorlen-legacy\"}");
  const std::string recusa = "the lock file " + arquivo + " is not a regular file with a single link";

  ASSERT_EQ(::link(cofre.c_str(), arquivo.c_str()), 0);
  const auto por_elo = travar_pasta_dados(dados);
  ASSERT_FALSE(por_elo.has_value());
  EXPECT_EQ(mensagem_de(por_elo.error()), recusa);
  EXPECT_EQ(ler_arquivo(cofre), "{\"formato\":\"vorlen-legacy\"}");
  ASSERT_EQ(::unlink(arquivo.c_str()), 0);

  const std::string fora = pasta / "fora";
  const std::pair<std::string_view, std::function<void()>> outros[] = {
      {"FIFO", [&] { ASSERT_EQ(::mkfifo(arquivo.c_str(), 0600), 0); }},
      {"link to the vault", [&] { ASSERT_EQ(::symlink(cofre.c_str(), arquivo.c_str()), 0); }},
      {"link to nothing", [&] { ASSERT_EQ(::symlink(fora.c_str(), arquivo.c_str()), 0); }},
      {"folder", [&] { ASSERT_EQ(::mkdir(arquivo.c_str(), 0700), 0); }},
      {"socket", [&] {
        const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
        ASSERT_GE(s, 0);
        sockaddr_un endereco{};
        endereco.sun_family = AF_UNIX;
        ASSERT_LT(arquivo.size(), sizeof endereco.sun_path);
        arquivo.copy(endereco.sun_path, arquivo.size());
        ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&endereco), sizeof endereco), 0);
        ::close(s);
      }},
  };
  for (const auto& [o_que, fazer] : outros) {
    SCOPED_TRACE(o_que);
    fazer();
    const auto recusada = travar_pasta_dados(dados);
    ASSERT_FALSE(recusada.has_value());
    EXPECT_EQ(mensagem_de(recusada.error()), recusa);
    EXPECT_EQ(ler_arquivo(cofre), "{\"formato\":\"vorlen-legacy\"}");
    EXPECT_FALSE(existe(fora));
    ASSERT_EQ(::remove(arquivo.c_str()), 0);
  }

  // A lock file that cannot be opened for another reason is named too.
  if (::geteuid() != 0) {
    escrever_arquivo(arquivo, "");
    ASSERT_EQ(::chmod(arquivo.c_str(), 0), 0);
    const auto fechada = travar_pasta_dados(dados);
    ASSERT_FALSE(fechada.has_value());
    EXPECT_EQ(mensagem_de(fechada.error()),
              "the lock file " + arquivo + " cannot be opened: " + mensagem_de(erro_de_disco(EACCES)));
    ASSERT_EQ(::unlink(arquivo.c_str()), 0);
  }

  // With the stray file gone, the lock file is made and taken again.
  EXPECT_TRUE(travar_pasta_dados(dados).has_value());
}

TEST(TravaDaPasta, PastaQueNaoSePodeCriarDaOTextoDoSistema) {
  PastaTemporaria pasta;
  escrever_arquivo(pasta / "arquivo", "x");
  const auto trava = travar_pasta_dados(pasta / "arquivo/Vorlen Devevi");
  ASSERT_FALSE(trava.has_value());
  EXPECT_EQ(mensagem_de(trava.error()), mensagem_de(erro_de_disco(ENOTDIR)));
}

}  // namespace
}  // namespace legado::teste
