// The command dispatcher: the one entry through which the page reaches the back end.
// Every call runs synchronously on the caller's thread; the window calls it on its UI
// thread, one call at a time, and tests call it directly.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace legado {

struct Estado;

// The answer to one call: the reply's compact JSON text, or the rejection as a JSON value
// (an error object, a plain JSON string, or the shell's own text as a JSON string).
struct Resposta {
  bool aceita = false;
  std::string json;
};

// Runs the command called `nome` with the JSON object text `argumentos`. Returns nothing
// when no command has that name (compared byte for byte).
std::optional<Resposta> tratar_comando(Estado& estado, std::string_view nome,
                                       std::string_view argumentos);

// What the window hands every call to: tratar_comando, with the shell's own rejection
// text for a name that no command has.
Resposta repassar_comando(Estado& estado, std::string_view nome, std::string_view argumentos);

}  // namespace legado
