// Saves that fail part way, for every command that writes: a file-size limit (writes fail
// with EFBIG), a read-only folder and a file where the folder should be; for the commands
// that write a new file, also its flush to disk and its close failing (a test hook). Each
// must answer `disco` with the system's text and leave the open vault and the vault file
// exactly as they were, and nothing at the destination; once the fault is gone, the vault
// saves again and its file opens to what the open vault holds. Every case runs in a child process, so that a limit, a changed mount
// or a crash stays there.
#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "apoio.h"
#include "inicio.h"
#include "legado/arquivos.h"
#include "legado/cofre_arquivo.h"
#include "legado/cofre_selado.h"

namespace legado::teste {
namespace {

constexpr std::string_view senha = "senha-de-teste";

enum class Falha { tamanho, so_leitura, arquivo_no_lugar, descarga, fechamento };

std::string_view nome_da_falha(Falha falha) {
  switch (falha) {
    case Falha::tamanho: return "file-size limit";
    case Falha::so_leitura: return "read-only folder";
    case Falha::arquivo_no_lugar: return "file where the folder should be";
    case Falha::descarga: return "flush to disk";
    case Falha::fechamento: return "close";
  }
  return "";
}

std::string texto_do_sistema(int numero) { return std::get<Disco>(erro_de_disco(numero)).mensagem; }

// A command and where it writes: the vault file, or a new file in the folder "saida".
struct Caso {
  std::string_view comando;
  std::string argumentos;  // "@destino" stands for the path to write, @cartoes for the kit's cards
  bool no_cofre;
};

std::vector<Caso> casos() {
  return {
      {"salvar_conta", R"({"conta":{"servico":"Nova","senha":"s3nha"}})", true},
      {"salvar_dono", R"({"dono":{"nome":"Zé","pais":"pt"},"desejos":"flores"})", true},
      {"trocar_senha", R"({"atual":"senha-de-teste","nova":"outra-senha-longa"})", true},
      {"novo_kit", R"({"senha":"senha-de-teste","minimo":2,"total":3})", true},
      {"salvar_copia", R"({"destino":"@destino"})", false},
      {"salvar_guia", R"({"destino":"@destino","comSenhas":true})", false},
      {"salvar_cartoes", R"({"cartoes":@cartoes,"nomes":["Ana"],"destino":"@destino"})", false},
  };
}

// One vault with content and a kit, open as an opening command leaves it, in a data folder
// of its own.
struct Ambiente {
  PastaTemporaria pasta;
  Estado estado;
  std::string cofres;
  std::string caminho;
  CofreDeTeste aberto;
  Inventario conteudo;

  Ambiente() {
    estado.pasta_dados = pasta / "dados";
    cofres = estado.pasta_dados + "/cofres";
    conteudo.dono.nome = "Ana";
    Pessoa pessoa;
    pessoa.id = "p1";
    pessoa.nome = "Rui";
    conteudo.pessoas.push_back(pessoa);
    Conta conta;
    conta.id = "c2";
    conta.servico = "Banco";
    conta.senha = "segredo";
    conteudo.contas.push_back(conta);
    conteudo.n = 2;
    aberto = montar_cofre("Casa", senha, conteudo, 2, 3);
    caminho = cofres + "/" + aberto.cofre.id + ".legado";
    if (!gravar_cofre(aberto.cofre, caminho)) std::abort();
    auto guarda = estado.sessao.travar();
    if (!guarda) std::abort();
    (**guarda).emplace(Sessao{clonar_inventario(conteudo), clonar_cofre(aberto.cofre), caminho,
                              aberto.chave.clonar(), false});
  }
};

// Makes the folder at `pasta` refuse writes: its mode bits, or for a user whom they do not
// stop, a read-only bind mount of it in a mount namespace of this process alone. The error
// number writes will meet, or 0 when neither is possible here.
int impedir_escrita(const std::string& pasta) {
  if (::geteuid() != 0) return ::chmod(pasta.c_str(), 0500) == 0 ? EACCES : 0;
  if (::unshare(CLONE_NEWNS) != 0) return 0;
  if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return 0;
  if (::mount(pasta.c_str(), pasta.c_str(), nullptr, MS_BIND, nullptr) != 0) return 0;
  if (::mount(nullptr, pasta.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
    return 0;
  }
  return EROFS;
}

void liberar_escrita(const std::string& pasta) {
  if (::geteuid() != 0) {
    ::chmod(pasta.c_str(), 0700);
  } else {
    ::umount2(pasta.c_str(), MNT_DETACH);
  }
}

constexpr int pulado = 77;

// Runs one case; returns what went wrong (empty when nothing did). Exits with `pulado`
// when this machine cannot make the fault.
std::string executar(const Caso& caso, Falha falha) {
  Ambiente a;
  std::string erros;
  auto conferir = [&](bool ok, std::string_view o_que) {
    if (!ok) erros += std::string(o_que) + "; ";
  };

  const auto arquivo_antes = ler_arquivo(a.caminho);
  const auto painel_antes = tratar_comando(a.estado, "painel", "{}");

  // Where the command writes, and how that write is made to fail.
  const std::string saida = a.pasta / "saida";
  ::mkdir(saida.c_str(), 0700);
  std::string destino = saida + "/arquivo";
  const std::string pasta_alvo = caso.no_cofre ? a.cofres : saida;
  const std::string guardada = pasta_alvo + "-guardada";
  int esperado = 0;
  std::function<void()> liberar = [] {};
  std::optional<TEST_FalhaNaGravacao> gancho;
  switch (falha) {
    case Falha::tamanho: {
      // Smaller than any file these commands write, so the write fails part way. The
      // program's own start-up settings are what keep SIGXFSZ from ending it here.
      proteger_processo();
      struct rlimit limite;
      ::getrlimit(RLIMIT_FSIZE, &limite);
      const rlim_t antes = limite.rlim_cur;
      limite.rlim_cur = 100;
      ::setrlimit(RLIMIT_FSIZE, &limite);
      liberar = [antes] {
        struct rlimit l;
        ::getrlimit(RLIMIT_FSIZE, &l);
        l.rlim_cur = antes;
        ::setrlimit(RLIMIT_FSIZE, &l);
      };
      esperado = EFBIG;
      break;
    }
    case Falha::so_leitura:
      esperado = impedir_escrita(pasta_alvo);
      if (esperado == 0) _exit(pulado);
      liberar = [&] { liberar_escrita(pasta_alvo); };
      break;
    case Falha::arquivo_no_lugar:
      if (caso.no_cofre) {
        // The vault folder moved aside (the vault file with it) and a file in its place.
        if (::rename(a.cofres.c_str(), guardada.c_str()) != 0) return "rename";
        escrever_arquivo(a.cofres, "x");
        liberar = [&] {
          ::unlink(a.cofres.c_str());
          ::rename(guardada.c_str(), a.cofres.c_str());
        };
      } else {
        escrever_arquivo(a.pasta / "arquivo", "x");
        destino = a.pasta / "arquivo/dentro";
      }
      esperado = ENOTDIR;
      break;
    case Falha::descarga:
    case Falha::fechamento:
      esperado = EIO;
      gancho.emplace(falha == Falha::descarga ? EtapaDaGravacao::descarga : EtapaDaGravacao::fechamento,
                     esperado);
      liberar = [&] { gancho.reset(); };
      break;
  }

  std::string argumentos = caso.argumentos;
  if (const auto marca = argumentos.find("\"@destino\""); marca != std::string::npos) {
    argumentos.replace(marca, 10, json_texto(destino));
  }
  if (const auto marca = argumentos.find("@cartoes"); marca != std::string::npos) {
    argumentos.replace(marca, 8, json_textos(a.aberto.cartoes));
  }

  const auto resposta = tratar_comando(a.estado, caso.comando, argumentos);
  liberar();

  conferir(resposta.has_value() && !resposta->aceita, "the command was not refused");
  if (resposta) {
    const std::string erro = "{\"erro\":\"disco\",\"mensagem\":" +
                             json_texto(texto_do_sistema(esperado)) + "}";
    conferir(resposta->json == erro, "answered " + std::string(resposta->json.vista()) + ", not " + erro);
  }
  conferir(ler_arquivo(a.caminho) == arquivo_antes, "the vault file changed");
  conferir(std::filesystem::is_empty(saida), "a file was left at the destination");
  {
    auto guarda = a.estado.sessao.travar();
    conferir(guarda.has_value() && (**guarda).has_value(), "no open vault");
    if (guarda && **guarda) {
      const Sessao& s = ***guarda;
      conferir(s.cofre == a.aberto.cofre, "the open vault's record changed");
      conferir(s.inventario == a.conteudo, "the open vault's content changed");
      conferir(std::ranges::equal(s.chave_do_cofre.bytes(), a.aberto.chave.bytes()),
               "the open vault's key changed");
    }
  }
  conferir(tratar_comando(a.estado, "painel", "{}")->json == painel_antes->json,
           "the dashboard changed");

  // With the fault gone the vault saves, and its file opens to what the open vault holds.
  const auto salvo = tratar_comando(a.estado, "salvar_dono", R"({"dono":{"nome":"Bia"},"desejos":""})");
  conferir(salvo && salvo->aceita, "the next save failed");
  const auto lido = ler_cofre(a.caminho);
  conferir(lido.has_value(), "the vault file does not read");
  if (lido) {
    const auto reaberto = abrir_com_senha(*lido, senha);
    conferir(reaberto.has_value() && reaberto->inventario.dono.nome == "Bia",
             "the vault file does not open to the saved content");
  }
  return erros;
}

TEST(FalhaDeGravacao, DiscoSemMudarOCofreAbertoNemOArquivo) {
  int pulados = 0;
  for (const Falha falha : {Falha::tamanho, Falha::so_leitura, Falha::arquivo_no_lugar, Falha::descarga,
                            Falha::fechamento}) {
    for (const Caso& caso : casos()) {
      const bool so_arquivo_novo = falha == Falha::descarga || falha == Falha::fechamento;
      if (so_arquivo_novo && caso.no_cofre) continue;
      SCOPED_TRACE(std::string(caso.comando) + ", " + std::string(nome_da_falha(falha)));
      int canal[2];
      ASSERT_EQ(::pipe(canal), 0);
      const pid_t filho = ::fork();
      ASSERT_GE(filho, 0);
      if (filho == 0) {
        ::close(canal[0]);
        const std::string erros = executar(caso, falha);
        (void)!::write(canal[1], erros.data(), erros.size());
        _exit(erros.empty() ? 0 : 1);
      }
      ::close(canal[1]);
      std::string relato;
      char bloco[1024];
      for (ssize_t n; (n = ::read(canal[0], bloco, sizeof bloco)) > 0;) relato.append(bloco, n);
      ::close(canal[0]);
      int situacao = 0;
      ASSERT_EQ(::waitpid(filho, &situacao, 0), filho);
      ASSERT_TRUE(WIFEXITED(situacao)) << "the case crashed";
      if (WEXITSTATUS(situacao) == pulado) {
        ++pulados;
        continue;
      }
      EXPECT_EQ(WEXITSTATUS(situacao), 0) << relato;
    }
  }
  if (pulados > 0) std::cout << pulados << " read-only cases skipped: no way to refuse writes here\n";
}

}  // namespace
}  // namespace legado::teste
