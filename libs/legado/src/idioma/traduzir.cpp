// The lookup of texts: the nine bundles, built once from the built-in texts, and
// traduzir() with its fallback to Brazilian Portuguese and then to the key.
#include <cstdio>
#include <cstdlib>

#include "legado/embutidos.h"
#include "legado/erro.h"
#include "legado/fluent.h"
#include "legado/idioma.h"

namespace legado {
namespace {

// Built by the first caller; concurrent callers wait for the build (a function-local
// static is initialised exactly once), and later reads need no lock.
const fluent::Frases& frases() {
  static const fluent::Frases tabela = [] {
    auto montadas = fluent::montar_frases(embutidos::locales());
    if (!montadas) parar_programa(texto_do_erro(montadas.error()));
    return std::move(*montadas);
  }();
  return tabela;
}

}  // namespace

void carregar_frases() { (void)frases(); }

const fluent::Pacote* frases_do_idioma(std::string_view codigo) {
  const auto& tabela = frases();
  const auto it = tabela.find(codigo);
  return it == tabela.end() ? nullptr : &it->second;
}

std::string traduzir(std::string_view idioma, std::string_view chave, const Argumentos& args) {
  return fluent::traduzir_em(frases(), idioma, chave, args);
}

}  // namespace legado
