// Text lookup after the bundles are built: a plain text and a formatted one.
#include <benchmark/benchmark.h>

#include "legado/idioma.h"

namespace {

void TraduzirTextoSimples(benchmark::State& state) {
  legado::carregar_frases();
  for (auto _ : state) {
    benchmark::DoNotOptimize(legado::traduzir("fr", "motivo-conferencia"));
  }
}
BENCHMARK(TraduzirTextoSimples);

void TraduzirComArgumentos(benchmark::State& state) {
  legado::carregar_frases();
  const auto args = legado::Argumentos().numero("cartao", 2).texto("kit_cartao", "0A1B2C3D").texto(
      "kit", "FFFF0000");
  for (auto _ : state) {
    benchmark::DoNotOptimize(legado::traduzir("ar", "motivo-outro-kit", args));
  }
}
BENCHMARK(TraduzirComArgumentos);

void TraduzirChaveAusente(benchmark::State& state) {
  legado::carregar_frases();
  for (auto _ : state) {
    benchmark::DoNotOptimize(legado::traduzir("ja", "chave-que-nao-existe"));
  }
}
BENCHMARK(TraduzirChaveAusente);

}  // namespace

#include "legado/embutidos.h"
#include "legado/fluent.h"

namespace {

// What the first lookup of a run costs: parsing the eighteen texts into nine bundles.
void MontarFrases(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(legado::fluent::montar_frases(legado::embutidos::locales()));
  }
}
BENCHMARK(MontarFrases)->Unit(benchmark::kMillisecond);

}  // namespace
