// Shamir secret sharing of a 32-byte key over GF(2^8) with the polynomial 0x11B
// (x^8 + x^4 + x^3 + x + 1), byte by byte. The arithmetic runs in constant time in the
// values it handles: no table look-ups and no branches on key, coefficient or share bytes.
// Every working copy of a secret is wiped before it is released. Pure; any thread.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "legado/segredo.h"

namespace legado {

// Product in GF(2^8) mod 0x11B, by shift-and-add over all eight bits of `b`.
std::uint8_t gf_vezes(std::uint8_t a, std::uint8_t b) noexcept;

// Inverse in GF(2^8): a^254 (so 0 gives 0).
std::uint8_t gf_inverso(std::uint8_t a) noexcept;

// The shares of `chave` for x = 1..total (index x - 1), any `minimo` of which rebuild it:
// share[c] = P_c(x), P_c(x) = chave[c] + a_1[c] x + ... + a_(minimo-1)[c] x^(minimo-1),
// evaluated by Horner's rule. `coeficientes` holds the blocks a_1, a_2, ... (32 bytes each,
// random, drawn by the caller). REQUIRES: 1 <= minimo <= total <= 255 and
// coeficientes.size() == (minimo - 1) * 32.
std::vector<BlocoSecreto<32>> repartir_chave(std::span<const unsigned char, 32> chave,
                                             std::span<const unsigned char> coeficientes,
                                             std::uint8_t total);

// One share with its x (the card number).
struct ParteNumerada {
  std::uint8_t x;
  std::span<const unsigned char, 32> parte;
};

// Writes into `chave` the value at 0 of the polynomials through `partes` (Lagrange
// interpolation): the weight of share k is the product over the other shares m of
// x_m * (x_m + x_k)^-1. REQUIRES: the x are distinct and not 0; with fewer shares than the
// threshold the result is some other 32 bytes, not an error.
void juntar_partes(std::span<const ParteNumerada> partes, std::span<unsigned char, 32> chave) noexcept;

}  // namespace legado
