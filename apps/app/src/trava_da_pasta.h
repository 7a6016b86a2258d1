// The data folder's lock: the copy of the program that shows the window holds an advisory
// lock on the file "trava" in the data folder for its whole life, so that a second copy
// (started without a session bus, or from another login session on the same home) cannot
// work on the same vaults beside it and overwrite what the first one saved.
#pragma once

#include <string_view>
#include <utility>

#include "legado/arquivos.h"
#include "legado/erro.h"

namespace legado {

// The lock taken, released when the object goes (or the process ends). Move-only.
class TravaDaPasta {
 public:
  explicit TravaDaPasta(Descritor arquivo) noexcept : arquivo_(std::move(arquivo)) {}

 private:
  Descritor arquivo_;
};

// Takes the lock of `pasta_dados` without waiting: makes the folder (0700) and the lock
// file "trava" (0600) when they are missing, and writes this process's id into the file.
// When another running copy holds the lock, `disco` with a reason that names it, "the data
// folder <pasta> is in use by another running copy of Vorlen Devevi (process <id>)", and
// nothing is created or changed. A "trava" that is not a regular file with exactly one
// link (a hard link to a vault, a FIFO, a symbolic link, a folder, a socket) gives `disco`
// "the lock file <path> is not a regular file with a single link", nothing written; one
// that cannot be opened for another reason, "the lock file <path> cannot be opened: "
// and the system's text. Any other failure, `disco` with the system's text.
Resultado<TravaDaPasta> travar_pasta_dados(std::string_view pasta_dados);

}  // namespace legado
