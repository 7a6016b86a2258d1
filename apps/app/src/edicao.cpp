// The content edits: the owner and wishes, the review mark, and the saves and deletes of
// accounts, documents, people and messages. Each changes a copy of the content, seals it
// into a copy of the vault record and saves that copy; only a save that succeeded makes
// the copies the open vault, so a failed save leaves the open vault equal to its file.
// Every edit that gets that far seals and saves, even one that changed nothing.
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "corpos.h"
#include "legado/arquivos.h"
#include "legado/cofre_arquivo.h"
#include "legado/cofre_selado.h"
#include "legado/servicos.h"
#include "legado/texto.h"
#include "painel.h"
#include "respostas.h"
#include "sessao_aberta.h"

namespace legado::corpos {
namespace {

// The reply of every content edit: the dashboard of whatever vault is open now, under a
// second hold of the lock. The change is already saved whatever this answers.
Resposta painel_depois_da_edicao(Estado& estado) {
  auto guarda = estado.sessao.travar();
  if (!guarda) return recusar(guarda.error());
  auto sessao = sessao_aberta(**guarda);
  if (!sessao) return recusar(sessao.error());
  return responder_painel(**sessao);
}

// Runs one content edit: `mudar(conteudo, hoje)` changes the working copy of the content
// or refuses (`vazio`, `nao_existe`), in which case nothing has changed.
template <class Mudanca>
Resposta editar(Estado& estado, Mudanca&& mudar) {
  {
    auto guarda = estado.sessao.travar();
    if (!guarda) return recusar(guarda.error());
    auto aberta = sessao_para_mudar(**guarda);
    if (!aberta) return recusar(aberta.error());
    Sessao& sessao = **aberta;

    // One reading of the clock, so a review mark and the last change agree.
    const std::int64_t hoje = dia_de_hoje();
    Inventario conteudo = clonar_inventario(sessao.inventario);
    if (Resultado<void> mudou = mudar(conteudo, hoje); !mudou) return recusar(mudou.error());

    Cofre cofre = clonar_cofre(sessao.cofre);
    if (auto selado = selar_inventario(cofre, sessao.chave_do_cofre, conteudo, hoje); !selado) {
      return recusar(selado.error());
    }
    if (auto gravado = gravar_cofre(cofre, sessao.caminho); !gravado) {
      return recusar(gravado.error());
    }
    sessao.cofre = std::move(cofre);
    sessao.inventario = std::move(conteudo);
  }
  return painel_depois_da_edicao(estado);
}

// The ids of the catalogue's services, which an account may link to.
std::span<const std::string> ids_do_catalogo() {
  static const std::vector<std::string> ids = [] {
    std::vector<std::string> lista;
    for (const auto& servico : catalogo_de_servicos().servicos) lista.push_back(servico.id);
    return lista;
  }();
  return ids;
}

// A record save gives the record as stored; the edits drop it, their reply is the dashboard.
template <class T>
Resultado<void> sem_registro(Resultado<T> salvo) {
  if (!salvo) return std::unexpected(std::move(salvo.error()));
  return {};
}

}  // namespace

Resposta salvar_dono(Estado& estado, Chamada& chamada) {
  Dono dono;
  std::string desejos;
  if (auto lido = chamada.ler("dono", dono, "desejos", desejos); !lido) {
    return chamada.recusa(lido.error());
  }
  return editar(estado, [&](Inventario& conteudo, std::int64_t) -> Resultado<void> {
    const std::string_view nome = aparar(dono.nome);
    if (nome.empty()) return std::unexpected(Vazio{});
    conteudo.dono.nome = std::string(nome);
    conteudo.dono.pais = dono.pais;
    conteudo.desejos = std::move(desejos);
    return {};
  });
}

Resposta marcar_revisado(Estado& estado, Chamada&) {
  return editar(estado, [](Inventario& conteudo, std::int64_t hoje) -> Resultado<void> {
    conteudo.revisado = hoje;
    return {};
  });
}

Resposta salvar_conta(Estado& estado, Chamada& chamada) {
  Conta conta;
  if (auto lido = chamada.ler("conta", conta); !lido) return chamada.recusa(lido.error());
  return editar(estado, [&](Inventario& conteudo, std::int64_t) {
    return sem_registro(conteudo.salvar_conta(std::move(conta), ids_do_catalogo()));
  });
}

Resposta salvar_documento(Estado& estado, Chamada& chamada) {
  Documento documento;
  if (auto lido = chamada.ler("documento", documento); !lido) return chamada.recusa(lido.error());
  return editar(estado, [&](Inventario& conteudo, std::int64_t) {
    return sem_registro(conteudo.salvar_documento(std::move(documento)));
  });
}

Resposta salvar_pessoa(Estado& estado, Chamada& chamada) {
  Pessoa pessoa;
  if (auto lido = chamada.ler("pessoa", pessoa); !lido) return chamada.recusa(lido.error());
  return editar(estado, [&](Inventario& conteudo, std::int64_t) {
    return sem_registro(conteudo.salvar_pessoa(std::move(pessoa)));
  });
}

Resposta salvar_mensagem(Estado& estado, Chamada& chamada) {
  Mensagem mensagem;
  if (auto lido = chamada.ler("mensagem", mensagem); !lido) return chamada.recusa(lido.error());
  return editar(estado, [&](Inventario& conteudo, std::int64_t) {
    return sem_registro(conteudo.salvar_mensagem(std::move(mensagem)));
  });
}

namespace {

// The four deletes: read the id, remove with `apagar`, which never fails.
template <void (Inventario::*Apagar)(std::string_view)>
Resposta apagar(Estado& estado, Chamada& chamada) {
  std::string id;
  if (auto lido = chamada.ler("id", id); !lido) return chamada.recusa(lido.error());
  return editar(estado, [&](Inventario& conteudo, std::int64_t) -> Resultado<void> {
    (conteudo.*Apagar)(id);
    return {};
  });
}

}  // namespace

Resposta apagar_conta(Estado& estado, Chamada& chamada) {
  return apagar<&Inventario::apagar_conta>(estado, chamada);
}

Resposta apagar_documento(Estado& estado, Chamada& chamada) {
  return apagar<&Inventario::apagar_documento>(estado, chamada);
}

Resposta apagar_pessoa(Estado& estado, Chamada& chamada) {
  return apagar<&Inventario::apagar_pessoa>(estado, chamada);
}

Resposta apagar_mensagem(Estado& estado, Chamada& chamada) {
  return apagar<&Inventario::apagar_mensagem>(estado, chamada);
}

}  // namespace legado::corpos
