// What the commands that work on the open vault share: the refusals for no vault and for
// a read-only family copy, taken under the held lock, and password arguments that are
// wiped when the command ends.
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

// A password received as an argument; its characters are overwritten with zeroes when
// the command ends. Read it with Chamada::ler(chave, senha.texto).
struct SenhaRecebida {
  std::string texto;
  SenhaRecebida() = default;
  SenhaRecebida(const SenhaRecebida&) = delete;
  SenhaRecebida& operator=(const SenhaRecebida&) = delete;
  ~SenhaRecebida();
};

}  // namespace legado
