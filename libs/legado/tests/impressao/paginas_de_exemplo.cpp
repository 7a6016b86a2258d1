// Writes cartoes.html (three cards) and guia.html (accounts whose rows are tall enough to
// fill several sheets, each line marked "LINHA<row>-<line>") into the folder given, for
// the print check.
#include <cstdio>
#include <string>
#include <vector>

#include "legado/guia.h"
#include "legado/pagina.h"
#include "legado/pagina_dos_cartoes.h"
#include "../secretos.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: paginas_de_exemplo <folder>\n", stderr);
    return 2;
  }
  const std::string pasta = argv[1];

  // Kit id, threshold and total appear on the card page; the three texts after it are printed as
  // given, with no check that they belong to this kit.
  legado::Kit kit;
  kit.id = "3F9A0C21";
  kit.minimo = 2;
  kit.total = 3;
  const std::vector<legado::TextoSecreto> cartoes = legado::secretos({
      "0A1B2C-3D4E5F-6G7H8J-9K0M1N-2P3Q4R-5S6T7V-8W9X0Y-Z1A2B3-C4D5E6-F7G8H9-J0K1M2",
      "1A1B2C-3D4E5F-6G7H8J-9K0M1N-2P3Q4R-5S6T7V-8W9X0Y-Z1A2B3-C4D5E6-F7G8H9-J0K1M2",
      "2A1B2C-3D4E5F-6G7H8J-9K0M1N-2P3Q4R-5S6T7V-8W9X0Y-Z1A2B3-C4D5E6-F7G8H9-J0K1M2"});
  const std::vector<std::string> nomes = {"Ana", "Bruno", "Carla"};

  legado::Inventario inv;
  inv.dono.nome = "Maria";
  // Thirty accounts of nine lines each, every line tagged with its row and line number, so any
  // line seen on a printed sheet can be traced back and a missing or repeated line spotted.
  for (int linha = 1; linha <= 30; ++linha) {
    legado::Conta conta;
    conta.servico = "Servico " + std::to_string(linha);
    conta.categoria = legado::Categoria::banco;
    for (int k = 1; k <= 9; ++k) {
      conta.instrucoes += "LINHA" + std::to_string(linha) + "-" + std::to_string(k) +
                          " instrucoes para a familia\n";
    }
    inv.contas.push_back(conta);
  }

  // Both pages are built and saved before either result is tested, so a failure writing the first
  // still lets the second be written; both builders get the same 20000.
  const auto cartoes_html =
      legado::salvar_pagina(legado::montar_pagina_dos_cartoes("Cofre", kit, cartoes, nomes, 20000),
                            pasta + "/cartoes.html");
  const auto guia_html =
      legado::salvar_pagina(legado::guia_da_familia(inv, kit, false, 20000), pasta + "/guia.html");
  // Exit code 1 for a failed write, distinct from the 2 returned for wrong usage.
  if (!cartoes_html || !guia_html) {
    std::fputs("could not write the pages\n", stderr);
    return 1;
  }
  return 0;
}
