// Placeholder until the message bundles exist: every lookup gives the key.
#include "legado/idioma.h"

namespace legado {

std::string traduzir(std::string_view, std::string_view chave, const Argumentos&) {
  return std::string(chave);
}

}  // namespace legado
