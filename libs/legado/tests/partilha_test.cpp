/*
 * Tests the byte arithmetic of the field with 256 elements and the key splitting built on it.
 * gf_vezes and gf_inverso are checked against known products, then for identity, inverses,
 * commutativity and distribution over XOR, which is addition here. repartir_chave splits a 32-byte
 * key into numbered shares using coefficients the caller supplies. juntar_partes takes shares
 * paired with their numbers, in any order, and rebuilds the key.
 */
#include <algorithm>
#include <array>
#include <bit>
#include <numeric>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "legado/partilha.h"

namespace legado {
namespace {

TEST(CorpoGf256, ProdutosConhecidosEInversos) {
  // Known products of this field (0x11B).
  EXPECT_EQ(gf_vezes(0x57, 0x83), 0xC1);
  EXPECT_EQ(gf_vezes(0x57, 0x13), 0xFE);
  EXPECT_EQ(gf_vezes(0x80, 0x02), 0x1B);
  EXPECT_EQ(gf_vezes(0x00, 0xFF), 0x00);
  EXPECT_EQ(gf_inverso(0x53), 0xCA);
  // Zero has no inverse, and the function returns 0 for it.
  EXPECT_EQ(gf_inverso(0), 0);
  for (int a = 1; a < 256; ++a) {
    const auto x = static_cast<std::uint8_t>(a);
    EXPECT_EQ(gf_vezes(x, gf_inverso(x)), 1) << a;
    EXPECT_EQ(gf_vezes(x, 1), x) << a;
  }
  for (int a = 0; a < 256; a += 7) {
    for (int b = 0; b < 256; b += 5) {
      const auto x = static_cast<std::uint8_t>(a);
      const auto y = static_cast<std::uint8_t>(b);
      EXPECT_EQ(gf_vezes(x, y), gf_vezes(y, x));
      // XOR with 0x35 is adding 0x35 in this field, so this checks x·(y+k) = x·y + x·k.
      EXPECT_EQ(gf_vezes(x, static_cast<std::uint8_t>(y ^ 0x35)),
                gf_vezes(x, y) ^ gf_vezes(x, 0x35));
    }
  }
}

TEST(Partilha, PartesDeLimiarDoisConhecidas) {
  BlocoSecreto<32> chave;
  std::array<unsigned char, 32> a1;
  for (std::size_t c = 0; c < 32; ++c) {
    chave[c] = static_cast<unsigned char>(c * 11 + 1);
    a1[c] = static_cast<unsigned char>(0x80 + c);
  }
  // One coefficient per byte means threshold two, and share n is key ^ a1·n. Share 1 is key ^ a1
  // because multiplying by 1 changes nothing. For byte 0, key 1 and a1 0x80 give share 1 = 0x81.
  const auto partes = repartir_chave(chave, a1, 3);
  ASSERT_EQ(partes.size(), 3u);
  for (std::size_t c = 0; c < 32; ++c) {
    EXPECT_EQ(partes[0][c], chave[c] ^ a1[c]);
    EXPECT_EQ(partes[1][c], chave[c] ^ gf_vezes(a1[c], 2));
    EXPECT_EQ(partes[2][c], chave[c] ^ gf_vezes(a1[c], 3));
  }
}

// For every threshold and card count of a kit: every set of `minimo` distinct shares, in a
// shuffled order, gives the key back; `minimo` - 1 shares give something else.
TEST(Partilha, QualquerConjuntoDoLimiarRefazAChave) {
  // A fixed seed makes the shuffles the same on every run.
  std::mt19937 embaralhar(20240611);
  for (int minimo = 2; minimo <= 10; ++minimo) {
    for (int total = minimo; total <= 10; ++total) {
      BlocoSecreto<32> chave;
      randombytes_buf(chave.data(), chave.size());
      // There are minimo - 1 coefficient rows of 32 bytes each, one per power above the constant
      // term, which is the key.
      BytesSecretos coeficientes(static_cast<std::size_t>(minimo - 1) * 32);
      randombytes_buf(coeficientes.data(), coeficientes.size());
      const auto partes = repartir_chave(chave, coeficientes, static_cast<std::uint8_t>(total));
      ASSERT_EQ(partes.size(), static_cast<std::size_t>(total));

      // Walk every subset of size `minimo` through its bit mask.
      for (unsigned mascara = 0; mascara < (1u << total); ++mascara) {
        if (std::popcount(mascara) != minimo) continue;
        std::vector<ParteNumerada> escolhidas;
        for (int i = 0; i < total; ++i) {
          if (mascara & (1u << i)) {
            // Share i is numbered i + 1, because number 0 would be the point holding the key
            // itself.
            escolhidas.push_back({static_cast<std::uint8_t>(i + 1), partes[static_cast<std::size_t>(i)]});
          }
        }
        std::shuffle(escolhidas.begin(), escolhidas.end(), embaralhar);
        BlocoSecreto<32> refeita;
        juntar_partes(escolhidas, refeita);
        ASSERT_EQ(refeita, chave) << minimo << " of " << total << " mask " << mascara;

        // With one share fewer than the threshold, the rebuilt block is expected to differ from
        // the key.
        escolhidas.pop_back();
        juntar_partes(escolhidas, refeita);
        EXPECT_NE(refeita, chave) << minimo << " of " << total << " mask " << mascara;
      }
    }
  }
}

}  // namespace
}  // namespace legado
