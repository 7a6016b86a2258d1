// Vorlen Devevi: start-up. Settles the language and the data folder, builds the state
// with no vault open, and runs the window until it is closed. Nothing is created on disk.
#include <cstdio>
#include <cstring>
#include <string>

#include <sodium.h>

#include "estado.h"
#include "inicio.h"
#include "legado/idioma.h"
#include "shell/shell.h"

namespace {

void parar(const std::string& motivo) {
  std::fprintf(stderr, "erro ao iniciar o Vorlen Devevi: %s\n", motivo.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  legado::proteger_processo();
  if (sodium_init() < 0) {
    parar("libsodium");
    return 101;
  }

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

  std::string erro;
  const int status = legado::shell::executar(estado, automacao, erro);
  if (!erro.empty()) {
    parar(erro);
    return 101;
  }
  return status;
}
