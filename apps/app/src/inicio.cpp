#include "inicio.h"

#include <cstdlib>
#include <string_view>

#include "legado/texto.h"

namespace legado {
namespace {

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
