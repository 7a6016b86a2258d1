/*
 * Writes one nested document through EscritorJson's chained calls, with campo before every value
 * inside an object and balanced open and close calls. It compares the compact output with the
 * pretty one, which indents two spaces per level, puts ": " after keys, keeps empty containers as
 * {} and [] and ends without a trailing newline.
 */
#include <gtest/gtest.h>

#include "legado/escritor_json.h"

namespace legado {
namespace {

void escrever_exemplo(EscritorJson& j) {
  j.abrir_objeto();
  j.campo("a").numero(1);
  j.campo("b").abrir_lista().numero_com_sinal(-2).texto("x").fechar_lista();
  j.campo("c").abrir_objeto().fechar_objeto();
  j.campo("d").abrir_lista().fechar_lista();
  j.campo("e").abrir_objeto().campo("f").nulo().campo("g").booleano(true).fechar_objeto();
  j.fechar_objeto();
}

TEST(EscritorJson, FormaCompacta) {
  EscritorJson j;
  escrever_exemplo(j);
  EXPECT_EQ(std::move(j).texto_final(),
            R"({"a":1,"b":[-2,"x"],"c":{},"d":[],"e":{"f":null,"g":true}})");
}

TEST(EscritorJson, FormaBonitaComDoisEspacosESemQuebraNoFim) {
  EscritorJson j(true);
  escrever_exemplo(j);
  EXPECT_EQ(std::move(j).texto_final(),
            "{\n  \"a\": 1,\n  \"b\": [\n    -2,\n    \"x\"\n  ],\n  \"c\": {},\n  \"d\": [],\n"
            "  \"e\": {\n    \"f\": null,\n    \"g\": true\n  }\n}");
}

}  // namespace
}  // namespace legado
