// Formatting of patterns. The rules follow the reference JavaScript implementation step
// by step, including its fallback texts and its quirks (a term's arguments stay visible to
// the messages it references, and are dropped after the term), so that both give the same
// text for every message; numbers are written in plain ASCII digits.
#include <algorithm>
#include <charconv>

#include "legado/fluent.h"

namespace legado::fluent {
namespace {

// Bounds the work of one call, as the reference does, against texts that expand
// exponentially through references.
constexpr int placeables_maximos = 100;

struct Estouro {};

struct Valor {
  enum class Tipo { texto, numero, nada } tipo = Tipo::texto;
  std::string texto;  // texto: the text; numero: its written form; nada: the fallback
  double numero = 0;
  int precisao = 0;

  static Valor de_texto(std::string t) { return Valor{Tipo::texto, std::move(t), 0, 0}; }
  static Valor nada(std::string t) { return Valor{Tipo::nada, std::move(t), 0, 0}; }

  std::string escrito() && {
    if (tipo == Tipo::nada) return "{" + texto + "}";
    return std::move(texto);
  }
};

}  // namespace

class Formatador {
 public:
  Formatador(const Pacote& pacote, const Argumentos* args, std::vector<std::string>* erros)
      : pacote_(pacote), args_(args), erros_(erros) {}

  std::string formatar(const Padrao& padrao) {
    try {
      return complexo(padrao).escrito();
    } catch (const Estouro&) {
      erro("Too many placeables expanded: 101, max allowed is 100");
      return "{???}";
    }
  }

 private:
  using Parametros = std::vector<std::pair<std::string, Valor>>;

  const Pacote& pacote_;
  const Argumentos* args_;
  std::vector<std::string>* erros_;
  std::optional<Parametros> parametros_;  // set while a term is being formatted
  std::vector<const Padrao*> em_curso_;   // patterns being formatted: a cycle is refused
  int placeables_ = 0;

  void erro(std::string texto) {
    if (erros_) erros_->push_back(std::move(texto));
  }

  Valor padrao(const Padrao& p) {
    if (p.simples()) return Valor::de_texto(p.elementos[0].texto);
    return complexo(p);
  }

  Valor complexo(const Padrao& p) {
    if (std::find(em_curso_.begin(), em_curso_.end(), &p) != em_curso_.end()) {
      erro("Cyclic reference");
      return Valor::nada("???");
    }
    em_curso_.push_back(&p);
    std::string r;
    for (const auto& elemento : p.elementos) {
      if (!elemento.expressao) {
        r += elemento.texto;
        continue;
      }
      if (++placeables_ > placeables_maximos) throw Estouro{};
      r += expressao(*elemento.expressao).escrito();
    }
    em_curso_.pop_back();
    return Valor::de_texto(std::move(r));
  }

  Valor expressao(const Expressao& e) {
    switch (e.tipo) {
      case Expressao::Tipo::texto:
        return Valor::de_texto(e.nome);
      case Expressao::Tipo::numero:
        return Valor{Valor::Tipo::numero, e.numero.texto, e.numero.valor, e.numero.precisao};
      case Expressao::Tipo::variavel:
        return variavel(e.nome);
      case Expressao::Tipo::mensagem:
        return mensagem(e);
      case Expressao::Tipo::termo:
        return termo(e);
      case Expressao::Tipo::funcao:
        // No functions are registered: the reference writes this fallback for them.
        erro("Unknown function: " + e.nome + "()");
        return Valor::nada(e.nome + "()");
      case Expressao::Tipo::selecao:
        return selecao(e);
    }
    return Valor::nada("???");
  }

  Valor variavel(const std::string& nome) {
    if (parametros_) {
      // Inside a term only its own arguments are seen, and a missing one is no error.
      for (const auto& [chave, valor] : *parametros_) {
        if (chave == nome) return valor;
      }
      return Valor::nada("$" + nome);
    }
    const Argumentos::Valor* arg = args_ ? args_->achar(nome) : nullptr;
    if (!arg) {
      erro("Unknown variable: $" + nome);
      return Valor::nada("$" + nome);
    }
    if (const auto* texto = std::get_if<std::string>(arg)) return Valor::de_texto(*texto);
    const auto numero = std::get<std::int64_t>(*arg);
    char buf[24];
    const auto fim = std::to_chars(buf, buf + sizeof buf, numero).ptr;
    return Valor{Valor::Tipo::numero, std::string(buf, fim), static_cast<double>(numero), 0};
  }

  static const Padrao* atributo(const Mensagem& m, const std::string& nome) {
    // A repeated attribute: the last one counts, as in the reference.
    for (auto it = m.atributos.rbegin(); it != m.atributos.rend(); ++it) {
      if (it->nome == nome) return &it->valor;
    }
    return nullptr;
  }

  Valor mensagem(const Expressao& e) {
    const Mensagem* m = pacote_.mensagem(e.nome);
    if (!m) {
      erro("Unknown message: " + e.nome);
      return Valor::nada(e.nome);
    }
    if (!e.atributo.empty()) {
      if (const Padrao* p = atributo(*m, e.atributo)) return padrao(*p);
      erro("Unknown attribute: " + e.atributo);
      return Valor::nada(e.nome + "." + e.atributo);
    }
    if (m->valor) return padrao(*m->valor);
    erro("No value: " + e.nome);
    return Valor::nada(e.nome);
  }

  Valor termo(const Expressao& e) {
    const std::string id = "-" + e.nome;
    const Mensagem* t = pacote_.termo(e.nome);
    if (!t) {
      erro("Unknown term: " + id);
      return Valor::nada(id);
    }
    const Padrao* p = nullptr;
    if (!e.atributo.empty()) {
      p = atributo(*t, e.atributo);
      if (!p) {
        erro("Unknown attribute: " + e.atributo);
        return Valor::nada(id + "." + e.atributo);
      }
    } else {
      p = &*t->valor;
    }
    // The arguments are evaluated in the caller's scope (positional ones only for their
    // effects), then the term sees only the named ones; afterwards none are set.
    Parametros nomeados;
    for (const auto& arg : e.argumentos) {
      auto valor = expressao(*arg.valor);
      if (!arg.nome.empty()) nomeados.emplace_back(arg.nome, std::move(valor));
    }
    parametros_ = std::move(nomeados);
    auto resultado = padrao(*p);
    parametros_.reset();
    return resultado;
  }

  bool casa(const Valor& seletor, const Variante& v) const {
    if (v.numerica) {
      return seletor.tipo == Valor::Tipo::numero && seletor.numero == v.numero.valor;
    }
    if (seletor.tipo == Valor::Tipo::texto) return seletor.texto == v.chave;
    if (seletor.tipo == Valor::Tipo::numero) {
      return pacote_.categoria_plural(seletor.numero, seletor.precisao) == v.chave;
    }
    return false;
  }

  Valor selecao(const Expressao& e) {
    const auto seletor = expressao(*e.seletor);
    if (seletor.tipo != Valor::Tipo::nada) {
      for (const auto& v : e.variantes) {
        if (casa(seletor, v)) return padrao(v.valor);
      }
    }
    return padrao(e.variantes[e.padrao].valor);
  }
};

std::string Pacote::formatar(const Padrao& padrao, const Argumentos* args,
                             std::vector<std::string>* erros) const {
  if (padrao.simples()) return padrao.elementos[0].texto;
  return Formatador(*this, args, erros).formatar(padrao);
}

}  // namespace legado::fluent
