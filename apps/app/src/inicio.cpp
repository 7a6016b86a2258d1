#include "inicio.h"

#include <cstdlib>
#include <string_view>

#include "legado/texto.h"

namespace legado {
namespace {

bool utf8_valido(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    std::size_t n = c < 0x80 ? 1 : (c >= 0xC2 && c <= 0xDF) ? 2 : (c & 0xF0) == 0xE0 ? 3
                                 : (c >= 0xF0 && c <= 0xF4) ? 4 : 0;
    if (n == 0 || i + n > s.size()) return false;
    char32_t cp = n == 1 ? c : c & (0x7F >> n);
    for (std::size_t k = 1; k < n; ++k) {
      const auto d = static_cast<unsigned char>(s[i + k]);
      if ((d & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (d & 0x3F);
    }
    if ((n == 3 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) ||
        (n == 4 && (cp < 0x10000 || cp > 0x10FFFF))) {
      return false;
    }
    i += n;
  }
  return true;
}

// "pt_PT.UTF-8@euro" -> "pt_PT"; the C locales name no language.
std::string_view nome_de_idioma(std::string_view posix) {
  posix = posix.substr(0, posix.find_first_of(".@"));
  if (posix == "C" || posix == "POSIX") return {};
  return posix;
}

}  // namespace

std::string etiqueta_de_idioma() {
  if (const char* v = std::getenv("VORLEN_LEGACY_IDIOMA")) {
    const std::string_view valor = v;
    if (utf8_valido(valor) && !em_branco(valor)) return std::string(valor);
  }
  if (const char* lista = std::getenv("LANGUAGE")) {
    std::string_view resto = lista;
    while (!resto.empty()) {
      const auto fim = resto.find(':');
      const auto nome = nome_de_idioma(resto.substr(0, fim));
      if (!nome.empty() && utf8_valido(nome)) return std::string(nome);
      if (fim == std::string_view::npos) break;
      resto.remove_prefix(fim + 1);
    }
  }
  for (const char* variavel : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const char* v = std::getenv(variavel)) {
      const auto nome = nome_de_idioma(v);
      if (!nome.empty() && utf8_valido(nome)) return std::string(nome);
    }
  }
  return {};
}

}  // namespace legado
