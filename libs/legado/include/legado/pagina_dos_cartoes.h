// The printable page of guardian cards: one dashed box per card, each on its own sheet,
// with the card's number, the vault's label, the kit, the guardian's name when given, the
// card's code and four short instructions, in the current language. Keeps no state.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>

#include "legado/cartao.h"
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

// Bounds of the page's inputs: as many cards as the card format can number (its number is
// one byte), a card text no longer than a card, and guardian names far longer than any
// real one; a text's length in characters (code points).
inline constexpr std::size_t cartoes_maximos_da_pagina =
    std::numeric_limits<decltype(Cartao::numero)>::max();
inline constexpr std::size_t nome_maximo_de_guardiao = 1000;

// Whether the page of the vault's kit can be made from these inputs: `nao_existe` "kit"
// when the vault has no kit; `cartao_invalido` for inputs past their bounds: more than
// cartoes_maximos_da_pagina cards ("motivo-cartoes-demais"), a card text longer than
// tamanho_do_texto ("motivo-cartao-longo"), a name longer than nome_maximo_de_guardiao
// ("motivo-nome-longo"), each with `max`.
Resultado<void> conferir_pagina_dos_cartoes(const Cofre& cofre,
                                            std::span<const TextoSecreto> cartoes,
                                            std::span<const std::string> nomes);

// Builds the page of the vault's kit, dated today, and writes it with salvar_pagina() at
// `destino` or the next free name beside it. Returns the path written; first the refusals
// of conferir_pagina_dos_cartoes(), before anything is built; `disco` when writing fails.
// Never replaces a file.
Resultado<std::string> pagina_dos_cartoes(const Cofre& cofre,
                                          std::span<const TextoSecreto> cartoes,
                                          std::span<const std::string> nomes,
                                          std::string_view destino);

}  // namespace legado
