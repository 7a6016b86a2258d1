// The guardian kit: a vault key split into cards, any `minimo` of which rebuild it.
// Making cards draws from the system random source; joining them is pure. Any thread.
// Every copy of a key, coefficient or share made here is wiped before it is released.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "legado/cartao.h"
#include "legado/cripto.h"
#include "legado/erro.h"

namespace legado {

// The most cards a kit may have.
inline constexpr std::uint8_t maximo_de_cartoes = 10;

// Success when 2 <= minimo <= total <= 10; otherwise `cartao_invalido` with the text of
// "motivo-quantos" {max 10}.
Resultado<void> conferir_quantos(std::uint8_t minimo, std::uint8_t total);

// The cards 1..total of `chave` for the kit `id_kit`, in card-number order: (minimo - 1)
// blocks of 32 coefficients drawn from the random source, 32 at a time, wiped afterwards.
// REQUIRES: conferir_quantos(minimo, total) succeeded.
std::vector<Cartao> repartir_em_cartoes(const Chave& chave, std::array<std::uint8_t, 4> id_kit,
                                        std::uint8_t minimo, std::uint8_t total);

// Rebuilds a vault key from typed cards for the kit whose id text is `id_kit` (everything
// of joining that needs no vault file). In this order: the cards are read (blank entries
// skipped; the first card that fails to read gives its error); the first card of another
// kit gives "motivo-outro-kit" {cartao, kit_cartao, kit}; no card gives `poucos_cartoes`
// {2, 0}; cards that disagree on the threshold give "motivo-kits-diferentes"; repeated card
// numbers count once; fewer distinct cards than the threshold on the cards give
// `poucos_cartoes` {minimo, recebidos}. The first `minimo` distinct cards in the order typed
// make the key; later ones are only read and checked for their kit. Cards of the right kit
// but of another key give some other key: only opening the content can tell.
Resultado<Chave> chave_dos_cartoes(std::string_view id_kit, std::span<const std::string> textos);

}  // namespace legado
