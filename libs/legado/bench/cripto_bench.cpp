// Costs of the vault core: the key derivation against a bare libsodium call (goal: our
// wrapper costs at most 5 % more), sealing and opening a large content, saving its file.
#include <benchmark/benchmark.h>
#include <sodium.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <cstdlib>
#include <string>
#include <vector>

#include "legado/cofre_arquivo.h"
#include "legado/cofre_selado.h"
#include "legado/cripto.h"
#include "legado/registros.h"

namespace {

// Times the vault core's costs: key derivation through our wrapper against a direct crypto_pwhash
// call with the same parameters, sealing and opening a 5,000-record inventory, and writing its
// file. The derivation benchmarks share `senha_de_medida` and `kdf_padrao`, so all three measure
// identical work. This initializer runs during static initialization, before any benchmark, and
// exits with status 101 if libsodium cannot start, since every later call depends on it.
const bool sodium_pronto = [] {
  if (sodium_init() < 0) std::exit(101);
  return true;
}();

const std::string senha_de_medida = "uma senha qualquer de medida";

// Default memory, passes and lanes with a fixed 16-byte salt, so each run derives the same key and
// times stay comparable.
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
    // `kdf.m` is multiplied by 1024 to give crypto_pwhash its memory limit in bytes, so the direct
    // call does the same work as the wrapper.
    const int r = crypto_pwhash(saida, sizeof saida, senha_de_medida.data(), senha_de_medida.size(),
                                kdf.sal.data(), kdf.t, std::size_t{kdf.m} * 1024u,
                                crypto_pwhash_ALG_ARGON2ID13);
    benchmark::DoNotOptimize(r);
    benchmark::DoNotOptimize(saida);
  }
}
BENCHMARK(CryptoPwhashDireto)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// Both calls alternate within one run, each going first every other time, so that the
// load of the machine and the order weigh on both alike. `razao` is our total time over
// libsodium's; `razao_minimos` compares the fastest call of each, which a busy machine
// disturbs least (goal: at most 1.05).
void RazaoDerivarSobrePwhash(benchmark::State& estado) {
  using relogio = std::chrono::steady_clock;
  const legado::Kdf kdf = kdf_padrao();
  unsigned char saida[32];
  const auto nosso = [&] {
    const auto t0 = relogio::now();
    auto chave = legado::derivar_chave(senha_de_medida, kdf);
    benchmark::DoNotOptimize(chave);
    return relogio::now() - t0;
  };
  const auto direto = [&] {
    const auto t0 = relogio::now();
    const int r = crypto_pwhash(saida, sizeof saida, senha_de_medida.data(), senha_de_medida.size(),
                                kdf.sal.data(), kdf.t, std::size_t{kdf.m} * 1024u,
                                crypto_pwhash_ALG_ARGON2ID13);
    benchmark::DoNotOptimize(r);
    benchmark::DoNotOptimize(saida);
    return relogio::now() - t0;
  };
  relogio::duration total_nosso{}, total_direto{};
  // Minimums start at the largest duration, so the first measured call always replaces them.
  relogio::duration minimo_nosso = relogio::duration::max(), minimo_direto = minimo_nosso;
  bool nosso_primeiro = true;
  for (auto _ : estado) {
    relogio::duration a, b;
    if (nosso_primeiro) {
      a = nosso();
      b = direto();
    } else {
      b = direto();
      a = nosso();
    }
    // Flipping the order each iteration means a warm cache or a slow start never favours one side.
    nosso_primeiro = !nosso_primeiro;
    total_nosso += a;
    total_direto += b;
    minimo_nosso = std::min(minimo_nosso, a);
    minimo_direto = std::min(minimo_direto, b);
  }
  const auto segundos = [](relogio::duration d) { return std::chrono::duration<double>(d).count(); };
  // Dividing total times gives a ratio: for example, 1.03 means the wrapper took 3 % longer than
  // libsodium over the whole run.
  estado.counters["razao"] = segundos(total_nosso) / segundos(total_direto);
  estado.counters["razao_minimos"] = segundos(minimo_nosso) / segundos(minimo_direto);
}
BENCHMARK(RazaoDerivarSobrePwhash)->Unit(benchmark::kMillisecond)->MinTime(10.0);

// A content of 5,000 records with texts of everyday length.
legado::Inventario inventario_grande() {
  legado::Inventario inv;
  inv.dono.nome = "Maria Aparecida dos Santos";
  inv.desejos = std::string(2000, 'd');
  // `inv.n` is incremented before formatting, so ids are unique across every kind of record:
  // accounts get c1 to c3000, documents d3001 to d4000, people p4001 to p4500 and messages m4501
  // to m5000.
  auto id = [&](char prefixo) { return prefixo + std::to_string(++inv.n); };
  for (int i = 0; i < 3000; ++i) {
    legado::Conta c;
    c.id = id('c');
    c.categoria = legado::todas_as_categorias[i % 13];
    c.servico = "Serviço número " + std::to_string(i);
    c.catalogo = "servico-" + std::to_string(i % 40);
    c.login = "maria.santos" + std::to_string(i) + "@exemplo.com.br";
    c.senha = "Tr0ub4dor&3-" + std::to_string(i * 7919);
    c.acesso = "Código pelo celular da Ana; códigos de recuperação na gaveta";
    c.destino = legado::todos_os_destinos[i % 7];
    // 4001 + i % 500 always falls in p4001 to p4500, the ids the people loop below assigns, so
    // every account points at a person who exists.
    c.responsavel = "p" + std::to_string(4001 + i % 500);
    c.instrucoes = "Baixar as fotos, depois encerrar a conta e avisar os contatos.";
    c.custo = "R$ 29,90 por mês";
    inv.contas.push_back(std::move(c));
  }
  for (int i = 0; i < 1000; ++i) {
    inv.documentos.push_back({id('d'), "Escritura do imóvel " + std::to_string(i),
                              "Cofre do banco, pasta azul", "Registrada em cartório"});
  }
  for (int i = 0; i < 500; ++i) {
    inv.pessoas.push_back({id('p'), "Pessoa " + std::to_string(i), "Prima",
                           "+55 11 91234-5678", i % 5 == 0, "Mora em Campinas"});
  }
  for (int i = 0; i < 500; ++i) {
    // With i below 500, these recipients are exactly p4001 to p4500, the people made above.
    inv.mensagens.push_back({id('m'), "p" + std::to_string(4001 + i), "Para você",
                             std::string(400, 'm')});
  }
  return inv;
}

void SelarEAbrirInventario5000(benchmark::State& estado) {
  const legado::Inventario inv = inventario_grande();
  legado::Chave chave = legado::Chave::aleatoria();
  legado::Cofre cofre;
  cofre.formato = "vorlen-legacy";
  cofre.versao = 1;
  cofre.id = "0a1b2c3d4e5f6071";
  for (auto _ : estado) {
    // A sealing failure aborts the whole run, while a failed or incomplete open only marks this
    // benchmark as failed.
    if (!legado::selar_inventario(cofre, chave, inv, 20000)) std::abort();
    auto aberto = legado::abrir_inventario(cofre, chave);
    // Checking for 3000 accounts confirms the opened content is the full inventory, not just
    // something that decoded.
    if (!aberto || aberto->contas.size() != 3000) estado.SkipWithError("não abriu");
    benchmark::DoNotOptimize(aberto);
  }
  // Read after the loop, so it reports the size of the ciphertext from the last seal.
  estado.counters["bytes_selados"] = static_cast<double>(cofre.conteudo.cifra.size());
}
BENCHMARK(SelarEAbrirInventario5000)->Unit(benchmark::kMillisecond);

void GravarCofre5000(benchmark::State& estado) {
  const legado::Inventario inv = inventario_grande();
  legado::Chave chave = legado::Chave::aleatoria();
  legado::Cofre cofre;
  cofre.formato = "vorlen-legacy";
  cofre.versao = 1;
  cofre.id = "0a1b2c3d4e5f6071";
  cofre.senha.kdf = legado::Kdf{65536, 3, 1, std::vector<unsigned char>(16, 1)};
  // Sealing happens once, outside the loop, so the timed loop measures only writing the file.
  if (!legado::selar_inventario(cofre, chave, inv, 20000)) std::abort();
  const auto pasta = std::filesystem::temp_directory_path() / "cofre-bench";
  const std::string caminho = (pasta / "0a1b2c3d4e5f6071.legado").string();
  for (auto _ : estado) {
    // Each iteration writes to the same path, replacing the previous file.
    if (!legado::gravar_cofre(cofre, caminho)) estado.SkipWithError("não gravou");
  }
  // The size comes from the last write, and the temporary folder is then removed so repeated runs
  // start clean.
  estado.counters["bytes_do_arquivo"] = static_cast<double>(std::filesystem::file_size(caminho));
  std::filesystem::remove_all(pasta);
}
BENCHMARK(GravarCofre5000)->Unit(benchmark::kMillisecond);

}  // namespace
