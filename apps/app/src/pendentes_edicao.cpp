// Commands still to be written; each answers that it is not available yet.
#include "corpos.h"
#include "legado/escritor_json.h"

namespace legado::corpos {
namespace {
// The refusal's JSON is a bare string, not the object that recusar builds from an Erro.
Resposta ainda_nao() { return {false, "\"not available yet\""}; }
}  // namespace

// Each command below ignores the state and the call, so it never reads arguments, takes the lock
// or touches the vault.
Resposta salvar_dono(Estado&, Chamada&) { return ainda_nao(); }
Resposta marcar_revisado(Estado&, Chamada&) { return ainda_nao(); }
Resposta salvar_conta(Estado&, Chamada&) { return ainda_nao(); }
Resposta apagar_conta(Estado&, Chamada&) { return ainda_nao(); }
Resposta salvar_documento(Estado&, Chamada&) { return ainda_nao(); }
Resposta apagar_documento(Estado&, Chamada&) { return ainda_nao(); }
Resposta salvar_pessoa(Estado&, Chamada&) { return ainda_nao(); }
Resposta apagar_pessoa(Estado&, Chamada&) { return ainda_nao(); }
Resposta salvar_mensagem(Estado&, Chamada&) { return ainda_nao(); }
Resposta apagar_mensagem(Estado&, Chamada&) { return ainda_nao(); }
// As with every command here, the answer is the same whatever the vault's state, even with no
// vault open.
Resposta trocar_senha(Estado&, Chamada&) { return ainda_nao(); }
Resposta novo_kit(Estado&, Chamada&) { return ainda_nao(); }
Resposta salvar_cartoes(Estado&, Chamada&) { return ainda_nao(); }
Resposta salvar_copia(Estado&, Chamada&) { return ainda_nao(); }
Resposta salvar_guia(Estado&, Chamada&) { return ainda_nao(); }

}  // namespace legado::corpos
