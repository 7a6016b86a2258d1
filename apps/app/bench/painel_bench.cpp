// The dashboard of a large vault: every reply copies the whole content, makes every
// reminder and writes it all as JSON, so its cost grows with the vault.
#include <benchmark/benchmark.h>
#include <sodium.h>

#include <cstdlib>
#include <string>

#include "comandos.h"
#include "estado.h"
#include "legado/servicos.h"
#include "painel.h"

namespace {

// Sets up sodium during static initialisation, before any benchmark runs; a failure ends the
// process with code 101.
const bool sodium_pronto = [] {
  if (sodium_init() < 0) std::exit(101);
  return true;
}();

// 5,000 records: 2,000 accounts (a quarter undecided, one in ten crypto, one in three
// linked to the catalogue), and 1,000 each of documents, people and messages.
legado::Sessao sessao_grande() {
  using namespace legado;
  // The session lives only in memory: the vault gets just an id, a label and an edition, with no
  // file path behind it.
  Sessao s;
  s.cofre.id = "0011223344556677";
  s.cofre.rotulo = "Casa";
  s.cofre.edicao = 9;
  Inventario& inv = s.inventario;
  inv.dono.nome = "Ana Souza";
  const auto& servicos = catalogo_de_servicos().servicos;
  for (int i = 0; i < 2000; ++i) {
    Conta& c = inv.contas.emplace_back();
    c.id = "c" + std::to_string(i);
    c.servico = "Serviço número " + std::to_string(i);
    c.login = "ana" + std::to_string(i) + "@exemplo.com";
    c.senha = "senha-secreta-" + std::to_string(i);
    // Of the 2,000 accounts, i % 4 makes 500 undecided, i % 10 makes 200 crypto, i % 3 links 667
    // to the catalogue and i % 20 leaves 100 without instructions.
    c.destino = i % 4 == 0 ? Destino::decidir : Destino::manter;
    if (i % 10 == 0) c.categoria = Categoria::cripto;
    // The index wraps round the catalogue, so this needs at least one service in it.
    if (i % 3 == 0) c.catalogo = servicos[static_cast<std::size_t>(i) % servicos.size()].id;
    c.instrucoes = i % 20 == 0 ? "" : "ligar para o gerente e pedir o encerramento";
  }
  // Each pass adds one document, one person and one message, giving 1,000 of each and 5,000
  // records together with the accounts.
  for (int i = 0; i < 1000; ++i) {
    Documento& d = inv.documentos.emplace_back();
    d.id = "d" + std::to_string(i);
    d.nome = "Escritura " + std::to_string(i);
    d.onde = "cofre do banco, gaveta " + std::to_string(i);
    Pessoa& p = inv.pessoas.emplace_back();
    p.id = "p" + std::to_string(i);
    p.nome = "Pessoa " + std::to_string(i);
    p.contato = "+55 11 9999-" + std::to_string(1000 + i);
    Mensagem& m = inv.mensagens.emplace_back();
    m.id = "m" + std::to_string(i);
    m.titulo = "Para você";
    m.texto = std::string(200, 'x');
  }
  inv.n = 5000;
  return s;
}

void PainelDe5000Registros(benchmark::State& medida) {
  legado::Estado estado;
  {
    // The lock lives only in this block, so it is released before the commands run.
    auto guarda = estado.sessao.travar();
    (**guarda).emplace(sessao_grande());
  }
  std::size_t bytes = 0;
  for (auto _ : medida) {
    auto resposta = legado::tratar_comando(estado, "painel", "{}");
    // Only the last reply's size survives the loop, reported as the bytes counter.
    bytes = resposta->json.size();
    benchmark::DoNotOptimize(resposta);
  }
  medida.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(PainelDe5000Registros)->Unit(benchmark::kMillisecond);

void MontarPainelDe5000Registros(benchmark::State& medida) {
  // The session is built once outside the loop, so only building the dashboard is timed.
  const legado::Sessao sessao = sessao_grande();
  for (auto _ : medida) {
    auto painel = legado::montar_painel(sessao);
    benchmark::DoNotOptimize(painel);
  }
}
BENCHMARK(MontarPainelDe5000Registros)->Unit(benchmark::kMillisecond);

void SerializarPainelDe5000Registros(benchmark::State& medida) {
  // The dashboard is built once, so each iteration times only writing it as JSON.
  const legado::Painel painel = legado::montar_painel(sessao_grande());
  for (auto _ : medida) {
    auto json = legado::serializar_painel(painel);
    benchmark::DoNotOptimize(json);
  }
}
BENCHMARK(SerializarPainelDe5000Registros)->Unit(benchmark::kMillisecond);

}  // namespace
