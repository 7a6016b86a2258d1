/*
 * Reads the locale variables to rank the user's languages, picks the tag the back end starts with,
 * and hardens the process at start-up. idiomas_preferidos is the single source: etiqueta_de_idioma
 * takes its first entry unless an override is set, and idiomas_da_pagina rewrites its entries for
 * the web view.
 */
#include "inicio.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "legado/texto.h"

namespace legado {
namespace {

// "pt_PT.UTF-8@euro" -> "pt_PT"; the C locales name no language.
std::string_view nome_de_idioma(std::string_view posix) {
  // With no '.' or '@', find_first_of gives npos and the whole name is kept; "C.UTF-8" trims to
  // "C" and is then dropped.
  posix = posix.substr(0, posix.find_first_of(".@"));
  if (posix == "C" || posix == "POSIX") return {};
  return posix;
}

}  // namespace

std::vector<std::string> idiomas_preferidos() {
  std::vector<std::string> idiomas;
  const auto acrescentar = [&idiomas](std::string_view posix) {
    const auto nome = nome_de_idioma(posix);
    if (nome.empty() || !utf8_valido(nome)) return;
    // A repeated name keeps its first, higher-ranked position.
    if (std::find(idiomas.begin(), idiomas.end(), nome) == idiomas.end()) {
      idiomas.emplace_back(nome);
    }
  };
  if (const char* lista = std::getenv("LANGUAGE")) {
    std::string_view resto = lista;
    while (!resto.empty()) {
      const auto fim = resto.find(':');
      acrescentar(resto.substr(0, fim));
      // A trailing colon, as in "pt:", leaves the rest empty and ends the loop; "a::b" yields an
      // empty entry that acrescentar skips.
      if (fim == std::string_view::npos) break;
      resto.remove_prefix(fim + 1);
    }
  }
  for (const char* variavel : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const char* v = std::getenv(variavel)) acrescentar(v);
  }
  return idiomas;
}

std::string etiqueta_de_idioma() {
  if (const char* v = std::getenv("VORLEN_LEGACY_IDIOMA")) {
    const std::string_view valor = v;
    if (utf8_valido(valor) && !em_branco(valor)) return std::string(valor);
  }
  auto idiomas = idiomas_preferidos();
  return idiomas.empty() ? std::string() : std::move(idiomas.front());
}

std::vector<std::string> idiomas_da_pagina() {
  auto idiomas = idiomas_preferidos();
  for (auto& idioma : idiomas) std::replace(idioma.begin(), idioma.end(), '_', '-');
  return idiomas;
}

void proteger_processo() {
  // A core dump would hold the open vault's key, its content and the passwords typed.
  const rlimit sem_core{0, 0};
  ::setrlimit(RLIMIT_CORE, &sem_core);
  ::prctl(PR_SET_DUMPABLE, 0);
  ::umask(077);
  ::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace legado
