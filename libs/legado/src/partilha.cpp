/*
 * Splits a 32-byte key into parts by polynomial sharing over GF(2^8) and rebuilds it by
 * interpolation at zero. repartir_chave evaluates one polynomial per key byte at x = 1..total.
 * juntar_partes weights each part by its Lagrange factor at zero and sums the weighted parts with
 * XOR.
 */
#include "legado/partilha.h"

namespace legado {

std::uint8_t gf_vezes(std::uint8_t a, std::uint8_t b) noexcept {
  std::uint32_t x = a;
  std::uint32_t y = b;
  std::uint32_t r = 0;
  for (int i = 0; i < 8; ++i) {
    // The mask is all ones when y's low bit is set and zero otherwise, so no branch depends on the
    // data.
    r ^= x & (0u - (y & 1u));
    y >>= 1;
    const std::uint32_t alto = (x >> 7) & 1u;
    x = ((x << 1) ^ (0x1Bu & (0u - alto))) & 0xFFu;
  }
  return static_cast<std::uint8_t>(r);
}

// For a = 0 every power stays 0, so the result is 0.
std::uint8_t gf_inverso(std::uint8_t a) noexcept {
  // a^254 = a^2 * a^4 * ... * a^128: the same seven squarings and products for every a.
  std::uint8_t potencia = a;
  std::uint8_t r = 1;
  for (int i = 0; i < 7; ++i) {
    potencia = gf_vezes(potencia, potencia);
    r = gf_vezes(r, potencia);
  }
  return r;
}

std::vector<BlocoSecreto<32>> repartir_chave(std::span<const unsigned char, 32> chave,
                                             std::span<const unsigned char> coeficientes,
                                             std::uint8_t total) {
  // Each whole 32-byte block is one coefficient level, and a shorter remainder is ignored. With no
  // blocks every part equals the key; with one block and x = 1 a part byte is key ^ coefficient.
  const std::size_t blocos = coeficientes.size() / 32;
  std::vector<BlocoSecreto<32>> partes(total);
  for (std::size_t i = 0; i < total; ++i) {
    const auto x = static_cast<std::uint8_t>(i + 1);
    for (std::size_t c = 0; c < 32; ++c) {
      // Horner from the highest coefficient down, the key byte last.
      std::uint8_t y = 0;
      for (std::size_t j = blocos; j >= 1; --j) {
        y = static_cast<std::uint8_t>(gf_vezes(y, x) ^ coeficientes[(j - 1) * 32 + c]);
      }
      partes[i][c] = static_cast<std::uint8_t>(gf_vezes(y, x) ^ chave[c]);
    }
  }
  return partes;
}

void juntar_partes(std::span<const ParteNumerada> partes, std::span<unsigned char, 32> chave) noexcept {
  for (unsigned char& b : chave) b = 0;
  for (std::size_t k = 0; k < partes.size(); ++k) {
    std::uint8_t peso = 1;
    for (std::size_t m = 0; m < partes.size(); ++m) {
      if (m == k) continue;
      const std::uint8_t xm = partes[m].x;
      // Subtraction is XOR here. Parts that share an x give a zero difference, whose inverse here
      // is 0, and that makes the weight 0.
      peso = gf_vezes(peso, gf_vezes(xm, gf_inverso(static_cast<std::uint8_t>(xm ^ partes[k].x))));
    }
    for (std::size_t c = 0; c < 32; ++c) {
      chave[c] = static_cast<unsigned char>(chave[c] ^ gf_vezes(peso, partes[k].parte[c]));
    }
  }
}

}  // namespace legado
