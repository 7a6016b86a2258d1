/*
 * Builds the replies: every failure goes through recusar, while a success returns raw JSON, null
 * or an escaped string.
 */
#include "respostas.h"

#include "legado/escritor_json.h"

namespace legado {

Resposta recusar(const Erro& erro) { return {false, erro_para_json(erro)}; }

Resposta responder_nulo(const Resultado<void>& resultado) {
  if (!resultado) return recusar(resultado.error());
  return {true, "null"};
}

Resposta responder_texto(const Resultado<std::string>& resultado) {
  if (!resultado) return recusar(resultado.error());
  Resposta r{true, TextoSecreto()};
  // The text is escaped into the reply's wiping storage rather than copied in as raw JSON.
  escrever_texto_json(*resultado, r.json);
  return r;
}

Resposta responder_json(Resultado<std::string> resultado) {
  if (!resultado) return recusar(resultado.error());
  return {true, std::move(*resultado)};
}

}  // namespace legado
