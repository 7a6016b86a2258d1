// Files built into the program at build time (texts, the service catalogue).
// The bytes live in static storage for the whole run; reading them needs no lock.
#pragma once

#include <span>
#include <string_view>

namespace legado::embutidos {

struct Arquivo {
  std::string_view nome;      // path relative to its group's folder, "/" separated
  std::string_view conteudo;  // the file's bytes, exactly
};

// The message texts: "<code>/legado.ftl" and "<code>/legado-servicos.ftl" for the nine
// languages, in the language order of idioma.h.
std::span<const Arquivo> locales();

// The files of libs/legado/dados (the service catalogue).
std::span<const Arquivo> dados();

}  // namespace legado::embutidos
