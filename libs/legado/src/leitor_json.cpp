/*
 * Reads JSON in a single forward pass over texto_ without building a tree: callers pull typed
 * values and walk containers themselves. A list is read with abrir_lista, proximo_elemento and
 * fechar_lista, and an object with abrir_objeto or abrir_registro, proxima_chave, dois_pontos and
 * fechar_objeto. Unwanted values go to pular_valor. The shared state is pos_, the depth
 * profundidade_ and one primeiro_ flag per depth that waives the comma before a container's first
 * item. entrar and sair bracket every container. Each failure is an ErroJson whose line and column
 * are worked out from the byte offset only when the error is built.
 */
#include "legado/leitor_json.h"
#include "legado/texto.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace legado {
namespace {

// Only the four whitespace bytes JSON allows; form feeds or non-ASCII spaces are not skipped.
bool eh_espaco(char c) noexcept { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool eh_digito(char c) noexcept { return c >= '0' && c <= '9'; }

// Returns -1 for a non-hex byte, which ler_hex turns into "invalid escape".
int valor_hex(char c) noexcept {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Encodes one code point as 1 to 4 UTF-8 bytes; for example U+00E9 gives C3 A9. The reader has
// already excluded lone surrogates, and a pair cannot exceed U+10FFFF, so no range check is made
// here.
template <class Texto>
void acrescentar_utf8(std::uint32_t cp, Texto& saida) {
  if (cp < 0x80) {
    saida.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    saida.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    saida.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    saida.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    saida.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    saida.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    saida.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    saida.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    saida.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    saida.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

// Four hex digits at `s[i]`, already known to be there and valid.
std::uint32_t hex4(std::string_view s, std::size_t i) noexcept {
  std::uint32_t n = 0;
  for (std::size_t k = 0; k < 4; ++k) n = (n << 4) | static_cast<std::uint32_t>(valor_hex(s[i + k]));
  return n;
}

// Decodes the body of a string already checked by the reader (escapes valid, surrogates
// paired) into `saida`, which has room for it.
template <class Texto>
void decodificar_texto(std::string_view corpo, Texto& saida) {
  std::size_t i = 0;
  while (i < corpo.size()) {
    const char c = corpo[i];
    if (c != '\\') {
      // Copies each run of plain bytes up to the next backslash in one append instead of byte by
      // byte.
      std::size_t j = corpo.find('\\', i);
      if (j == std::string_view::npos) j = corpo.size();
      saida.append(corpo.data() + i, j - i);
      i = j;
      continue;
    }
    // A backslash is never the last byte, because corpo_depois_da_aspa refuses a string that ends
    // right after one.
    const char e = corpo[i + 1];
    i += 2;
    switch (e) {
      case 'b': saida.push_back('\b'); break;
      case 'f': saida.push_back('\f'); break;
      case 'n': saida.push_back('\n'); break;
      case 'r': saida.push_back('\r'); break;
      case 't': saida.push_back('\t'); break;
      case 'u': {
        std::uint32_t n = hex4(corpo, i);
        i += 4;
        if (n >= 0xD800 && n <= 0xDBFF) {
          const std::uint32_t baixo = hex4(corpo, i + 2);
          i += 6;
          n = 0x10000 + ((n - 0xD800) << 10) + (baixo - 0xDC00);
        }
        acrescentar_utf8(n, saida);
        break;
      }
      default: saida.push_back(e); break;  // '"', '\\', '/'
    }
  }
}

// 24 bytes hold the 20 digits of the largest 64-bit value.
std::string decimal(std::uint64_t v) {
  char b[24];
  const auto r = std::to_chars(b, b + sizeof b, v);
  return std::string(b, r.ptr);
}

std::string decimal_com_sinal(std::int64_t v) {
  char b[24];
  const auto r = std::to_chars(b, b + sizeof b, v);
  return std::string(b, r.ptr);
}

// A floating-point number as the refusal texts show it: the shortest digits that read
// back to the same value, laid out without an exponent (zeros fill in up to the point),
// always with a decimal point: 1e2 is "100.0", 2^64 is "18446744073709552000.0".
std::string texto_de_real(double v) {
  if (std::isinf(v)) return v < 0 ? "-inf" : "inf";
  if (std::isnan(v)) return "NaN";
  char b[64];
  // Scientific format gives the shortest round-trip digits in a fixed shape, such as "1e+02" or
  // "-5.25e-03", which the code below rearranges.
  const auto r = std::to_chars(b, b + sizeof b, v, std::chars_format::scientific);
  const std::string_view t(b, static_cast<std::size_t>(r.ptr - b));
  std::string s;
  std::size_t i = 0;
  if (t[0] == '-') {
    s.push_back('-');
    i = 1;
  }
  const std::size_t e_pos = t.find('e');
  std::string digitos;
  for (std::size_t k = i; k < e_pos; ++k) {
    if (t[k] != '.') digitos.push_back(t[k]);
  }
  int expoente = 0;
  // std::from_chars does not accept a leading '+' for integers, so it is skipped by hand.
  std::from_chars(t.data() + e_pos + (t[e_pos + 1] == '+' ? 2 : 1), t.data() + t.size(), expoente);
  // The first digit stands at 10^expoente.
  const long inteiros = static_cast<long>(expoente) + 1;
  // Worked cases: 0.05 is "5e-02", inteiros -1, giving "0.05"; 1e2 is "1e+02", inteiros 3 with one
  // digit, giving "100.0"; 1.5 is "1.5e+00", inteiros 1, giving "1.5".
  if (inteiros <= 0) {
    s += "0.";
    s.append(static_cast<std::size_t>(-inteiros), '0');
    s += digitos;
  } else if (static_cast<std::size_t>(inteiros) >= digitos.size()) {
    s += digitos;
    s.append(static_cast<std::size_t>(inteiros) - digitos.size(), '0');
    s += ".0";
  } else {
    s.append(digitos, 0, static_cast<std::size_t>(inteiros));
    s.push_back('.');
    s.append(digitos, static_cast<std::size_t>(inteiros));
  }
  return s;
}

// A text quoted with the escapes of a debugging view, for refusal texts.
std::string texto_citado(std::string_view s) {
  static constexpr char hex[] = "0123456789abcdef";
  std::string r = "\"";
  for (const char ch : s) {
    const auto c = static_cast<unsigned char>(ch);
    switch (c) {
      case '"': r += "\\\""; break;
      case '\\': r += "\\\\"; break;
      case '\n': r += "\\n"; break;
      case '\r': r += "\\r"; break;
      case '\t': r += "\\t"; break;
      case '\0': r += "\\0"; break;
      default:
        if (c < 0x20 || c == 0x7F) {
          r += "\\u{";
          if (c >= 0x10) r.push_back(hex[c >> 4]);
          r.push_back(hex[c & 0xF]);
          r += '}';
        } else {
          r.push_back(ch);
        }
    }
  }
  r += '"';
  return r;
}

// "one of `a`, `b`" and its shorter forms, for the unknown-variant text.
std::string um_dos_nomes(std::span<const std::string_view> nomes) {
  std::string r;
  if (nomes.empty()) return "there are no variants";
  if (nomes.size() == 1) return "`" + std::string(nomes[0]) + "`";
  if (nomes.size() == 2) return "`" + std::string(nomes[0]) + "` or `" + std::string(nomes[1]) + "`";
  // Three or more names give, for example, "one of `a`, `b`, `c`".
  r = "one of ";
  for (std::size_t i = 0; i < nomes.size(); ++i) {
    if (i > 0) r += ", ";
    r += '`';
    r += nomes[i];
    r += '`';
  }
  return r;
}

// Whether a decimal number that does not fit a double is too large (rather than too
// small): the decimal exponent of its first significant digit is not negative.
bool grande_demais(std::string_view t) {
  std::size_t i = (!t.empty() && t[0] == '-') ? 1 : 0;
  std::int64_t inteiros = 0;  // digits before the point
  std::int64_t depois = 0;    // digits after the point up to the first significant one
  std::int64_t antes = -1;    // integer digits up to the first significant one, -1: none
  bool fracao = false, achou = false;
  // Worked values: "123" has its first significant digit at integer position 1 of 3, so expoente
  // is 2. "0.0001" has depois 4, so expoente is -4.
  for (; i < t.size() && t[i] != 'e' && t[i] != 'E'; ++i) {
    if (t[i] == '.') {
      fracao = true;
      continue;
    }
    if (!fracao) ++inteiros;
    if (achou) continue;
    if (fracao) ++depois;
    if (t[i] != '0') {
      achou = true;
      if (!fracao) antes = inteiros;
    }
  }
  // A mantissa of only zeros is zero whatever its exponent, so it never counts as too large.
  if (!achou) return false;
  const std::int64_t expoente = antes >= 0 ? inteiros - antes : -depois;
  std::int64_t e = 0;
  if (i < t.size()) {
    ++i;
    bool negativo = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) negativo = t[i++] == '-';
    for (; i < t.size(); ++i) {
      // Growth stops at 10^8, well beyond any double exponent, so a very long exponent cannot
      // overflow e.
      if (e < 100000000) e = e * 10 + (t[i] - '0');
    }
    if (negativo) e = -e;
  }
  // For example "1e400" gives 0 + 400, which is too large, and "0.0001e-400" gives -4 - 400, which
  // is too small.
  return expoente + e >= 0;
}

}  // namespace

std::string ErroJson::texto() const {
  // Errors built with positions turned off, as in contar_elementos, carry no line or column.
  if (!com_posicao) return mensagem;
  return mensagem + " at line " + decimal(linha) + " column " + decimal(coluna);
}

ArquivoInvalido arquivo_invalido(const ErroJson& erro) { return ArquivoInvalido{erro.texto()}; }

// tipo says which of the three fields holds the value; the other two keep their zero defaults.
struct LeitorJson::Numero {
  enum class Tipo : std::uint8_t { natural, negativo, real };
  Tipo tipo = Tipo::natural;
  std::uint64_t natural = 0;
  std::int64_t negativo = 0;
  double real = 0;

  // Describes the number for messages, such as "integer `-3`" or "floating point `1.5`".
  std::string achado() const {
    switch (tipo) {
      case Tipo::natural: return "integer `" + decimal(natural) + "`";
      case Tipo::negativo: return "integer `" + decimal_com_sinal(negativo) + "`";
      case Tipo::real: break;
    }
    return "floating point `" + texto_de_real(real) + "`";
  }
};

ErroJson LeitorJson::erro_em(std::size_t consumidos, std::string mensagem) const {
  ErroJson e;
  e.mensagem = std::move(mensagem);
  e.com_posicao = com_posicao_;
  if (com_posicao_) {
    std::size_t linha = 1, inicio = 0;
    for (std::size_t i = 0; i < consumidos; ++i) {
      if (texto_[i] == '\n') {
        ++linha;
        inicio = i + 1;
      }
    }
    e.linha = linha;
    e.coluna = consumidos - inicio;
  }
  return e;
}

ErroJson LeitorJson::erro(std::string mensagem) const { return erro_em(pos_, std::move(mensagem)); }

// Counts the byte under the cursor as consumed, so the column lands on the offending character; at
// the end of the text there is no such byte and the position stays as it is.
ErroJson LeitorJson::erro_no_proximo(std::string mensagem) const {
  return erro_em(pos_ < texto_.size() ? pos_ + 1 : pos_, std::move(mensagem));
}

// Moves pos_ past whitespace for good, so callers may use atual() and pos_ right after a non-empty
// result.
std::optional<char> LeitorJson::espiar() noexcept {
  while (!acabou() && eh_espaco(atual())) ++pos_;
  if (acabou()) return std::nullopt;
  return atual();
}

// Must be called with the cursor on '[' or '{', which it consumes. The limit is checked before the
// depth grows, so nesting deeper than profundidade_maxima_json is refused at the opening bracket.
// The fresh primeiro_ flag spares the first item its comma.
ResultadoJson<void> LeitorJson::entrar() {
  if (profundidade_ >= profundidade_maxima_json) {
    return std::unexpected(erro_no_proximo("recursion limit exceeded"));
  }
  ++profundidade_;
  primeiro_[profundidade_] = true;
  ++pos_;
  return {};
}

// Checks the rest of a keyword whose first letter was already consumed: "nul" at the end gives the
// EOF error, and "nulx" gives "expected ident".
ResultadoJson<void> LeitorJson::literal(std::string_view resto) {
  for (const char esperado : resto) {
    if (acabou()) return std::unexpected(erro("EOF while parsing a value"));
    const char c = atual();
    ++pos_;
    if (c != esperado) return std::unexpected(erro("expected ident"));
  }
  return {};
}

// Runs from just past the opening quote to just past the closing one. It checks the escapes, the
// surrogate pairs and finally UTF-8, and returns the raw body as a view into texto_ with a flag
// telling whether any backslash appeared.
ResultadoJson<LeitorJson::Corpo> LeitorJson::corpo_depois_da_aspa() {
  const std::size_t inicio = pos_;
  bool tem_escape = false;
  for (;;) {
    if (acabou()) return std::unexpected(erro("EOF while parsing a string"));
    // Unsigned, so UTF-8 bytes from 0x80 up are not mistaken for control characters.
    const auto c = static_cast<unsigned char>(atual());
    if (c == '"') break;
    ++pos_;
    if (c < 0x20) {
      return std::unexpected(erro("control character (\\u0000-\\u001F) found while parsing a string"));
    }
    if (c != '\\') continue;
    tem_escape = true;
    if (acabou()) return std::unexpected(erro("EOF while parsing a string"));
    const char e = atual();
    ++pos_;
    switch (e) {
      case '"': case '\\': case '/': case 'b': case 'f': case 'n': case 'r': case 't':
        continue;
      case 'u':
        break;
      default:
        return std::unexpected(erro("invalid escape"));
    }
    // Four hex digits, and for a leading surrogate a second escape with its partner.
    auto ler_hex = [&]() -> ResultadoJson<std::uint32_t> {
      // With fewer than four bytes left, the cursor jumps to the end so the EOF error reports the
      // end of the text.
      if (texto_.size() - pos_ < 4) {
        pos_ = texto_.size();
        return std::unexpected(erro("EOF while parsing a string"));
      }
      std::uint32_t n = 0;
      for (int k = 0; k < 4; ++k) {
        const int v = valor_hex(atual());
        ++pos_;
        if (v < 0) return std::unexpected(erro("invalid escape"));
        n = (n << 4) | static_cast<std::uint32_t>(v);
      }
      return n;
    };
    const auto alto = ler_hex();
    if (!alto) return std::unexpected(alto.error());
    // A low surrogate with no high one before it is refused here.
    if (*alto >= 0xDC00 && *alto <= 0xDFFF) {
      return std::unexpected(erro("lone leading surrogate in hex escape"));
    }
    // A code point outside the surrogate range needs no partner.
    if (*alto < 0xD800 || *alto > 0xDBFF) continue;
    for (const char seguinte : {'\\', 'u'}) {
      if (acabou()) return std::unexpected(erro("EOF while parsing a string"));
      const char b = atual();
      ++pos_;
      if (b != seguinte) return std::unexpected(erro("lone leading surrogate in hex escape"));
    }
    const auto baixo = ler_hex();
    if (!baixo) return std::unexpected(baixo.error());
    if (*baixo < 0xDC00 || *baixo > 0xDFFF) {
      return std::unexpected(erro("lone leading surrogate in hex escape"));
    }
  }
  const std::string_view corpo = texto_.substr(inicio, pos_ - inicio);
  ++pos_;  // the closing quotation mark
  // Escapes are plain ASCII and decode to well-formed UTF-8, so checking the raw bytes is enough
  // to make the decoded text valid too.
  if (!utf8_valido(corpo)) return std::unexpected(erro("invalid unicode code point"));
  return Corpo{corpo, tem_escape};
}

namespace {

// Stores a string's body, escapes decoded. The decoded text is never longer than its escaped
// form: reserving that once means the text never moves while it fills, leaving no partial
// copy behind.
template <class Texto>
void guardar_texto(const LeitorJson::Corpo& corpo, Texto& destino) {
  // With no escape the body is the text itself and is assigned whole.
  if (!corpo.tem_escape) {
    destino = corpo.texto;
    return;
  }
  destino.clear();
  destino.reserve(corpo.texto.size());
  decodificar_texto(corpo.texto, destino);
}

}  // namespace

ResultadoJson<void> LeitorJson::texto_depois_da_aspa(std::string* destino) {
  const auto corpo = corpo_depois_da_aspa();
  if (!corpo) return std::unexpected(corpo.error());
  // A null destination checks the string and drops it, which is how skipped values and ignored
  // keys are read.
  if (destino != nullptr) guardar_texto(*corpo, *destino);
  return {};
}

// Follows the JSON number grammar: an optional '-', then either a lone '0' or a digit 1-9 and more
// digits, an optional '.' with at least one digit, and an optional exponent with an optional sign
// and at least one digit. With converter false the text is only checked and a default Numero is
// returned.
ResultadoJson<LeitorJson::Numero> LeitorJson::numero(bool converter) {
  const std::size_t inicio = pos_;
  const bool negativo = atual() == '-';
  if (negativo) ++pos_;
  if (acabou()) return std::unexpected(erro("EOF while parsing a value"));
  const char primeiro = atual();
  ++pos_;
  if (primeiro == '0') {
    // Leading zeros are refused, and the error column points at the digit after the '0': "01"
    // fails at column 2.
    if (!acabou() && eh_digito(atual())) return std::unexpected(erro_no_proximo("invalid number"));
  } else if (primeiro >= '1' && primeiro <= '9') {
    while (!acabou() && eh_digito(atual())) ++pos_;
  } else {
    return std::unexpected(erro("invalid number"));
  }
  bool inteiro = true;
  if (!acabou() && atual() == '.') {
    inteiro = false;
    ++pos_;
    if (acabou()) return std::unexpected(erro("EOF while parsing a value"));
    if (!eh_digito(atual())) return std::unexpected(erro_no_proximo("invalid number"));
    while (!acabou() && eh_digito(atual())) ++pos_;
  }
  if (!acabou() && (atual() == 'e' || atual() == 'E')) {
    inteiro = false;
    ++pos_;
    if (!acabou() && (atual() == '+' || atual() == '-')) ++pos_;
    if (acabou()) return std::unexpected(erro("EOF while parsing a value"));
    const char c = atual();
    ++pos_;
    if (!eh_digito(c)) return std::unexpected(erro("invalid number"));
    while (!acabou() && eh_digito(atual())) ++pos_;
  }
  Numero n;
  if (!converter) return n;
  const std::string_view t = texto_.substr(inicio, pos_ - inicio);
  // Integers are read as a 64-bit magnitude and then signed. "-9223372036854775808" equals 2^63
  // and becomes the int64 minimum directly, because negating 2^63 as an int64 would overflow.
  // "18446744073709551616" or "-9223372036854775809" fall through to the floating-point path.
  if (inteiro) {
    const std::string_view digitos = negativo ? t.substr(1) : t;
    std::uint64_t v = 0;
    const auto r = std::from_chars(digitos.data(), digitos.data() + digitos.size(), v);
    if (r.ec == std::errc{}) {
      constexpr std::uint64_t limite_negativo = std::uint64_t{1} << 63;
      if (!negativo) {
        n.tipo = Numero::Tipo::natural;
        n.natural = v;
        return n;
      }
      if (v <= limite_negativo) {
        n.tipo = Numero::Tipo::negativo;
        n.negativo = v == limite_negativo ? std::numeric_limits<std::int64_t>::min()
                                          : -static_cast<std::int64_t>(v);
        return n;
      }
    }
    // Beyond the 64-bit integers: read as floating point, as any number with a fraction.
  }
  n.tipo = Numero::Tipo::real;
  const auto r = std::from_chars(t.data(), t.data() + t.size(), n.real);
  // std::from_chars leaves the value unchanged when out of range, so an underflow is set to zero
  // by hand, keeping the sign: "1e-400" gives 0.0 and "-1e-400" gives -0.0. A number too large for
  // a double is refused.
  if (r.ec == std::errc::result_out_of_range || std::isinf(n.real)) {
    if (grande_demais(t)) return std::unexpected(erro("number out of range"));
    n.real = negativo ? -0.0 : 0.0;
  }
  return n;
}

// Produces "invalid type" for a non-number or a number with a fraction or exponent, and "invalid
// value" for an integer outside [minimo, maximo]. For example ler_u8 on 300 gives "invalid value:
// integer `300`, expected u8". "-0" reads as 0 even for unsigned types, because its negative value
// 0 is not below minimo 0.
template <class T>
ResultadoJson<T> LeitorJson::inteiro(std::string_view esperado, std::int64_t minimo,
                                     std::uint64_t maximo) {
  const auto c = espiar();
  if (!c) return std::unexpected(erro_no_proximo("EOF while parsing a value"));
  if (*c != '-' && !eh_digito(*c)) return std::unexpected(tipo_invalido(esperado));
  const auto n = numero(true);
  if (!n) return std::unexpected(n.error());
  switch (n->tipo) {
    case Numero::Tipo::natural:
      if (n->natural <= maximo) return static_cast<T>(n->natural);
      break;
    case Numero::Tipo::negativo:
      if (n->negativo >= minimo) return static_cast<T>(n->negativo);
      break;
    case Numero::Tipo::real:
      return std::unexpected(
          erro("invalid type: " + n->achado() + ", expected " + std::string(esperado)));
  }
  return std::unexpected(erro("invalid value: " + n->achado() + ", expected " + std::string(esperado)));
}

ResultadoJson<std::uint8_t> LeitorJson::ler_u8() {
  return inteiro<std::uint8_t>("u8", 0, std::numeric_limits<std::uint8_t>::max());
}
ResultadoJson<std::uint32_t> LeitorJson::ler_u32() {
  return inteiro<std::uint32_t>("u32", 0, std::numeric_limits<std::uint32_t>::max());
}
ResultadoJson<std::uint64_t> LeitorJson::ler_u64() {
  return inteiro<std::uint64_t>("u64", 0, std::numeric_limits<std::uint64_t>::max());
}
ResultadoJson<std::int64_t> LeitorJson::ler_i64() {
  return inteiro<std::int64_t>("i64", std::numeric_limits<std::int64_t>::min(),
                               std::numeric_limits<std::int64_t>::max());
}

// Consumes a scalar that is there in order to name it, so the error position comes after it, while
// '[' and '{' are named without being read. If that value is itself malformed, its syntax error is
// returned instead of the type error.
ErroJson LeitorJson::tipo_invalido(std::string_view esperado) {
  const auto c = espiar();
  if (!c) return erro_no_proximo("EOF while parsing a value");
  std::string achado;
  switch (*c) {
    case 'n':
      ++pos_;
      if (auto r = literal("ull"); !r) return r.error();
      achado = "null";
      break;
    case 't':
      ++pos_;
      if (auto r = literal("rue"); !r) return r.error();
      achado = "boolean `true`";
      break;
    case 'f':
      ++pos_;
      if (auto r = literal("alse"); !r) return r.error();
      achado = "boolean `false`";
      break;
    case '"': {
      ++pos_;
      std::string s;
      if (auto r = texto_depois_da_aspa(&s); !r) return r.error();
      achado = "string " + texto_citado(s);
      break;
    }
    case '[': achado = "sequence"; break;
    case '{': achado = "map"; break;
    default:
      if (*c != '-' && !eh_digito(*c)) return erro_no_proximo("expected value");
      const auto n = numero(true);
      if (!n) return n.error();
      achado = n->achado();
  }
  return erro("invalid type: " + achado + ", expected " + std::string(esperado));
}

ResultadoJson<void> LeitorJson::ler_texto(std::string& destino) {
  const auto c = espiar();
  if (!c) return std::unexpected(erro_no_proximo("EOF while parsing a value"));
  if (*c != '"') return std::unexpected(tipo_invalido("a string"));
  ++pos_;
  return texto_depois_da_aspa(&destino);
}

// Same steps as the std::string overload, but the decoded text goes straight into the secret type
// without a plain std::string in between.
ResultadoJson<void> LeitorJson::ler_texto(TextoSecreto& destino) {
  const auto c = espiar();
  if (!c) return std::unexpected(erro_no_proximo("EOF while parsing a value"));
  if (*c != '"') return std::unexpected(tipo_invalido("a string"));
  ++pos_;
  const auto corpo = corpo_depois_da_aspa();
  if (!corpo) return std::unexpected(corpo.error());
  guardar_texto(*corpo, destino);
  return {};
}

ResultadoJson<bool> LeitorJson::ler_booleano() {
  const auto c = espiar();
  if (!c) return std::unexpected(erro_no_proximo("EOF while parsing a value"));
  if (*c != 't' && *c != 'f') return std::unexpected(tipo_invalido("a boolean"));
  ++pos_;
  if (auto r = literal(*c == 't' ? "rue" : "alse"); !r) return std::unexpected(r.error());
  return *c == 't';
}

// Consumes nothing and returns false when the next byte is not 'n', including at the end of the
// text, so the caller can go on to read the real value.
ResultadoJson<bool> LeitorJson::ler_nulo() {
  const auto c = espiar();
  if (c != 'n') return false;
  ++pos_;
  if (auto r = literal("ull"); !r) return std::unexpected(r.error());
  return true;
}

// Accepts a variant either as a plain string, "nome", or as a one-key object, {"nome": null}, and
// returns the index of the name in `nomes`. An unknown name is refused before anything after it is
// read, with a message listing the allowed names.
ResultadoJson<std::size_t> LeitorJson::ler_variante(std::string_view tipo,
                                                    std::span<const std::string_view> nomes) {
  std::string nome;
  auto achar = [&]() -> ResultadoJson<std::size_t> {
    for (std::size_t i = 0; i < nomes.size(); ++i) {
      if (nomes[i] == nome) return i;
    }
    return std::unexpected(erro("unknown variant `" + nome + "`, expected " + um_dos_nomes(nomes)));
  };
  const auto c = espiar();
  if (!c) return std::unexpected(erro_no_proximo("EOF while parsing a value"));
  if (*c == '"') {
    ++pos_;
    if (auto r = texto_depois_da_aspa(&nome); !r) return std::unexpected(r.error());
    return achar();
  }
  if (*c != '{') return std::unexpected(tipo_invalido("enum " + std::string(tipo)));
  // The object form: one key, the name, whose value is null.
  if (auto r = entrar(); !r) return std::unexpected(r.error());
  const auto chave = espiar();
  if (!chave) return std::unexpected(erro_no_proximo("EOF while parsing a value"));
  if (*chave != '"') return std::unexpected(tipo_invalido("variant identifier"));
  ++pos_;
  if (auto r = texto_depois_da_aspa(&nome); !r) return std::unexpected(r.error());
  const auto indice = achar();
  if (!indice) return indice;
  if (auto r = dois_pontos(); !r) return std::unexpected(r.error());
  const auto valor = espiar();
  if (!valor) return std::unexpected(erro_no_proximo("EOF while parsing a value"));
  if (*valor != 'n') return std::unexpected(tipo_invalido("unit"));
  ++pos_;
  if (auto r = literal("ull"); !r) return std::unexpected(r.error());
  const auto fecho = espiar();
  if (!fecho) return std::unexpected(erro("EOF while parsing an object"));
  // Anything other than '}' after the null, including a second key, is refused, so the object form
  // holds exactly one variant.
  if (*fecho != '}') return std::unexpected(erro("expected value"));
  ++pos_;
  sair();
  return indice;
}

// Recursion through pular_valor is bounded by the depth check in entrar. The object branch passes
// a null key, so keys are checked but never stored.
ResultadoJson<void> LeitorJson::pular_aberto(char abertura) {
  if (auto r = entrar(); !r) return r;
  if (abertura == '[') {
    for (;;) {
      const auto ha = proximo_elemento();
      if (!ha) return std::unexpected(ha.error());
      if (!*ha) break;
      if (auto r = pular_valor(); !r) return r;
    }
    return fechar_lista();
  }
  for (;;) {
    const auto ha = proxima_chave_em(nullptr);
    if (!ha) return std::unexpected(ha.error());
    if (!*ha) break;
    if (auto r = dois_pontos(); !r) return r;
    if (auto r = pular_valor(); !r) return r;
  }
  return fechar_objeto();
}

// Checks the syntax of one whole value of any kind and stores nothing; numbers are checked without
// being converted.
ResultadoJson<void> LeitorJson::pular_valor() {
  const auto c = espiar();
  if (!c) return std::unexpected(erro_no_proximo("EOF while parsing a value"));
  switch (*c) {
    case 'n': ++pos_; return literal("ull");
    case 't': ++pos_; return literal("rue");
    case 'f': ++pos_; return literal("alse");
    case '"': ++pos_; return texto_depois_da_aspa(nullptr);
    case '[': case '{': return pular_aberto(*c);
    default: break;
  }
  if (*c != '-' && !eh_digito(*c)) return std::unexpected(erro_no_proximo("expected value"));
  if (auto n = numero(false); !n) return std::unexpected(n.error());
  return {};
}

ResultadoJson<std::string_view> LeitorJson::valor_bruto() {
  // Whitespace is skipped first so the returned view starts at the value itself and ends right
  // after its last byte.
  espiar();
  const std::size_t inicio = pos_;
  if (auto r = pular_valor(); !r) return std::unexpected(r.error());
  return texto_.substr(inicio, pos_ - inicio);
}

// Accepts an array as well as an object for a record and returns which one opened, so the caller
// knows whether to walk fields by key or by position.
ResultadoJson<char> LeitorJson::abrir_registro(std::string_view nome) {
  const auto c = espiar();
  if (!c) return std::unexpected(erro_no_proximo("EOF while parsing a value"));
  if (*c != '{' && *c != '[') return std::unexpected(tipo_invalido("struct " + std::string(nome)));
  if (auto r = entrar(); !r) return std::unexpected(r.error());
  return *c;
}

ResultadoJson<void> LeitorJson::abrir_lista(std::string_view esperado) {
  const auto c = espiar();
  if (!c) return std::unexpected(erro_no_proximo("EOF while parsing a value"));
  if (*c != '[') return std::unexpected(tipo_invalido(esperado));
  return entrar();
}

ResultadoJson<void> LeitorJson::abrir_objeto(std::string_view esperado) {
  const auto c = espiar();
  if (!c) return std::unexpected(erro_no_proximo("EOF while parsing a value"));
  if (*c != '{') return std::unexpected(tipo_invalido(esperado));
  return entrar();
}

// Stops at ']' without consuming it, leaving that to fechar_lista. From the second item on a comma
// is required, and a comma directly followed by ']' is a trailing comma.
ResultadoJson<bool> LeitorJson::proximo_elemento() {
  auto c = espiar();
  if (!c) return std::unexpected(erro_no_proximo("EOF while parsing a list"));
  if (*c == ']') return false;
  if (!primeiro_[profundidade_]) {
    if (*c != ',') return std::unexpected(erro_no_proximo("expected `,` or `]`"));
    ++pos_;
    c = espiar();
    if (!c) return std::unexpected(erro_no_proximo("EOF while parsing a value"));
    if (*c == ']') return std::unexpected(erro_no_proximo("trailing comma"));
  }
  primeiro_[profundidade_] = false;
  return true;
}

// Also ends a list that the caller stops reading early. Extra elements then show up as "trailing
// characters", or as "trailing comma" when only a comma and ']' remain.
ResultadoJson<void> LeitorJson::fechar_lista() {
  const auto c = espiar();
  if (!c) return std::unexpected(erro_no_proximo("EOF while parsing a list"));
  if (*c == ']') {
    ++pos_;
    sair();
    return {};
  }
  if (*c == ',') {
    ++pos_;
    if (espiar() == ']') return std::unexpected(erro_no_proximo("trailing comma"));
  }
  return std::unexpected(erro_no_proximo("trailing characters"));
}

ResultadoJson<bool> LeitorJson::proxima_chave(std::string& chave) { return proxima_chave_em(&chave); }

// A null `chave` checks the key and drops it. The '}' test after a comma turns {"a":1,} into a
// trailing-comma error, while {} ends at the first test.
ResultadoJson<bool> LeitorJson::proxima_chave_em(std::string* chave) {
  auto c = espiar();
  if (!c) return std::unexpected(erro_no_proximo("EOF while parsing an object"));
  if (*c == '}') return false;
  if (!primeiro_[profundidade_]) {
    if (*c != ',') return std::unexpected(erro_no_proximo("expected `,` or `}`"));
    ++pos_;
    c = espiar();
    if (!c) return std::unexpected(erro_no_proximo("EOF while parsing a value"));
  }
  primeiro_[profundidade_] = false;
  if (*c == '"') {
    ++pos_;
    if (auto r = texto_depois_da_aspa(chave); !r) return std::unexpected(r.error());
    return true;
  }
  if (*c == '}') return std::unexpected(erro_no_proximo("trailing comma"));
  return std::unexpected(erro_no_proximo("key must be a string"));
}

ResultadoJson<void> LeitorJson::dois_pontos() {
  const auto c = espiar();
  if (!c) return std::unexpected(erro_no_proximo("EOF while parsing an object"));
  if (*c != ':') return std::unexpected(erro_no_proximo("expected `:`"));
  ++pos_;
  return {};
}

ResultadoJson<void> LeitorJson::fechar_objeto() {
  const auto c = espiar();
  if (!c) return std::unexpected(erro_no_proximo("EOF while parsing an object"));
  if (*c == '}') {
    ++pos_;
    sair();
    return {};
  }
  // A comma here means keys remain that the caller did not read, and it is reported as a trailing
  // comma even when another key follows.
  if (*c == ',') return std::unexpected(erro_no_proximo("trailing comma"));
  return std::unexpected(erro_no_proximo("trailing characters"));
}

ResultadoJson<void> LeitorJson::fim() {
  // Only whitespace may follow the top-level value.
  if (espiar()) return std::unexpected(erro_no_proximo("trailing characters"));
  return {};
}

// Counts the elements of the list at the cursor on a copy, so this reader does not move. Positions
// are turned off so that a failure costs no line scan. Any syntax error, or a value that is not a
// list, gives 0, the same answer as an empty list.
std::size_t LeitorJson::contar_elementos() const {
  LeitorJson copia = *this;
  copia.com_posicao_ = false;
  if (copia.espiar() != '[' || !copia.entrar()) return 0;
  std::size_t n = 0;
  for (;;) {
    const auto ha = copia.proximo_elemento();
    if (!ha) return 0;
    if (!*ha) return n;
    if (!copia.pular_valor()) return 0;
    ++n;
  }
}

}  // namespace legado
