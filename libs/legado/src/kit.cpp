/*
 * Builds and uses card kits: a fresh random key is split into `total` numbered cards, any `minimo`
 * of which rebuild it. gerar_kit first checks the password and then replaces the vault's password
 * block and inventory seal with ones made under the new key. chave_dos_cartoes parses the typed
 * card texts and checks that they all belong to the vault's kit and agree on the threshold. It
 * then rebuilds the key from distinct card numbers, and abrir_com_cartoes uses that key to open
 * the inventory. conferir_quantos holds the count rules that repartir_em_cartoes relies on.
 */
#include "legado/kit.h"

#include "legado/idioma.h"
#include "legado/partilha.h"

namespace legado {

// Accepts only 2 ≤ minimo ≤ total ≤ maximo_de_cartoes; for example minimo 1 or minimo 4 with total
// 3 are refused with the same translated message that names the maximum.
Resultado<void> conferir_quantos(std::uint8_t minimo, std::uint8_t total) {
  if (2 <= minimo && minimo <= total && total <= maximo_de_cartoes) return {};
  return std::unexpected(CartaoInvalido{
      traduzir_chave("motivo-quantos", Argumentos().numero("max", maximo_de_cartoes))});
}

// Expects counts already accepted by conferir_quantos. It draws minimo - 1 blocks of 32 random
// bytes as coefficients, so minimo 3 gives 64 bytes filled in two 32-byte calls. It then asks
// repartir_chave for one part per card.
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
    // Cards are numbered from 1; chave_dos_cartoes passes this number as the x of each part to
    // juntar_partes.
    cartoes[i].numero = static_cast<std::uint8_t>(i + 1);
  }
  return cartoes;
}

// Steps run in this order: parse, per-card kit check against id_kit, empty list, same kit and
// threshold on all cards, de-duplication by number, threshold count. An empty list therefore
// passes the first loop and is refused as PoucosCartoes{2, 0}.
Resultado<Chave> chave_dos_cartoes(std::string_view id_kit, std::span<const TextoSecreto> textos) {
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
    // Also catches cards of one kit printed with different thresholds, which the id check above
    // lets through.
    if (cartao.id_kit != cartoes.front().id_kit || cartao.minimo != cartoes.front().minimo) {
      return std::unexpected(CartaoInvalido{traduzir_chave("motivo-kits-diferentes")});
    }
  }

  // Distinct card numbers, first occurrence kept, in the order typed.
  std::vector<ParteNumerada> distintas;
  for (const Cartao& cartao : cartoes) {
    bool repetida = false;
    // A retyped card, or two cards with the same number, counts once; with three texts numbered 1,
    // 2, 1 and minimo 3 the result is PoucosCartoes{3, 2}.
    for (const ParteNumerada& p : distintas) repetida = repetida || p.x == cartao.numero;
    if (!repetida) distintas.push_back({cartao.numero, cartao.parte});
  }
  const std::size_t minimo = cartoes.front().minimo;
  if (distintas.size() < minimo) {
    return std::unexpected(
        PoucosCartoes{static_cast<std::uint32_t>(minimo), static_cast<std::uint32_t>(distintas.size())});
  }
  Chave chave;
  // Only the first minimo distinct parts go to juntar_partes; any extra cards are neither used nor
  // checked against the others.
  juntar_partes(std::span(distintas).first(minimo), chave.bytes());
  return chave;
}

Resultado<KitGerado> gerar_kit(Cofre& cofre, const Inventario& conteudo, std::string_view senha,
                               std::uint8_t minimo, std::uint8_t total, std::int64_t hoje) {
  {
    // Only whether the password opens matters; the key it yields is wiped right here.
    auto aberto = abrir_com_senha(cofre, senha);
    if (!aberto) return std::unexpected(std::move(aberto.error()));
  }
  return gerar_kit_com_senha_conferida(cofre, conteudo, senha, minimo, total, hoje);
}

// Assumes the password was already checked, as gerar_kit does. The new key and kit id are random.
// The password block is sealed again around the new key, bound to the vault's version and id, and
// the inventory is sealed under that key. cofre.kit is set only after both succeed. The card texts
// are produced last from the split parts.
Resultado<KitGerado> gerar_kit_com_senha_conferida(Cofre& cofre, const Inventario& conteudo,
                                                   std::string_view senha, std::uint8_t minimo,
                                                   std::uint8_t total, std::int64_t hoje) {
  if (auto quantos = conferir_quantos(minimo, total); !quantos) {
    return std::unexpected(std::move(quantos.error()));
  }
  KitGerado novo;
  novo.chave = Chave::aleatoria();
  std::array<std::uint8_t, 4> id_kit{};
  bytes_aleatorios(id_kit);
  const std::vector<Cartao> cartoes = repartir_em_cartoes(novo.chave, id_kit, minimo, total);

  // The only steps that can still fail come before anything of the record is replaced.
  if (auto livre = conferir_proxima_edicao(cofre); !livre) return std::unexpected(std::move(livre.error()));
  auto bloco = selar_com_senha(dados_associados(cofre.versao, cofre.id), senha, novo.chave);
  if (!bloco) return std::unexpected(std::move(bloco.error()));
  cofre.senha = std::move(*bloco);
  if (auto selado = selar_inventario(cofre, novo.chave, conteudo, hoje); !selado) {
    return std::unexpected(std::move(selado.error()));  // not reached: checked above
  }
  novo.kit = Kit{id_do_kit(id_kit), minimo, total, hoje, std::nullopt, std::nullopt};
  cofre.kit = novo.kit;

  novo.cartoes.reserve(cartoes.size());
  for (const Cartao& cartao : cartoes) novo.cartoes.push_back(codificar_cartao(cartao));
  return novo;
}

Resultado<CofreAberto> abrir_com_cartoes(const Cofre& cofre, std::span<const TextoSecreto> textos) {
  // A vault without a kit has no cards that could open it, so the attempt stops before any card is
  // parsed.
  if (!cofre.kit) return std::unexpected(CartaoInvalido{traduzir_chave("motivo-sem-kit")});
  auto chave = chave_dos_cartoes(cofre.kit->id, textos);
  if (!chave) return std::unexpected(std::move(chave.error()));
  auto conteudo = abrir_inventario(cofre, *chave);
  if (!conteudo) {
    // Here a SenhaErrada means the rebuilt key does not open the inventory, which is reported as a
    // card refusal because no password was involved.
    if (std::holds_alternative<SenhaErrada>(conteudo.error())) {
      return std::unexpected(CartaoInvalido{traduzir_chave("motivo-kit-refeito")});
    }
    return std::unexpected(std::move(conteudo.error()));
  }
  return CofreAberto{std::move(*conteudo), std::move(*chave)};
}

}  // namespace legado
