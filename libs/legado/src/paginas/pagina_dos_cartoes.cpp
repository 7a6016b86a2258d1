/*
 * Produces the printable page of a kit's cards. pagina_dos_cartoes first runs
 * conferir_pagina_dos_cartoes, and only when every check passes does it build the page with
 * montar_pagina_dos_cartoes and save it through salvar_pagina. Each card becomes one dashed box
 * holding its number, the kit id, the threshold, the date, an optional guardian name, the card
 * text and four translated steps. Failures are translated through traduzir_chave and returned in
 * Resultado as CartaoInvalido, NaoExiste, or the error ler_cartao reported.
 */
#include "legado/pagina_dos_cartoes.h"

#include "legado/arquivos.h"
#include "legado/datas.h"
#include "legado/idioma.h"
#include "legado/pagina.h"
#include "legado/produto.h"
#include "legado/texto.h"

namespace legado {
namespace {

// break-after:page on .c puts each card on its own printed page, and .cod keeps the code
// left-to-right even on an rtl page.
constexpr std::string_view estilo_dos_cartoes =
    "<style>body{font:15px/1.5 system-ui,Segoe UI,Arial,sans-serif;color:#1a1a22;margin:0}"
    ".c{max-width:720px;margin:28px auto;padding:22px 26px;border:2px dashed #b45309;"
    "border-radius:14px;break-after:page}h1{font-size:20px;margin:0 0 4px}"
    ".cod{font:600 20px/1.9 ui-monospace,Consolas,monospace;letter-spacing:.06em;"
    "background:#fef3c7;border-radius:10px;padding:12px 16px;word-spacing:.4em;margin:14px 0;"
    "direction:ltr;text-align:left}small{color:#666}ol{padding-inline-start:20px}"
    "</style></head><body>";
// Any change to the style text must update this length or the build fails.
static_assert(estilo_dos_cartoes.size() == 495);

// Builds the over-limit error with the limit passed as "max", cast to the int64 that
// Argumentos::numero takes here.
CartaoInvalido alem_do_limite(std::string_view chave, std::size_t maximo) {
  return CartaoInvalido{
      traduzir_chave(chave, Argumentos().numero("max", static_cast<std::int64_t>(maximo)))};
}

std::string t(std::string_view chave) { return escapar_html(traduzir_chave(chave)); }
std::string t(std::string_view chave, const Argumentos& args) {
  return escapar_html(traduzir_chave(chave, args));
}

}  // namespace

TextoSecreto montar_pagina_dos_cartoes(std::string_view rotulo, const Kit& kit,
                                       std::span<const TextoSecreto> cartoes,
                                      std::span<const std::string> nomes, std::int64_t hoje) {
  const std::string data = formatar_dia(hoje, idioma_atual());
  const auto total = static_cast<std::int64_t>(cartoes.size());

  TextoSecreto s(cabecalho_html());
  s += "<title>";
  s += t("cartoes-titulo-pagina", Argumentos().texto("kit", kit.id).texto("rotulo", rotulo));
  s += "</title>";
  s += estilo_dos_cartoes;

  // Card i is labelled i+1 of the number of cards given; for example, the second of three reads
  // n=2 and total=3.
  for (std::size_t i = 0; i < cartoes.size(); ++i) {
    s += "<div class=\"c\"><h1>";
    s += t("cartoes-titulo", Argumentos()
                                 .numero("n", static_cast<std::int64_t>(i) + 1)
                                 .numero("total", total)
                                 .texto("rotulo", rotulo));
    s += "</h1><small>";
    // The subtitle is escaped once, as a whole, after the guardian part is added.
    std::string sub = traduzir_chave("cartoes-sub", Argumentos()
                                                        .texto("kit", kit.id)
                                                        .numero("minimo", kit.minimo)
                                                        .texto("data", data));
    // nomes may be shorter than cartoes, and a card with no name, or only blank space, gets no
    // guardian part.
    if (i < nomes.size()) {
      const std::string_view nome = aparar(nomes[i]);
      if (!nome.empty()) {
        sub += " \xC2\xB7 ";
        sub += traduzir_chave("cartoes-para", Argumentos().texto("nome", nome));
      }
    }
    s += escapar_html(sub);
    s += "</small><div class=\"cod\">";
    // Marks where the card text starts, so the loop below rewrites hyphens only inside it.
    // Escaping never emits '-', so every hyphen replaced comes from the card itself and is printed
    // as a space between groups.
    const std::size_t inicio = s.size();
    acrescentar_html(s, cartoes[i]);
    for (std::size_t k = inicio; k < s.size(); ++k) {
      if (s.data()[k] == '-') s.data()[k] = ' ';
    }
    s += "</div><ol><li>";
    s += t("cartoes-passo-1");
    s += "</li><li>";
    s += t("cartoes-passo-2", Argumentos().numero("minimo", kit.minimo).texto("rotulo", rotulo));
    s += "</li><li>";
    s += t("cartoes-passo-3", Argumentos().texto("site", site_do_produto));
    s += "</li><li>";
    s += t("cartoes-passo-4");
    s += "</li></ol></div>";
  }
  s += "</body></html>";
  return s;
}

// Refused before the page is built: a list of a million cards made a page of 650 MB, and
// any texts were printed as the cards of the kit.
Resultado<void> conferir_pagina_dos_cartoes(const Cofre& cofre,
                                            std::span<const TextoSecreto> cartoes,
                                            std::span<const std::string> nomes) {
  // Checks run in this order and the first failure is returned: kit present, card count equal to
  // kit.total, lengths in code points, then each card parsed and matched against the kit.
  if (!cofre.kit) return std::unexpected(Erro(NaoExiste{"kit"}));
  const Kit& kit = *cofre.kit;
  if (cartoes.size() != kit.total) {
    return std::unexpected(CartaoInvalido{traduzir_chave(
        "motivo-cartoes-do-kit", Argumentos()
                                     .numero("total", kit.total)
                                     .numero("n", static_cast<std::int64_t>(cartoes.size())))});
  }
  for (const auto& cartao : cartoes) {
    if (contar_pontos_de_codigo(cartao) > tamanho_do_texto) {
      return std::unexpected(alem_do_limite("motivo-cartao-longo", tamanho_do_texto));
    }
  }
  // Every name is length-checked, including any beyond the number of cards, which the page never
  // prints.
  for (const auto& nome : nomes) {
    if (contar_pontos_de_codigo(nome) > nome_maximo_de_guardiao) {
      return std::unexpected(alem_do_limite("motivo-nome-longo", nome_maximo_de_guardiao));
    }
  }
  for (std::size_t i = 0; i < cartoes.size(); ++i) {
    auto lido = ler_cartao(cartoes[i]);
    if (!lido) {
      // A text with no letter or digit is a card of none of the 66.
      if (std::holds_alternative<Vazio>(lido.error())) {
        return std::unexpected(CartaoInvalido{
            traduzir_chave("motivo-tamanho-cartao", Argumentos().numero("n", 0))});
      }
      return std::unexpected(std::move(lido.error()));
    }
    // Each card must carry this kit's id and minimum, and its number must equal its position; for
    // a kit of three, the cards must be passed as 1, 2, 3.
    const std::string kit_do_cartao = id_do_kit(lido->id_kit);
    if (kit_do_cartao != kit.id) {
      return std::unexpected(CartaoInvalido{traduzir_chave(
          "motivo-outro-kit", Argumentos()
                                  .numero("cartao", lido->numero)
                                  .texto("kit_cartao", kit_do_cartao)
                                  .texto("kit", kit.id))});
    }
    if (lido->minimo != kit.minimo) {
      return std::unexpected(CartaoInvalido{traduzir_chave("motivo-kits-diferentes")});
    }
    if (lido->numero != i + 1) {
      return std::unexpected(CartaoInvalido{traduzir_chave(
          "motivo-cartao-fora-de-ordem", Argumentos()
                                             .numero("n", static_cast<std::int64_t>(i) + 1)
                                             .numero("cartao", lido->numero))});
    }
  }
  return {};
}

Resultado<std::string> pagina_dos_cartoes(const Cofre& cofre,
                                          std::span<const TextoSecreto> cartoes,
                                          std::span<const std::string> nomes,
                                          std::string_view destino) {
  if (auto ok = conferir_pagina_dos_cartoes(cofre, cartoes, nomes); !ok) {
    return std::unexpected(std::move(ok.error()));
  }
  // *cofre.kit is dereferenced only after the check above confirmed the kit is present, and the
  // date comes from dia_de_hoje when the page is built.
  return salvar_pagina(
      montar_pagina_dos_cartoes(cofre.rotulo, *cofre.kit, cartoes, nomes, dia_de_hoje()),
      destino);
}

}  // namespace legado
