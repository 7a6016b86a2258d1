/*
 * Gives commands a pointer into the open vault, or refuses with Trancado when none is open.
 */
#include "sessao_aberta.h"

namespace legado {

Resultado<Sessao*> sessao_aberta(std::optional<Sessao>& sessao) {
  if (!sessao) return std::unexpected(Trancado{});
  // The pointer aims into the caller's optional, so it stays valid only while that optional keeps
  // its value.
  return &*sessao;
}

Resultado<Sessao*> sessao_para_mudar(std::optional<Sessao>& sessao) {
  if (!sessao) return std::unexpected(Trancado{});
  // This check comes after the empty check because an empty optional has no leitura flag to read.
  if (sessao->leitura) return std::unexpected(SoLeitura{});
  return &*sessao;
}

}  // namespace legado
