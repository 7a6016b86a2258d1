/*
 * Carries out the session lock with its poison flag and the environment-based folder lookups. A
 * Guarda from travar() owns the mutex until it is destroyed, and its destructor alone decides
 * whether the holder left by an exception.
 */
#include "estado.h"

#include <cstdlib>

namespace legado {

void descartar_sessao(std::optional<Sessao>& sessao) noexcept {
  if (!sessao) return;
  // The optional is emptied first, so the state holds nothing while the old fields are cleared.
  Sessao velha = std::move(*sessao);
  sessao.reset();
  velha.caminho = {};
  velha.cofre = {};
  velha.chave_do_cofre.apagar();
  velha.inventario = {};
}

Disco erro_de_trava() { return Disco{"poisoned lock: another task failed inside"}; }

TravaDaSessao::Guarda::~Guarda() {
  if (!trava_) return;
  // Built with 0 exceptions in flight and destroyed while 1 propagates: 1 > 0, so the lock is
  // poisoned.
  if (std::uncaught_exceptions() > excecoes_) trava_->envenenada_ = true;
  trava_->mutex_.unlock();
}

Resultado<TravaDaSessao::Guarda> TravaDaSessao::travar() {
  mutex_.lock();
  if (envenenada_) {
    // Released before answering, so a refused caller never keeps the mutex.
    mutex_.unlock();
    return std::unexpected<Erro>(erro_de_trava());
  }
  return Guarda(*this);
}

void TravaDaSessao::TEST_envenenar() noexcept {
  std::lock_guard trava(mutex_);
  envenenada_ = true;
}

std::string juntar_caminho(std::string base, std::string_view nome) {
  // An empty base gives a relative path, resolved against the working folder.
  if (!base.empty() && !base.ends_with('/')) base += '/';
  base += nome;
  return base;
}

std::string pasta_do_ambiente(std::initializer_list<const char*> variaveis,
                              std::string_view sob_home) {
  for (const char* variavel : variaveis) {
    if (const char* valor = std::getenv(variavel)) return valor;
  }
  if (const char* home = std::getenv("HOME")) return juntar_caminho(home, sob_home);
  return ".";
}

std::string calcular_pasta_dados() {
  return juntar_caminho(
      juntar_caminho(pasta_do_ambiente({"APPDATA", "XDG_CONFIG_HOME"}, ".config"), "Vorlen System"),
      "Vorlen Devevi");
}

}  // namespace legado
