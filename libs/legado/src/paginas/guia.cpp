/*
 * Builds the family guide as one HTML page held in a TextoSecreto. guia_da_familia writes the
 * head, a warning and the country's first steps, then one section for each non-empty part of the
 * Inventario. It hands the accounts to contas, which writes each row through linha_da_conta. Every
 * message key goes through t, which translates into the current language and escapes the result,
 * while fields the user typed are escaped where they are appended. The com_senhas flag passes from
 * guia_da_familia down to linha_da_conta and decides both the extra warning and whether passwords
 * and access notes are printed.
 */
#include "legado/guia.h"

#include <string_view>

#include "legado/datas.h"
#include "legado/idioma.h"
#include "legado/pagina.h"
#include "legado/pais.h"
#include "legado/produto.h"
#include "legado/passos.h"
#include "legado/servicos.h"
#include "legado/texto.h"

namespace legado {
namespace {

// Ends with </head><body>, so it must be appended after the <title>, and it closes the head that
// cabecalho_html leaves open.
constexpr std::string_view estilo_do_guia =
    "<style>body{font:15px/1.55 system-ui,Segoe UI,Arial,sans-serif;color:#1a1a22;"
    "max-width:920px;margin:32px auto;padding:0 20px}h1{font-size:24px;margin:0}"
    "h2{font-size:17px;margin:30px 0 8px;border-bottom:2px solid #b45309;padding-bottom:4px}"
    "table{border-collapse:collapse;width:100%;font-size:14px}th,td{border-top:1px solid #ddd;"
    "padding:6px 8px;vertical-align:top;text-align:start}th{color:#555;font-weight:600}"
    "small,.m{color:#666}.aviso{background:#fef3c7;border:1px solid #f59e0b;border-radius:8px;"
    "padding:10px 14px}.s{font-family:ui-monospace,Consolas,monospace;background:#f4f4f5;"
    "padding:1px 4px;border-radius:4px;unicode-bidi:isolate}ol li{margin:4px 0}"
    "@media print{h2{break-after:avoid}tr{break-inside:avoid}}</style></head><body>";
// Fails the build if the style text changes length, so any edit to the style also needs this count
// updated.
static_assert(estilo_do_guia.size() == 735);

constexpr std::string_view ponto_medio = " \xC2\xB7 ";  // blank, U+00B7, blank

// Escaped text of a message in the current language.
std::string t(std::string_view chave) { return escapar_html(traduzir_chave(chave)); }
std::string t(std::string_view chave, const Argumentos& args) {
  return escapar_html(traduzir_chave(chave, args));
}

// Joins a fixed prefix and an enum's name into a message key, so the translation table must hold
// one key per enum name under each prefix.
std::string com_prefixo(std::string_view prefixo, std::string_view nome) {
  std::string chave(prefixo);
  chave += nome;
  return chave;
}

// Linear search that returns the first person whose id matches, or nullptr when none does; the
// pointer refers into inv.pessoas and stays valid only while that vector is unchanged.
const Pessoa* pessoa_de_id(const Inventario& inv, std::string_view id) {
  for (const auto& p : inv.pessoas) {
    if (p.id == id) return &p;
  }
  return nullptr;
}

// Writes one three-column table row. The first cell holds the service name. The second holds the
// translated destination, plus the responsible person when the id resolves to someone with a
// non-empty name. The third holds details, and each detail line is written only for a non-empty
// field.
void linha_da_conta(TextoSecreto& s, const Inventario& inv, const Conta& c, bool com_senhas) {
  s += "<tr><td><b>";
  s += escapar_html(c.servico);
  s += "</b></td><td>";
  s += t(com_prefixo("destino-", nome_de_destino(c.destino)));
  // A responsible id that matches nobody, or a person with no name, leaves the cell holding just
  // the destination.
  if (c.responsavel) {
    const Pessoa* p = pessoa_de_id(inv, *c.responsavel);
    if (p != nullptr && !p->nome.empty()) {
      s += "<br><small>";
      s += t("guia-cuida", Argumentos().texto("nome", p->nome));
      s += "</small>";
    }
  }
  s += "</td><td>";
  if (!c.login.empty()) {
    s += t("guia-login");
    s += ": <span class=\"s\">";
    s += escapar_html(c.login);
    s += "</span><br>";
  }
  // Password and access text are escaped straight into the TextoSecreto through acrescentar_html
  // and acrescentar_linhas, with no intermediate std::string, and only when com_senhas is set.
  if (com_senhas && !c.senha.empty()) {
    s += t("guia-senha");
    s += ": <span class=\"s\">";
    acrescentar_html(s, c.senha);
    s += "</span><br>";
  }
  if (com_senhas && !c.acesso.empty()) {
    s += t("guia-acesso");
    s += ": ";
    acrescentar_linhas(s, c.acesso);
    s += "<br>";
  }
  if (!c.custo.empty()) {
    s += t("guia-custo");
    s += ": ";
    s += escapar_html(c.custo);
    s += "<br>";
  }
  if (!c.instrucoes.empty()) {
    s += escapar_linhas(c.instrucoes);
    s += "<br>";
  }
  // Catalogue entries add the translated resource name, its family steps joined by single spaces,
  // and the family URL; an id that servico_do_catalogo does not resolve adds nothing.
  if (c.catalogo) {
    if (const Base* base = servico_do_catalogo(*c.catalogo)) {
      const Servico servico = servico_traduzido(*base);
      s += "<small>";
      s += escapar_html(servico.recurso);
      s += ": ";
      bool primeiro = true;
      for (const auto& passo : servico.familia.passos) {
        if (!primeiro) s += ' ';
        primeiro = false;
        s += escapar_html(passo);
      }
      s += "<br>";
      s += escapar_html(servico.familia.url);
      s += "</small>";
    }
  }
  s += "</td></tr>";
}

void contas(TextoSecreto& s, const Inventario& inv, bool com_senhas) {
  // With no accounts nothing is written, not even the heading or the charges list.
  if (inv.contas.empty()) return;
  s += "<h2>";
  s += t("guia-contas");
  s += "</h2>";
  // Groups accounts by walking the categories in ordem_das_categorias and rescanning every account
  // for each one. A category's heading and table header are written on its first matching account,
  // so a category with no accounts leaves no trace.
  for (const Categoria categoria : ordem_das_categorias) {
    bool cabecalho = false;
    for (const auto& c : inv.contas) {
      if (c.categoria != categoria) continue;
      if (!cabecalho) {
        cabecalho = true;
        s += "<h3>";
        s += t(com_prefixo("categoria-", nome_de_categoria(categoria)));
        s += "</h3><table><tr><th>";
        s += t("guia-col-servico");
        s += "</th><th>";
        s += t("guia-col-o-que-fazer");
        s += "</th><th>";
        s += t("guia-col-detalhes");
        s += "</th></tr>";
      }
      linha_da_conta(s, inv, c, com_senhas);
    }
    if (cabecalho) s += "</table>";
  }

  // In a second pass, an account counts as a charge when it is to be cancelled, or when it is a
  // subscription with a cost. For example, a subscription with an empty custo and another
  // destination is left out. The heading and list open lazily, so with no matching account the
  // section is never written.
  bool lista = false;
  for (const auto& c : inv.contas) {
    const bool cobra = c.destino == Destino::cancelar ||
                       (c.categoria == Categoria::assinatura && !c.custo.empty());
    if (!cobra) continue;
    if (!lista) {
      lista = true;
      s += "<h2>";
      s += t("guia-cobrancas");
      s += "</h2><ul>";
    }
    s += "<li>";
    s += escapar_html(c.servico);
    if (!c.custo.empty()) {
      s += ponto_medio;
      s += escapar_html(c.custo);
    }
    s += "</li>";
  }
  if (lista) {
    s += "</ul><p class=\"m\">";
    s += t("guia-cobrancas-fatura");
    s += "</p>";
  }
}

}  // namespace

// Assembles the page in reading order. hoje is a day count that formatar_dia turns into a date
// laid out for the current language, and that date is used in the title, the subtitle and the
// footer.
TextoSecreto guia_da_familia(const Inventario& inv, const std::optional<Kit>& kit,
                            bool com_senhas, std::int64_t hoje) {
  // Uses the owner's trimmed name, or a translated placeholder when the trimmed name is empty.
  std::string nome(aparar(inv.dono.nome));
  if (nome.empty()) nome = traduzir_chave("guia-sem-nome");
  const std::string data = formatar_dia(hoje, idioma_atual());

  TextoSecreto s(cabecalho_html());
  // Reserving space up front lets most guides be appended without repeated reallocation of the
  // secret buffer.
  s.reserve(8192);
  s += "<title>";
  s += t("guia-titulo-pagina", Argumentos().texto("nome", nome).texto("data", data));
  s += "</title>";
  s += estilo_do_guia;

  s += "<h1>";
  s += t("guia-titulo", Argumentos().texto("nome", nome));
  s += "</h1><small>";
  s += t("guia-sub", Argumentos()
                         .texto("app", nome_do_produto)
                         .texto("nome", nome)
                         .texto("data", data));
  s += "</small>";

  s += "<p class=\"aviso\">";
  s += t("guia-aviso-1");
  s += " <b>";
  s += t("guia-aviso-nao-testamento");
  s += "</b> ";
  s += t("guia-aviso-2");
  // The extra warning about passwords appears only when the page includes them.
  if (com_senhas) {
    s += " <b>";
    s += t("guia-aviso-senhas");
    s += "</b> ";
    s += t("guia-aviso-senhas-2");
  }
  s += "</p>";

  s += "<h2>";
  s += t("guia-primeiros-passos", Argumentos().texto("pais", nome_do_pais(inv.dono.pais)));
  s += "</h2><ol>";
  for (const auto& passo : passos_do_pais(inv.dono.pais)) {
    s += "<li>";
    s += escapar_html(passo);
    s += "</li>";
  }
  s += "</ol>";

  if (!em_branco(inv.desejos)) {
    s += "<h2>";
    s += t("guia-desejos");
    s += "</h2><p>";
    s += escapar_linhas(inv.desejos);
    s += "</p>";
  }

  // The contacts table appears only when there are people, and each person marked guardiao gets a
  // note beside the name.
  if (!inv.pessoas.empty()) {
    s += "<h2>";
    s += t("guia-quem-chamar");
    s += "</h2><table><tr><th>";
    s += t("guia-col-nome");
    s += "</th><th>";
    s += t("guia-col-relacao");
    s += "</th><th>";
    s += t("guia-col-contato");
    s += "</th><th>";
    s += t("guia-col-notas");
    s += "</th></tr>";
    for (const auto& p : inv.pessoas) {
      s += "<tr><td>";
      s += escapar_html(p.nome);
      if (p.guardiao) {
        s += " <small>(";
        s += t("guia-tem-cartao");
        s += ")</small>";
      }
      s += "</td><td>";
      s += escapar_html(p.relacao);
      s += "</td><td>";
      s += escapar_html(p.contato);
      s += "</td><td>";
      s += escapar_linhas(p.notas);
      s += "</td></tr>";
    }
    s += "</table>";
  }

  contas(s, inv, com_senhas);

  if (!inv.documentos.empty()) {
    s += "<h2>";
    s += t("guia-documentos");
    s += "</h2><table><tr><th>";
    s += t("guia-col-documento");
    s += "</th><th>";
    s += t("guia-col-onde");
    s += "</th><th>";
    s += t("guia-col-notas");
    s += "</th></tr>";
    for (const auto& d : inv.documentos) {
      s += "<tr><td>";
      s += escapar_html(d.nome);
      s += "</td><td>";
      s += escapar_linhas(d.onde);
      s += "</td><td>";
      s += escapar_linhas(d.notas);
      s += "</td></tr>";
    }
    s += "</table>";
  }

  if (!inv.mensagens.empty()) {
    s += "<h2>";
    s += t("guia-mensagens");
    s += "</h2>";
    for (const auto& m : inv.mensagens) {
      s += "<h3>";
      // An empty `para` means everyone, even if some person was stored with an empty id.
      const Pessoa* p = m.para.empty() ? nullptr : pessoa_de_id(inv, m.para);
      // A message whose para names no stored person also falls back to the everyone label.
      s += p != nullptr ? escapar_html(p->nome) : t("guia-para-todos");
      if (!m.titulo.empty()) {
        s += ponto_medio;
        s += escapar_html(m.titulo);
      }
      s += "</h3><p>";
      s += escapar_linhas(m.texto);
      s += "</p>";
    }
  }

  s += "<h2>";
  s += t("guia-como-abrir");
  s += "</h2><p>";
  s += t("guia-arquivo-cifrado");
  s += ' ';
  // With a kit, the page explains opening with minimo of total cards and names the kit id; without
  // one, it points to the password instead.
  if (kit) {
    s += t("guia-abre-com-cartoes", Argumentos()
                                        .numero("minimo", kit->minimo)
                                        .numero("total", kit->total)
                                        .texto("kit", kit->id));
  } else {
    s += t("guia-abre-com-senha");
  }
  s += ' ';
  s += t("guia-instale", Argumentos().texto("site", site_do_produto));
  s += "</p>";

  s += "<p><small>";
  s += t("guia-gerado", Argumentos().texto("app", nome_do_produto).texto("data", data));
  s += "</small></p></body></html>";
  return s;
}

}  // namespace legado
