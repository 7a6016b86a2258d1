// The printable page of guardian cards: one dashed box per card, each on its own sheet,
// with the card's number, the vault's label, the kit, the guardian's name when given, the
// card's code and four short instructions, in the current language. Keeps no state.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "legado/cofre_json.h"
#include "legado/erro.h"
#include "legado/segredo.h"

namespace legado {

// The page text for `cartoes` (printed as received, hyphens shown as blanks, not checked),
// numbered 1..cartoes.size(); `nomes[i]`, trimmed, names the guardian of card i when it
// exists and is not blank (extra names are ignored). Dated `hoje`. The page carries the
// shares, so it comes in wiping storage. Never fails.
TextoSecreto montar_pagina_dos_cartoes(std::string_view rotulo, const Kit& kit,
                                       std::span<const TextoSecreto> cartoes,
                                      std::span<const std::string> nomes, std::int64_t hoje);

// Builds the page of the vault's kit, dated today, and writes it with salvar_pagina() at
// `destino` or the next free name beside it. Returns the path written; `nao_existe` "kit"
// when the vault has no kit; `disco` when writing fails. Never replaces a file.
Resultado<std::string> pagina_dos_cartoes(const Cofre& cofre,
                                          std::span<const TextoSecreto> cartoes,
                                          std::span<const std::string> nomes,
                                          std::string_view destino);

}  // namespace legado
