// Vorlen Devevi: start-up. Settles the language and the data folder, builds the state
// with no vault open, and runs the window until it is closed. Nothing is created on disk.
// A start that fails ends through the program stop: the reason on stderr, status 101.
#include <cstring>
#include <string>
#include <string_view>

#include <sodium.h>

#include "estado.h"
#include "inicio.h"
#include "legado/erro.h"
#include "legado/idioma.h"
#include "shell/shell.h"

namespace {

[[noreturn]] void parar(std::string_view motivo) {
  legado::parar_programa("erro ao iniciar o Vorlen Devevi: " + std::string(motivo));
}

}  // namespace

int main(int argc, char** argv) {
  legado::proteger_processo();
  if (sodium_init() < 0) parar("libsodium");

  bool automacao = false;
#ifdef VORLEN_AUTOMACAO
  for (int i = 1; i < argc; ++i) automacao = automacao || std::strcmp(argv[i], "--automacao") == 0;
#else
  (void)argc;
  (void)argv;
#endif

  legado::definir_idioma(legado::escolher_idioma(legado::etiqueta_de_idioma()));
  legado::Estado estado;
  estado.pasta_dados = legado::calcular_pasta_dados();

  const auto status = legado::shell::executar(estado, automacao);
  if (!status) parar(legado::texto_do_erro(status.error()));
  return *status;
}
