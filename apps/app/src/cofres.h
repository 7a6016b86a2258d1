// The vaults of this computer and the one step that decides which vault is open.
// The vault folder is `pasta_dados`/cofres; each vault is the file "<id>.legado" there,
// with the ".tmp" and ".bak" companions of the atomic save beside it. The opening
// commands read, derive and write without the vault's lock and take it only inside
// abrir_e_responder, to swap the open vault.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "estado.h"
#include "legado/cofre_json.h"
#include "painel.h"

namespace legado {

// A vault found in the vault folder: its file and its record as read and validated.
struct CofreListado {
  std::string caminho;
  Cofre cofre;
};

// `pasta_dados` joined with "cofres".
std::string pasta_dos_cofres(std::string_view pasta_dados);

// The vaults of the vault folder, sorted by label as byte strings (stable: equal labels
// keep the folder's order). A folder that cannot be listed gives an empty list; entries
// that fail, are not "*.legado" files or do not read as a vault are left out silently.
std::vector<CofreListado> listar_cofres(std::string_view pasta_dados);

// The listing's filter for one entry: the path and its vault when the file name's
// extension is exactly "legado" (a name whose only dot is its first character has none)
// and the file reads and validates as a vault; otherwise nothing.
[[nodiscard]] std::optional<CofreListado> filtrar_arquivo_legado(std::string_view caminho);

// The vault file of `id` in the vault folder. `nao_existe` {id} when `id` is empty or holds
// anything but hexadecimal digits, so that no id can name a path outside the folder.
Resultado<std::string> caminho_do_cofre(const Estado& estado, std::string_view id);

// Installs a freshly opened vault: builds its dashboard first, then, under the lock, drops
// the vault that was open and stores the new one. A poisoned lock drops the new vault
// (key wiped) and leaves the open one in place.
Resultado<Painel> abrir_e_responder(Estado& estado, Sessao nova);

// Opens a family copy read-only from the file `caminho`: with the cards when any of them
// is not blank (the password is then not tried), else with `senha`. Writes nothing.
Resultado<Painel> abrir_copia_legado(Estado& estado, std::string_view caminho,
                                     std::span<const TextoSecreto> cartoes, std::string_view senha);

// Puts the password `nova` on the vault `id` of the vault folder, opened with the cards;
// the key, content, edition and kit stay as they were. Card errors come before the check
// of `nova`. Saves, then installs the vault.
Resultado<Painel> redefinir_com_cartoes(Estado& estado, std::string_view id,
                                        std::span<const TextoSecreto> cartoes, std::string_view nova);

}  // namespace legado
