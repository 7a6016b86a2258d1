#include <cstdio>
#include <cstdlib>

#include "legado/embutidos.h"
#include "legado/registro_json.h"
#include "legado/servicos.h"

namespace legado {

// The readers of an entry and of a link, found by the record readers of the lists and
// optional values that hold them.
ResultadoJson<void> ler_json(LeitorJson& leitor, BasePasso& destino);
ResultadoJson<void> ler_json(LeitorJson& leitor, Base& destino);

namespace {

constexpr std::string_view caminho_do_catalogo = "servicos.json";

// The catalogue is only ever read; its fields need no writer.
template <auto Membro>
constexpr CampoJson<typename MembroJson<Membro>::Registro> lido(std::string_view nome,
                                                                Falta falta) {
  using R = typename MembroJson<Membro>::Registro;
  return {nome, falta,
          [](LeitorJson& leitor, R& r) -> ResultadoJson<void> {
            return ler_json(leitor, r.*Membro);
          },
          nullptr};
}

constexpr CampoJson<BasePasso> campos_de_passo[] = {
    lido<&BasePasso::url>("url", Falta::recusada),
    lido<&BasePasso::passos>("passos", Falta::recusada),
};
constexpr FormaJson<BasePasso> forma_de_passo{"BasePasso", campos_de_passo};

// `em_vida` may be left out of an object, but the array form always carries it (as null
// when there is none), so that the fourth value is always `familia`.
constexpr CampoJson<Base> campos_de_base[] = {
    lido<&Base::id>("id", Falta::recusada),
    lido<&Base::categoria>("categoria", Falta::recusada),
    lido<&Base::em_vida>("em_vida", Falta::padrao_no_objeto),
    lido<&Base::familia>("familia", Falta::recusada),
    lido<&Base::nota>("nota", Falta::padrao),
};
constexpr FormaJson<Base> forma_de_base{"Base", campos_de_base};

constexpr CampoJson<Catalogo> campos_de_catalogo[] = {
    lido<&Catalogo::conferido>("conferido", Falta::recusada),
    lido<&Catalogo::servicos>("servicos", Falta::recusada),
};
constexpr FormaJson<Catalogo> forma_de_catalogo{"Catalogo", campos_de_catalogo};

}  // namespace

ResultadoJson<void> ler_json(LeitorJson& leitor, BasePasso& destino) {
  return ler_registro(leitor, forma_de_passo, destino);
}

ResultadoJson<void> ler_json(LeitorJson& leitor, Base& destino) {
  return ler_registro(leitor, forma_de_base, destino);
}

ResultadoJson<Catalogo> ler_catalogo(std::string_view texto) {
  LeitorJson leitor(texto);
  // The file is one object; the array form that entries and links accept is not offered
  // at the top level.
  if (leitor.espiar() != '{') return std::unexpected(leitor.tipo_invalido("struct Catalogo"));
  Catalogo catalogo;
  if (auto r = ler_registro(leitor, forma_de_catalogo, catalogo); !r) {
    return std::unexpected(r.error());
  }
  if (auto r = leitor.fim(); !r) return std::unexpected(r.error());
  return catalogo;
}

Catalogo carregar_catalogo(std::string_view texto) {
  auto catalogo = ler_catalogo(texto);
  if (!catalogo) parar_programa("dados/servicos.json válido: " + catalogo.error().texto());
  return std::move(*catalogo);
}

const Catalogo& catalogo_de_servicos() {
  // A function-local static is initialised exactly once; racing callers wait for it.
  static const Catalogo catalogo = [] {
    for (const auto& arquivo : embutidos::dados()) {
      if (arquivo.nome == caminho_do_catalogo) return carregar_catalogo(arquivo.conteudo);
    }
    // Without the file the build itself is broken; say so the same way.
    return carregar_catalogo("");
  }();
  return catalogo;
}

const Base* servico_do_catalogo(std::string_view id) {
  for (const auto& base : catalogo_de_servicos().servicos) {
    if (base.id == id) return &base;
  }
  return nullptr;
}

bool endereco_oficial(std::string_view endereco) {
  for (const auto& base : catalogo_de_servicos().servicos) {
    if (base.familia.url == endereco) return true;
    if (base.em_vida && base.em_vida->url == endereco) return true;
  }
  return false;
}

}  // namespace legado
