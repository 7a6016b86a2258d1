// File-system helpers shared by the vault file and the saved pages: choosing a name that
// nothing occupies, creating a file without ever replacing one, making folders, and
// today's day number. Paths are handled as byte strings; the split into folder, stem and
// extension follows the program's own rules, not std::filesystem's.
// Files created here get mode 0600 and folders 0700, since what they hold is secret.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "legado/erro.h"

namespace legado {

// A path split as the program reads file names, the one rule every module uses. Trailing
// "/" and "/." are dropped first (they name the same file). `pasta` is what comes before
// the last "/" ("" when there is none, "/" for a name at the root); `nome` the last name,
// empty when the path names no file ("", ".", ".."). The extension is the text after the
// name's last dot, unless that dot is the name's first character: "x." has the empty
// extension, ".bashrc", "." and ".." have none. `radical` is the name without "." and the
// extension. All views into the path given.
struct PartesDoCaminho {
  std::string_view pasta;
  std::string_view nome;
  std::string_view radical;
  std::optional<std::string_view> extensao;
  // The path up to the end of `nome`, trailing separators dropped.
  std::string_view inteiro;
};
PartesDoCaminho partes_do_caminho(std::string_view caminho) noexcept;

// The folder that `caminho` names a file in: its `pasta`, or "." when it has none.
std::string pasta_do_caminho(std::string_view caminho);

// A path text that holds a NUL names no file: the system would stop reading it at the NUL
// and act on another path. Such a text gives `disco` with the system's text for an
// invalid argument (EINVAL); any other text passes. Every function here that takes a path
// checks it first, before anything is looked at or touched.
Resultado<void> conferir_caminho(std::string_view caminho);

// The most numbered names caminho_livre tries: "<stem> (2)" up to this number.
inline constexpr unsigned long ultimo_nome_numerado = 10000;

// `caminho` itself when nothing at all exists there (not even a dangling link); otherwise
// the first of "<stem> (2)<.ext>", "<stem> (3)<.ext>", ... in the same folder ("." when
// the path has none) at which nothing exists; stem and extension as partes_do_caminho gives
// them. The stem is "arquivo" when the path names no file or the stem is not valid UTF-8;
// it is cut back to whole characters when the numbered name would pass 255 bytes.
// Always ends: `disco` (EINVAL) for a path with a NUL, and `disco` (EEXIST) when every
// name up to "(ultimo_nome_numerado)" is taken.
Resultado<std::string> caminho_livre(std::string_view caminho);

// Writes `bytes` to a new file at caminho_livre(caminho), created exclusively and without
// following a link; when a file appears at the chosen name meanwhile, moves on to the next
// free name. Returns the path written. Never replaces anything. caminho_livre's refusals
// come back unchanged. When the write, its flush to disk or the close fails, returns
// `disco` with the system's text of the first failure and removes the file it created,
// unless another file has taken that name meanwhile (that one is never removed).
Resultado<std::string> gravar_arquivo_novo(std::string_view caminho, std::string_view bytes);

// The steps of gravar_arquivo_novo() that the test hook below can make fail.
enum class EtapaDaGravacao { nenhuma, escrita, descarga, fechamento };

// Test hook: while it lives, gravar_arquivo_novo() fails at `etapa` with the system error
// `erro`, after the real step (a failing write stops after half of the bytes); `antes`,
// when given, runs just before the failure is reported. One at a time.
class TEST_FalhaNaGravacao {
 public:
  TEST_FalhaNaGravacao(EtapaDaGravacao etapa, int erro, void (*antes)() = nullptr) noexcept;
  ~TEST_FalhaNaGravacao();
  TEST_FalhaNaGravacao(const TEST_FalhaNaGravacao&) = delete;
  TEST_FalhaNaGravacao& operator=(const TEST_FalhaNaGravacao&) = delete;
};

// Creates `pasta` and every missing folder above it (mode 0700). `disco` on failure,
// conferir_caminho's refusal first.
Resultado<void> criar_pastas(std::string_view pasta);

// The one owner of a file descriptor: closes it when the scope ends, keeping errno as it
// was. Move-only.
class Descritor {
 public:
  explicit Descritor(int fd = -1) noexcept : fd_(fd) {}
  Descritor(const Descritor&) = delete;
  Descritor& operator=(const Descritor&) = delete;
  Descritor(Descritor&& outro) noexcept : fd_(outro.fd_) { outro.fd_ = -1; }
  Descritor& operator=(Descritor&& outro) noexcept;
  ~Descritor();
  int fd() const noexcept { return fd_; }
  // Closes now; `disco` with the system's text when the close fails (EINTR counts as
  // closed). The descriptor is given up either way.
  Resultado<void> fechar();

 private:
  int fd_;
};

// Writes all of `bytes` to the open descriptor `fd`, retrying short writes and EINTR.
// `disco` with the system's text on failure, after part of `bytes` may have been written.
Resultado<void> escrever_tudo(int fd, std::string_view bytes);

// Today's day number: whole days since 1970-01-01 in UTC, rounded down; 0 before 1970.
std::int64_t dia_de_hoje();

}  // namespace legado
