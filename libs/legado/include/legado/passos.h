// The family's first steps after a death, by the owner's country.
// Stateless; safe from any thread (each text takes the language lock only to copy the code).
#pragma once

#include <string>
#include <vector>

#include "legado/pais.h"

namespace legado {

// The country's general steps ("passo-<code>-1".. : 4 for br, pt and es, 3 for the others)
// then the closing step "passo-depois", each in the current language. Never fails: a
// missing text falls back as traduzir() does.
std::vector<std::string> passos_do_pais(Pais pais);

}  // namespace legado
