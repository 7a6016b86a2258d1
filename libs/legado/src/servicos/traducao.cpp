/*
 * Turns a Base into a Servico whose texts all come from translation keys built from the entry's
 * id, and writes Servico and Passos as JSON objects. The Base supplies only ids, URLs, step counts
 * and which optional parts exist.
 */
#include <charconv>

#include "legado/idioma.h"
#include "legado/servicos.h"

namespace legado {
namespace {

// For example, id "x" and resto "nome" give "servico-x-nome".
std::string chave_de(std::string_view id, std::string_view resto) {
  std::string chave = "servico-";
  chave.append(id).append("-").append(resto);
  return chave;
}

}  // namespace

Passos passos_traduzidos(std::string_view id, std::string_view palavra, const BasePasso& base) {
  Passos passos;
  passos.url = base.url;
  const std::string prefixo = chave_de(id, palavra) + "-";
  // Steps are keyed servico-<id>-<palavra>-1 up to the count. If passos is the largest uint64
  // value, n wraps to 0 and the n != 0 test ends the loop. Twenty digits hold any uint64.
  for (std::uint64_t n = 1; n <= base.passos && n != 0; ++n) {
    char digitos[20];
    const auto fim = std::to_chars(digitos, digitos + sizeof digitos, n).ptr;
    passos.passos.push_back(traduzir_chave(prefixo + std::string(digitos, fim)));
  }
  return passos;
}

Servico servico_traduzido(const Base& base) {
  Servico servico;
  servico.id = base.id;
  servico.nome = traduzir_chave(chave_de(base.id, "nome"));
  servico.categoria = base.categoria;
  servico.recurso = traduzir_chave(chave_de(base.id, "recurso"));
  if (base.em_vida) servico.em_vida = passos_traduzidos(base.id, "vida", *base.em_vida);
  servico.familia = passos_traduzidos(base.id, "familia", base.familia);
  // base.nota only decides whether a note exists; its text always comes from the key.
  if (base.nota) servico.nota = traduzir_chave(chave_de(base.id, "nota"));
  return servico;
}

void escrever_passos(EscritorJson& saida, const Passos& passos) {
  saida.abrir_objeto();
  saida.campo("url").texto(passos.url);
  saida.campo("passos").abrir_lista();
  for (const auto& passo : passos.passos) saida.texto(passo);
  saida.fechar_lista();
  saida.fechar_objeto();
}

void escrever_servico(EscritorJson& saida, const Servico& servico) {
  saida.abrir_objeto();
  saida.campo("id").texto(servico.id);
  saida.campo("nome").texto(servico.nome);
  saida.campo("categoria");
  escrever_categoria(saida, servico.categoria);
  saida.campo("recurso").texto(servico.recurso);
  // em_vida and nota are always written, as null when absent, so every service object has the same
  // keys.
  saida.campo("em_vida");
  if (servico.em_vida) {
    escrever_passos(saida, *servico.em_vida);
  } else {
    saida.nulo();
  }
  saida.campo("familia");
  escrever_passos(saida, servico.familia);
  saida.campo("nota");
  if (servico.nota) {
    saida.texto(*servico.nota);
  } else {
    saida.nulo();
  }
  saida.fechar_objeto();
}

}  // namespace legado
