// The printable page of guardian cards: one dashed box per card, each on its own sheet,
// with the card's number, the vault's label, the kit, the guardian's name when given, the
// card's code and four short instructions, in the current language. Keeps no state.
#pragma once

#include <cstddef>
#include <cstdint>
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

// The longest guardian name the page takes, in characters (code points): far longer than
// any real one.
inline constexpr std::size_t nome_maximo_de_guardiao = 1000;

// Whether the page of the vault's kit can be made from these inputs: exactly the kit's own
// cards, in order, and names of a bounded length. In this order: `nao_existe` "kit" when
// the vault has no kit; then `cartao_invalido` for: a number of cards other than the kit's
// `total` ("motivo-cartoes-do-kit" {total, n}); a card text longer than tamanho_do_texto
// ("motivo-cartao-longo" {max}); a name longer than nome_maximo_de_guardiao
// ("motivo-nome-longo" {max}); then, card by card, a text that ler_cartao() refuses (its
// own reason; one with no letter or digit as "motivo-tamanho-cartao" {n 0}), a card of
// another kit ("motivo-outro-kit"), a card whose threshold is not the kit's
// ("motivo-kits-diferentes"), and a card whose number is not its place in the list,
// counted from 1 ("motivo-cartao-fora-de-ordem" {n, cartao}). Any working copy of a share
// is wiped.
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
