// The start-up's reading of the environment: which language tag the back end starts with.
#pragma once

#include <string>

namespace legado {

// VORLEN_LEGACY_IDIOMA as read (untrimmed) when set, valid UTF-8 and not blank; else the
// first of the user's preferred UI languages (LANGUAGE's colon list, then LC_ALL,
// LC_MESSAGES, LANG), POSIX names without codeset and modifier, skipping empty entries
// and C, C.UTF-8 and POSIX; else the empty tag.
std::string etiqueta_de_idioma();

}  // namespace legado
