/*
 * Splits a call's argument text into key and raw-value pairs once, so each typed read only finds
 * its key and parses that slice; a text that is not one JSON object becomes a refusal that every
 * read returns.
 */
#include "chamada.h"

#include "legado/escritor_json.h"

namespace legado {

Chamada::Chamada(std::string_view nome, std::string_view argumentos) : nome_(nome) {
  LeitorJson leitor(argumentos, false);
  auto lido = [&]() -> ResultadoJson<void> {
    if (auto r = leitor.abrir_objeto(); !r) return r;
    std::string chave;
    for (;;) {
      const auto ha = leitor.proxima_chave(chave);
      if (!ha) return std::unexpected(ha.error());
      if (!*ha) break;
      if (auto r = leitor.dois_pontos(); !r) return r;
      const auto bruto = leitor.valor_bruto();
      if (!bruto) return std::unexpected(bruto.error());
      // Keys are copied, but each value stays a view into `argumentos`.
      valores_.emplace_back(chave, *bruto);
    }
    if (auto r = leitor.fechar_objeto(); !r) return r;
    return leitor.fim();
  }();
  // Pairs read before the failure stay in valores_, but ler() checks objeto_ first and never
  // reaches them.
  if (!lido) {
    objeto_ = std::unexpected(recusa_da_chamada(nome_, lido.error().texto()));
  }
}

Resultado<std::string_view> Chamada::valor(std::string_view chave) const {
  // The last of repeated keys wins, as in the page's own objects.
  for (auto it = valores_.rbegin(); it != valores_.rend(); ++it) {
    if (it->first == chave) return it->second;
  }
  return recusa_do_argumento(
      chave, "command " + std::string(nome_) + " missing required key " + std::string(chave));
}

std::unexpected<Erro> Chamada::recusa_do_argumento(std::string_view chave,
                                                  std::string_view motivo) const {
  return std::unexpected<Erro>(ArquivoInvalido{"invalid args `" + std::string(chave) +
                                               "` for command `" + std::string(nome_) + "`: " +
                                               std::string(motivo)});
}

Erro Chamada::recusa_da_chamada(std::string_view nome, std::string_view motivo) {
  return ArquivoInvalido{"invalid args for command `" + std::string(nome) + "`: " + std::string(motivo)};
}

// The reply carries only the text, written as a JSON string.
Resposta Chamada::recusa(const Erro& erro) {
  Resposta r;
  escrever_texto_json(texto_do_erro(erro), r.json);
  return r;
}

}  // namespace legado
