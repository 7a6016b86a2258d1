// Commands still to be written; each answers that it is not available yet.
#include "corpos.h"
#include "legado/escritor_json.h"

namespace legado::corpos {
namespace {
Resposta ainda_nao() { return {false, "\"not available yet\""}; }
}  // namespace

Resposta cofres(Estado&, Chamada&) { return ainda_nao(); }
Resposta criar_cofre(Estado&, Chamada&) { return ainda_nao(); }
Resposta abrir_cofre(Estado&, Chamada&) { return ainda_nao(); }
Resposta abrir_legado(Estado&, Chamada&) { return ainda_nao(); }
Resposta trazer_cofre(Estado&, Chamada&) { return ainda_nao(); }
Resposta redefinir_senha(Estado&, Chamada&) { return ainda_nao(); }
Resposta trancar(Estado&, Chamada&) { return ainda_nao(); }
Resposta apagar_cofre(Estado&, Chamada&) { return ainda_nao(); }

}  // namespace legado::corpos
