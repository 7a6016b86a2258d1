// Vorlen Devevi: start-up. Until the window exists, the program prints its version.
#include <sys/prctl.h>

#include <cstdio>
#include <cstdlib>

#include <sodium.h>

#include "legado/produto.h"

int main() {
  if (sodium_init() < 0) {
    std::fputs("erro ao iniciar o Vorlen Devevi: libsodium\n", stderr);
    return 101;
  }
  prctl(PR_SET_DUMPABLE, 0);
  std::printf("%.*s %.*s\n", static_cast<int>(legado::nome_do_produto.size()),
              legado::nome_do_produto.data(), static_cast<int>(legado::versao_do_produto.size()),
              legado::versao_do_produto.data());
  return EXIT_SUCCESS;
}
