// Chamada: one call from the page, its name and its JSON object of named arguments, with
// the readers that turn each argument into its type. Arguments are read by key, in the
// order the command asks for them; the first one that is missing or ill-typed refuses
// the whole call with the shell's own text, which names the argument and the command and
// carries the JSON reader's message (no position: the page sent no text of its own).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "comandos.h"
#include "legado/leitor_json.h"
#include "legado/registro_json.h"
#include "legado/registros.h"

namespace legado {

class Chamada {
 public:
  // `argumentos` must outlive the Chamada.
  Chamada(std::string_view nome, std::string_view argumentos);

  // Reads the argument `chave` into `destino` with ler_json() of its type. False, with
  // the refusal kept for recusa(), when it is missing or cannot be read as that type;
  // after one failure every later ler() fails too, so the first refusal is the one sent.
  template <class T>
  [[nodiscard]] bool ler(std::string_view chave, T& destino) {
    if (recusa_) return false;
    const auto bruto = valor(chave);
    if (!bruto) return false;
    LeitorJson leitor(*bruto, false);
    auto lido = ler_json(leitor, destino);
    if (lido) lido = leitor.fim();
    if (!lido) recusar(chave, lido.error().texto());
    return lido.has_value();
  }

  // The shell's refusal of the call, as a JSON string.
  Resposta recusa() const;

 private:
  std::optional<std::string_view> valor(std::string_view chave);
  void recusar(std::string_view chave, std::string_view motivo);

  std::string_view nome_;
  std::vector<std::pair<std::string, std::string_view>> valores_;
  std::optional<std::string> recusa_;
};

}  // namespace legado
