// An account save on a vault of 5,000 records, as the page calls it, against what it
// cannot avoid: sealing that content and saving the vault file. The rest of the command
// (copying the content and the record, building and writing the dashboard) should add at
// most half again. Run with a real disk: both sides flush the file.
#include <sodium.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "comandos.h"
#include "estado.h"
#include "legado/arquivos.h"
#include "legado/cofre_arquivo.h"
#include "legado/cofre_selado.h"

namespace legado {
namespace {

constexpr int registros = 5000;

Inventario conteudo_grande() {
  Inventario inv;
  inv.dono.nome = "Maria";
  for (int i = 0; i < registros; ++i) {
    const std::string numero = std::to_string(i + 1);
    switch (i % 4) {
      case 0: {
        Conta c;
        c.id = "c" + numero;
        c.servico = "Serviço " + numero;
        c.login = "maria" + numero + "@exemplo.com";
        c.senha = "senha-longa-" + numero;
        c.instrucoes = "Entrar, exportar as fotos e encerrar a conta.";
        inv.contas.push_back(std::move(c));
        break;
      }
      case 1:
        inv.documentos.push_back({"d" + numero, "Documento " + numero, "gaveta do escritório", ""});
        break;
      case 2:
        inv.pessoas.push_back({"p" + numero, "Pessoa " + numero, "prima", "+55 11 9999-0000", false, ""});
        break;
      default:
        inv.mensagens.push_back({"m" + numero, "", "Para todos", "Obrigada por tudo."});
    }
  }
  inv.n = registros;
  return inv;
}

// A data folder with the vault open in `estado`, removed at the end.
struct Bancada {
  Bancada() {
    char modelo[] = "/tmp/edicao-bench-XXXXXX";
    pasta = mkdtemp(modelo);
    estado.pasta_dados = pasta;
    auto novo = novo_cofre("Casa", "senha-do-benchmark", conteudo_grande(), dia_de_hoje());
    if (!novo) std::abort();
    caminho = pasta + "/cofres/" + novo->cofre.id + ".legado";
    if (!gravar_cofre(novo->cofre, caminho)) std::abort();
    auto guarda = estado.sessao.travar();
    (**guarda).emplace(Sessao{conteudo_grande(), std::move(novo->cofre), caminho,
                              std::move(novo->chave), false});
  }
  ~Bancada() { std::filesystem::remove_all(pasta); }

  std::string pasta;
  std::string caminho;
  Estado estado;
};

Bancada& bancada() {
  static Bancada b;
  return b;
}

void SalvarConta(benchmark::State& state) {
  auto& b = bancada();
  int i = 0;
  for (auto _ : state) {
    const std::string args =
        R"({"conta":{"id":"c1","servico":"Banco )" + std::to_string(++i) + R"(","senha":"x"}})";
    auto r = tratar_comando(b.estado, "salvar_conta", args);
    if (!r || !r->aceita) state.SkipWithError("salvar_conta refused");
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(SalvarConta)->Unit(benchmark::kMillisecond);

void SelarEGravarSo(benchmark::State& state) {
  auto& b = bancada();
  auto guarda = b.estado.sessao.travar();
  const Sessao& s = ***guarda;
  for (auto _ : state) {
    Cofre cofre = s.cofre;
    if (!selar_inventario(cofre, s.chave_do_cofre, s.inventario, dia_de_hoje())) std::abort();
    if (!gravar_cofre(cofre, b.pasta + "/so-gravar.legado")) state.SkipWithError("save failed");
  }
}
BENCHMARK(SelarEGravarSo)->Unit(benchmark::kMillisecond);

const bool sodium_pronto = [] {
  if (sodium_init() < 0) std::abort();
  return true;
}();

}  // namespace
}  // namespace legado
