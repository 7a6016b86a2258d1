// The content reader on arbitrary bytes: it must refuse with `arquivo_invalido` or read a
// content that writes out and reads back as itself.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <variant>

#include "legado/registros.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
  const std::string_view texto(reinterpret_cast<const char*>(dados), tamanho);
  auto lido = legado::inventario_de_json(texto);
  if (!lido) {
    if (!std::holds_alternative<legado::ArquivoInvalido>(lido.error())) std::abort();
    return 0;
  }
  const auto json = legado::inventario_em_json(*lido);
  auto relido = legado::inventario_de_json(json.vista());
  if (!relido || !(*relido == *lido)) std::abort();
  if (!(legado::clonar_inventario(*lido) == *lido)) std::abort();
  return 0;
}
