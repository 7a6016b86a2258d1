#include "trava_da_pasta.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <utility>

#include "estado.h"
#include "legado/arquivos.h"
#include "legado/produto.h"

namespace legado {
namespace {

// The id the holder wrote, or "" when there is none yet.
std::string processo_que_trava(int fd) {
  char bytes[32];
  const ssize_t n = ::pread(fd, bytes, sizeof bytes, 0);
  std::string id;
  for (ssize_t i = 0; i < n && bytes[i] >= '0' && bytes[i] <= '9'; ++i) id += bytes[i];
  return id;
}

Erro nao_e_arquivo_de_trava(const std::string& caminho) {
  return Disco{"the lock file " + caminho + " is not a regular file with a single link"};
}

// Why the lock file could not be opened, naming it: the system's text alone ("Is a
// directory", "Too many levels of symbolic links") did not say which file. Anything there
// but a regular file gets the refusal of every other kind of file.
Erro trava_que_nao_abre(const std::string& caminho, int erro) {
  struct stat st;
  if (::lstat(caminho.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return nao_e_arquivo_de_trava(caminho);
  return Disco{"the lock file " + caminho + " cannot be opened: " + texto_do_erro(erro_de_disco(erro))};
}

}  // namespace

Resultado<TravaDaPasta> travar_pasta_dados(std::string_view pasta_dados) {
  if (auto ok = criar_pastas(pasta_dados); !ok) return std::unexpected(std::move(ok.error()));
  const std::string caminho = juntar_caminho(std::string(pasta_dados), "trava");
  int fd;
  do {
    fd = ::open(caminho.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return std::unexpected(trava_que_nao_abre(caminho, errno));
  Descritor arquivo(fd);
  // O_NOFOLLOW refuses a symbolic link but not a hard link: "trava" made a second name of
  // a vault would have the vault emptied and this id written into it. Only a regular file
  // that has no other name is the lock file; nothing is written to anything else.
  struct stat st;
  if (::fstat(fd, &st) != 0) return std::unexpected(erro_de_disco());
  if (!S_ISREG(st.st_mode) || st.st_nlink != 1) return std::unexpected(nao_e_arquivo_de_trava(caminho));
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    if (errno != EWOULDBLOCK) return std::unexpected(erro_de_disco());
    const std::string id = processo_que_trava(fd);
    return std::unexpected(Disco{"the data folder " + std::string(pasta_dados) +
                                 " is in use by another running copy of " +
                                 std::string(nome_do_produto) +
                                 (id.empty() ? std::string() : " (process " + id + ")")});
  }
  // Only the holder writes: the id of the copy that a second one names.
  const std::string id = std::to_string(::getpid()) + "\n";
  if (::ftruncate(fd, 0) != 0) return std::unexpected(erro_de_disco());
  if (auto escrito = escrever_tudo(fd, id); !escrito) return std::unexpected(std::move(escrito.error()));
  return TravaDaPasta(std::move(arquivo));
}

}  // namespace legado
