// File-system helpers shared by the vault file and the saved pages: choosing a name that
// nothing occupies, creating a file without ever replacing one, making folders, and
// today's day number. Paths are handled as byte strings; the split into folder, stem and
// extension follows the program's own rules, not std::filesystem's.
// Files created here get mode 0600 and folders 0700, since what they hold is secret.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "legado/erro.h"

namespace legado {

// A path text that holds a NUL names no file: the system would stop reading it at the NUL
// and act on another path. Such a text gives `disco` with the system's text for an
// invalid argument (EINVAL); any other text passes. Every function here that takes a path
// checks it first, before anything is looked at or touched.
Resultado<void> conferir_caminho(std::string_view caminho);

// The most numbered names caminho_livre tries: "<stem> (2)" up to this number.
inline constexpr unsigned long ultimo_nome_numerado = 10000;

// `caminho` itself when nothing at all exists there (not even a dangling link); otherwise
// the first of "<stem> (2)<.ext>", "<stem> (3)<.ext>", ... in the same folder ("." when
// the path has none) at which nothing exists. The stem is "arquivo" when the path names no
// file or the stem is not valid UTF-8; the extension is what follows the last dot of the
// name, and a name whose only dot is its first character, and "..", have none.
// Always ends: `disco` (EINVAL) for a path with a NUL, and `disco` (EEXIST) when every
// name up to "(ultimo_nome_numerado)" is taken.
Resultado<std::string> caminho_livre(std::string_view caminho);

// Writes `bytes` to a new file at caminho_livre(caminho), created exclusively and without
// following a link; when a file appears at the chosen name meanwhile, moves on to the next
// free name. Returns the path written. Never replaces anything. caminho_livre's refusals
// come back unchanged; on a write failure returns `disco` and leaves the partly written
// file where it is.
Resultado<std::string> gravar_arquivo_novo(std::string_view caminho, std::string_view bytes);

// Creates `pasta` and every missing folder above it (mode 0700). `disco` on failure,
// conferir_caminho's refusal first.
Resultado<void> criar_pastas(std::string_view pasta);

// Writes all of `bytes` to the open descriptor `fd`, retrying short writes and EINTR.
// Returns errno on failure, 0 on success.
int escrever_tudo(int fd, std::string_view bytes) noexcept;

// Today's day number: whole days since 1970-01-01 in UTC, rounded down; 0 before 1970.
std::int64_t dia_de_hoje();

}  // namespace legado
