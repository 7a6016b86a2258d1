#include "legado/registros.h"

namespace legado {

std::string_view nome_de_pais(Pais pais) {
  static constexpr std::string_view nomes[] = {"br", "pt", "es", "fr", "de",
                                               "it", "uk", "us", "jp", "outro"};
  return nomes[static_cast<std::size_t>(pais)];
}

}  // namespace legado
