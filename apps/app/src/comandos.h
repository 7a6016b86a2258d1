// The command dispatcher: the one entry through which the page reaches the back end.
// Every call runs synchronously on the caller's thread; the window calls it on its UI
// thread, one call at a time, and tests call it directly.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "legado/segredo.h"

namespace legado {

struct Estado;
class Chamada;

// The answer to one call: the reply's compact JSON text, or the rejection as a JSON value
// (an error object, a plain JSON string, or the shell's own text as a JSON string). The
// text is in wiping storage whatever it holds, since a reply may carry passwords (the
// dashboard) or cards (a new kit). [[nodiscard]]: a call's answer dropped unread is a
// compile warning.
struct [[nodiscard]] Resposta {
  bool aceita = false;
  TextoSecreto json;

  Resposta() = default;
  Resposta(bool aceita_, TextoSecreto json_) : aceita(aceita_), json(std::move(json_)) {}
  Resposta(bool aceita_, std::string_view json_) : aceita(aceita_), json(json_) {}
};

// The longest argument text a call may bring: far above any real record (a long message
// is some kilobytes; the whole vault file may hold 256 MiB), so that a pasted gigabyte is
// refused before it is read, copied or sealed.
inline constexpr std::size_t argumentos_maximos = std::size_t{16} << 20;

// Runs the command called `nome` with the JSON object text `argumentos`. Returns nothing
// when no command has that name (compared byte for byte). Arguments longer than
// argumentos_maximos are refused before anything is read with `disco` and the text of
// "motivo-argumentos-longos" {max in MiB}; arguments that are not one JSON object, with
// the shell's refusal of the call, whatever the command.
[[nodiscard]] std::optional<Resposta> tratar_comando(Estado& estado, std::string_view nome,
                                                     std::string_view argumentos);

// Runs one command body on the call `nome` with `argumentos`. A body that fails by an
// exception does not end the program: the lock it held stays poisoned, so later commands
// on the open vault answer erro_de_trava(), and this call is refused with a plain text.
Resposta executar_comando(Estado& estado, std::string_view nome, std::string_view argumentos,
                          Resposta (*corpo)(Estado&, Chamada&));

// What the window hands every call to: tratar_comando, with the shell's own rejection
// text for a name that no command has.
Resposta repassar_comando(Estado& estado, std::string_view nome, std::string_view argumentos);

}  // namespace legado
