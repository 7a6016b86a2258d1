// Handing a web address or a saved page to the desktop: the system's opener started with
// exactly one argument, never through a shell, not waited for and leaving no zombie.
#pragma once

#include <string>
#include <string_view>

#include "legado/erro.h"

namespace legado {

// Starts the opener with `alvo` as its one argument and returns at once. `disco` with the
// system's text when the program cannot be started.
Resultado<void> abrir_no_sistema(std::string_view alvo);

// The program abrir_no_sistema starts ("xdg-open" unless replaced). Tests replace it so
// that nothing is opened on the machine.
void TEST_trocar_abridor(std::string programa);

}  // namespace legado
