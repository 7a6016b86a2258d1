/*
 * Builds the dashboard from the open vault and turns it into the JSON reply. montar_painel copies
 * the content, flags a stale kit, gathers reminders (vault-wide first, then per account) and
 * scores progress. serializar_painel writes those fields in a fixed order, and corpos::painel
 * takes the lock and answers with that JSON, or with a rejection when no vault is open.
 */
#include "painel.h"

#include <algorithm>

#include "corpos.h"
#include "legado/arquivos.h"
#include "legado/cofre_json.h"
#include "legado/datas.h"
#include "legado/escritor_json.h"
#include "legado/idioma.h"
#include "legado/servicos.h"
#include "legado/texto.h"
#include "respostas.h"

namespace legado {
namespace {

// Gap in days beyond which a dated review is due again: 366 days or more.
constexpr std::uint64_t dias_ate_revisar_de_novo = 365;

std::string_view nome_do_tipo(TipoAviso tipo) {
  switch (tipo) {
    case TipoAviso::revisar: return "revisar";
    case TipoAviso::sem_destino: return "sem_destino";
    case TipoAviso::recurso_oficial: return "recurso_oficial";
    case TipoAviso::cripto: return "cripto";
    case TipoAviso::sem_kit: return "sem_kit";
    case TipoAviso::kit_desatualizado: return "kit_desatualizado";
  }
  // Reached only for a value outside the listed kinds; such a reminder is named as a review.
  return "revisar";
}

// More than a year since the last review. Day numbers come from files and may be any
// int64: the gap is taken in unsigned arithmetic only once `hoje` is known not to be
// earlier, so it never overflows (a review dated in the future is not due).
bool revisao_vencida(std::int64_t hoje, std::int64_t revisado) {
  if (hoje < revisado) return false;
  // Example: hoje 1000 and revisado 600 give 400 > 365, so it is due; revisado 700 gives 300, so
  // it is not.
  const std::uint64_t distancia = static_cast<std::uint64_t>(hoje) - static_cast<std::uint64_t>(revisado);
  return distancia > dias_ate_revisar_de_novo;
}

void avisos_da_conta(const Conta& conta, std::vector<Aviso>& avisos) {
  const auto aviso = [&](TipoAviso tipo, std::string texto) {
    avisos.push_back(Aviso{tipo, conta.id, std::move(texto)});
  };
  // A crypto account needs a note on how to reach it: the reminder comes only when both access and
  // instructions are blank.
  if (conta.categoria == Categoria::cripto && em_branco(conta.acesso) && em_branco(conta.instrucoes)) {
    aviso(TipoAviso::cripto, traduzir_chave("aviso-cripto", Argumentos().texto("servico", conta.servico)));
  }
  if (conta.destino == Destino::decidir) {
    aviso(TipoAviso::sem_destino,
          traduzir_chave("aviso-sem-destino", Argumentos().texto("servico", conta.servico)));
  }
  if (conta.catalogo && !conta.recurso_configurado) {
    const Base* base = servico_do_catalogo(*conta.catalogo);
    // Only catalogue services marked em_vida that have no resource set get this reminder; a null
    // lookup gives none.
    if (base && base->em_vida) {
      aviso(TipoAviso::recurso_oficial,
            traduzir_chave("aviso-recurso-oficial", Argumentos()
                                                        .texto("servico", conta.servico)
                                                        .texto("recurso", servico_traduzido(*base).recurso)));
    }
  }
}

std::vector<Aviso> montar_avisos(const Inventario& inv, bool tem_kit, bool kit_desatualizado) {
  std::vector<Aviso> avisos;
  const bool tem_contas = !inv.contas.empty();
  // A dated review is reminded only once overdue. An undated vault is asked for its first review
  // only when it holds accounts, so an empty vault shows no review reminder.
  if (inv.revisado) {
    if (revisao_vencida(dia_de_hoje(), *inv.revisado)) {
      const std::string data = formatar_dia(*inv.revisado, idioma_atual());
      avisos.push_back(Aviso{TipoAviso::revisar, std::nullopt,
                             traduzir_chave("aviso-revisar-de-novo", Argumentos().texto("data", data))});
    }
  } else if (tem_contas) {
    avisos.push_back(Aviso{TipoAviso::revisar, std::nullopt, traduzir_chave("aviso-revisar-primeira")});
  }
  // The missing-kit and stale-kit reminders exclude each other; with no accounts, a missing kit is
  // not reminded.
  if (!tem_kit && tem_contas) {
    avisos.push_back(Aviso{TipoAviso::sem_kit, std::nullopt, traduzir_chave("aviso-sem-kit")});
  } else if (tem_kit && kit_desatualizado) {
    avisos.push_back(
        Aviso{TipoAviso::kit_desatualizado, std::nullopt, traduzir_chave("aviso-kit-desatualizado")});
  }
  for (const Conta& conta : inv.contas) avisos_da_conta(conta, avisos);
  return avisos;
}

std::uint32_t calcular_progresso(const Inventario& inv, bool tem_kit) {
  const bool tem_contas = !inv.contas.empty();
  const bool todas_decididas =
      std::none_of(inv.contas.begin(), inv.contas.end(),
                   [](const Conta& conta) { return conta.destino == Destino::decidir; });
  // Eight checks, each worth one eighth of the score.
  const bool verificacoes[] = {
      !em_branco(inv.dono.nome),
      tem_contas,
      tem_contas && todas_decididas,
      !inv.documentos.empty(),
      !inv.pessoas.empty(),
      !em_branco(inv.desejos) || !inv.mensagens.empty(),
      inv.revisado.has_value(),
      tem_kit,
  };
  const auto cumpridas = static_cast<std::uint32_t>(std::count(std::begin(verificacoes), std::end(verificacoes), true));
  // Shifting by 3 divides by 8, rounding down: 5 checks give 500 >> 3 = 62, and all 8 give 100.
  return (cumpridas * 100) >> 3;
}

}  // namespace

Painel montar_painel(const Sessao& sessao) {
  const Cofre& cofre = sessao.cofre;
  Painel painel;
  painel.id = cofre.id;
  painel.rotulo = cofre.rotulo;
  painel.inv = clonar_inventario(sessao.inventario);
  painel.kit = cofre.kit;
  painel.alterado = cofre.alterado;
  painel.leitura = sessao.leitura;
  // The kit is stale when it was never copied for the family or its copy stamp predates the
  // current edition: a copy stamped 3 under edition 4 is stale.
  painel.kit_desatualizado = cofre.kit && (!cofre.kit->copia || *cofre.kit->copia < cofre.edicao);
  // A read-only family copy gets no reminders but still gets its progress score.
  if (!sessao.leitura) {
    painel.avisos = montar_avisos(sessao.inventario, cofre.kit.has_value(), painel.kit_desatualizado);
  }
  painel.progresso = calcular_progresso(sessao.inventario, cofre.kit.has_value());
  return painel;
}

void escrever_campo_kit(EscritorJson& saida, const std::optional<Kit>& kit) {
  saida.campo("kit");
  if (kit) {
    saida.bruto(escrever_kit(*kit));
  } else {
    saida.nulo();
  }
}

TextoSecreto serializar_painel(const Painel& painel) {
  EscritorJson j;
  j.abrir_objeto();
  j.campo("id").texto(painel.id);
  j.campo("rotulo").texto(painel.rotulo);
  j.campo("inv");
  escrever_json(j, painel.inv);
  j.campo("avisos").abrir_lista();
  for (const Aviso& aviso : painel.avisos) {
    j.abrir_objeto();
    j.campo("tipo").texto(nome_do_tipo(aviso.tipo));
    j.campo("conta");
    // Vault-wide reminders carry a JSON null for the account.
    if (aviso.conta) {
      j.texto(*aviso.conta);
    } else {
      j.nulo();
    }
    j.campo("texto").texto(aviso.texto);
    j.fechar_objeto();
  }
  j.fechar_lista();
  j.campo("progresso").numero(painel.progresso);
  escrever_campo_kit(j, painel.kit);
  j.campo("kit_desatualizado").booleano(painel.kit_desatualizado);
  j.campo("leitura").booleano(painel.leitura);
  j.campo("alterado").numero_com_sinal(painel.alterado);
  j.fechar_objeto();
  return std::move(j).texto_secreto();
}

Resposta responder_com_painel(const Resultado<Painel>& painel) {
  if (!painel) return recusar(painel.error());
  return {true, serializar_painel(*painel)};
}

Resposta responder_painel(const Sessao& sessao) { return responder_com_painel(montar_painel(sessao)); }

namespace corpos {

Resposta painel(Estado& estado, Chamada&) {
  auto guarda = estado.sessao.travar();
  if (!guarda) return recusar(guarda.error());
  const std::optional<Sessao>& sessao = **guarda;
  // With no vault open, the reply is the Trancado rejection, not an empty dashboard.
  if (!sessao) return recusar(Trancado{});
  return responder_painel(*sessao);
}

}  // namespace corpos
}  // namespace legado
