/*
 * Checks that, for every language and country, passos_do_pais returns the country's translated
 * texts under keys "passo-<country>-<n>" in order, then the shared "passo-depois" text. The
 * language is set back to pt-BR at the end.
 */
#include <string>

#include <gtest/gtest.h>

#include "legado/idioma.h"
#include "legado/pais.h"
#include "legado/passos.h"

namespace legado {
namespace {

TEST(PassosDoPais, ContagemPorPaisEPassoFinal) {
  for (const auto codigo : codigos_de_idioma) {
    definir_idioma(codigo);
    for (const Pais pais : todos_os_paises) {
      const auto passos = passos_do_pais(pais);
      // br, pt and es have four steps of their own and the rest three, plus the final one.
      const bool quatro = pais == Pais::br || pais == Pais::pt || pais == Pais::es;
      ASSERT_EQ(passos.size(), quatro ? 5u : 4u) << nome_de_pais(pais);
      for (std::size_t n = 1; n < passos.size(); ++n) {
        const std::string chave =
            "passo-" + std::string(nome_de_pais(pais)) + "-" + std::to_string(n);
        EXPECT_EQ(passos[n - 1], traduzir(codigo, chave)) << chave << " " << codigo;
      }
      EXPECT_EQ(passos.back(), traduzir(codigo, "passo-depois"));
    }
  }
  definir_idioma("pt-BR");
}

}  // namespace
}  // namespace legado
