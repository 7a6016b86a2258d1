// The vault file on disk: reading only regular files of a bounded size, the atomic save
// with its ".tmp" and ".bak" companions, and the family copy that never replaces anything.
// No locks: callers serialise the saves of one vault.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "legado/cofre_json.h"
#include "legado/erro.h"

namespace legado {

// The largest vault file read: far above any real vault (5,000 records take about 2 MB),
// small enough that a huge or endless file is refused before it fills the memory.
inline constexpr std::uint64_t tamanho_maximo_do_cofre = std::uint64_t{256} << 20;

// The limit that reading and saving apply: tamanho_maximo_do_cofre, unless a test lowered it.
std::uint64_t limite_do_cofre() noexcept;

// Test hook: while it lives, limite_do_cofre() is `bytes` for reading and saving alike, so
// that a test reaches the limit with a small vault. One at a time.
class TEST_LimiteDoCofre {
 public:
  explicit TEST_LimiteDoCofre(std::uint64_t bytes) noexcept;
  ~TEST_LimiteDoCofre();
  TEST_LimiteDoCofre(const TEST_LimiteDoCofre&) = delete;
  TEST_LimiteDoCofre& operator=(const TEST_LimiteDoCofre&) = delete;
};

// Test hook: while it lives, gravar_cofre() saves as on a file system that cannot swap two
// names in one step: the previous file is copied to the ".bak" companion. One at a time.
class TEST_SemTrocaDeNomes {
 public:
  TEST_SemTrocaDeNomes() noexcept;
  ~TEST_SemTrocaDeNomes();
  TEST_SemTrocaDeNomes(const TEST_SemTrocaDeNomes&) = delete;
  TEST_SemTrocaDeNomes& operator=(const TEST_SemTrocaDeNomes&) = delete;
};

// Reads the vault file at `caminho`. A path with a NUL gives `disco` (conferir_caminho).
// Only a regular file is read (links followed): a folder, FIFO or device gives `disco`
// before any byte is read, and never blocks. A file larger than limite_do_cofre() gives
// `arquivo_invalido` ("file too large to be a vault: ..."): by its reported size
// before anything is read, else after reading one byte past the limit. A read failure
// gives `disco` with the system's text; then cofre_de_json's refusals.
Resultado<Cofre> ler_cofre(std::string_view caminho);

// The atomic save: makes the folder (0700), writes the text to the ".tmp" companion (0600)
// and flushes it to disk, puts it in place of `caminho` in one step and flushes the folder.
// The previous file (if any) becomes the ".bak" companion (failures ignored): a regular
// file by swapping names, never rewritten in place, so a kill at any moment leaves the
// vault file and the backup whole. A companion that is written to (the ".tmp", and the
// ".bak" where names cannot be swapped) is always a new file: what is left at its name is
// removed without following it (a link, a second name of another file) and the name
// created exclusively; something that cannot be removed there (a folder) at ".tmp" gives
// `disco`, at ".bak" leaves the backup out. `disco` on failure (a path with a NUL before
// anything is touched); the file at `caminho` is then the previous version, whole. A file text
// larger than limite_do_cofre(), which no reading would accept, is refused before anything
// is touched: `disco` with the text of "motivo-cofre-grande".
Resultado<void> gravar_cofre(const Cofre& cofre, std::string_view caminho);

// A companion of the vault file at `caminho`: the path with the extension of its file name
// (partes_do_caminho) replaced by `extensao` ("tmp", "bak"), or given one when it has none.
std::string companheiro_do_cofre(std::string_view caminho, std::string_view extensao);

// The family copy: stamps the kit (if any) with `copia` = `edicao` and `copia_em` = `hoje`,
// then writes the file text to a new file at caminho_livre(caminho), created exclusively
// (never over anything, moving on to the next free name if one appears meanwhile). Returns
// the path written; on `disco` the kit's stamp is put back as it was. A copy larger than
// limite_do_cofre() is refused as gravar_cofre() refuses it, nothing written.
Resultado<std::string> gravar_copia_familia(Cofre& cofre, std::string_view caminho,
                                            std::int64_t hoje);

}  // namespace legado
