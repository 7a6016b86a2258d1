// The page's files (built from apps/app/ui) inside the program.
#pragma once

#include <span>

#include "legado/embutidos.h"

namespace legado::pagina {

using Arquivo = legado::embutidos::Arquivo;

// Every file of the built page, by its path relative to the page's root ("index.html",
// "assets/index.js", ...).
std::span<const Arquivo> pagina();

}  // namespace legado::pagina
