#include "legado/passos.h"

#include "legado/idioma.h"

namespace legado {

std::vector<std::string> passos_do_pais(Pais pais) {
  // The count belongs to the country, not to the texts present: a missing key still
  // takes its place in the list (as its fallback text).
  const int total = (pais == Pais::br || pais == Pais::pt || pais == Pais::es) ? 4 : 3;
  std::vector<std::string> passos;
  passos.reserve(static_cast<std::size_t>(total) + 1);
  for (int n = 1; n <= total; ++n) {
    std::string chave = "passo-";
    chave += nome_de_pais(pais);
    chave += '-';
    chave += static_cast<char>('0' + n);
    passos.push_back(traduzir_chave(chave));
  }
  passos.push_back(traduzir_chave("passo-depois"));
  return passos;
}

}  // namespace legado
