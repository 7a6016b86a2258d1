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
