// Estado: the application state, one per run: the data folder and the open vault.
#pragma once

#include <string>

namespace legado {

struct Estado {
  std::string pasta_dados;
};

// The data folder from the environment: the first of APPDATA and XDG_CONFIG_HOME that is
// set (even when empty), else $HOME/.config, else "."; then "Vorlen System/Vorlen Devevi".
// Looks at nothing on disk.
std::string calcular_pasta_dados();

}  // namespace legado
