// The password change and a new kit of guardian cards. Both change the open vault's
// record (and, for a kit, its key) in place, so each keeps a copy of what it changes and
// puts it back when the save fails: the open vault stays equal to its file. Both derive
// keys while holding the lock (the check of the password, then the new password block).
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "corpos.h"
#include "legado/arquivos.h"
#include "legado/cofre_arquivo.h"
#include "legado/cofre_selado.h"
#include "legado/escritor_json.h"
#include "legado/kit.h"
#include "respostas.h"
#include "sessao_aberta.h"

namespace legado::corpos {
namespace {

// What a command that changes the record in place keeps, to put back on failure.
class Guardado {
 public:
  explicit Guardado(const Sessao& sessao)
      : cofre_(clonar_cofre(sessao.cofre)), chave_(sessao.chave_do_cofre.clonar()) {}
  void devolver(Sessao& sessao) {
    sessao.cofre = std::move(cofre_);
    sessao.chave_do_cofre = std::move(chave_);
  }

 private:
  Cofre cofre_;
  Chave chave_;  // wipes itself when the command ends
};

// Only whether `senha` opens the record matters: what it opens is dropped at once and the
// key it yields wiped.
Resultado<void> conferir_senha(const Cofre& cofre, std::string_view senha) {
  auto aberto = abrir_com_senha(cofre, senha);
  if (!aberto) return std::unexpected(std::move(aberto.error()));
  return {};
}

// The reply of novo_kit: {"kit": the stored kit, "cartoes": the card texts}.
Resposta responder_kit_novo(const Kit& kit, const std::vector<TextoSecreto>& cartoes) {
  EscritorJson j;
  j.abrir_objeto();
  j.campo("kit").bruto(escrever_kit(kit));
  j.campo("cartoes").abrir_lista();
  for (const auto& cartao : cartoes) j.texto(cartao.vista());
  j.fechar_lista();
  j.fechar_objeto();
  return {true, std::move(j).texto_secreto()};
}

}  // namespace

Resposta trocar_senha(Estado& estado, Chamada& chamada) {
  TextoSecreto atual;
  TextoSecreto nova;
  if (auto lido = chamada.ler("atual", atual, "nova", nova); !lido) {
    return chamada.recusa(lido.error());
  }
  auto guarda = estado.sessao.travar();
  if (!guarda) return recusar(guarda.error());
  auto aberta = sessao_para_mudar(**guarda);
  if (!aberta) return recusar(aberta.error());
  Sessao& sessao = **aberta;

  Guardado guardado(sessao);
  if (auto certa = conferir_senha(sessao.cofre, atual); !certa) {
    return recusar(certa.error());
  }
  if (auto posta = aplicar_senha(sessao.cofre, sessao.chave_do_cofre, nova); !posta) {
    return recusar(posta.error());
  }
  if (auto gravado = gravar_cofre(sessao.cofre, sessao.caminho); !gravado) {
    guardado.devolver(sessao);
    return recusar(gravado.error());
  }
  return {true, "null"};
}

Resposta novo_kit(Estado& estado, Chamada& chamada) {
  TextoSecreto senha;
  std::uint8_t minimo = 0;
  std::uint8_t total = 0;
  if (auto lido = chamada.ler("senha", senha, "minimo", minimo, "total", total); !lido) {
    return chamada.recusa(lido.error());
  }

  std::vector<TextoSecreto> cartoes;
  {
    auto guarda = estado.sessao.travar();
    if (!guarda) return recusar(guarda.error());
    auto aberta = sessao_para_mudar(**guarda);
    if (!aberta) return recusar(aberta.error());
    Sessao& sessao = **aberta;

    Guardado guardado(sessao);
    // Read once: the kit's creation day and the vault's last change are the same day.
    const std::int64_t hoje = dia_de_hoje();
    // The password is checked here, before the counts, and only here: the kit core is
    // given it already checked and derives only the new password block.
    if (auto certa = conferir_senha(sessao.cofre, senha); !certa) {
      return recusar(certa.error());
    }
    auto gerado = gerar_kit_com_senha_conferida(sessao.cofre, sessao.inventario, senha,
                                                minimo, total, hoje);
    if (!gerado) return recusar(gerado.error());
    sessao.chave_do_cofre = std::move(gerado->chave);
    if (auto gravado = gravar_cofre(sessao.cofre, sessao.caminho); !gravado) {
      guardado.devolver(sessao);
      return recusar(gravado.error());
    }
    cartoes = std::move(gerado->cartoes);
  }

  auto guarda = estado.sessao.travar();
  if (!guarda) return recusar(guarda.error());
  auto aberta = sessao_aberta(**guarda);
  if (!aberta || !(*aberta)->cofre.kit) return recusar(Trancado{});
  return responder_kit_novo(*(*aberta)->cofre.kit, cartoes);
}

}  // namespace legado::corpos
