// The start-up's reading of the environment: which language tag the back end starts with,
// and which languages the page is offered; and the settings that protect the process.
#pragma once

#include <string>
#include <vector>

namespace legado {

// The user's preferred UI languages in order, without repeats: LANGUAGE's colon list, then
// LC_ALL, LC_MESSAGES, LANG; POSIX names lose their codeset and modifier ("pt_PT.UTF-8@euro"
// gives "pt_PT"); empty entries, text that is not valid UTF-8, C, C.UTF-8 and POSIX are
// skipped.
std::vector<std::string> idiomas_preferidos();

// VORLEN_LEGACY_IDIOMA as read (untrimmed) when set, valid UTF-8 and not blank; else the
// first of idiomas_preferidos(); else the empty tag.
std::string etiqueta_de_idioma();

// idiomas_preferidos() as web language tags, for the web view's preferred languages:
// "pt_BR" gives "pt-BR".
std::vector<std::string> idiomas_da_pagina();

// Start-up settings that protect what the process holds, inherited by every process it
// starts (the web view's, the opener): no core dumps (the core size limit at 0, soft and
// hard, and this process not dumpable), files and folders created for the user alone
// (umask 077), and SIGXFSZ ignored, so that a file-size limit makes a write fail with
// EFBIG (a save answers `disco`) instead of killing the program mid-save. Cannot fail.
void proteger_processo();

}  // namespace legado
