// The reading of a list of typed cards: the input is the list with "|" between entries.
// A reading that succeeds gives cards that encode and read back as themselves; a refusal
// is one of the card errors.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "legado/cartao.h"
#include "legado/segredo.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
  const std::string_view texto(reinterpret_cast<const char*>(dados), tamanho);
  std::vector<legado::TextoSecreto> entradas;
  std::size_t inicio = 0;
  for (;;) {
    const auto fim = texto.find('|', inicio);
    entradas.emplace_back(texto.substr(inicio, fim == std::string_view::npos ? fim : fim - inicio));
    if (fim == std::string_view::npos) break;
    inicio = fim + 1;
  }
  auto lidos = legado::ler_cartoes(entradas);
  if (!lidos) {
    const auto& erro = lidos.error();
    if (!std::holds_alternative<legado::Vazio>(erro) &&
        !std::holds_alternative<legado::CartaoInvalido>(erro)) {
      std::abort();
    }
    return 0;
  }
  if (lidos->size() > entradas.size()) std::abort();
  for (const auto& cartao : *lidos) {
    if (cartao.numero == 0 || cartao.minimo < 2) std::abort();
    const auto escrito = legado::codificar_cartao(cartao);
    if (escrito.size() != legado::tamanho_do_texto) std::abort();
    auto relido = legado::ler_cartao(escrito.vista());
    if (!relido || relido->parte != cartao.parte || relido->id_kit != cartao.id_kit ||
        relido->minimo != cartao.minimo || relido->numero != cartao.numero) {
      std::abort();
    }
  }
  return 0;
}
