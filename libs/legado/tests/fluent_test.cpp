#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "legado/fluent.h"

namespace legado::fluent {
namespace {

// A bundle of `codigo` holding `texto`, which must parse without errors.
Pacote pacote_de(std::string_view codigo, std::string_view texto) {
  // EXPECT rather than ASSERT, so a fixture with parse errors still yields a bundle and the later
  // comparisons show the damage.
  auto recurso = analisar(texto);
  EXPECT_TRUE(recurso.erros.empty()) << descrever_erros(recurso.erros) << "\n" << texto;
  Pacote p(*ler_localidade(codigo));
  // adicionar returns the ids it refused as duplicates, so each fixture must define each id once.
  EXPECT_TRUE(p.adicionar(std::move(recurso)).empty());
  return p;
}

// Message `id` of `p` formatted with `args` (null: none); the errors go to `erros`.
std::string formatar(const Pacote& p, std::string_view id, const Argumentos* args = nullptr,
                     std::vector<std::string>* erros = nullptr) {
  const Mensagem* m = p.mensagem(id);
  EXPECT_NE(m, nullptr) << id;
  // A missing message or one with only attributes yields the marker "<sem valor>", so the test
  // fails on the comparison instead of dereferencing null.
  if (!m || !m->valor) return "<sem valor>";
  return p.formatar(*m->valor, args, erros);
}

// Each case is parsed into its own pt-BR bundle, and message m is formatted with no arguments.
struct CasoDeFormato {
  const char* nome;
  const char* texto;  // the message "m" (and what it references)
  const char* esperado;
};

TEST(FluentSintaxe, RecursosDaLinguagem) {
  const CasoDeFormato casos[] = {
      {"texto simples", "m = Olá, mundo", "Olá, mundo"},
      {"espacos no fim cortados", "m = Olá   ", "Olá"},
      {"varias linhas com recuo comum",
       "m =\n    primeira\n      segunda\n    terceira\n", "primeira\n  segunda\nterceira"},
      {"texto na primeira linha nao conta no recuo", "m = um\n      dois\n    tres",
       "um\n  dois\ntres"},
      {"linhas em branco no meio ficam", "m =\n    a\n\n   \n    b", "a\n\n\nb"},
      {"linhas em branco no fim somem", "m =\n    a\n\n\n", "a"},
      {"placeable sem recuo continua", "m = a\n{\"b\"}", "a\nb"},
      {"crlf", "m =\r\n    a\r\n    b\r\n", "a\nb"},
      {"texto entre aspas com escapes",
       "m = { \"a\\\"b\\\\c \\u00e9 \\U01F600 \\uD800\" }", "a\"b\\c é 😀 \xEF\xBF\xBD"},
      {"numeros literais", "m = { 5 } { -0 } { 007 } { 1.50 }", "5 -0 7 1.50"},
      {"placeable aninhado", "m = { { { \"x\" } } }", "x"},
      {"referencia a mensagem", "o = outra\nm = [{ o }]", "[outra]"},
      {"atributo de mensagem", "o =\n    .a = atrib\nm = { o.a }", "atrib"},
      {"termo e atributo", "-t = Termo\n    .g = f\nm = { -t } { -t.g ->\n  [f] fem\n *[m] masc\n}",
       "Termo fem"},
      {"termo com argumentos",
       "-t = { $caso ->\n   [gen] do Termo\n  *[nom] o Termo\n }\nm = { -t(caso: \"gen\") }/{ -t }",
       "do Termo/o Termo"},
      {"selecao por identificador",
       "m = { $g ->\n    [f] ela\n   *[m] ele\n    [x] elu\n}", "ele"},
      {"variante padrao no meio", "m = { \"zz\" ->\n    [a] A\n   *[b] B\n    [c] C\n}", "B"},
      {"selecao por numero exato", "m = { 3 ->\n    [3] tres\n    [few] poucos\n   *[other] x\n}",
       "tres"},
      {"chave numerica com fracao", "m = { 1.0 ->\n    [1] um\n   *[other] x\n}", "um"},
      {"selecao aninhada",
       "m = { \"a\" ->\n  *[a] { \"b\" ->\n      [b] ab\n     *[c] ac\n    }\n}", "ab"},
      {"comentarios dos tres niveis", "### recurso\n\n## grupo\n# de mensagem\nm = x", "x"},
      {"atributos sem valor da mensagem", "o =\n  .a = 1\nm = { o }", "{o}"},
      {"funcao falha na formatacao", "m = { NUMBER(5, minimumFractionDigits: 2) }", "{NUMBER()}"},
      {"referencias desconhecidas",
       "o = o\n-t = t\n"
       "m = { nada } { nada.x } { o.x } { -nada } { -t.x ->\n *[a] padrão\n} { $nada }",
       "{nada} {nada} {o.x} {-nada} padrão {$nada}"},
      {"ciclo", "a = { b }\nb = x{ a }\nm = { a }", "x{???}"},
      {"marcas de isolamento do texto ficam", "m = \xE2\x81\xA8{ \"a\" }\xE2\x81\xA9",
       "\xE2\x81\xA8" "a" "\xE2\x81\xA9"},
  };
  for (const auto& caso : casos) {
    const auto p = pacote_de("pt-BR", caso.texto);
    EXPECT_EQ(formatar(p, "m"), caso.esperado) << caso.nome;
  }
}

TEST(FluentSintaxe, ComentariosEGrupos) {
  // Consecutive ### lines merge into one level-3 comment and a blank line ends it. The # line
  // above b is still an entry of its own, which makes five entries. Lines count from 1, so b on
  // the eighth line reports 8.
  const auto r = analisar("### Arquivo\n### segue\n\n## Grupo A\na = 1\n\n# sobre b\nb = 2\n");
  ASSERT_TRUE(r.erros.empty()) << descrever_erros(r.erros);
  ASSERT_EQ(r.entradas.size(), 5u);
  const auto& arquivo = std::get<Comentario>(r.entradas[0]);
  EXPECT_EQ(arquivo.nivel, 3);
  EXPECT_EQ(arquivo.texto, "Arquivo\nsegue");
  EXPECT_EQ(std::get<Comentario>(r.entradas[1]).texto, "Grupo A");
  EXPECT_EQ(std::get<Comentario>(r.entradas[1]).nivel, 2);
  EXPECT_EQ(std::get<Mensagem>(r.entradas[2]).id, "a");
  EXPECT_EQ(std::get<Comentario>(r.entradas[3]).nivel, 1);
  EXPECT_EQ(std::get<Mensagem>(r.entradas[4]).linha, 8u);
}

TEST(FluentSintaxe, ErrosRelatadosEOResto) {
  struct Caso {
    const char* texto;
    std::size_t linha;
  };
  // Each source must produce at least one error, and the first error's 1-based line is compared.
  // For a missing default that line is the variant's line, and for two defaults it is the second
  // default's line.
  const Caso casos[] = {
      {"m = { $x", 1},                          // placeable not closed
      {"m = a }", 1},                           // closing brace without opening
      {"m", 1},                                 // no "="
      {"m =", 1},                               // no value
      {"m = { }", 1},                           // empty placeable
      {"-t =\n    .a = x", 2},                  // term without value
      {"m = { \"abc }", 1},                     // string literal not closed
      {"m = { \"\\q\" }", 1},                   // unknown escape
      {"m = { \"\\u12\" }", 1},                 // short unicode escape
      {"m = { \"\\U110000\" }", 1},             // beyond Unicode
      {"m = { $x ->\n    [a] A\n}", 2},         // no default variant
      {"m = { $x ->\n   *[a] A\n   *[b] B\n}", 3},  // two defaults
      {"m = { $x -> }", 1},                     // no variants
      {"m = { $x ->\n   *[a] A }", 2},          // "}" on the variant's line
      {"m = { $x ->\n   *[a b] A\n}", 2},       // bad key
      {"m = { o ->\n   *[a] A\n}", 1},          // message as selector
      {"m = { o.a ->\n   *[a] A\n}", 1},        // message attribute as selector
      {"m = { -t ->\n   *[a] A\n}", 1},         // term as selector
      {"m = { -t.a }", 1},                      // term attribute as placeable
      {"m = { { $x } ->\n   *[a] A\n}", 1},     // placeable as selector
      {"m = { f(1) }", 1},                      // lower-case function
      {"m = { F(a: 1, 2) }", 1},                // positional after named
      {"m = { F(a: 1, a: 2) }", 1},             // repeated named argument
      {"m = { F(a: $x) }", 1},                  // named argument not a literal
      {"m = { F(1 2) }", 1},                    // missing comma
      {"m = { 1. }", 1},                        // number without fraction digits
      {"#sem espaco", 1},                       // comment without a blank
      {"#### quatro", 1},                       // comment level 4
      {"  m = recuada", 1},                     // entry not at the line start
      {"m = x\n  .a =\n", 2},                  // attribute without value
  };
  for (const auto& caso : casos) {
    const auto r = analisar(caso.texto);
    ASSERT_FALSE(r.erros.empty()) << caso.texto;
    EXPECT_EQ(r.erros[0].linha, caso.linha) << caso.texto << ": " << descrever_erros(r.erros);
  }
  // After junk the parser goes on with the next entry.
  const auto r = analisar("a = { $x\n  ainda lixo\nb = bom\n");
  ASSERT_EQ(r.erros.size(), 1u);
  ASSERT_EQ(r.entradas.size(), 1u);
  EXPECT_EQ(std::get<Mensagem>(r.entradas[0]).id, "b");
}

TEST(FluentSintaxe, EntradaHostilNaoDerrubaNemTrava) {
  // Deep nesting is refused, not a stack overflow.
  std::string fundo = "m = " + std::string(100000, '{') + "$x" + std::string(100000, '}');
  EXPECT_FALSE(analisar(fundo).erros.empty());
  // 5001 nested term calls that are never closed must also end in errors rather than exhaust the
  // stack.
  std::string termos = "m = { -t(";
  for (int i = 0; i < 5000; ++i) termos += "-t(";
  EXPECT_FALSE(analisar(termos).erros.empty());
  // Random bytes drawn from the syntax's own characters.
  const std::string letras = "ab-$.{}[]*()\"\\:,=# \n\r0u1->AZ";
  // The fixed seed makes the 3000 inputs repeatable. Only the absence of crashes or hangs is
  // checked, so every result is discarded.
  std::mt19937 gerador(12345);
  for (int n = 0; n < 3000; ++n) {
    std::string texto;
    const auto tamanho = gerador() % 120;
    for (std::size_t i = 0; i < tamanho; ++i) texto += letras[gerador() % letras.size()];
    auto r = analisar(texto);
    // Resources with errors are still added, so formatting runs over whatever partial entries
    // survive.
    Pacote p(*ler_localidade("ar"));
    p.adicionar(std::move(r));
    for (const char* id : {"a", "b", "ab"}) {
      if (const auto* m = p.mensagem(id); m && m->valor) (void)p.formatar(*m->valor, nullptr);
    }
  }
}

TEST(FluentFormato, LimiteDePlaceablesDaUmTextoDeFalha) {
  // Each level doubles: 2^8 placeables, beyond the limit of 100.
  std::string texto = "l0 = x\n";
  for (int i = 1; i <= 8; ++i) {
    texto += "l" + std::to_string(i) + " = { l" + std::to_string(i - 1) + " }{ l" +
             std::to_string(i - 1) + " }\n";
  }
  const auto p = pacote_de("en", texto);
  std::vector<std::string> erros;
  EXPECT_EQ(formatar(p, "l8", nullptr, &erros), "{???}");
  EXPECT_FALSE(erros.empty());
  EXPECT_EQ(formatar(p, "l5"), std::string(32, 'x'));
}

TEST(FluentFormato, ArgumentosDoTermoSoValemDentroDele) {
  const auto p = pacote_de("en",
                           "-t = [{ $a }]\n"
                           "-u = { -t(a: \"dentro\") } { $a }\n"
                           "m = { -t } { -t(a: 5) } { $a }\n"
                           "n = { -u(a: \"fora\") }\n");
  const auto args = Argumentos().texto("a", "arg");
  std::vector<std::string> erros;
  // The bare -t sees no $a and prints {$a} without reporting an error. -t(a: 5) sees only its own
  // argument, and $a outside the term reads the message argument "arg".
  EXPECT_EQ(formatar(p, "m", &args, &erros), "[{$a}] [5] arg");
  EXPECT_TRUE(erros.empty());  // a missing term argument is no error
  // After an inner term the outer term's arguments are gone, as in the reference.
  EXPECT_EQ(formatar(p, "n", &args), "[dentro] arg");
}

TEST(FluentFormato, ArgumentoFaltandoEscreveOTextoDeFalha) {
  const auto p = pacote_de("pt-BR", "m = Olá, { $nome }! Você tem { $n } cartões.");
  std::vector<std::string> erros;
  // Each missing variable adds one error and is written as {$name}, and the rest of the pattern
  // still formats.
  EXPECT_EQ(formatar(p, "m", nullptr, &erros), "Olá, {$nome}! Você tem {$n} cartões.");
  EXPECT_EQ(erros.size(), 2u);
  const auto args = Argumentos().texto("nome", "Ana").numero("n", 1000);
  EXPECT_EQ(formatar(p, "m", &args), "Olá, Ana! Você tem 1000 cartões.");
}

TEST(FluentFormato, NumerosSemSeparadorEmDigitosAscii) {
  // The isolation marks in the source stay as written around the number. For ar, numbers come out
  // in ASCII digits with no grouping, and negatives keep a plain '-'.
  const auto p = pacote_de("ar", "m = \xE2\x81\xA8{ $n }\xE2\x81\xA9 { $m } { $k }");
  const auto args = Argumentos().numero("n", 66).numero("m", 1000).numero("k", -1234567);
  EXPECT_EQ(formatar(p, "m", &args), "\xE2\x81\xA8" "66" "\xE2\x81\xA9 1000 -1234567");
}

TEST(FluentFormato, PluralPelasCategoriasDeCadaIdioma) {
  const char* texto =
      "m = { $n ->\n"
      "    [0] exato-zero\n"
      "    [zero] zero\n"
      "    [one] one\n"
      "    [two] two\n"
      "    [few] few\n"
      "    [many] many\n"
      "   *[other] other\n"
      "}\n";
  struct Caso {
    const char* idioma;
    std::vector<const char*> esperado;  // for 0, 1, 2, 5, 11, 21, 1000000
  };
  const std::int64_t numeros[] = {0, 1, 2, 5, 11, 21, 1000000};
  // The exact key [0] wins over any category, so 0 gives exato-zero in every listed locale. Other
  // numbers go to the locale's category: in ar, 5 is few, 11 and 21 are many and 1000000 is other.
  // pt-BR, pt-PT, es, fr and it put 1000000 in many.
  const Caso casos[] = {
      {"pt-BR", {"exato-zero", "one", "other", "other", "other", "other", "many"}},
      {"pt-PT", {"exato-zero", "one", "other", "other", "other", "other", "many"}},
      {"en", {"exato-zero", "one", "other", "other", "other", "other", "other"}},
      {"es", {"exato-zero", "one", "other", "other", "other", "other", "many"}},
      {"fr", {"exato-zero", "one", "other", "other", "other", "other", "many"}},
      {"de", {"exato-zero", "one", "other", "other", "other", "other", "other"}},
      {"it", {"exato-zero", "one", "other", "other", "other", "other", "many"}},
      {"ja", {"exato-zero", "other", "other", "other", "other", "other", "other"}},
      {"ar", {"exato-zero", "one", "two", "few", "many", "many", "other"}},
  };
  for (const auto& caso : casos) {
    const auto p = pacote_de(caso.idioma, texto);
    for (std::size_t i = 0; i < std::size(numeros); ++i) {
      const auto args = Argumentos().numero("n", numeros[i]);
      EXPECT_EQ(formatar(p, "m", &args), caso.esperado[i]) << caso.idioma << " " << numeros[i];
    }
  }
  // Where the exact key is absent, 0 falls to its category: "one" in pt-BR and fr, not in
  // pt-PT; "zero" in Arabic.
  const char* sem_exato = "m = { $n ->\n    [zero] zero\n    [one] one\n   *[other] other\n}\n";
  const std::pair<const char*, const char*> zero[] = {
      {"pt-BR", "one"}, {"pt-PT", "other"}, {"fr", "one"}, {"ar", "zero"}, {"ja", "other"}};
  for (const auto& [idioma, esperado] : zero) {
    const auto args = Argumentos().numero("n", 0);
    EXPECT_EQ(formatar(pacote_de(idioma, sem_exato), "m", &args), esperado) << idioma;
  }
  // A string selector matches keys by text only, never by plural category.
  const auto args = Argumentos().texto("n", "1");
  EXPECT_EQ(formatar(pacote_de("en", sem_exato), "m", &args), "other");
  // Written fraction digits count: "1.0" is "other" in English.
  const auto p = pacote_de("en", "m = { 1.0 ->\n  [one] one\n *[other] other\n}");
  EXPECT_EQ(formatar(p, "m"), "other");
}

TEST(FluentPacote, RepetidasNaoSubstituem) {
  Pacote p(*ler_localidade("en"));
  EXPECT_TRUE(p.adicionar(analisar("a = primeiro\n-t = termo\n")).empty());
  // The first definition stays, and the refused ids come back in source order, with a term listed
  // under its '-' prefixed name.
  const auto repetidas = p.adicionar(analisar("a = segundo\n-t = outro\nt = mensagem t\n"));
  EXPECT_EQ(repetidas, (std::vector<std::string>{"a", "-t"}));
  EXPECT_EQ(formatar(p, "a"), "primeiro");
  EXPECT_EQ(formatar(p, "t"), "mensagem t");  // terms and messages have their own ids
  EXPECT_EQ(p.mensagem("-t"), nullptr);
}

TEST(FluentLocalidade, IdentificadoresDeIdioma) {
  // A full identifier splits into language, script, region and variants, and a region may be three
  // digits, as es-419 shows.
  const auto l = ler_localidade("sr-Latn-RS-1996");
  ASSERT_TRUE(l);
  EXPECT_EQ(l->idioma, "sr");
  EXPECT_EQ(l->escrita, "Latn");
  EXPECT_EQ(l->regiao, "RS");
  EXPECT_EQ(l->variantes, std::vector<std::string>{"1996"});
  EXPECT_EQ(ler_localidade("es-419")->regiao, "419");
  // Rejected: an empty, one-letter or digit-led language, the '_' separator, a trailing '-', and a
  // one- or two-letter subtag after the region.
  for (const char* ruim : {"", "p", "pt_BR", "pt-", "1a", "pt-BR-x", "en-US-ab"}) {
    EXPECT_FALSE(ler_localidade(ruim)) << ruim;
  }
}

}  // namespace
}  // namespace legado::fluent
