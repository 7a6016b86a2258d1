// Reading the expected pages of the page tests.
#pragma once

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

namespace legado {

// Fixture pages are broken into lines after their tags so that they can be read; the line
// feeds are not part of the page.
inline std::string pagina_esperada(const std::string& nome) {
  std::ifstream f(std::string(LEGADO_FIXTURES) + "/" + nome, std::ios::binary);
  EXPECT_TRUE(f.good()) << nome;
  std::stringstream s;
  s << f.rdbuf();
  std::string texto = s.str();
  std::erase(texto, '\n');
  return texto;
}

}  // namespace legado
