// The bundle of one language: its messages and terms, its locale and plural rules, and
// the building of the nine bundles from the built-in texts.
#include <unicode/locid.h>
#include <unicode/numberformatter.h>
#include <unicode/plurrule.h>

#include <tuple>

#include "legado/fluent.h"

namespace legado::fluent {
namespace {

bool so_letras(std::string_view s) {
  for (char c : s) {
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return false;
  }
  return true;
}

bool so_digitos(std::string_view s) {
  for (char c : s) {
    if (!(c >= '0' && c <= '9')) return false;
  }
  return true;
}

bool alfanumerico(std::string_view s) {
  for (char c : s) {
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) {
      return false;
    }
  }
  return true;
}

std::string texto_icu(const icu::UnicodeString& u) {
  std::string r;
  u.toUTF8String(r);
  return r;
}

}  // namespace

Resultado<Localidade> ler_localidade(std::string_view codigo) {
  std::vector<std::string_view> partes;
  std::size_t inicio = 0;
  for (;;) {
    const auto traco = codigo.find('-', inicio);
    partes.push_back(codigo.substr(inicio, traco - inicio));
    if (traco == std::string_view::npos) break;
    inicio = traco + 1;
  }
  const auto recusa = [&] {
    return std::unexpected<Erro>(
        ArquivoInvalido{"identificador de idioma inválido: \"" + std::string(codigo) + "\""});
  };
  Localidade l;
  std::size_t k = 0;
  const auto idioma = partes[k];
  if (!so_letras(idioma) || !(idioma.size() == 2 || idioma.size() == 3 ||
                              (idioma.size() >= 5 && idioma.size() <= 8))) {
    return recusa();
  }
  l.idioma = idioma;
  ++k;
  if (k < partes.size() && partes[k].size() == 4 && so_letras(partes[k])) {
    l.escrita = partes[k++];
  }
  if (k < partes.size() && ((partes[k].size() == 2 && so_letras(partes[k])) ||
                            (partes[k].size() == 3 && so_digitos(partes[k])))) {
    l.regiao = partes[k++];
  }
  for (; k < partes.size(); ++k) {
    const auto v = partes[k];
    const bool valida = alfanumerico(v) && ((v.size() >= 5 && v.size() <= 8) ||
                                            (v.size() == 4 && v[0] >= '0' && v[0] <= '9'));
    if (!valida) return recusa();
    l.variantes.emplace_back(v);
  }
  return l;
}

struct Pacote::Regras {
  icu::Locale local;
  std::unique_ptr<icu::PluralRules> cardinais;
};

Pacote::Pacote(const Localidade& localidade) : regras_(std::make_unique<Regras>()) {
  std::string tag = localidade.idioma;
  for (const auto* parte : {&localidade.escrita, &localidade.regiao}) {
    if (!parte->empty()) tag += "-" + *parte;
  }
  for (const auto& v : localidade.variantes) tag += "-" + v;
  UErrorCode estado = U_ZERO_ERROR;
  regras_->local = icu::Locale::forLanguageTag(tag, estado);
  if (U_FAILURE(estado)) regras_->local = icu::Locale::getRoot();
  estado = U_ZERO_ERROR;
  regras_->cardinais.reset(
      icu::PluralRules::forLocale(regras_->local, UPLURAL_TYPE_CARDINAL, estado));
  if (U_FAILURE(estado)) regras_->cardinais.reset();
}

Pacote::~Pacote() = default;
Pacote::Pacote(Pacote&&) noexcept = default;
Pacote& Pacote::operator=(Pacote&&) noexcept = default;

std::vector<std::string> Pacote::adicionar(Recurso&& recurso) {
  std::vector<std::string> repetidas;
  for (auto& entrada : recurso.entradas) {
    auto* m = std::get_if<Mensagem>(&entrada);
    if (!m) continue;
    auto& tabela = m->termo ? termos_ : mensagens_;
    if (tabela.contains(m->id)) {
      repetidas.push_back(m->termo ? "-" + m->id : m->id);
      continue;
    }
    std::string id = m->id;
    tabela.emplace(std::move(id), std::move(*m));
  }
  return repetidas;
}

const Mensagem* Pacote::mensagem(std::string_view id) const {
  const auto it = mensagens_.find(id);
  return it == mensagens_.end() ? nullptr : &it->second;
}

const Mensagem* Pacote::termo(std::string_view id) const {
  const auto it = termos_.find(id);
  return it == termos_.end() ? nullptr : &it->second;
}

std::string Pacote::categoria_plural(double valor, int precisao) const {
  if (!regras_->cardinais) return "other";
  if (precisao <= 0) return texto_icu(regras_->cardinais->select(valor));
  // Written fraction digits count for the rules (in English "1.0" is "other").
  UErrorCode estado = U_ZERO_ERROR;
  const auto numero = icu::number::NumberFormatter::withLocale(regras_->local)
                          .precision(icu::number::Precision::fixedFraction(precisao))
                          .formatDouble(valor, estado);
  if (U_FAILURE(estado)) return texto_icu(regras_->cardinais->select(valor));
  auto categoria = regras_->cardinais->select(numero, estado);
  if (U_FAILURE(estado)) return texto_icu(regras_->cardinais->select(valor));
  return texto_icu(categoria);
}

Resultado<Frases> montar_frases(std::span<const embutidos::Arquivo> arquivos) {
  const auto defeito = [](std::string mensagem) {
    return std::unexpected<Erro>(ArquivoInvalido{std::move(mensagem)});
  };
  Frases frases;
  for (const auto codigo : codigos_de_idioma) {
    auto localidade = ler_localidade(codigo);
    if (!localidade) {
      return defeito("código de idioma válido: " + texto_do_erro(localidade.error()));
    }
    Pacote pacote(*localidade);
    for (const std::string_view nome : {"legado.ftl", "legado-servicos.ftl"}) {
      const std::string caminho = std::string(codigo) + "/" + std::string(nome);
      std::string_view texto;
      for (const auto& arquivo : arquivos) {
        if (arquivo.nome == caminho) texto = arquivo.conteudo;
      }
      auto recurso = analisar(texto);
      if (!recurso.erros.empty()) {
        return defeito("erro em locales/" + std::string(codigo) + ": " + std::string(nome) +
                       ": " + descrever_erros(recurso.erros));
      }
      const auto repetidas = pacote.adicionar(std::move(recurso));
      if (!repetidas.empty()) {
        std::string lista;
        for (const auto& id : repetidas) {
          if (!lista.empty()) lista += ", ";
          lista += id;
        }
        return defeito("frases repetidas no .ftl: " + lista + " (locales/" + caminho + ")");
      }
    }
    frases.emplace(codigo, std::move(pacote));
  }
  return frases;
}

namespace {

// The message `chave` of language `idioma` when it exists and has a value.
std::pair<const Pacote*, const Mensagem*> com_valor(const Frases& frases, std::string_view idioma,
                                                    std::string_view chave) {
  const auto it = frases.find(idioma);
  if (it == frases.end()) return {nullptr, nullptr};
  const Mensagem* m = it->second.mensagem(chave);
  if (!m || !m->valor) return {nullptr, nullptr};
  return {&it->second, m};
}

}  // namespace

std::string traduzir_em(const Frases& frases, std::string_view idioma, std::string_view chave,
                        const Argumentos& args) {
  auto [pacote, m] = com_valor(frases, idioma, chave);
  if (!m) std::tie(pacote, m) = com_valor(frases, codigos_de_idioma[0], chave);
  if (!m) return std::string(chave);
  return pacote->formatar(*m->valor, &args);
}

}  // namespace legado::fluent
