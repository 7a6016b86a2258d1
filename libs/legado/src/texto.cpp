/*
 * Validates, trims and counts UTF-8 text without allocating. utf8_valido checks a whole string.
 * aparar strips white space from both ends, using decodificar to read a code point forward and
 * espaco_no_fim to find the last one backward.
 */
#include "legado/texto.h"

namespace legado {
namespace {

// Decodes one code point of UTF-8 at the start of `s`; 0 bytes when it is not valid.
char32_t decodificar(std::string_view s, std::size_t& tamanho) noexcept {
  const auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  tamanho = 0;
  if (s.empty()) return 0;
  const unsigned char c = b(0);
  std::size_t n;
  char32_t cp;
  if (c < 0x80) { tamanho = 1; return c; }
  // Only the lead byte's form and the continuation-byte form of the bytes after it are checked
  // here.
  if ((c & 0xE0) == 0xC0) { n = 2; cp = c & 0x1F; }
  else if ((c & 0xF0) == 0xE0) { n = 3; cp = c & 0x0F; }
  else if ((c & 0xF8) == 0xF0) { n = 4; cp = c & 0x07; }
  else return 0;
  if (s.size() < n) return 0;
  for (std::size_t i = 1; i < n; ++i) {
    if ((b(i) & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (b(i) & 0x3F);
  }
  tamanho = n;
  return cp;
}

bool e_espaco(char32_t c) noexcept {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
         c == 0x205F || c == 0x3000;
}

// Length of the white-space character ending at `fim` (exclusive), or 0.
std::size_t espaco_no_fim(std::string_view s) noexcept {
  // No code point accepted by e_espaco takes more than 3 bytes, so the search stops there. For
  // example, a text ending in C2 A0 finds the lead C2 at n = 2 and returns 2.
  for (std::size_t n = 1; n <= 3 && n <= s.size(); ++n) {
    const auto c = static_cast<unsigned char>(s[s.size() - n]);
    if ((c & 0xC0) == 0x80) continue;  // continuation byte: look further back
    std::size_t t;
    const char32_t cp = decodificar(s.substr(s.size() - n), t);
    return (t == n && e_espaco(cp)) ? n : 0;
  }
  return 0;
}

}  // namespace

bool utf8_valido(std::string_view s) noexcept {
  std::size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
      ++i;
      continue;
    }
    std::size_t n;
    unsigned char menor = 0x80, maior = 0xBF;
    // n counts the continuation bytes. The second-byte bounds refuse overlong forms (E0, F0),
    // surrogates (ED) and values above U+10FFFF (F4).
    if (c >= 0xC2 && c <= 0xDF) {
      n = 1;
    } else if (c >= 0xE0 && c <= 0xEF) {
      n = 2;
      if (c == 0xE0) menor = 0xA0;
      if (c == 0xED) maior = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      n = 3;
      if (c == 0xF0) menor = 0x90;
      if (c == 0xF4) maior = 0x8F;
    } else {
      return false;
    }
    if (i + n >= s.size()) return false;
    const auto segundo = static_cast<unsigned char>(s[i + 1]);
    if (segundo < menor || segundo > maior) return false;
    for (std::size_t k = 2; k <= n; ++k) {
      const auto b = static_cast<unsigned char>(s[i + k]);
      if (b < 0x80 || b > 0xBF) return false;
    }
    i += n + 1;
  }
  return true;
}

bool espaco_no_inicio(std::string_view s, std::size_t& tamanho) noexcept {
  const char32_t cp = decodificar(s, tamanho);
  if (tamanho > 0 && e_espaco(cp)) return true;
  tamanho = 0;
  return false;
}

std::string_view aparar(std::string_view s) noexcept {
  std::size_t t;
  while (espaco_no_inicio(s, t)) s.remove_prefix(t);
  while (const std::size_t n = espaco_no_fim(s)) s.remove_suffix(n);
  return s;
}

std::size_t contar_pontos_de_codigo(std::string_view s) noexcept {
  std::size_t n = 0;
  for (const char c : s) {
    // Every byte that is not a continuation byte counts, so "é" (C3 A9) counts as 1.
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  }
  return n;
}

}  // namespace legado
