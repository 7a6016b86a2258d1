/*
 * Tests the JSON reader and the record layer over it. LeitorJson is a pull reader: a caller steps
 * through a value with abrir_objeto, proxima_chave, dois_pontos, valor_bruto, fechar_objeto and
 * fim, or skips a whole value with pular_valor. ler_de_json<T> reads a full text as T; a struct
 * gets a ler_json overload that hands it to ler_registro with a FormaJson of CampoJson entries,
 * which accepts either an object or a positional list and applies each field's Falta rule when it
 * is absent. Error texts end with the line and column where reading stopped unless positions are
 * turned off, and escrever_registro writes the same shape back.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "legado/leitor_json.h"
#include "legado/registro_json.h"

namespace legado {
namespace {

// One input text and the exact error text it must give.
struct Caso {
  std::string entrada;
  std::string erro;  // empty: accepted
};

// Checks one whole value of any form, as a skipped unknown key's value is checked.
std::string erro_de_sintaxe(std::string_view texto) {
  LeitorJson leitor(texto);
  auto r = leitor.pular_valor();
  // fim is what catches trailing characters; it runs only when the value itself was read.
  if (r) r = leitor.fim();
  return r ? std::string() : r.error().texto();
}

template <class T>
std::string erro_ao_ler(std::string_view texto) {
  // Returns "" on success so that one EXPECT_EQ covers both outcomes.
  const auto r = ler_de_json<T>(texto);
  return r ? std::string() : r.error().texto();
}

TEST(LeitorJson, TextosDeSintaxeComPosicao) {
  const std::vector<Caso> casos = {
      {"", "EOF while parsing a value at line 1 column 0"},
      {"  \n ", "EOF while parsing a value at line 2 column 1"},
      {"x", "expected value at line 1 column 1"},
      {"[,1]", "expected value at line 1 column 2"},
      {"[1,]", "trailing comma at line 1 column 4"},
      {"{\"a\":1,}", "trailing comma at line 1 column 8"},
      {"[1 2]", "expected `,` or `]` at line 1 column 4"},
      {"{\"a\":1 \"b\":2}", "expected `,` or `}` at line 1 column 8"},
      {"{\"a\" 1}", "expected `:` at line 1 column 6"},
      {"{1:2}", "key must be a string at line 1 column 2"},
      {"[", "EOF while parsing a list at line 1 column 1"},
      {"[1,", "EOF while parsing a value at line 1 column 3"},
      {"{", "EOF while parsing an object at line 1 column 1"},
      {"{\"a\"", "EOF while parsing an object at line 1 column 4"},
      {"{\"a\":", "EOF while parsing a value at line 1 column 5"},
      {"\"abc", "EOF while parsing a string at line 1 column 4"},
      {"\"a\\", "EOF while parsing a string at line 1 column 3"},
      {"\"a\\x\"", "invalid escape at line 1 column 4"},
      {"\"a\nb\"", "control character (\\u0000-\\u001F) found while parsing a string at line 2 column 0"},
      {"\"\\u12\"", "EOF while parsing a string at line 1 column 6"},
      {"\"\\u12x4\"", "invalid escape at line 1 column 6"},
      {"\"\\uDC00\"", "lone leading surrogate in hex escape at line 1 column 7"},
      {"\"\\uD800x\"", "lone leading surrogate in hex escape at line 1 column 8"},
      {"\"\\uD800\\u0041\"", "lone leading surrogate in hex escape at line 1 column 13"},
      {"\"\xff\"", "invalid unicode code point at line 1 column 3"},
      {"\"\xc3\"", "invalid unicode code point at line 1 column 3"},
      {"\"\xed\xa0\x80\"", "invalid unicode code point at line 1 column 5"},
      {"01", "invalid number at line 1 column 2"},
      {"-", "EOF while parsing a value at line 1 column 1"},
      {"-x", "invalid number at line 1 column 2"},
      {"1.", "EOF while parsing a value at line 1 column 2"},
      {"1.x", "invalid number at line 1 column 3"},
      {"1e", "EOF while parsing a value at line 1 column 2"},
      {"1e+x", "invalid number at line 1 column 4"},
      {"tru", "EOF while parsing a value at line 1 column 3"},
      {"trux", "expected ident at line 1 column 4"},
      {"{} x", "trailing characters at line 1 column 4"},
      {"{}\r\n\n  }", "trailing characters at line 3 column 3"},
      // Accepted forms.
      {" {\"a\":[1,-2.5e-3,true,false,null,\"\\u00e9\\ud83d\\ude00\\/\"]} \t\r\n", ""},
      {"\"\xe6\x97\xa5\xe6\x9c\xac\"", ""},
      {"-0", ""},
      {"1E+2", ""},
  };
  // The input is streamed after a failure so that the failing case is named.
  for (const auto& c : casos) EXPECT_EQ(erro_de_sintaxe(c.entrada), c.erro) << c.entrada;
}

TEST(LeitorJson, NumerosContraOIntervaloDoCampo) {
  // Integers are checked against the target type: 255 fits u8, while 256 and -1 are value errors;
  // a fraction or a string is a type error instead.
  EXPECT_EQ(erro_ao_ler<std::uint8_t>("255"), "");
  EXPECT_EQ(erro_ao_ler<std::uint8_t>("256"), "invalid value: integer `256`, expected u8 at line 1 column 3");
  EXPECT_EQ(erro_ao_ler<std::uint8_t>(" -1"), "invalid value: integer `-1`, expected u8 at line 1 column 3");
  EXPECT_EQ(erro_ao_ler<std::uint8_t>("2.5"), "invalid type: floating point `2.5`, expected u8 at line 1 column 3");
  EXPECT_EQ(erro_ao_ler<std::uint8_t>("\"1\""), "invalid type: string \"1\", expected u8 at line 1 column 3");
  EXPECT_EQ(erro_ao_ler<std::uint32_t>("4294967296"),
            "invalid value: integer `4294967296`, expected u32 at line 1 column 10");
  EXPECT_EQ(erro_ao_ler<std::uint64_t>("18446744073709551615"), "");
  // One past the u64 maximum is no longer read as an integer but as a floating point, shown as
  // 18446744073709552000.0, so it is a type error; 1e2 is floating point too even though it equals
  // 100.
  EXPECT_EQ(erro_ao_ler<std::uint64_t>("18446744073709551616"),
            "invalid type: floating point `18446744073709552000.0`, expected u64 at line 1 column 20");
  EXPECT_EQ(erro_ao_ler<std::uint64_t>("1e2"), "invalid type: floating point `100.0`, expected u64 at line 1 column 3");
  EXPECT_EQ(erro_ao_ler<std::uint64_t>("1.5e-7"),
            "invalid type: floating point `0.00000015`, expected u64 at line 1 column 6");
  EXPECT_EQ(erro_ao_ler<std::uint64_t>("-1"), "invalid value: integer `-1`, expected u64 at line 1 column 2");
  // 1e400 overflows a double and has its own error; 1e-400 underflows to 0.0 and is then refused
  // as floating point.
  EXPECT_EQ(erro_ao_ler<std::uint64_t>("1e400"), "number out of range at line 1 column 5");
  EXPECT_EQ(erro_ao_ler<std::uint64_t>("1e-400"), "invalid type: floating point `0.0`, expected u64 at line 1 column 6");
  // The i64 minimum is accepted; one above the maximum is an integer value error, one below the
  // minimum becomes floating point.
  EXPECT_EQ(erro_ao_ler<std::int64_t>("-9223372036854775808"), "");
  EXPECT_EQ(erro_ao_ler<std::int64_t>("9223372036854775808"),
            "invalid value: integer `9223372036854775808`, expected i64 at line 1 column 19");
  EXPECT_EQ(erro_ao_ler<std::int64_t>("-9223372036854775809"),
            "invalid type: floating point `-9223372036854776000.0`, expected i64 at line 1 column 20");
  // -0 reads as 0 into a signed field.
  EXPECT_EQ(ler_de_json<std::int64_t>("-0").value(), 0);
  EXPECT_EQ(ler_de_json<std::uint64_t>("18446744073709551615").value(), 18446744073709551615u);
}

TEST(LeitorJson, TiposErradosNomeiamOQueVeioEOQueSeEsperava) {
  // The column is the one after the offending value: 5 ends at 1, null and true at 4.
  EXPECT_EQ(erro_ao_ler<std::string>("5"), "invalid type: integer `5`, expected a string at line 1 column 1");
  EXPECT_EQ(erro_ao_ler<std::string>("null"), "invalid type: null, expected a string at line 1 column 4");
  EXPECT_EQ(erro_ao_ler<std::string>("true"), "invalid type: boolean `true`, expected a string at line 1 column 4");
  // An array or object is named before it is read.
  EXPECT_EQ(erro_ao_ler<std::string>(" [1]"), "invalid type: sequence, expected a string at line 1 column 1");
  // {} is named at column 0, before its brace is read; a string in an error is shown with its
  // escapes as in the input.
  EXPECT_EQ(erro_ao_ler<bool>("{}"), "invalid type: map, expected a boolean at line 1 column 0");
  EXPECT_EQ(erro_ao_ler<bool>("\"a\\\"b\\n\""),
            "invalid type: string \"a\\\"b\\n\", expected a boolean at line 1 column 8");
  // A list expects a sequence; an element of the wrong type is reported at that element's end.
  EXPECT_EQ(erro_ao_ler<std::vector<std::string>>("\"x\""),
            "invalid type: string \"x\", expected a sequence at line 1 column 3");
  EXPECT_EQ(erro_ao_ler<std::vector<std::string>>("[\"a\",1]"),
            "invalid type: integer `1`, expected a string at line 1 column 6");
  // An optional still needs a complete null; a cut null is a syntax error, not an absence.
  EXPECT_EQ(erro_ao_ler<std::optional<std::string>>("nul"), "EOF while parsing a value at line 1 column 3");
  EXPECT_EQ(ler_de_json<std::optional<std::string>>("null").value(), std::nullopt);
  EXPECT_EQ(ler_de_json<std::vector<std::string>>("[\"\",\" a \"]").value(),
            (std::vector<std::string>{"", " a "}));
}

TEST(LeitorJson, TextoDecodificado) {
  EXPECT_EQ(ler_de_json<std::string>(R"("a\"\\\/\b\f\n\r\t\u0000\u00e9\uD83D\uDE00")").value(),
            std::string("a\"\\/\b\f\n\r\t") + std::string(1, '\0') + "\xc3\xa9\xf0\x9f\x98\x80");
  // UTF-8 that was not escaped passes through unchanged.
  EXPECT_EQ(ler_de_json<std::string>("\"\xd8\xb9\xd8\xb1\xd8\xa8\xd9\x8a\"").value(),
            "\xd8\xb9\xd8\xb1\xd8\xa8\xd9\x8a");
}

TEST(LeitorJson, AninhamentoAlemDe128NiveisERecusadoSemEstourarAPilha) {
  // 128 nested arrays are the most allowed; the 129th opening bracket fails at column 129, and
  // with 100000 brackets the reader stops at that same point.
  const std::string no_limite = std::string(128, '[') + std::string(128, ']');
  EXPECT_EQ(erro_de_sintaxe(no_limite), "");
  EXPECT_EQ(erro_de_sintaxe(std::string(129, '[') + std::string(129, ']')),
            "recursion limit exceeded at line 1 column 129");
  EXPECT_EQ(erro_de_sintaxe(std::string(100000, '[')), "recursion limit exceeded at line 1 column 129");
  std::string objetos;
  // Each {"a": is 5 characters, so the 129th object's brace is character 128 x 5 + 1 = 641.
  for (int i = 0; i < 100000; ++i) objetos += "{\"a\":";
  EXPECT_EQ(erro_de_sintaxe(objetos), "recursion limit exceeded at line 1 column 641");
  // The same limit holds inside records and lists read by type.
  EXPECT_EQ(erro_ao_ler<std::vector<std::vector<std::string>>>(std::string(100000, '[')),
            "invalid type: sequence, expected a string at line 1 column 2");
}

TEST(LeitorJson, SemPosicaoParaArgumentos) {
  // The false argument turns off the position suffix, so texto() and mensagem are the same text.
  const auto r = ler_de_json<std::uint8_t>("256", false);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().texto(), "invalid value: integer `256`, expected u8");
  EXPECT_EQ(r.error().mensagem, "invalid value: integer `256`, expected u8");
}

TEST(LeitorJson, ValorBrutoDevolveOTextoDoValor) {
  LeitorJson leitor(R"( {"a": [1, {"b": "x"}], "c": "\u0041"} )");
  ASSERT_TRUE(leitor.abrir_objeto());
  std::string chave;
  std::vector<std::pair<std::string, std::string>> membros;
  // proxima_chave yields false at the closing brace, ending the loop; each value must be taken
  // after dois_pontos before the next key is asked for.
  while (leitor.proxima_chave(chave).value()) {
    ASSERT_TRUE(leitor.dois_pontos());
    membros.emplace_back(chave, std::string(leitor.valor_bruto().value()));
  }
  ASSERT_TRUE(leitor.fechar_objeto());
  ASSERT_TRUE(leitor.fim());
  EXPECT_EQ(membros, (std::vector<std::pair<std::string, std::string>>{
                         {"a", R"([1, {"b": "x"}])"}, {"c", R"("\u0041")"}}));
}

// A record with every kind of absence, in the style of the vault file's records.
struct Amostra {
  std::uint32_t m = 0;
  std::vector<unsigned char> sal;
  std::optional<std::uint64_t> copia;
  std::string nota = "padrao";
};

// recusada: absence is an error. padrao: absence keeps the member's initial value, in an object or
// at the end of a list. padrao_no_objeto: the default applies only in an object, and a list must
// still give it, so a 2-element list is refused. campo_base64 stores the bytes as base64 text with
// padding.
constexpr CampoJson<Amostra> campos_de_amostra[] = {
    campo<&Amostra::m>("m", Falta::recusada),
    campo_base64<&Amostra::sal>("sal", Falta::recusada),
    campo<&Amostra::copia>("copia", Falta::padrao_no_objeto),
    campo<&Amostra::nota>("nota", Falta::padrao),
};
// The name given here is the one errors show as struct Amostra.
constexpr FormaJson<Amostra> forma_de_amostra{"Amostra", campos_de_amostra};

// The hook through which reads of an Amostra go to ler_registro with its shape.
ResultadoJson<void> ler_json(LeitorJson& leitor, Amostra& destino) {
  return ler_registro(leitor, forma_de_amostra, destino);
}

TEST(RegistroJson, FormaDeObjetoEstrita) {
  // Keys may come in any order; an unknown key's value is skipped only after a full syntax check;
  // a missing required field is reported at the closing brace; a repeated key is refused before
  // its value; base64 failures carry the decoder's own message.
  const std::vector<Caso> casos = {
      {R"({"m":1,"sal":"AQI=","copia":null,"nota":"x"})", ""},
      {R"({"sal":"AQI=","m":1})", ""},
      {R"({"m":1,"extra":{"z":[1,2,{"y":null}]},"sal":""})", ""},
      {"{\"m\":1,\n\"sal\":\"AQI=\"\n}", ""},
      {"{\"sal\":\"AQI=\"\n}", "missing field `m` at line 2 column 1"},
      {R"({"m":1})", "missing field `sal` at line 1 column 7"},
      {R"({"m":1,"m" :2,"sal":""})", "duplicate field `m` at line 1 column 11"},
      {R"({"m":1,"extra":[1,,2],"sal":""})", "expected value at line 1 column 19"},
      {R"({"m":1,"sal":"AQI"})", "Invalid padding at line 1 column 18"},
      {R"({"m":1,"sal":"AQ-="})", "Invalid symbol 45, offset 2. at line 1 column 19"},
      {R"({"m":-1,"sal":""})", "invalid value: integer `-1`, expected u32 at line 1 column 7"},
      {R"("x")", "invalid type: string \"x\", expected struct Amostra at line 1 column 3"},
      {R"({"m":1,"sal":""}x)", "trailing characters at line 1 column 17"},
  };
  for (const auto& c : casos) EXPECT_EQ(erro_ao_ler<Amostra>(c.entrada), c.erro) << c.entrada;
}

TEST(RegistroJson, FormaDeLista) {
  // A list gives the fields by position: 3 or 4 elements pass, fewer are refused with the full
  // count of 4 in the message, and a fifth element or a trailing comma is a syntax error.
  const std::vector<Caso> casos = {
      {R"([1,"AQI=",7,"x"])", ""},
      {R"([1,"AQI=",null])", ""},
      {R"([1,"AQI="])", "invalid length 2, expected struct Amostra with 4 elements at line 1 column 10"},
      {R"([])", "invalid length 0, expected struct Amostra with 4 elements at line 1 column 2"},
      {R"([1,"AQI=",null,"x",5])", "trailing characters at line 1 column 20"},
      {R"([1,"AQI=",null,"x",])", "trailing comma at line 1 column 20"},
      {R"([1,"AQI=",null,])", "trailing comma at line 1 column 16"},
  };
  for (const auto& c : casos) EXPECT_EQ(erro_ao_ler<Amostra>(c.entrada), c.erro) << c.entrada;
  // Three elements: copia takes 7 and nota keeps its initial value.
  const auto lida = ler_de_json<Amostra>(R"([1,"AQI=",7])").value();
  EXPECT_EQ(lida.m, 1u);
  EXPECT_EQ(lida.sal, (std::vector<unsigned char>{1, 2}));
  EXPECT_EQ(lida.copia, 7u);
  EXPECT_EQ(lida.nota, "padrao");
}

TEST(RegistroJson, EscritaComTodasAsChavesNaOrdem) {
  // Every field is written in declared order, the empty optional as null and defaults included;
  // the pretty form uses two-space indentation and ": ".
  Amostra a;
  a.m = 65536;
  a.sal = {0xFB, 0xFF};
  EscritorJson compacto;
  escrever_registro(compacto, forma_de_amostra, a);
  EXPECT_EQ(std::move(compacto).texto_final(), R"({"m":65536,"sal":"+/8=","copia":null,"nota":"padrao"})");
  EscritorJson bonito(true);
  escrever_registro(bonito, forma_de_amostra, a);
  EXPECT_EQ(std::move(bonito).texto_final(),
            "{\n  \"m\": 65536,\n  \"sal\": \"+/8=\",\n  \"copia\": null,\n  \"nota\": \"padrao\"\n}");
}

}  // namespace
}  // namespace legado
