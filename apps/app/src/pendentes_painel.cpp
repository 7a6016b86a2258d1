// Commands still to be written; each answers that it is not available yet.
#include "corpos.h"
#include "legado/escritor_json.h"

namespace legado::corpos {
namespace {
Resposta ainda_nao() { return {false, "\"not available yet\""}; }
}  // namespace

Resposta painel(Estado&, Chamada&) { return ainda_nao(); }

}  // namespace legado::corpos
