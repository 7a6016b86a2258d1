// What the commands that work on the open vault share: the refusals for no vault and for
// a read-only family copy, taken under the held lock.
#pragma once

#include <optional>
#include <string>

#include "estado.h"
#include "legado/erro.h"

namespace legado {

// The open vault for a command that only reads it: `trancado` when none is open.
Resultado<Sessao*> sessao_aberta(std::optional<Sessao>& sessao);

// The open vault for a command that changes it or its file: `trancado` when none is open,
// then `so_leitura` for a family copy opened read-only.
Resultado<Sessao*> sessao_para_mudar(std::optional<Sessao>& sessao);

}  // namespace legado
