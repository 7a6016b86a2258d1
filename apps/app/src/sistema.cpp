#include "sistema.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "legado/arquivos.h"
#include "legado/erro.h"

extern char** environ;

namespace legado {
namespace {

std::string& abridor() {
  static std::string programa = "xdg-open";
  return programa;
}


}  // namespace

void TEST_trocar_abridor(std::string programa) { abridor() = std::move(programa); }

Resultado<void> abrir_no_sistema(std::string_view alvo) {
  // The opener would get only the part before a NUL: something other than what was checked.
  if (auto ok = conferir_caminho(alvo); !ok) return ok;
  std::string programa = abridor();
  std::string argumento(alvo);
  char* argv[] = {programa.data(), argumento.data(), nullptr};

  posix_spawn_file_actions_t acoes;
  posix_spawn_file_actions_init(&acoes);
  // The opener inherits nothing of ours beyond the standard streams.
  posix_spawn_file_actions_addclosefrom_np(&acoes, 3);

  int canal[2];
  if (pipe2(canal, O_CLOEXEC) != 0) {
    posix_spawn_file_actions_destroy(&acoes);
    return std::unexpected(erro_de_disco());
  }
  Descritor leitura(canal[0]);
  Descritor escrita(canal[1]);
  // Two steps, so that the opener is never our child: the intermediate process starts it
  // and ends at once, and the opener, adopted by the system, leaves no zombie behind.
  const pid_t intermediario = fork();
  if (intermediario == 0) {
    // The plain call: after a fork only async-signal-safe calls, and fechar() may allocate.
    ::close(leitura.fd());
    pid_t abridor_pid;
    int falha = posix_spawnp(&abridor_pid, programa.c_str(), &acoes, nullptr, argv, environ);
    (void)!write(escrita.fd(), &falha, sizeof falha);
    _exit(0);  // runs no destructor: the descriptors go with the process
  }
  const int erro_do_fork = errno;
  posix_spawn_file_actions_destroy(&acoes);
  (void)escrita.fechar();  // what matters is read below
  if (intermediario < 0) return std::unexpected(erro_de_disco(erro_do_fork));
  int falha = 0;
  ssize_t lidos;
  do {
    lidos = read(leitura.fd(), &falha, sizeof falha);
  } while (lidos < 0 && errno == EINTR);
  (void)leitura.fechar();  // a read end: nothing was written through it
  while (waitpid(intermediario, nullptr, 0) < 0 && errno == EINTR) {
  }
  if (lidos != static_cast<ssize_t>(sizeof falha)) falha = ECHILD;
  if (falha != 0) return std::unexpected(erro_de_disco(falha));
  return {};
}

}  // namespace legado
