// The printable family guide: one self-contained HTML page, in the current language, with
// what the owner left noted for the family. Built whole in memory from the records it is
// given, which it only reads; keeps no state.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "legado/cofre_json.h"
#include "legado/registros.h"
#include "legado/segredo.h"

namespace legado {

// The guide of `inventario`, dated `hoje` (a day number): first steps of the owner's
// country, wishes, people, accounts by category, payments to cancel, documents, messages
// and how to open the vault (with the kit's cards when `kit` is given, else the password).
// Passwords and access notes are printed only when `com_senhas`. Every text from the
// records and the messages is escaped. The page comes in wiping storage, since it may hold
// every password of the vault. Never fails.
TextoSecreto guia_da_familia(const Inventario& inventario, const std::optional<Kit>& kit,
                            bool com_senhas, std::int64_t hoje);

}  // namespace legado
