// How command results become the answers the page receives: compact JSON replies, and
// every Erro as its JSON error object.
#pragma once

#include <string>

#include "comandos.h"
#include "legado/erro.h"

namespace legado {

// The rejection that carries `erro` as its JSON object.
Resposta recusar(const Erro& erro);

// A result without a value: the reply "null".
Resposta responder_nulo(const Resultado<void>& resultado);

// A text result (a path, a language code): the reply is that text as a JSON string.
Resposta responder_texto(const Resultado<std::string>& resultado);

// A result already written as JSON text.
Resposta responder_json(Resultado<std::string> resultado);

}  // namespace legado
