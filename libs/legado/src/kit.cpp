#include "legado/kit.h"

#include "legado/idioma.h"
#include "legado/partilha.h"

namespace legado {

Resultado<void> conferir_quantos(std::uint8_t minimo, std::uint8_t total) {
  if (2 <= minimo && minimo <= total && total <= maximo_de_cartoes) return {};
  return std::unexpected(CartaoInvalido{
      traduzir_chave("motivo-quantos", Argumentos().numero("max", maximo_de_cartoes))});
}

std::vector<Cartao> repartir_em_cartoes(const Chave& chave, std::array<std::uint8_t, 4> id_kit,
                                        std::uint8_t minimo, std::uint8_t total) {
  BytesSecretos coeficientes(static_cast<std::size_t>(minimo - 1) * 32);
  for (std::size_t j = 0; j + 32 <= coeficientes.size(); j += 32) {
    bytes_aleatorios(std::span(coeficientes).subspan(j, 32));
  }
  const auto partes = repartir_chave(chave.bytes(), coeficientes, total);
  std::vector<Cartao> cartoes(total);
  for (std::size_t i = 0; i < total; ++i) {
    cartoes[i].parte = partes[i];
    cartoes[i].id_kit = id_kit;
    cartoes[i].minimo = minimo;
    cartoes[i].numero = static_cast<std::uint8_t>(i + 1);
  }
  return cartoes;
}

Resultado<Chave> chave_dos_cartoes(std::string_view id_kit, std::span<const std::string> textos) {
  auto lidos = ler_cartoes(textos);
  if (!lidos) return std::unexpected(std::move(lidos.error()));
  const std::vector<Cartao>& cartoes = *lidos;

  for (const Cartao& cartao : cartoes) {
    const std::string kit_cartao = id_do_kit(cartao.id_kit);
    if (kit_cartao != id_kit) {
      return std::unexpected(CartaoInvalido{traduzir_chave(
          "motivo-outro-kit", Argumentos()
                                  .numero("cartao", cartao.numero)
                                  .texto("kit_cartao", kit_cartao)
                                  .texto("kit", id_kit))});
    }
  }
  if (cartoes.empty()) return std::unexpected(PoucosCartoes{2, 0});
  for (const Cartao& cartao : cartoes) {
    if (cartao.id_kit != cartoes.front().id_kit || cartao.minimo != cartoes.front().minimo) {
      return std::unexpected(CartaoInvalido{traduzir_chave("motivo-kits-diferentes")});
    }
  }

  // Distinct card numbers, first occurrence kept, in the order typed.
  std::vector<ParteNumerada> distintas;
  for (const Cartao& cartao : cartoes) {
    bool repetida = false;
    for (const ParteNumerada& p : distintas) repetida = repetida || p.x == cartao.numero;
    if (!repetida) distintas.push_back({cartao.numero, cartao.parte});
  }
  const std::size_t minimo = cartoes.front().minimo;
  if (distintas.size() < minimo) {
    return std::unexpected(
        PoucosCartoes{static_cast<std::uint32_t>(minimo), static_cast<std::uint32_t>(distintas.size())});
  }
  Chave chave;
  juntar_partes(std::span(distintas).first(minimo), chave.bytes());
  return chave;
}

}  // namespace legado
