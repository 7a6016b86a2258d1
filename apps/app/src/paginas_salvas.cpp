// The files written from the open vault: the family copy, the family guide and the
// guardian-cards page. None of them ever writes over an existing file: each goes to the
// chosen name or the next free one beside it, and answers the path written. The guide and
// the cards page only read the vault, so a family copy opened read-only may save them.
#include <cstdint>
#include <string>
#include <vector>

#include "corpos.h"
#include "legado/arquivos.h"
#include "legado/cofre_arquivo.h"
#include "legado/guia.h"
#include "legado/pagina.h"
#include "legado/pagina_dos_cartoes.h"
#include "respostas.h"
#include "sessao_aberta.h"

namespace legado::corpos {

Resposta salvar_copia(Estado& estado, Chamada& chamada) {
  std::string destino;
  if (auto lido = chamada.ler("destino", destino); !lido) return chamada.recusa(lido.error());

  auto guarda = estado.sessao.travar();
  if (!guarda) return recusar(guarda.error());
  auto aberta = sessao_para_mudar(**guarda);
  if (!aberta) return recusar(aberta.error());
  Sessao& sessao = **aberta;

  Cofre guardado = clonar_cofre(sessao.cofre);
  // The copy stamps the kit with this edition and day; the vault file then records that
  // stamp, so the dashboard knows the family holds the current content.
  auto escrito = gravar_copia_familia(sessao.cofre, destino, dia_de_hoje());
  if (!escrito) return recusar(escrito.error());  // the stamp is already put back
  if (auto gravado = gravar_cofre(sessao.cofre, sessao.caminho); !gravado) {
    sessao.cofre = std::move(guardado);
    return recusar(gravado.error());
  }
  return responder_texto(std::move(*escrito));
}

Resposta salvar_guia(Estado& estado, Chamada& chamada) {
  std::string destino;
  bool com_senhas = false;
  if (auto lido = chamada.ler("destino", destino, "comSenhas", com_senhas); !lido) {
    return chamada.recusa(lido.error());
  }

  auto guarda = estado.sessao.travar();
  if (!guarda) return recusar(guarda.error());
  auto aberta = sessao_aberta(**guarda);
  if (!aberta) return recusar(aberta.error());
  const Sessao& sessao = **aberta;

  // The guide may hold every password of the vault: it wipes itself once written.
  const TextoSecreto pagina =
      guia_da_familia(sessao.inventario, sessao.cofre.kit, com_senhas, dia_de_hoje());
  return responder_texto(salvar_pagina(pagina, destino));
}

Resposta salvar_cartoes(Estado& estado, Chamada& chamada) {
  std::vector<TextoSecreto> cartoes;  // they carry the key's shares
  std::vector<std::string> nomes;
  std::string destino;
  if (auto lido = chamada.ler("cartoes", cartoes, "nomes", nomes, "destino", destino); !lido) {
    return chamada.recusa(lido.error());
  }

  auto guarda = estado.sessao.travar();
  if (!guarda) return recusar(guarda.error());
  auto aberta = sessao_aberta(**guarda);
  if (!aberta) return recusar(aberta.error());
  return responder_texto(pagina_dos_cartoes((*aberta)->cofre, cartoes, nomes, destino));
}

}  // namespace legado::corpos
