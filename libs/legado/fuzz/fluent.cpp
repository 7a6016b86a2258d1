// The Fluent parser on arbitrary text, then every message and attribute it kept formatted
// in a bundle with a text and a number argument: neither may crash, hang or leak.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "legado/fluent.h"
#include "legado/idioma.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
  using namespace legado::fluent;
  const std::string_view texto(reinterpret_cast<const char*>(dados), tamanho);
  Recurso recurso = analisar(texto);
  (void)descrever_erros(recurso.erros);

  std::vector<std::string> ids;
  for (const auto& entrada : recurso.entradas) {
    if (const auto* mensagem = std::get_if<Mensagem>(&entrada); mensagem && !mensagem->termo) {
      ids.push_back(mensagem->id);
    }
  }
  static const Localidade localidade = *ler_localidade("en");
  Pacote pacote(localidade);
  pacote.adicionar(std::move(recurso));
  legado::Argumentos args;
  args.texto("nome", "Ana").numero("n", 3);
  for (const auto& id : ids) {
    const Mensagem* mensagem = pacote.mensagem(id);
    if (!mensagem) continue;
    std::vector<std::string> erros;
    if (mensagem->valor) (void)pacote.formatar(*mensagem->valor, &args, &erros);
    for (const auto& atributo : mensagem->atributos) {
      (void)pacote.formatar(atributo.valor, nullptr, &erros);
    }
  }
  return 0;
}
