// Chamada: one call from the page, its name and its JSON object of named arguments, with
// the readers that turn each argument into its type. Arguments are read by key, in the
// order the command asks for them; the first one that is missing or ill-typed refuses
// the whole call with the shell's own text, which names the argument and the command and
// carries the JSON reader's message (no position: the page sent no text of its own).
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "comandos.h"
#include "legado/erro.h"
#include "legado/leitor_json.h"
#include "legado/registro_json.h"
#include "legado/registros.h"

namespace legado {

class Chamada {
 public:
  // `argumentos` must outlive the Chamada.
  Chamada(std::string_view nome, std::string_view argumentos);

  // Reads each argument named in the pairs `chave, destino, ...`, in that order, with
  // ler_json() of the destination's type. The first one that is missing or cannot be read
  // as that type ends the reading with the shell's refusal of the call (for every read
  // when the arguments are not one JSON object). The refusal travels as
  // `arquivo_invalido` with the refusal's text; recusa() makes the reply from it.
  template <class T, class... Resto>
  Resultado<void> ler(std::string_view chave, T& destino, Resto&&... resto) {
    if (!objeto_) return objeto_;
    const auto bruto = valor(chave);
    if (!bruto) return std::unexpected(bruto.error());
    LeitorJson leitor(*bruto, false);
    auto lido = ler_json(leitor, destino);
    if (lido) lido = leitor.fim();
    if (!lido) return recusa_do_argumento(chave, lido.error().texto());
    if constexpr (sizeof...(Resto) > 0) {
      return ler(std::forward<Resto>(resto)...);
    } else {
      return {};
    }
  }

  // How reading the arguments as one JSON object went: the shell's refusal of the call
  // when they are not one.
  const Resultado<void>& objeto() const noexcept { return objeto_; }

  // The shell's refusal of the call for the failed read `erro`: the refusal's text as a
  // JSON string (not an error object).
  static Resposta recusa(const Erro& erro);

  // The shell's refusal of the whole call `nome` for `motivo`, before any argument is read.
  static Erro recusa_da_chamada(std::string_view nome, std::string_view motivo);

 private:
  Resultado<std::string_view> valor(std::string_view chave) const;
  std::unexpected<Erro> recusa_do_argumento(std::string_view chave,
                                            std::string_view motivo) const;

  std::string_view nome_;
  std::vector<std::pair<std::string, std::string_view>> valores_;
  Resultado<void> objeto_;  // how reading the arguments as one JSON object went
};

}  // namespace legado
