/*
 * Maps a Pais to its fixed word in nomes_de_pais, and to its translated name under the key
 * "pais-<word>".
 */
#include "legado/pais.h"

#include <cstddef>

#include "legado/idioma.h"

namespace legado {

std::string_view nome_de_pais(Pais pais) { return nomes_de_pais[static_cast<std::size_t>(pais)]; }

std::string nome_do_pais(Pais pais) {
  std::string chave = "pais-";
  chave += nome_de_pais(pais);
  return traduzir_chave(chave);
}

}  // namespace legado
