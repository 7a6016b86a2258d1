// The dashboard: what the page knows about the open vault, rebuilt for every reply.
// montar_painel reads the open vault and changes nothing; the caller holds the vault's
// lock (except for a vault not yet installed). Texts come in the current language.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "comandos.h"
#include "estado.h"

namespace legado {

enum class TipoAviso : std::uint8_t { revisar, sem_destino, recurso_oficial, cripto, sem_kit, kit_desatualizado };

// One reminder: its kind, the account it is about (none for the whole vault), its text.
struct Aviso {
  TipoAviso tipo = TipoAviso::revisar;
  std::optional<std::string> conta;
  std::string texto;
};

struct Painel {
  std::string id;
  std::string rotulo;
  Inventario inv;
  std::vector<Aviso> avisos;
  std::uint32_t progresso = 0;
  std::optional<Kit> kit;
  bool kit_desatualizado = false;
  bool leitura = false;
  std::int64_t alterado = 0;
};

// The dashboard of `sessao`, with today's reminders. Cannot fail.
Painel montar_painel(const Sessao& sessao);

// The compact JSON object of the dashboard (it holds the content, passwords included, so
// it comes in wiping storage).
TextoSecreto serializar_painel(const Painel& painel);

// Writes the member "kit": null, or the kit as escrever_kit writes it.
void escrever_campo_kit(EscritorJson& saida, const std::optional<Kit>& kit);

// The reply of the commands that answer with the dashboard: montar_painel, then
// serializar_painel. The caller holds the vault's lock.
Resposta responder_painel(const Sessao& sessao);

// A dashboard already built as the reply, or the error as the rejection.
Resposta responder_com_painel(const Resultado<Painel>& painel);

}  // namespace legado
