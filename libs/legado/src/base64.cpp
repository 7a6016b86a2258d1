/*
 * Converts bytes to and from padded Base64 text, and on decoding refuses any text that is not
 * exactly the form the encoder writes. Encoding turns each three bytes into four symbols. Decoding
 * does the reverse for every complete quad but the last, then checks the final one to four
 * characters on their own for padding place, length and leftover bits. Each refusal is an
 * ArquivoInvalido whose text names the byte value and offset, or the length or padding fault.
 */
#include "legado/base64.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <utility>

namespace legado {
namespace {

constexpr char alfabeto[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr unsigned char invalido = 0xFF;

// Maps each byte to its 6-bit value, or to invalido when the byte is not in the alphabet, so
// decoding needs one look-up per character.
constexpr std::array<unsigned char, 256> tabela = [] {
  std::array<unsigned char, 256> t{};
  t.fill(invalido);
  for (unsigned char i = 0; i < 64; ++i) t[static_cast<unsigned char>(alfabeto[i])] = i;
  return t;
}();

std::string decimal(std::size_t v) {
  // Holds the 20 digits of the largest 64-bit value, so to_chars always has room.
  char b[24];
  const auto r = std::to_chars(b, b + sizeof b, v);
  return std::string(b, r.ptr);
}

// The decoder's refusal: an invalid-input error carrying the decoder's text.
std::unexpected<Erro> recusa(std::string texto) {
  return std::unexpected<Erro>(ArquivoInvalido{std::move(texto)});
}

std::unexpected<Erro> simbolo_invalido(std::size_t i, unsigned char c) {
  return recusa("Invalid symbol " + decimal(c) + ", offset " + decimal(i) + ".");
}

}  // namespace

std::string codificar_base64(std::span<const unsigned char> bytes) {
  std::string r;
  // Four symbols per started group of three bytes: 4 bytes reserve (4+2)/3*4 = 8.
  r.reserve((bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    const std::uint32_t v = (std::uint32_t{bytes[i]} << 16) | (std::uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
    r.push_back(alfabeto[v >> 18]);
    r.push_back(alfabeto[(v >> 12) & 0x3F]);
    r.push_back(alfabeto[(v >> 6) & 0x3F]);
    r.push_back(alfabeto[v & 0x3F]);
  }
  const std::size_t resto = bytes.size() - i;
  if (resto > 0) {
    std::uint32_t v = std::uint32_t{bytes[i]} << 16;
    if (resto == 2) v |= std::uint32_t{bytes[i + 1]} << 8;
    r.push_back(alfabeto[v >> 18]);
    r.push_back(alfabeto[(v >> 12) & 0x3F]);
    // One leftover byte, e.g. 0x4D, gives "TQ==" (two symbols, two pads); two leftover bytes give
    // three symbols and one pad.
    r.push_back(resto == 2 ? alfabeto[(v >> 6) & 0x3F] : '=');
    r.push_back('=');
  }
  return r;
}

// Every quad but the last must be four alphabet characters; the last quad carries the
// padding and the checks on it.
Resultado<std::vector<unsigned char>> decodificar_base64(std::string_view texto) {
  const auto* s = reinterpret_cast<const unsigned char*>(texto.data());
  const std::size_t n = texto.size();
  const std::size_t resto = n % 4;
  // A stray last character (a line break, say) is named before the length is.
  if (resto == 1 && s[n - 1] != '=' && tabela[s[n - 1]] == invalido) {
    return simbolo_invalido(n - 1, s[n - 1]);
  }
  std::size_t inteiros = n - resto;
  // With no remainder the last quad is held back for the checks below: 8 characters decode 4 here,
  // and 0 characters decode none.
  if (resto == 0) inteiros = inteiros >= 4 ? inteiros - 4 : 0;

  std::vector<unsigned char> saida;
  saida.reserve(n / 4 * 3 + 3);
  for (std::size_t i = 0; i < inteiros; i += 4) {
    std::uint32_t v = 0;
    for (std::size_t k = 0; k < 4; ++k) {
      const unsigned char m = tabela[s[i + k]];
      if (m == invalido) return simbolo_invalido(i + k, s[i + k]);
      v = (v << 6) | m;
    }
    saida.push_back(static_cast<unsigned char>(v >> 16));
    saida.push_back(static_cast<unsigned char>(v >> 8));
    saida.push_back(static_cast<unsigned char>(v));
  }

  // The last quad (one to four characters).
  unsigned char valores[4] = {};
  std::size_t simbolos = 0, preenchimento = 0, primeiro_igual = 0;
  unsigned char ultimo = 0;
  for (std::size_t k = 0; inteiros + k < n; ++k) {
    const unsigned char c = s[inteiros + k];
    if (c == '=') {
      if (k < 2) return simbolo_invalido(inteiros + k, c);
      if (preenchimento == 0) primeiro_igual = k;
      ++preenchimento;
      continue;
    }
    if (preenchimento > 0) return simbolo_invalido(inteiros + primeiro_igual, '=');
    const unsigned char m = tabela[c];
    if (m == invalido) return simbolo_invalido(inteiros + k, c);
    ultimo = c;
    valores[simbolos++] = m;
  }
  // A lone final symbol, as in "AAAAB", fails here; padding is required, so "TQ" fails the next
  // check because 2 + 0 is not a multiple of 4.
  if (n > 0 && simbolos < 2) return recusa("Invalid input length: " + decimal(inteiros + simbolos));
  if ((simbolos + preenchimento) % 4 != 0) return recusa("Invalid padding");
  if (simbolos == 0) return saida;

  const std::uint32_t v = (std::uint32_t{valores[0]} << 26) | (std::uint32_t{valores[1]} << 20) |
                          (std::uint32_t{valores[2]} << 14) | (std::uint32_t{valores[3]} << 8);
  const std::size_t bytes = simbolos * 6 / 8;
  // Bits below the decoded bytes must be zero: "TQ==" gives 0x4D, but "TR==" leaves a 1 bit there
  // and is refused.
  const std::uint32_t sobra = ~std::uint32_t{0} >> (bytes * 8);
  if ((v & sobra) != 0) {
    return recusa("Invalid last symbol " + decimal(ultimo) + ", offset " +
                  decimal(inteiros + simbolos - 1) + ".");
  }
  // Bytes come from the top of v, bits 31..24 first.
  for (std::size_t k = 0; k < bytes; ++k) saida.push_back(static_cast<unsigned char>(v >> (24 - 8 * k)));
  return saida;
}

}  // namespace legado
