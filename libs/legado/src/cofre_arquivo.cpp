// The vault file on disk: reading only regular files, the atomic save with its companions,
// and the family copy that never replaces anything.
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <string>

#include "legado/arquivos.h"
#include "legado/cofre_arquivo.h"
#include "legado/idioma.h"

namespace legado {
namespace {

std::atomic<std::uint64_t> limite{tamanho_maximo_do_cofre};
std::atomic<bool> sem_troca{false};

// Swaps the names of two files in one step; EINVAL where the file system cannot (or a test
// makes it look so).
int trocar_nomes(const std::string& a, const std::string& b) {
  if (sem_troca.load(std::memory_order_relaxed)) {
    errno = EINVAL;
    return -1;
  }
  return ::renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_EXCHANGE);
}

// Every kind of file but a regular one is refused with this: a folder with its own
// error, the rest (FIFO, device, socket) as an invalid argument.
int erro_de_tipo(mode_t modo) { return S_ISDIR(modo) ? EISDIR : EINVAL; }

Erro grande_demais() {
  return ArquivoInvalido{"file too large to be a vault: more than " +
                         std::to_string(limite_do_cofre()) + " bytes"};
}

// A file text that reading would refuse is never written: saving it would leave a vault
// (and, one save later, its backup too) that no longer opens.
Resultado<void> cabe_num_cofre(std::string_view texto) {
  if (texto.size() <= limite_do_cofre()) return {};
  return std::unexpected(Disco{traduzir_chave("motivo-cofre-grande")});
}

// The whole of a regular file of at most limite_do_cofre() bytes.
Resultado<std::string> ler_arquivo_regular(const std::string& caminho) {
  if (auto ok = conferir_caminho(caminho); !ok) return std::unexpected(std::move(ok.error()));
  // Look before opening, so that a device is never opened at all; the descriptor is
  // checked again below in case the path changed in between.
  struct stat st;
  if (::stat(caminho.c_str(), &st) != 0) return std::unexpected(erro_de_disco());
  if (!S_ISREG(st.st_mode)) return std::unexpected(erro_de_disco(erro_de_tipo(st.st_mode)));

  // O_NONBLOCK: a FIFO swapped in after the check must not wait for a writer.
  int fd;
  do {
    fd = ::open(caminho.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return std::unexpected(erro_de_disco());
  Descritor arquivo(fd);
  if (::fstat(fd, &st) != 0) return std::unexpected(erro_de_disco());
  if (!S_ISREG(st.st_mode)) return std::unexpected(erro_de_disco(erro_de_tipo(st.st_mode)));

  const std::uint64_t maximo = limite_do_cofre();
  if (static_cast<std::uint64_t>(st.st_size) > maximo) {
    return std::unexpected(grande_demais());
  }
  std::string bytes;
  // The size is only a hint: the file may change while it is read, and some files report
  // 0 and read without end. The text never grows past the limit.
  bytes.reserve(static_cast<std::size_t>(st.st_size));
  char bloco[65536];
  for (;;) {
    const ssize_t n = ::read(fd, bloco, sizeof bloco);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      return std::unexpected(erro_de_disco());
    }
    if (bytes.size() + static_cast<std::size_t>(n) > maximo) {
      return std::unexpected(grande_demais());
    }
    bytes.append(bloco, static_cast<std::size_t>(n));
  }
  return bytes;
}

// A companion of the save made a file of its own: whatever is left at `caminho` (an older
// companion, a link, a second name of another file) is removed, never followed, and the
// name is created anew, exclusively. Opening it with O_TRUNC instead wrote through a hard
// link into the other file. `disco` when what is there cannot be removed (a folder) or
// the name is taken again in between.
Resultado<Descritor> criar_companheiro(const std::string& caminho) {
  if (::unlink(caminho.c_str()) != 0 && errno != ENOENT) return std::unexpected(erro_de_disco());
  int fd;
  do {
    fd = ::open(caminho.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return std::unexpected(erro_de_disco());
  Descritor arquivo(fd);
  // A umask may have taken bits that reading it back needs.
  if (::fchmod(fd, 0600) != 0) return std::unexpected(erro_de_disco());
  return arquivo;
}

// Writes `bytes` to a new companion at `caminho` (criar_companheiro) and flushes them to
// disk. `disco` on failure.
Resultado<void> escrever_e_descarregar(const std::string& caminho, std::string_view bytes) {
  auto arquivo = criar_companheiro(caminho);
  if (!arquivo) return std::unexpected(std::move(arquivo.error()));
  if (auto escrito = escrever_tudo(arquivo->fd(), bytes); !escrito) return escrito;
  if (::fsync(arquivo->fd()) != 0) return std::unexpected(erro_de_disco());
  return arquivo->fechar();
}

// Copies the file at `origem` to a new companion at `destino`. Best effort.
void copiar_para_reserva(const std::string& origem, const std::string& destino) {
  const auto bytes = ler_arquivo_regular(origem);
  if (!bytes) return;
  auto arquivo = criar_companheiro(destino);
  if (!arquivo) return;
  (void)escrever_tudo(arquivo->fd(), *bytes);  // best effort, as above
}

void descarregar_pasta(const std::string& pasta) {
  const int fd = ::open(pasta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  Descritor arquivo(fd);
  ::fsync(fd);
}

}  // namespace

std::uint64_t limite_do_cofre() noexcept { return limite.load(std::memory_order_relaxed); }

TEST_LimiteDoCofre::TEST_LimiteDoCofre(std::uint64_t bytes) noexcept {
  limite.store(bytes, std::memory_order_relaxed);
}

TEST_LimiteDoCofre::~TEST_LimiteDoCofre() {
  limite.store(tamanho_maximo_do_cofre, std::memory_order_relaxed);
}

TEST_SemTrocaDeNomes::TEST_SemTrocaDeNomes() noexcept { sem_troca.store(true, std::memory_order_relaxed); }

TEST_SemTrocaDeNomes::~TEST_SemTrocaDeNomes() { sem_troca.store(false, std::memory_order_relaxed); }

std::string companheiro_do_cofre(std::string_view caminho, std::string_view extensao) {
  const PartesDoCaminho partes = partes_do_caminho(caminho);
  std::string resultado(partes.inteiro);
  if (partes.extensao) resultado.resize(resultado.size() - partes.extensao->size() - 1);
  resultado += '.';
  resultado += extensao;
  return resultado;
}

Resultado<Cofre> ler_cofre(std::string_view caminho) {
  auto bytes = ler_arquivo_regular(std::string(caminho));
  if (!bytes) return std::unexpected(std::move(bytes.error()));
  return cofre_de_json(*bytes);
}

Resultado<void> gravar_cofre(const Cofre& cofre, std::string_view caminho) {
  if (auto ok = conferir_caminho(caminho); !ok) return ok;
  const std::string texto = cofre_em_json(cofre);
  if (auto ok = cabe_num_cofre(texto); !ok) return ok;
  const std::string alvo(caminho);
  const std::string pasta = pasta_do_caminho(caminho);
  if (auto ok = criar_pastas(pasta); !ok) return ok;

  const std::string temporario = companheiro_do_cofre(caminho, "tmp");
  // Flushed before the rename: a rename that reaches the disk before the data would leave
  // an empty or torn vault after a power cut.
  if (auto escrito = escrever_e_descarregar(temporario, texto); !escrito) {
    return escrito;
  }

  const std::string reserva = companheiro_do_cofre(caminho, "bak");
  // A file named like one of its own companions ("x.tmp", "x.bak") would be swapped with
  // itself or renamed away: it is saved by the plain rename.
  const bool companheiros_a_parte = temporario != alvo && reserva != alvo;
  struct stat st;
  const bool existe = ::lstat(alvo.c_str(), &st) == 0;
  if (companheiros_a_parte && existe && S_ISREG(st.st_mode)) {
    // The new version and the file in place swap names in one step, and the previous
    // file, now the companion, is renamed over the backup: neither the vault file nor the
    // backup is ever rewritten in place, so a process killed at any moment leaves both
    // whole (a copy into the backup, killed half-way, would leave it torn).
    if (trocar_nomes(temporario, alvo) == 0) {
      // A failure only leaves the previous version in the companion instead.
      ::rename(temporario.c_str(), reserva.c_str());
      descarregar_pasta(pasta);
      return {};
    }
    // File systems without the swap copy the backup, as for any other kind of file.
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) {
      return std::unexpected(erro_de_disco());
    }
  }
  if (existe && reserva != alvo) copiar_para_reserva(alvo, reserva);

  if (::rename(temporario.c_str(), alvo.c_str()) != 0) return std::unexpected(erro_de_disco());
  // Makes the rename itself durable. A failure here is not reported: the new version is
  // already the file, and a `disco` would make the caller put back a record older than it.
  descarregar_pasta(pasta);
  return {};
}

Resultado<std::string> gravar_copia_familia(Cofre& cofre, std::string_view caminho,
                                            std::int64_t hoje) {
  std::optional<Kit> antes = cofre.kit;
  if (cofre.kit) {
    cofre.kit->copia = cofre.edicao;
    cofre.kit->copia_em = hoje;
  }
  const std::string texto = cofre_em_json(cofre);
  auto escrito = [&]() -> Resultado<std::string> {
    if (auto cabe = cabe_num_cofre(texto); !cabe) return std::unexpected(std::move(cabe.error()));
    return gravar_arquivo_novo(caminho, texto);
  }();
  if (!escrito) cofre.kit = std::move(antes);
  return escrito;
}

}  // namespace legado
