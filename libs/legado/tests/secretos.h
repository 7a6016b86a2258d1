// Lists of secret texts for the tests, from plain literals and strings.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "legado/segredo.h"

namespace legado {

template <class Textos>
std::vector<TextoSecreto> secretos(const Textos& textos) {
  std::vector<TextoSecreto> lista;
  lista.reserve(textos.size());
  for (const std::string_view t : textos) lista.emplace_back(t);
  return lista;
}

inline std::vector<TextoSecreto> secretos(std::initializer_list<std::string_view> textos) {
  std::vector<TextoSecreto> lista;
  lista.reserve(textos.size());
  for (const std::string_view t : textos) lista.emplace_back(t);
  return lista;
}

// A plain copy of a secret page or text, for tests that look into it.
inline std::string claro(const TextoSecreto& texto) { return std::string(texto.vista()); }

}  // namespace legado
