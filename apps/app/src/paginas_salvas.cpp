// The files written from the open vault: the family copy, the family guide and the
// guardian-cards page. None of them ever writes over an existing file: each goes to the
// chosen name or the next free one beside it, and answers the path written; none goes
// into the vault folder. The guide and the cards page only read the vault, so a family
// copy opened read-only may save them.
#include <sys/stat.h>

#include <cstdint>
#include <string>
#include <vector>

#include "cofres.h"
#include "corpos.h"
#include "legado/arquivos.h"
#include "legado/cofre_arquivo.h"
#include "legado/guia.h"
#include "legado/idioma.h"
#include "legado/pagina.h"
#include "legado/pagina_dos_cartoes.h"
#include "respostas.h"
#include "sessao_aberta.h"

namespace legado::corpos {
namespace {

// A file saved into the vault folder would be taken for a vault or overwrite one's
// companions (a copy named "<id>.tmp" is the next save's temporary file; one named
// "<id> (2).legado" lists the vault twice): `disco` when the folder that the file would
// be written in is the vault folder, compared as the folders themselves, whatever links
// lead to them. A folder that cannot be looked at is not refused here; the write reports it.
Resultado<void> fora_da_pasta_dos_cofres(const Estado& estado, std::string_view destino) {
  if (auto ok = conferir_caminho(destino); !ok) return ok;
  const std::string destino_pasta = pasta_do_caminho(destino);
  const std::string cofres = pasta_dos_cofres(estado.pasta_dados);
  struct stat a, b;
  if (::stat(destino_pasta.c_str(), &a) != 0 || ::stat(cofres.c_str(), &b) != 0) return {};
  if (a.st_dev != b.st_dev || a.st_ino != b.st_ino) return {};
  return std::unexpected(Disco{traduzir_chave("motivo-pasta-dos-cofres")});
}

}  // namespace

Resposta salvar_copia(Estado& estado, Chamada& chamada) {
  std::string destino;
  if (auto lido = chamada.ler("destino", destino); !lido) return chamada.recusa(lido.error());

  auto guarda = estado.sessao.travar();
  if (!guarda) return recusar(guarda.error());
  auto aberta = sessao_para_mudar(**guarda);
  if (!aberta) return recusar(aberta.error());
  Sessao& sessao = **aberta;

  if (auto fora = fora_da_pasta_dos_cofres(estado, destino); !fora) return recusar(fora.error());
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
  if (auto fora = fora_da_pasta_dos_cofres(estado, destino); !fora) return recusar(fora.error());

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
  const Cofre& cofre = (*aberta)->cofre;
  // The missing kit and the bounds are answered before the place to write.
  if (auto ok = conferir_pagina_dos_cartoes(cofre, cartoes, nomes); !ok) return recusar(ok.error());
  if (auto fora = fora_da_pasta_dos_cofres(estado, destino); !fora) return recusar(fora.error());
  return responder_texto(pagina_dos_cartoes(cofre, cartoes, nomes, destino));
}

}  // namespace legado::corpos
