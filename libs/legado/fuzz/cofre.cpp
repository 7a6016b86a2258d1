// The vault file reader on arbitrary bytes: it must refuse with `arquivo_invalido`, or read
// a record that the file writer writes back into a text read as the same record, and whose
// kit reply form is one compact JSON object.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <variant>

#include "legado/cofre_json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
  const std::string_view texto(reinterpret_cast<const char*>(dados), tamanho);
  auto lido = legado::cofre_de_json(texto);
  if (!lido) {
    if (!std::holds_alternative<legado::ArquivoInvalido>(lido.error())) std::abort();
    return 0;
  }
  const auto escrito = legado::cofre_em_json(*lido);
  auto relido = legado::cofre_de_json(escrito);
  if (!relido || !(*relido == *lido)) std::abort();
  if (!(legado::clonar_cofre(*lido) == *lido)) std::abort();
  if (lido->kit) {
    const auto kit = legado::escrever_kit(*lido->kit);
    if (kit.empty() || kit.front() != '{' || kit.back() != '}') std::abort();
  }
  return 0;
}
