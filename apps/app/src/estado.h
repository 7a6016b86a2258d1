// Estado: the application state, one per run: the data folder and, behind one mutex, the
// open vault. Commands run one at a time on the window's thread, but the mutex still
// guards the open vault so that a command that fails half-way (an exception while it
// holds the lock) leaves the lock poisoned rather than the vault in an unknown state.
#pragma once

#include <exception>
#include <initializer_list>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "legado/cofre_json.h"
#include "legado/cripto.h"
#include "legado/erro.h"
#include "legado/registros.h"

namespace legado {

// The open vault. `cofre` always matches the file at `caminho` when a command ends;
// `leitura` marks a family copy opened read-only.
struct Sessao {
  Inventario inventario;
  Cofre cofre;
  std::string caminho;
  Chave chave_do_cofre;
  bool leitura = false;
};

// Disposes of the open vault in `sessao`, if any, and leaves it empty: path, record, then
// the key overwritten with zeroes, then the content.
void descartar_sessao(std::optional<Sessao>& sessao) noexcept;

// `disco` {"poisoned lock: another task failed inside"}.
Disco erro_de_trava();

// A mutex around the optional open vault with a poison flag. The flag is set when a
// holder leaves by an exception and is never cleared: from then on every travar() answers
// erro_de_trava().
class TravaDaSessao {
 public:
  // Holds the lock; gives access to the open vault.
  class Guarda {
   public:
    Guarda(Guarda&& outra) noexcept
        : trava_(outra.trava_), excecoes_(outra.excecoes_) { outra.trava_ = nullptr; }
    Guarda(const Guarda&) = delete;
    Guarda& operator=(const Guarda&) = delete;
    Guarda& operator=(Guarda&&) = delete;
    ~Guarda();

    std::optional<Sessao>& operator*() const noexcept { return trava_->sessao_; }
    std::optional<Sessao>* operator->() const noexcept { return &trava_->sessao_; }

   private:
    friend class TravaDaSessao;
    explicit Guarda(TravaDaSessao& trava) noexcept
        : trava_(&trava), excecoes_(std::uncaught_exceptions()) {}
    TravaDaSessao* trava_;
    int excecoes_;
  };

  // Takes the lock. A poisoned lock is released at once and gives erro_de_trava().
  Resultado<Guarda> travar();

  // Test hook: marks the lock as poisoned, as a holder that failed would.
  void TEST_envenenar() noexcept;

 private:
  std::mutex mutex_;
  bool envenenada_ = false;
  std::optional<Sessao> sessao_;
};

struct Estado {
  std::string pasta_dados;
  TravaDaSessao sessao;
};

// A base folder from the environment, the one rule for every folder the program takes from
// it: the value of the first of `variaveis` that is present, even when that value is empty
// (an empty base then gives paths relative to the working folder); else $HOME joined with
// `sob_home`; else ".". Looks at nothing on disk.
std::string pasta_do_ambiente(std::initializer_list<const char*> variaveis, std::string_view sob_home);

// `nome` below `base` by the system's path rules: an empty base gives `nome` alone.
std::string juntar_caminho(std::string base, std::string_view nome);

// The data folder: pasta_do_ambiente of APPDATA, XDG_CONFIG_HOME, else ".config" under
// the home folder; then "Vorlen System/Vorlen Devevi".
std::string calcular_pasta_dados();

}  // namespace legado
