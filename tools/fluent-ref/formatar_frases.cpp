// Prints, one JSON object per line, every message of every language formatted by the back
// end's engine for several argument sets, so that a script can format the same with the
// reference implementation and compare:
//   {"fonte":..., "idioma":..., "chave":..., "args":{...}, "texto":...}
// "fonte" is "locales" for the built-in texts, else the path of an extra text given as
// `--extra <file.ftl>`, which is loaded alone into a bundle of each of the nine languages.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "legado/embutidos.h"
#include "legado/escritor_json.h"
#include "legado/fluent.h"
#include "legado/idioma.h"

namespace {

using namespace legado;

// The arguments passed as numbers; every other argument is a text.
bool numerico(std::string_view nome) {
  for (std::string_view n : {"minimo", "recebidos", "cartao", "max", "n", "total"}) {
    if (n == nome) return true;
  }
  return false;
}

// The variables a pattern uses, following references to messages and terms.
class Variaveis {
 public:
  explicit Variaveis(const fluent::Pacote& p) : pacote_(p) {}
  std::set<std::string> nomes;

  void padrao(const fluent::Padrao& p) {
    for (const auto& e : p.elementos) {
      if (e.expressao) expressao(*e.expressao);
    }
  }

 private:
  const fluent::Pacote& pacote_;
  std::set<const fluent::Mensagem*> vistas_;

  void entrada(const fluent::Mensagem* m) {
    if (!m || !vistas_.insert(m).second) return;
    if (m->valor) padrao(*m->valor);
    for (const auto& a : m->atributos) padrao(a.valor);
  }

  void expressao(const fluent::Expressao& e) {
    using T = fluent::Expressao::Tipo;
    if (e.tipo == T::variavel) nomes.insert(e.nome);
    if (e.tipo == T::mensagem) entrada(pacote_.mensagem(e.nome));
    if (e.tipo == T::termo) entrada(pacote_.termo(e.nome));
    for (const auto& a : e.argumentos) expressao(*a.valor);
    if (e.seletor) expressao(*e.seletor);
    for (const auto& v : e.variantes) padrao(v.valor);
  }
};

void escrever(std::string_view fonte, std::string_view idioma, const fluent::Pacote& pacote,
              const fluent::Mensagem& m) {
  Variaveis variaveis(pacote);
  variaveis.padrao(*m.valor);
  if (const auto* br = frases_do_idioma("pt-BR"); br && fonte == "locales") {
    if (const auto* original = br->mensagem(m.id); original && original->valor) {
      variaveis.padrao(*original->valor);
    }
  }
  // Each run: the texts given to text arguments (empty: none) and to number arguments.
  struct Rodada {
    bool com_args;
    std::string texto;
    std::int64_t numero;
  };
  std::vector<Rodada> rodadas = {{true, "", 3}};
  bool tem_numero = false;
  for (const auto& n : variaveis.nomes) tem_numero = tem_numero || numerico(n);
  if (!variaveis.nomes.empty()) {
    rodadas.push_back({false, "", 0});
    rodadas.push_back({true, "one", 1});
  }
  if (tem_numero) {
    for (std::int64_t n : {0, 1, 2, 5, 11, 21, 100, 1000000}) rodadas.push_back({true, "", n});
  }
  for (const auto& r : rodadas) {
    Argumentos args;
    EscritorJson json;
    json.abrir_objeto().campo("fonte").texto(fonte).campo("idioma").texto(idioma);
    json.campo("chave").texto(m.id).campo("args").abrir_objeto();
    if (r.com_args) {
      for (const auto& nome : variaveis.nomes) {
        json.campo(nome);
        if (numerico(nome)) {
          args.numero(nome, r.numero);
          json.numero_com_sinal(r.numero);
        } else {
          const std::string valor = r.texto.empty() ? "Ana «" + nome + "» {ç}" : r.texto;
          args.texto(nome, valor);
          json.texto(valor);
        }
      }
    }
    json.fechar_objeto();
    json.campo("texto").texto(pacote.formatar(*m.valor, r.com_args ? &args : nullptr));
    json.fechar_objeto();
    std::cout << json.vista() << '\n';
  }
}

// The messages with a value of `texto`, in the order written.
std::vector<std::string> ids_com_valor(std::string_view texto) {
  std::vector<std::string> ids;
  for (const auto& entrada : fluent::analisar(texto).entradas) {
    const auto* m = std::get_if<fluent::Mensagem>(&entrada);
    if (m && !m->termo && m->valor) ids.push_back(m->id);
  }
  return ids;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> extras;
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    if (a == "--extra" && i + 1 < argc) {
      extras.emplace_back(argv[++i]);
    } else {
      std::cerr << "uso: formatar_frases [--extra arquivo.ftl]...\n";
      return 2;
    }
  }
  for (const auto codigo : codigos_de_idioma) {
    const auto* pacote = frases_do_idioma(codigo);
    for (const auto& arquivo : embutidos::locales()) {
      if (!arquivo.nome.starts_with(std::string(codigo) + "/")) continue;
      for (const auto& id : ids_com_valor(arquivo.conteudo)) {
        escrever("locales", codigo, *pacote, *pacote->mensagem(id));
      }
    }
  }
  for (const auto& caminho : extras) {
    std::ifstream entrada(caminho, std::ios::binary);
    if (!entrada) {
      std::cerr << "não foi possível ler " << caminho << "\n";
      return 2;
    }
    std::stringstream buffer;
    buffer << entrada.rdbuf();
    const std::string texto = buffer.str();
    for (const auto codigo : codigos_de_idioma) {
      auto recurso = fluent::analisar(texto);
      if (!recurso.erros.empty()) {
        std::cerr << caminho << ": " << fluent::descrever_erros(recurso.erros) << "\n";
        return 1;
      }
      fluent::Pacote pacote(*fluent::ler_localidade(codigo));
      pacote.adicionar(std::move(recurso));
      for (const auto& id : ids_com_valor(texto)) {
        escrever(caminho, codigo, pacote, *pacote.mensagem(id));
      }
    }
  }
  std::cout.flush();
  return std::cout ? 0 : 1;
}
