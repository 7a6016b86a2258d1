#include "estado.h"

#include <cstdlib>

namespace legado {
namespace {

std::string juntar(std::string base, std::string_view nome) {
  // An empty base gives a relative path, resolved against the working folder.
  if (!base.empty() && !base.ends_with('/')) base += '/';
  base += nome;
  return base;
}

}  // namespace

void descartar_sessao(std::optional<Sessao>& sessao) noexcept {
  if (!sessao) return;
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
  if (std::uncaught_exceptions() > excecoes_) trava_->envenenada_ = true;
  trava_->mutex_.unlock();
}

Resultado<TravaDaSessao::Guarda> TravaDaSessao::travar() {
  mutex_.lock();
  if (envenenada_) {
    mutex_.unlock();
    return std::unexpected<Erro>(erro_de_trava());
  }
  return Guarda(*this);
}

void TravaDaSessao::envenenar() noexcept {
  std::lock_guard trava(mutex_);
  envenenada_ = true;
}

std::string calcular_pasta_dados() {
  std::string base;
  if (const char* v = std::getenv("APPDATA")) {
    base = v;
  } else if (const char* x = std::getenv("XDG_CONFIG_HOME")) {
    base = x;
  } else if (const char* h = std::getenv("HOME")) {
    base = juntar(h, ".config");
  } else {
    base = ".";
  }
  return juntar(juntar(std::move(base), "Vorlen System"), "Vorlen Devevi");
}

}  // namespace legado
