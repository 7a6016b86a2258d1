/*
 * Exercises Inventario's edits to accounts, documents, people and messages. Each new record takes
 * its id from one counter n shared by every kind of record, prefixed by its kind's letter. A save
 * with an empty id adds a record, while a save with an id replaces the first record in that kind's
 * list with exactly that id. Required names are trimmed and blank ones refused, and references to
 * missing people or catalogue entries are cleared. Failed saves and deletes of unknown ids must
 * leave the inventory equal to a copy taken before them.
 */
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "legado/idioma.h"
#include "legado/registros.h"

namespace legado {
namespace {

// The catalogue that an account's catalogo must match exactly.
const std::vector<std::string> servicos = {"google", "facebook", "apple"};

// An empty id asks the save to create a new record.
Conta conta(std::string servico, std::string id = "") {
  Conta c;
  c.id = std::move(id);
  c.servico = std::move(servico);
  return c;
}

Pessoa pessoa(std::string nome, std::string id = "") {
  Pessoa p;
  p.id = std::move(id);
  p.nome = std::move(nome);
  return p;
}

Mensagem mensagem(std::string texto, std::string para = "", std::string id = "") {
  Mensagem m;
  m.id = std::move(id);
  m.para = std::move(para);
  m.texto = std::move(texto);
  return m;
}

// A content with people p1 and p2, accounts c3 (cared for by p1) and c4, document d5 and
// message m6 for p2.
Inventario inventario_de_exemplo() {
  // The shared counter gives p1, p2, c3, c4, d5 and m6 in this order of saves.
  Inventario inv;
  EXPECT_TRUE(inv.salvar_pessoa(pessoa("Ana")));
  EXPECT_TRUE(inv.salvar_pessoa(pessoa("Bruno")));
  Conta banco = conta("Banco");
  // Set before saving so that the account is stored with a person who exists.
  banco.responsavel = "p1";
  EXPECT_TRUE(inv.salvar_conta(banco, servicos));
  EXPECT_TRUE(inv.salvar_conta(conta("Correio"), servicos));
  Documento d;
  d.nome = "Escritura";
  EXPECT_TRUE(inv.salvar_documento(d));
  EXPECT_TRUE(inv.salvar_mensagem(mensagem("Obrigado", "p2")));
  return inv;
}

TEST(Edicoes, IdsVemDoContadorComumENuncaSeRepetem) {
  Inventario inv;
  EXPECT_EQ(inv.salvar_conta(conta("Banco"), servicos)->id, "c1");
  Documento d;
  d.nome = "RG";
  EXPECT_EQ(inv.salvar_documento(d)->id, "d2");
  inv.apagar_conta("c1");
  // Deleting c1 does not return its number: the next record gets c3.
  EXPECT_EQ(inv.salvar_conta(conta("Banco"), servicos)->id, "c3");
  EXPECT_EQ(inv.salvar_pessoa(pessoa("Ana"))->id, "p4");
  EXPECT_EQ(inv.salvar_mensagem(mensagem("oi"))->id, "m5");
  // n counts every record ever created, of any kind, not only those still present.
  EXPECT_EQ(inv.n, 5u);
  ASSERT_EQ(inv.contas.size(), 1u);
  EXPECT_EQ(inv.contas[0].id, "c3");

  inv.n = 99;
  // The next id is n + 1, so a counter set by hand to 99 gives p100.
  EXPECT_EQ(inv.salvar_pessoa(pessoa("Bia"))->id, "p100");
}

TEST(Edicoes, NomesAparadosETextoGuardadoComoVeio) {
  Inventario inv;
  // White space is trimmed at both ends, including multi-byte UTF-8 white space, not only ASCII.
  const auto c = inv.salvar_conta(conta(" \t Banco do Povo\xE3\x80\x80\n"), servicos);
  ASSERT_TRUE(c);
  EXPECT_EQ(c->servico, "Banco do Povo");
  // The stored record matches the returned copy.
  EXPECT_EQ(inv.contas.at(0).servico, "Banco do Povo");
  EXPECT_EQ(inv.salvar_pessoa(pessoa("\xC2\xA0" "Ana Maria "))->nome, "Ana Maria");
  Documento d;
  d.nome = "  Escritura";
  d.onde = "  gaveta  ";
  const auto doc = inv.salvar_documento(d);
  EXPECT_EQ(doc->nome, "Escritura");
  EXPECT_EQ(doc->onde, "  gaveta  ");  // only the required name is trimmed
  // Message text is kept byte for byte, spaces and newline included.
  EXPECT_EQ(inv.salvar_mensagem(mensagem("  até logo\n"))->texto, "  até logo\n");
}

TEST(Edicoes, TextoObrigatorioEmBrancoRecusadoSemMudarNada) {
  // Empty text, ASCII control white space and several multi-byte UTF-8 white space characters all
  // count as blank.
  const std::string brancos[] = {"", "   ", "\t\n\r\v\f", "\xE3\x80\x80", "\xC2\x85\xE2\x80\xA8 \xE2\x80\x8A"};
  for (const std::string& branco : brancos) {
    Inventario inv = inventario_de_exemplo();
    // The copy taken before the saves is compared at the end of each round to prove nothing
    // changed.
    const Inventario antes = inv;
    Documento d;
    d.nome = branco;
    EXPECT_FALSE(inv.salvar_conta(conta(branco), servicos)) << branco;
    // Updates to existing records (c3, p1) are refused just like new ones.
    EXPECT_FALSE(inv.salvar_conta(conta(branco, "c3"), servicos)) << branco;
    EXPECT_FALSE(inv.salvar_documento(d)) << branco;
    EXPECT_FALSE(inv.salvar_pessoa(pessoa(branco, "p1"))) << branco;
    const auto m = inv.salvar_mensagem(mensagem(branco));
    ASSERT_FALSE(m) << branco;
    // A blank message reports the vazio error.
    EXPECT_EQ(erro_para_json(m.error()), R"({"erro":"vazio"})");
    EXPECT_TRUE(inv == antes) << branco;
  }
  // A zero-width space is not white space: the name is kept.
  Inventario inv;
  EXPECT_TRUE(inv.salvar_pessoa(pessoa("\xE2\x80\x8B")));
}

TEST(Edicoes, ReferenciasQueNaoApontamParaNadaSaoLimpas) {
  Inventario inv = inventario_de_exemplo();
  struct Caso {
    std::optional<std::string> responsavel, catalogo;
    std::optional<std::string> guardado_responsavel, guardado_catalogo;
  };
  // A responsible person must be the exact id of a person, and a catalogue name must appear
  // exactly in servicos: case, leading spaces and ids of other kinds all fail. Values that fail,
  // and empty strings, are stored as no value rather than as given.
  const Caso casos[] = {
      {"p1", "google", "p1", "google"},
      {"p2", "apple", "p2", "apple"},
      {"", "", std::nullopt, std::nullopt},
      {"p9", "Google", std::nullopt, std::nullopt},
      {"c3", "orkut", std::nullopt, std::nullopt},  // an account is not a person
      {" p1", " google", std::nullopt, std::nullopt},
      {std::nullopt, std::nullopt, std::nullopt, std::nullopt},
  };
  for (const Caso& caso : casos) {
    Conta c = conta("Banco", "c3");
    c.responsavel = caso.responsavel;
    c.catalogo = caso.catalogo;
    const auto guardada = inv.salvar_conta(c, servicos);
    ASSERT_TRUE(guardada);
    EXPECT_EQ(guardada->responsavel, caso.guardado_responsavel);
    EXPECT_EQ(guardada->catalogo, caso.guardado_catalogo);
    EXPECT_EQ(inv.contas.at(0).responsavel, caso.guardado_responsavel);
  }
  // An unknown recipient leaves para as an empty string, since para is a plain string rather than
  // an optional.
  EXPECT_EQ(inv.salvar_mensagem(mensagem("oi", "p2"))->para, "p2");
  EXPECT_EQ(inv.salvar_mensagem(mensagem("oi", "p7"))->para, "");
  EXPECT_EQ(inv.salvar_mensagem(mensagem("oi", "P2"))->para, "");
  EXPECT_EQ(inv.salvar_mensagem(mensagem("oi", ""))->para, "");
}

TEST(Edicoes, TrocaNoLugarComTodosOsCampos) {
  Inventario inv;
  for (const char* nome : {"A", "B", "C"}) ASSERT_TRUE(inv.salvar_conta(conta(nome), servicos));
  Conta nova = conta("Banco B", "c2");
  nova.login = "eu@exemplo";
  nova.senha = " s3nha ";
  nova.acesso = "celular";
  nova.instrucoes = "encerrar";
  nova.custo = "R$ 10";
  nova.recurso_configurado = true;
  nova.categoria = Categoria::banco;
  nova.destino = Destino::cancelar;
  // Saving with the existing id c2 replaces the middle account in place, keeping the order of the
  // others.
  ASSERT_TRUE(inv.salvar_conta(nova, servicos));
  ASSERT_EQ(inv.contas.size(), 3u);
  EXPECT_EQ(inv.contas[0].servico, "A");
  EXPECT_EQ(inv.contas[2].servico, "C");
  const Conta& guardada = inv.contas[1];
  EXPECT_EQ(guardada.id, "c2");
  EXPECT_EQ(guardada.servico, "Banco B");
  EXPECT_EQ(guardada.login, "eu@exemplo");
  // Only the required name is trimmed, so the password keeps its spaces.
  EXPECT_EQ(guardada.senha, " s3nha ");
  EXPECT_EQ(guardada.acesso, "celular");
  EXPECT_EQ(guardada.instrucoes, "encerrar");
  EXPECT_EQ(guardada.custo, "R$ 10");
  EXPECT_TRUE(guardada.recurso_configurado);
  EXPECT_EQ(guardada.categoria, Categoria::banco);
  EXPECT_EQ(guardada.destino, Destino::cancelar);
  // A replacement creates no new id, so n stays at 3.
  EXPECT_EQ(inv.n, 3u);
}

TEST(Edicoes, IdDesconhecidoDaNaoExisteSemMudarNada) {
  Inventario inv = inventario_de_exemplo();
  const Inventario antes = inv;
  // Ids are exact byte strings, looked up only in their own list.
  for (const char* id : {"c9", "d5", "p1", "C3", " c3", "c3 ", "c03"}) {
    const auto r = inv.salvar_conta(conta("Banco", id), servicos);
    ASSERT_FALSE(r) << id;
    // The NaoExiste error carries the id exactly as it was given.
    EXPECT_EQ(erro_para_json(r.error()), erro_para_json(NaoExiste{id}));
  }
  Documento d;
  d.id = "c3";
  d.nome = "x";
  // The id c3 exists, but only among accounts, so a document save with it finds nothing.
  EXPECT_EQ(erro_para_json(inv.salvar_documento(d).error()), erro_para_json(NaoExiste{"c3"}));
  EXPECT_EQ(erro_para_json(inv.salvar_pessoa(pessoa("x", "p3")).error()),
            erro_para_json(NaoExiste{"p3"}));
  EXPECT_EQ(erro_para_json(inv.salvar_mensagem(mensagem("x", "", "m1")).error()),
            erro_para_json(NaoExiste{"m1"}));
  EXPECT_TRUE(inv == antes);
}

TEST(Edicoes, ApagarPessoaLimpaReferenciasMesmoSemPessoa) {
  Inventario inv = inventario_de_exemplo();
  Conta de_p2 = conta("Loja");
  de_p2.responsavel = "p2";
  ASSERT_TRUE(inv.salvar_conta(de_p2, servicos));
  // Removing the person by hand leaves the account c3's and the message's links to p2 in place.
  inv.pessoas.erase(inv.pessoas.begin() + 1);  // p2 gone, its references left behind
  const std::uint64_t n = inv.n;

  // Deleting an id with no person behind it still clears every reference to it.
  inv.apagar_pessoa("p2");
  EXPECT_EQ(inv.contas.at(0).responsavel, std::optional<std::string>("p1"));
  // Index 2 is the Loja account added above, after c3 and c4.
  EXPECT_EQ(inv.contas.at(2).responsavel, std::nullopt);
  EXPECT_EQ(inv.mensagens.at(0).para, "");
  // Deleting never touches the counter.
  EXPECT_EQ(inv.n, n);

  inv.apagar_pessoa("p1");
  EXPECT_TRUE(inv.pessoas.empty());
  EXPECT_EQ(inv.contas.at(0).responsavel, std::nullopt);
}

TEST(Edicoes, ApagarOQueNaoExisteNaoMudaNada) {
  Inventario inv = inventario_de_exemplo();
  const Inventario antes = inv;
  // Deletes of ids that are absent from their kind's list, differ in case or carry a trailing
  // space do nothing and report nothing.
  inv.apagar_conta("c9");
  inv.apagar_conta("d5");
  inv.apagar_documento("D5");
  inv.apagar_mensagem("m6 ");
  inv.apagar_pessoa("p9");
  EXPECT_TRUE(inv == antes);

  inv.apagar_documento("d5");
  inv.apagar_mensagem("m6");
  inv.apagar_conta("c4");
  EXPECT_TRUE(inv.documentos.empty());
  EXPECT_TRUE(inv.mensagens.empty());
  ASSERT_EQ(inv.contas.size(), 1u);
  // After real deletions n is still 6, so those numbers are never handed out again.
  EXPECT_EQ(inv.n, 6u);
}

TEST(Edicoes, IdRepetidoAMaoTrocaOPrimeiroEApagaTodos) {
  Inventario inv;
  inv.contas = {conta("A", "c1"), conta("B", "c1"), conta("C", "c2")};
  // A save with a duplicated id replaces only the first match.
  ASSERT_TRUE(inv.salvar_conta(conta("Novo", "c1"), servicos));
  EXPECT_EQ(inv.contas[0].servico, "Novo");
  EXPECT_EQ(inv.contas[1].servico, "B");
  // A delete removes every record with the id.
  inv.apagar_conta("c1");
  ASSERT_EQ(inv.contas.size(), 1u);
  EXPECT_EQ(inv.contas[0].id, "c2");
}

// A counter at its largest value (only a hand-edited file holds one) cannot give a new
// number; wrapping to 0 would hand out numbers again.
TEST(Edicoes, ContadorNoFimRecusaNovoRegistro) {
  Inventario inv;
  // One below the largest value, so exactly one more number can be handed out.
  inv.n = std::numeric_limits<std::uint64_t>::max() - 1;
  EXPECT_EQ(inv.salvar_pessoa(pessoa("Ana"))->id, "p18446744073709551615");
  const Inventario antes = inv;
  // With the counter at its largest value the save is refused with the vault-full message, and the
  // inventory is unchanged.
  const auto r = inv.salvar_pessoa(pessoa("Bia"));
  ASSERT_FALSE(r);
  EXPECT_EQ(erro_para_json(r.error()),
            erro_para_json(ArquivoInvalido{traduzir_chave("motivo-cofre-cheio")}));
  EXPECT_TRUE(inv == antes);
  // Replacing an existing record needs no new number, so it still succeeds.
  EXPECT_TRUE(inv.salvar_pessoa(pessoa("Ana B", "p18446744073709551615")));  // changes still work
}

}  // namespace
}  // namespace legado
