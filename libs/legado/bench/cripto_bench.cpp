// Costs of the vault core: the key derivation against a bare libsodium call (goal: our
// wrapper costs at most 5 % more), sealing and opening a large content, saving its file.
#include <benchmark/benchmark.h>
#include <sodium.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "legado/cripto.h"

namespace {

const bool sodium_pronto = [] {
  if (sodium_init() < 0) std::exit(101);
  return true;
}();

const std::string senha_de_medida = "uma senha qualquer de medida";

legado::Kdf kdf_padrao() {
  return legado::Kdf{legado::kdf_memoria_padrao, legado::kdf_passos_padrao,
                     legado::kdf_faixas_padrao, std::vector<unsigned char>(16, 0x42)};
}

void DerivarChavePadrao(benchmark::State& estado) {
  const legado::Kdf kdf = kdf_padrao();
  for (auto _ : estado) {
    auto chave = legado::derivar_chave(senha_de_medida, kdf);
    benchmark::DoNotOptimize(chave);
  }
}
BENCHMARK(DerivarChavePadrao)->Unit(benchmark::kMillisecond)->MinTime(3.0);

void CryptoPwhashDireto(benchmark::State& estado) {
  const legado::Kdf kdf = kdf_padrao();
  unsigned char saida[32];
  for (auto _ : estado) {
    const int r = crypto_pwhash(saida, sizeof saida, senha_de_medida.data(), senha_de_medida.size(),
                                kdf.sal.data(), kdf.t, std::size_t{kdf.m} * 1024u,
                                crypto_pwhash_ALG_ARGON2ID13);
    benchmark::DoNotOptimize(r);
    benchmark::DoNotOptimize(saida);
  }
}
BENCHMARK(CryptoPwhashDireto)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// Both calls alternate within one run, so that the load of the machine weighs on both
// alike; the counter `razao` is our time over libsodium's (goal: at most 1.05).
void RazaoDerivarSobrePwhash(benchmark::State& estado) {
  using relogio = std::chrono::steady_clock;
  const legado::Kdf kdf = kdf_padrao();
  unsigned char saida[32];
  relogio::duration nosso{}, direto{};
  for (auto _ : estado) {
    const auto t0 = relogio::now();
    auto chave = legado::derivar_chave(senha_de_medida, kdf);
    benchmark::DoNotOptimize(chave);
    const auto t1 = relogio::now();
    const int r = crypto_pwhash(saida, sizeof saida, senha_de_medida.data(), senha_de_medida.size(),
                                kdf.sal.data(), kdf.t, std::size_t{kdf.m} * 1024u,
                                crypto_pwhash_ALG_ARGON2ID13);
    benchmark::DoNotOptimize(r);
    benchmark::DoNotOptimize(saida);
    const auto t2 = relogio::now();
    nosso += t1 - t0;
    direto += t2 - t1;
  }
  estado.counters["razao"] = std::chrono::duration<double>(nosso).count() /
                             std::chrono::duration<double>(direto).count();
}
BENCHMARK(RazaoDerivarSobrePwhash)->Unit(benchmark::kMillisecond)->MinTime(5.0);

}  // namespace
