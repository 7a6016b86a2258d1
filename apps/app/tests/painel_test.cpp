// The dashboard: reminders, progress, the outdated kit and its JSON form.
#include <limits>

#include "apoio.h"
#include "legado/arquivos.h"
#include "legado/datas.h"
#include "legado/idioma.h"
#include "legado/servicos.h"
#include "painel.h"

namespace legado::teste {
namespace {

// The two ends of the 64-bit day range; the review cases expect min64 and min64 + 1 to bring the
// reminder back and max64 not to, and the JSON test expects min64 written out in full.
constexpr auto min64 = std::numeric_limits<std::int64_t>::min();
constexpr auto max64 = std::numeric_limits<std::int64_t>::max();

// Builds an open session around `inv` with a fixed id, label and change day, so the dashboard
// fields can be compared to literals. The default edition 4 is what the kit cases measure a card
// copy against: kit(4) is current and kit(3) is behind.
Sessao sessao_com(Inventario inv, std::optional<Kit> kit = std::nullopt, bool leitura = false,
                  std::uint64_t edicao = 4) {
  Sessao s;
  s.inventario = std::move(inv);
  s.cofre.id = "00aa11bb";
  s.cofre.rotulo = "Casa";
  s.cofre.edicao = edicao;
  s.cofre.alterado = 19000;
  s.cofre.kit = std::move(kit);
  s.leitura = leitura;
  return s;
}

Inventario com_nome() {
  Inventario inv;
  inv.dono.nome = "Ana";
  return inv;
}

Conta conta(std::string id, Destino destino = Destino::manter) {
  Conta c;
  c.id = std::move(id);
  c.servico = "Serviço " + c.id;
  c.destino = destino;
  return c;
}

// A kit of 2 of 3 cards made on day 18000. The copy day 18001 is set only when a copy edition is
// given, matching the JSON's "copia_em".
Kit kit(std::optional<std::uint64_t> copia) { return Kit{"0A0B0C0D", 2, 3, 18000, copia, copia ? std::optional<std::int64_t>(18001) : std::nullopt}; }

// Reduces the reminders to (type, account) pairs so that their order can be compared in one
// assertion; the texts are checked on their own.
std::vector<std::pair<TipoAviso, std::optional<std::string>>> tipos(const Painel& p) {
  std::vector<std::pair<TipoAviso, std::optional<std::string>>> r;
  for (const Aviso& a : p.avisos) r.emplace_back(a.tipo, a.conta);
  return r;
}

using Par = std::pair<TipoAviso, std::optional<std::string>>;
// An empty account stands for a reminder about the whole vault rather than about one account.
const std::optional<std::string> cofre_todo;

TEST(Painel, CofreNovoSemLembretes) {
  const Painel p = montar_painel(sessao_com(com_nome()));
  EXPECT_TRUE(p.avisos.empty());
  // Progress is the share of eight checks, truncated: the name alone is 1 of 8, and 100 / 8 = 12.5
  // gives 12. Two checks give 25, three give 37 and seven give 87.
  EXPECT_EQ(p.progresso, 12u);
  EXPECT_FALSE(p.kit);
  EXPECT_FALSE(p.kit_desatualizado);
  EXPECT_EQ(p.id, "00aa11bb");
  EXPECT_EQ(p.rotulo, "Casa");
  EXPECT_EQ(p.alterado, 19000);
}

TEST(Painel, ContaPorDecidirPedeRevisaoKitEDecisao) {
  Inventario inv = com_nome();
  inv.contas.push_back(conta("c1", Destino::decidir));
  const Painel p = montar_painel(sessao_com(inv));
  // Reminders about the whole vault come first, then each account's own.
  EXPECT_EQ(tipos(p), (std::vector<Par>{{TipoAviso::revisar, cofre_todo},
                                        {TipoAviso::sem_kit, cofre_todo},
                                        {TipoAviso::sem_destino, "c1"}}));
  EXPECT_EQ(p.avisos[0].texto, traduzir_chave("aviso-revisar-primeira"));
  EXPECT_EQ(p.avisos[1].texto, traduzir_chave("aviso-sem-kit"));
  EXPECT_EQ(p.avisos[2].texto, traduzir_chave("aviso-sem-destino", Argumentos().texto("servico", "Serviço c1")));
  // The name plus the non-empty account list make 2 of 8; the undecided account does not pass the
  // check that every account is decided.
  EXPECT_EQ(p.progresso, 25u);
}

TEST(Painel, RevisaoVoltaNoDia366EPorQualquerDiaDoArquivo) {
  const std::int64_t hoje = dia_de_hoje();
  struct Caso {
    std::int64_t revisado;
    bool lembra;
  };
  // Cases around the 366-day limit: 365 days back stays quiet and 366 reminds. A future day does
  // not remind, and any stored day counts for progress, even min64 or -1.
  for (const Caso caso : {Caso{hoje, false}, Caso{hoje - 365, false}, Caso{hoje - 366, true},
                          Caso{hoje + 1, false}, Caso{min64, true}, Caso{min64 + 1, true},
                          Caso{max64, false}, Caso{-1, true}}) {
    Inventario inv = com_nome();  // no accounts: the review reminder stands on its own
    inv.revisado = caso.revisado;
    const Painel p = montar_painel(sessao_com(inv));
    ASSERT_EQ(p.avisos.size(), caso.lembra ? 1u : 0u) << caso.revisado;
    EXPECT_EQ(p.progresso, 25u);
    if (!caso.lembra) continue;
    EXPECT_EQ(p.avisos[0].tipo, TipoAviso::revisar);
    EXPECT_FALSE(p.avisos[0].conta);
    EXPECT_EQ(p.avisos[0].texto,
              traduzir_chave("aviso-revisar-de-novo",
                             Argumentos().texto("data", formatar_dia(caso.revisado, idioma_atual()))));
  }
}

TEST(Painel, KitDesatualizadoQuandoACopiaFaltaOuEAntiga) {
  struct Caso {
    std::optional<std::uint64_t> copia;
    std::uint64_t edicao;
    bool desatualizado;
  };
  // Only a copy edition below the vault's edition, or no copy at all, makes the kit outdated. The
  // copy 5 against edition 4 is not, and copy 0 against the largest edition is.
  for (const Caso caso : {Caso{std::nullopt, 1, true}, Caso{4, 4, false}, Caso{3, 4, true},
                          Caso{5, 4, false}, Caso{0, std::numeric_limits<std::uint64_t>::max(), true}}) {
    const Painel p = montar_painel(sessao_com(com_nome(), kit(caso.copia), false, caso.edicao));
    EXPECT_EQ(p.kit_desatualizado, caso.desatualizado);
    EXPECT_EQ(p.progresso, 25u);  // name and kit, outdated or not
    if (caso.desatualizado) {
      EXPECT_EQ(tipos(p), (std::vector<Par>{{TipoAviso::kit_desatualizado, cofre_todo}}));
      EXPECT_EQ(p.avisos[0].texto, traduzir_chave("aviso-kit-desatualizado"));
    } else {
      EXPECT_TRUE(p.avisos.empty());
    }
  }
}

// A read-only copy gets no reminders, yet the outdated flag is still set. Progress is 37: name,
// account and kit give 3 of 8.
TEST(Painel, CopiaSoDeLeituraNaoTemLembretesMasTemProgresso) {
  Inventario inv = com_nome();
  inv.contas.push_back(conta("c1", Destino::decidir));
  const Painel p = montar_painel(sessao_com(inv, kit(std::nullopt), true));
  EXPECT_TRUE(p.leitura);
  EXPECT_TRUE(p.avisos.empty());
  EXPECT_TRUE(p.kit_desatualizado);
  EXPECT_EQ(p.progresso, 37u);
}

TEST(Painel, LembretesDeCadaContaNaOrdemDasContas) {
  // Takes the first catalog service with a living-person feature and the first without one, so the
  // test holds whatever the catalog lists.
  const Base* com_recurso = nullptr;
  const Base* sem_recurso = nullptr;
  for (const Base& base : catalogo_de_servicos().servicos) {
    if (base.em_vida && !com_recurso) com_recurso = &base;
    if (!base.em_vida && !sem_recurso) sem_recurso = &base;
  }
  ASSERT_TRUE(com_recurso && sem_recurso);

  Inventario inv = com_nome();
  inv.revisado = dia_de_hoje();
  Conta cripto = conta("c1", Destino::decidir);
  cripto.categoria = Categoria::cripto;
  // Spaces, a tab and a no-break space count as blank access, so c1 gets the crypto reminder.
  cripto.acesso = " \t\u00a0";
  cripto.catalogo = com_recurso->id;
  inv.contas.push_back(cripto);
  Conta anotada = cripto;  // how to reach it is written down: no crypto reminder
  anotada.id = "c2";
  anotada.instrucoes = "na gaveta";
  anotada.destino = Destino::memorial;
  inv.contas.push_back(anotada);
  // c3's feature is already set up, c4's service has none, c5 names no catalog entry and c6 misses
  // by a trailing space; none of these four gets a reminder.
  Conta configurada = conta("c3");
  configurada.catalogo = com_recurso->id;
  configurada.recurso_configurado = true;
  inv.contas.push_back(configurada);
  Conta sem_parte_em_vida = conta("c4");
  sem_parte_em_vida.catalogo = sem_recurso->id;
  inv.contas.push_back(sem_parte_em_vida);
  Conta desconhecido = conta("c5");
  desconhecido.catalogo = "nao-existe";
  inv.contas.push_back(desconhecido);
  Conta quase = conta("c6");
  quase.catalogo = com_recurso->id + " ";  // compared byte for byte
  inv.contas.push_back(quase);

  const Painel p = montar_painel(sessao_com(inv, kit(4)));
  // Per account the order is crypto, then undecided, then official feature. c2 keeps only the
  // feature reminder, since it has instructions and a destination.
  EXPECT_EQ(tipos(p), (std::vector<Par>{{TipoAviso::cripto, "c1"},
                                        {TipoAviso::sem_destino, "c1"},
                                        {TipoAviso::recurso_oficial, "c1"},
                                        {TipoAviso::recurso_oficial, "c2"}}));
  EXPECT_EQ(p.avisos[0].texto, traduzir_chave("aviso-cripto", Argumentos().texto("servico", "Serviço c1")));
  EXPECT_EQ(p.avisos[2].texto,
            traduzir_chave("aviso-recurso-oficial", Argumentos()
                                                        .texto("servico", "Serviço c1")
                                                        .texto("recurso", servico_traduzido(*com_recurso).recurso)));
}

TEST(Painel, ProgressoContaAsOitoVerificacoes) {
  Inventario cheio = com_nome();
  cheio.contas.push_back(conta("c1"));
  cheio.documentos.emplace_back().id = "d1";
  cheio.pessoas.emplace_back().id = "p1";
  cheio.desejos = "flores";
  cheio.revisado = dia_de_hoje();
  EXPECT_EQ(montar_painel(sessao_com(cheio, kit(4))).progresso, 100u);
  // Without a kit the full inventory loses one check: 7 of 8, truncated to 87.
  EXPECT_EQ(montar_painel(sessao_com(cheio)).progresso, 87u);

  Inventario com_mensagem = cheio;
  // Wishes made only of whitespace do not count; adding a message meets the same check instead.
  com_mensagem.desejos = " \n";
  EXPECT_EQ(montar_painel(sessao_com(com_mensagem, kit(4))).progresso, 87u);
  com_mensagem.mensagens.emplace_back().id = "m1";
  EXPECT_EQ(montar_painel(sessao_com(com_mensagem, kit(4))).progresso, 100u);

  Inventario indecisa = cheio;
  indecisa.contas.push_back(conta("c2", Destino::decidir));
  // One undecided account among decided ones fails the decided check.
  EXPECT_EQ(montar_painel(sessao_com(indecisa, kit(4))).progresso, 87u);

  Inventario nada;
  // A name of one ideographic space counts as blank, so not even the name check passes.
  nada.dono.nome = "\u3000";
  EXPECT_EQ(montar_painel(sessao_com(nada)).progresso, 0u);
}

TEST(Painel, JsonCompactoNaOrdemDosMembros) {
  Painel p;
  p.id = "ab";
  p.rotulo = "Casa \"A\"";
  p.inv.dono.nome = "Ana";
  p.avisos.push_back(Aviso{TipoAviso::sem_kit, std::nullopt, "t1"});
  p.avisos.push_back(Aviso{TipoAviso::recurso_oficial, "c1", "t2"});
  p.progresso = 62;
  p.kit = kit(3);
  p.kit_desatualizado = true;
  p.alterado = min64;
  // Compact JSON in member order, with quotes escaped, an absent account as null and the whole kit
  // written out.
  EXPECT_EQ(std::string(serializar_painel(p).vista()),
            R"({"id":"ab","rotulo":"Casa \"A\"","inv":{"dono":{"nome":"Ana","pais":"br"},"contas":[],)"
            R"("documentos":[],"pessoas":[],"mensagens":[],"desejos":"","revisado":null,"n":0},)"
            R"("avisos":[{"tipo":"sem_kit","conta":null,"texto":"t1"},)"
            R"({"tipo":"recurso_oficial","conta":"c1","texto":"t2"}],"progresso":62,)"
            R"("kit":{"id":"0A0B0C0D","minimo":2,"total":3,"criado":18000,"copia":3,"copia_em":18001},)"
            R"("kit_desatualizado":true,"leitura":false,"alterado":-9223372036854775808})");

  // A default dashboard still writes "kit" as null and "avisos" as an empty list.
  Painel vazio;
  vazio.leitura = true;
  const Json j = analisar(serializar_painel(vazio).vista());
  EXPECT_TRUE(j["kit"].nulo());
  EXPECT_TRUE(j["leitura"].booleano);
  EXPECT_EQ(j["avisos"].tipo, Json::Tipo::lista);
}

// Each reminder type is written as its enumerator's own name.
TEST(Painel, TiposDeAvisoComoOsNomesDoJson) {
  const std::pair<TipoAviso, std::string_view> nomes[] = {
      {TipoAviso::revisar, "revisar"},   {TipoAviso::sem_destino, "sem_destino"},
      {TipoAviso::recurso_oficial, "recurso_oficial"}, {TipoAviso::cripto, "cripto"},
      {TipoAviso::sem_kit, "sem_kit"},   {TipoAviso::kit_desatualizado, "kit_desatualizado"}};
  for (const auto& [tipo, nome] : nomes) {
    Painel p;
    p.avisos.push_back(Aviso{tipo, std::nullopt, ""});
    EXPECT_EQ(analisar(serializar_painel(p).vista())["avisos"][0]["tipo"].texto, nome);
  }
}

using PainelComando = Bancada;

TEST_F(PainelComando, AbertoRespondeOPainelDoCofre) {
  // Before any vault is open the command is refused as locked.
  EXPECT_EQ(recusada("painel")["erro"].texto, "trancado");
  Inventario inv = com_nome();
  inv.contas.push_back(conta("c1", Destino::decidir));
  inv.revisado = min64;
  const auto c = gravar_cofre_de_teste(cofres + "/a.legado", "A", "senha-de-teste", inv);
  aceita("abrir_cofre", R"({"id":"a","senha":"senha-de-teste"})");
  const Json p = aceita("painel");
  EXPECT_EQ(p.chaves(), (std::vector<std::string>{"id", "rotulo", "inv", "avisos", "progresso", "kit",
                                                  "kit_desatualizado", "leitura", "alterado"}));
  EXPECT_EQ(p["id"].texto, c.cofre.id);
  // The min64 review day survives the file and the reply unchanged, and it still brings the three
  // reminders: review, no kit, and the undecided c1.
  EXPECT_EQ(p["inv"]["revisado"].inteiro(), min64);
  EXPECT_EQ(p["avisos"].tamanho(), 3u);
  EXPECT_EQ(p["avisos"][0]["tipo"].texto, "revisar");
  EXPECT_EQ(p["avisos"][2]["conta"].texto, "c1");
}

}  // namespace
}  // namespace legado::teste
