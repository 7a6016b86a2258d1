/*
 * Tests the text form of a recovery card. A fixed sample must encode to a text worked out by hand,
 * and random and extreme cards must round-trip through that text. Typing variants must read back
 * to the same card, and bad texts must be refused with the reason the reader reaches first. The
 * payload is 41 bytes: a format byte, four kit-id bytes, threshold, number, 32 share bytes, and a
 * CRC-16 over the first 39 bytes stored high byte first. The text carries 66 symbols of a
 * 32-letter alphabet in hyphen-joined groups of six, and ler_cartoes reads a list of such texts.
 */
#include <algorithm>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "legado/cartao.h"
#include "legado/idioma.h"

#include "secretos.h"

namespace legado {
namespace {

// Leaves out I, L, O and U. The tests below show that the reader takes I, i, l and L as 1 and O
// and o as 0, and refuses U.
constexpr std::string_view alfabeto = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";

Cartao cartao_de_exemplo() {
  Cartao c;
  // The cast wraps modulo 256, so byte 31 is (31 * 37 + 11) mod 256 = 1158 - 1024 = 134.
  for (std::size_t i = 0; i < 32; ++i) c.parte[i] = static_cast<unsigned char>(i * 37 + 11);
  c.id_kit = {0x7F, 0x3A, 0x91, 0xC2};
  c.minimo = 3;
  c.numero = 7;
  return c;
}

// The text of cartao_de_exemplo(), worked out by hand from the bit layout.
constexpr std::string_view texto_de_exemplo =
    "05ZKN4-E20C3G-PC2NFA-FW9T8E-6DC7V8-P7XG8K-CPW0MQ-5EY51S-BT1THK-FJ2WY6-31HQBM";

// Copies the text out before the object returned by codificar_cartao is destroyed at the end of
// the statement.
std::string texto(const Cartao& c) { return std::string(codificar_cartao(c).vista()); }

// Compares field by field and streams the text under test with each failure.
void esperar_igual(const Cartao& a, const Cartao& b, const std::string& contexto) {
  EXPECT_EQ(a.parte, b.parte) << contexto;
  EXPECT_EQ(a.id_kit, b.id_kit) << contexto;
  EXPECT_EQ(a.minimo, b.minimo) << contexto;
  EXPECT_EQ(a.numero, b.numero) << contexto;
}

std::string motivo(std::string_view chave) { return traduzir_chave(chave); }

TEST(Crc16, ValorDeConferenciaPublicado) {
  const std::string_view texto = "123456789";
  // 0x29B1 is the standard check value of CRC-16/CCITT over the nine ASCII digits.
  EXPECT_EQ(crc16_ccitt({reinterpret_cast<const unsigned char*>(texto.data()), texto.size()}),
            0x29B1);
}

TEST(CartaoTexto, TextoConhecido) {
  EXPECT_EQ(texto(cartao_de_exemplo()), texto_de_exemplo);

  Cartao zeros;
  for (std::size_t i = 0; i < 32; ++i) zeros.parte[i] = static_cast<unsigned char>(i);
  zeros.id_kit = {0x00, 0x0A, 0xFF, 0x10};
  zeros.minimo = 2;
  zeros.numero = 1;
  EXPECT_EQ(texto(zeros),
            "0400NZ-RG080G-00820C-20A1G7-104GM2-RC1M70-Y40H28-9H858P-2WC1J6-GV3GEH-W7YNE0");

  // Byte 0 is the format (1), bytes 1 to 4 the kit id, 5 the threshold, 6 the number, and 7 to 38
  // the share, so share byte i sits at index i + 7.
  const auto carga = bytes_do_cartao(cartao_de_exemplo());
  EXPECT_EQ(carga[0], 1);
  EXPECT_EQ(carga[1], 0x7F);
  EXPECT_EQ(carga[4], 0xC2);
  EXPECT_EQ(carga[5], 3);
  EXPECT_EQ(carga[6], 7);
  EXPECT_EQ(carga[7], 11);
  EXPECT_EQ(carga[38], static_cast<unsigned char>(31 * 37 + 11));
  // The CRC covers indices 0 to 38 and is stored high byte first at 39 and 40.
  const std::uint16_t crc = crc16_ccitt(std::span(carga).first(39));
  EXPECT_EQ(carga[39], crc >> 8);
  EXPECT_EQ(carga[40], crc & 0xFF);
}

TEST(CartaoTexto, IdaEVoltaComFormaDoTexto) {
  std::vector<Cartao> cartoes;
  cartoes.push_back(cartao_de_exemplo());
  // Random shares and kit ids vary the bits. The fields cover the smallest threshold, a threshold
  // equal to the number, the byte maximum, and a number well above the threshold.
  for (const auto& [minimo, numero] : {std::pair<int, int>{2, 1}, {10, 10}, {255, 255}, {2, 200}}) {
    Cartao c;
    randombytes_buf(c.parte.data(), c.parte.size());
    randombytes_buf(c.id_kit.data(), c.id_kit.size());
    c.minimo = static_cast<std::uint8_t>(minimo);
    c.numero = static_cast<std::uint8_t>(numero);
    cartoes.push_back(c);
  }
  Cartao extremos;
  extremos.parte.fill(0xFF);
  extremos.id_kit = {0xFF, 0xFF, 0xFF, 0xFF};
  extremos.minimo = 255;
  extremos.numero = 1;
  cartoes.push_back(extremos);

  for (const Cartao& c : cartoes) {
    const std::string t = texto(c);
    ASSERT_EQ(t.size(), tamanho_do_texto) << t;
    for (std::size_t i = 0; i < t.size(); ++i) {
      // One hyphen follows every six symbols, so positions 6, 13, ... 69 hold hyphens: 66 symbols
      // plus 10 hyphens.
      if (i % 7 == 6) {
        EXPECT_EQ(t[i], '-') << t;
      } else {
        EXPECT_NE(alfabeto.find(t[i]), std::string_view::npos) << t;
      }
    }
    // 66 symbols carry 330 bits for 328 payload bits, so the last symbol holds three payload bits
    // and two zero bits. Its alphabet index is therefore a multiple of 4: 0, 4, 8, C, G, M, R or
    // W.
    EXPECT_NE(std::string_view("048CGMRW").find(t.back()), std::string_view::npos) << t;
    const auto lido = ler_cartao(t);
    ASSERT_TRUE(lido.has_value()) << t;
    esperar_igual(*lido, c, t);
  }
}

// Drops hyphens only, giving the bare 66-symbol form.
std::string sem_hifens(std::string_view t) {
  std::string s;
  for (const char c : t) {
    if (c != '-') s.push_back(c);
  }
  return s;
}

std::string trocar(std::string s, char de, char para) {
  std::replace(s.begin(), s.end(), de, para);
  return s;
}

TEST(CartaoLido, VariacoesDeDigitacao) {
  const std::string certo(texto_de_exemplo);
  std::string minusculas = certo;
  for (char& c : minusculas) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  std::string em_linhas = certo;
  std::replace(em_linhas.begin(), em_linhas.end(), '-', '\n');
  std::string em_grupos = certo;
  std::replace(em_grupos.begin(), em_grupos.end(), '-', ' ');
  // Without a '1' and a '0' in the sample, the look-alike variants below would equal the original
  // and test nothing.
  ASSERT_NE(certo.find('1'), std::string::npos);
  ASSERT_NE(certo.find('0'), std::string::npos);

  const std::string variantes[] = {
      minusculas,
      sem_hifens(certo),
      em_linhas,
      em_grupos,
      "  " + em_grupos + "\r\n",
      "\t" + sem_hifens(certo).substr(0, 30) + " .,;/ \xC3\xA9 \xEF\xBC\x91 " +
          sem_hifens(certo).substr(30),  // punctuation, an accented letter, a full-width 1
      trocar(certo, '1', 'I'),
      trocar(certo, '1', 'l'),
      trocar(certo, '1', 'L'),
      trocar(certo, '0', 'O'),
      trocar(trocar(certo, '0', 'o'), '1', 'i'),
      // The last character differs only in its two unused bits.
      certo.substr(0, certo.size() - 1) + "N",
      certo.substr(0, certo.size() - 1) + "P",
      certo.substr(0, certo.size() - 1) + "q",
  };
  for (const std::string& v : variantes) {
    const auto lido = ler_cartao(v);
    ASSERT_TRUE(lido.has_value()) << v;
    esperar_igual(*lido, cartao_de_exemplo(), v);
  }
}

// A valid card text for an arbitrary payload (format byte and fields as given).
std::string texto_de_carga(std::array<unsigned char, 7> cabeca, bool crc_certo = true) {
  // Share bytes equal their index. Any format byte and fields can be encoded here, and with
  // crc_certo false the lowest bit of the CRC's low byte flips, so only the check value is wrong.
  CargaDoCartao carga{};
  std::copy(cabeca.begin(), cabeca.end(), carga.begin());
  for (std::size_t i = 7; i < 39; ++i) carga[i] = static_cast<unsigned char>(i);
  const std::uint16_t crc = crc16_ccitt(std::span(carga).first(39));
  carga[39] = static_cast<unsigned char>(crc >> 8);
  carga[40] = static_cast<unsigned char>((crc & 0xFF) ^ (crc_certo ? 0 : 1));
  return std::string(codificar_carga(carga).vista());
}

struct Recusa {
  std::string texto;
  Erro erro;
};

TEST(CartaoLido, RecusasNaOrdemDasVerificacoes) {
  const std::string certo = sem_hifens(texto_de_exemplo);
  std::string com_u = certo;
  // Index 20 of the bare text gets a letter outside the alphabet.
  com_u[20] = 'U';
  std::string u_e_erro = com_u;
  // A second change that would also spoil the check value; the character reason still wins, so
  // characters are judged before the check value.
  u_e_erro[3] = u_e_erro[3] == '0' ? '1' : '0';
  // Builds the translated length reason with the symbol count as n.
  const auto tamanho = [](std::int64_t n) {
    return CartaoInvalido{traduzir_chave("motivo-tamanho-cartao", Argumentos().numero("n", n))};
  };
  // Taken together, the cases fix the order of checks: nothing readable gives Vazio, then length,
  // characters, check value, format byte, and then threshold and number. Threshold 0 or 1 and
  // number 0 are malformed.
  const Recusa casos[] = {
      {"-- - --", Vazio{}},
      {"\xC3\xA9\xC3\xA7 !", Vazio{}},
      {certo.substr(0, 65), tamanho(65)},
      {certo + "0", tamanho(67)},
      {certo.substr(0, 65) + "\xC3\xA9", tamanho(65)},  // an accented letter does not count
      {"A", tamanho(1)},
      {com_u, CartaoInvalido{motivo("motivo-caractere")}},
      {trocar(com_u, 'U', 'u'), CartaoInvalido{motivo("motivo-caractere")}},
      {u_e_erro, CartaoInvalido{motivo("motivo-caractere")}},
      {texto_de_carga({2, 1, 2, 3, 4, 3, 1}), CartaoInvalido{motivo("motivo-cartao-versao")}},
      {texto_de_carga({0, 1, 2, 3, 4, 3, 1}), CartaoInvalido{motivo("motivo-cartao-versao")}},
      // The check value comes before the format and the field checks.
      {texto_de_carga({2, 1, 2, 3, 4, 3, 1}, false), CartaoInvalido{motivo("motivo-conferencia")}},
      {texto_de_carga({1, 1, 2, 3, 4, 3, 0}, false), CartaoInvalido{motivo("motivo-conferencia")}},
      {texto_de_carga({2, 1, 2, 3, 4, 1, 0}), CartaoInvalido{motivo("motivo-cartao-versao")}},
      {texto_de_carga({1, 1, 2, 3, 4, 3, 0}), CartaoInvalido{motivo("motivo-mal-formado")}},
      {texto_de_carga({1, 1, 2, 3, 4, 1, 1}), CartaoInvalido{motivo("motivo-mal-formado")}},
      {texto_de_carga({1, 1, 2, 3, 4, 0, 5}), CartaoInvalido{motivo("motivo-mal-formado")}},
  };
  for (const Recusa& caso : casos) {
    const auto lido = ler_cartao(caso.texto);
    ASSERT_FALSE(lido.has_value()) << caso.texto;
    // Comparing the JSON form compares the error's kind and message together.
    EXPECT_EQ(erro_para_json(lido.error()), erro_para_json(caso.erro)) << caso.texto;
  }
  // Whatever the threshold and number, as long as they are in range: the joining judges them.
  const auto aceito = ler_cartao(texto_de_carga({1, 9, 9, 9, 9, 255, 254}));
  ASSERT_TRUE(aceito.has_value());
  EXPECT_EQ(aceito->minimo, 255);
  EXPECT_EQ(aceito->numero, 254);
}

// Every single-character substitution (outside the two unused bits of the last character)
// and every swap of two adjacent different characters of a sample card is refused by the
// check value. The counts are printed so they can be quoted.
TEST(CartaoLido, ErrosDeDigitacaoSaoRecusados) {
  // Runs every single change against the bare text and counts only refusals by the check value,
  // since a refusal for another reason would not show the check catching the error.
  const std::string certo = sem_hifens(texto_de_exemplo);
  const std::string conferencia = erro_para_json(CartaoInvalido{motivo("motivo-conferencia")});
  std::size_t substituicoes = 0;
  std::size_t recusadas = 0;
  for (std::size_t i = 0; i < certo.size(); ++i) {
    const std::size_t original = alfabeto.find(certo[i]);
    for (std::size_t v = 0; v < alfabeto.size(); ++v) {
      if (v == original) continue;
      // For the last symbol, only values that change its top three bits count. A change in the two
      // low bits alters no payload, and the reader accepts it.
      if (i == certo.size() - 1 && (v >> 2) == (original >> 2)) continue;
      std::string t = certo;
      t[i] = alfabeto[v];
      ++substituicoes;
      const auto lido = ler_cartao(t);
      if (!lido && erro_para_json(lido.error()) == conferencia) ++recusadas;
    }
  }
  std::size_t trocas = 0;
  std::size_t trocas_recusadas = 0;
  for (std::size_t i = 0; i + 1 < certo.size(); ++i) {
    // Swapping equal neighbours leaves the text unchanged, so those pairs are skipped out of at
    // most 65.
    if (certo[i] == certo[i + 1]) continue;
    std::string t = certo;
    std::swap(t[i], t[i + 1]);
    ++trocas;
    const auto lido = ler_cartao(t);
    if (!lido && erro_para_json(lido.error()) == conferencia) ++trocas_recusadas;
  }
  std::cout << "substitutions refused: " << recusadas << " of " << substituicoes
            << "; adjacent swaps refused: " << trocas_recusadas << " of " << trocas << "\n";
  // 65 positions with 31 other symbols each, plus 32 - 4 = 28 for the last symbol: 2015 + 28 =
  // 2043.
  EXPECT_EQ(substituicoes, 65u * 31u + 28u);
  EXPECT_EQ(recusadas, substituicoes);
  EXPECT_GE(trocas, 60u);
  EXPECT_EQ(trocas_recusadas, trocas);
}

TEST(LerCartoes, BrancosPuladosEPrimeiroErroVence) {
  const std::string certo(texto_de_exemplo);
  Cartao outro = cartao_de_exemplo();
  outro.numero = 1;
  const std::string segundo = texto(outro);

  {
    // Entries that are empty or hold only whitespace, including non-ASCII spaces, are skipped, and
    // the rest keep their order.
    const std::vector<TextoSecreto> textos = secretos({"", "  \t", certo, "\xE3\x80\x80\n", segundo});
    const auto lidos = ler_cartoes(textos);
    ASSERT_TRUE(lidos.has_value());
    ASSERT_EQ(lidos->size(), 2u);
    EXPECT_EQ((*lidos)[0].numero, 7);
    EXPECT_EQ((*lidos)[1].numero, 1);
  }
  {
    const std::vector<TextoSecreto> textos = secretos({" ", "", "\xC2\xA0"});
    const auto lidos = ler_cartoes(textos);
    ASSERT_TRUE(lidos.has_value());
    EXPECT_TRUE(lidos->empty());
  }
  // The second card's error, whatever the third holds.
  for (const std::string& terceiro : {certo, std::string("U"), std::string("---")}) {
    // The first 70 characters of the hyphenated text are 10 groups of seven, that is 60 symbols,
    // so the second entry fails on length with n = 60.
    const std::vector<TextoSecreto> textos = secretos({certo, certo.substr(0, 70), terceiro});
    const auto lidos = ler_cartoes(textos);
    ASSERT_FALSE(lidos.has_value());
    EXPECT_EQ(erro_para_json(lidos.error()),
              erro_para_json(CartaoInvalido{traduzir_chave(
                  "motivo-tamanho-cartao", Argumentos().numero("n", 60))}));
  }
  // An entry of hyphens alone is not skipped as blank: it reaches the card reader, which refuses
  // it as empty.
  const std::vector<TextoSecreto> hifens = secretos({"-----"});
  EXPECT_EQ(erro_para_json(ler_cartoes(hifens).error()), erro_para_json(Vazio{}));
}

TEST(IdDoKit, DoisDigitosMaiusculosPorByte) {
  // Leading zeros of each byte are kept, so 0x0A gives "0A".
  const std::array<std::uint8_t, 4> a = {0x00, 0x0A, 0xFF, 0x10};
  const std::array<std::uint8_t, 4> b = {0x7F, 0x3A, 0x91, 0xC2};
  EXPECT_EQ(id_do_kit(a), "000AFF10");
  EXPECT_EQ(id_do_kit(b), "7F3A91C2");
}

}  // namespace
}  // namespace legado
