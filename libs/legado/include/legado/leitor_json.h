// LeitorJson: the one strict pull reader of JSON text behind vault files, sealed content,
// the service catalogue and command arguments. It walks a std::string_view that the
// caller keeps alive, never copies the text, and refuses anything that is not one
// well-formed value: the refusals are short English texts ("expected value",
// "invalid type: integer `5`, expected a string", "missing field `edicao`", ...) carried by
// ErroJson with the line and column of the last byte the reader consumed.
// Containers may nest 128 deep; one more is "recursion limit exceeded", so no input can
// exhaust the stack. One reader per thread; it holds no global state.
//
// Records are read through legado/registro_json.h, which builds on the calls below.
#pragma once

#include <cstddef>
#include <cstdint>
#include <expected>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "legado/erro.h"
#include "legado/segredo.h"

namespace legado {

// A refusal of the reader. `linha` counts from 1; `coluna` is the byte offset, from 1, of
// the last consumed byte within that line, 0 when nothing of the line was consumed.
struct ErroJson {
  std::string mensagem;  // the reader's text, without position
  std::size_t linha = 1;
  std::size_t coluna = 0;
  bool com_posicao = true;  // false for values that have no text of their own to point into

  // `mensagem`, followed by " at line L column C" when the error has a position.
  std::string texto() const;
};

// The JSON reader's result: the value, or its error with position. [[nodiscard]] like Resultado.
template <class T>
class [[nodiscard]] ResultadoJson : public std::expected<T, ErroJson> {
 public:
  using std::expected<T, ErroJson>::expected;
  ResultadoJson(std::expected<T, ErroJson> outro) : std::expected<T, ErroJson>(std::move(outro)) {}
};

// `arquivo_invalido` carrying erro.texto().
ArquivoInvalido arquivo_invalido(const ErroJson& erro);

inline constexpr std::size_t profundidade_maxima_json = 128;

class LeitorJson {
 public:
  // Reads `texto`. With `com_posicao` false (command arguments) every error leaves out
  // " at line L column C".
  explicit LeitorJson(std::string_view texto, bool com_posicao = true) noexcept
      : texto_(texto), com_posicao_(com_posicao) {}

  // Skips white space (space, tab, line feed, carriage return) and returns the next byte
  // without consuming it; nullopt at the end of the text.
  std::optional<char> espiar() noexcept;

  // --- Single values. Each skips white space first. A value of another JSON type is
  // refused as "invalid type: {found}, expected {expected}", positioned where that value
  // ended (before it, for an array or object, which is left unread).

  // A string into `destino`, escapes decoded, UTF-8 checked. `destino` is assigned once
  // with its final size reserved up front, so no partial copy of the text is left in
  // released memory (the text may be a password).
  ResultadoJson<void> ler_texto(std::string& destino);
  // The same into wiping storage (a password, a card text).
  ResultadoJson<void> ler_texto(TextoSecreto& destino);
  ResultadoJson<bool> ler_booleano();
  // Integers in their field's range: "invalid value: integer `256`, expected u8" outside it,
  // "invalid type: floating point `1.5`, expected u8" for a fraction or exponent.
  ResultadoJson<std::uint8_t> ler_u8();
  ResultadoJson<std::uint32_t> ler_u32();
  ResultadoJson<std::uint64_t> ler_u64();
  ResultadoJson<std::int64_t> ler_i64();
  // True after consuming `null` when it comes next; false, consuming nothing but white
  // space, when something else comes.
  ResultadoJson<bool> ler_nulo();
  // One of `nomes`, given as a string or as an object of one key whose value is null;
  // returns its index. An unknown name is "unknown variant `X`, expected one of `a`, `b`";
  // another JSON type is "invalid type: ..., expected enum {tipo}".
  ResultadoJson<std::size_t> ler_variante(std::string_view tipo,
                                          std::span<const std::string_view> nomes);

  // Checks one whole value (nesting limit included) and moves past it.
  ResultadoJson<void> pular_valor();
  // As pular_valor(), giving the value's own text (without the white space around it).
  ResultadoJson<std::string_view> valor_bruto();

  // --- Containers, for readers of records and lists.

  // Opens an object or an array and returns '{' or '['; anything else is
  // "invalid type: ..., expected struct {nome}".
  ResultadoJson<char> abrir_registro(std::string_view nome);
  // Opens an array; anything else is "invalid type: ..., expected {esperado}".
  ResultadoJson<void> abrir_lista(std::string_view esperado = "a sequence");
  // Opens an object; anything else is "invalid type: ..., expected {esperado}".
  ResultadoJson<void> abrir_objeto(std::string_view esperado = "a map");

  // Inside an array: true when an element follows (its separator consumed), false when
  // the closing bracket comes next (left for fechar_lista).
  ResultadoJson<bool> proximo_elemento();
  // Consumes the closing bracket; a further element is "trailing characters".
  ResultadoJson<void> fechar_lista();

  // Inside an object: true with the next key in `chave` (decoded), false when the closing
  // brace comes next (left for fechar_objeto). The colon is read by dois_pontos().
  ResultadoJson<bool> proxima_chave(std::string& chave);
  ResultadoJson<void> dois_pontos();
  // Consumes the closing brace.
  ResultadoJson<void> fechar_objeto();

  // Succeeds when only white space is left.
  ResultadoJson<void> fim();

  // Counts the elements of the array that comes next without moving the reader; 0 when
  // what follows is not a well-formed array (the real reading then reports why).
  std::size_t contar_elementos() const;

  // An error at the last consumed byte.
  ErroJson erro(std::string mensagem) const;
  // An error that takes the next byte as consumed (the byte it is about).
  ErroJson erro_no_proximo(std::string mensagem) const;
  // The "invalid type" refusal of the value that comes next (scalars are read to be
  // named in the text), or the syntax error found while reading it.
  ErroJson tipo_invalido(std::string_view esperado);

  // Bytes consumed so far.
  std::size_t posicao() const noexcept { return pos_; }

 public:
  // A string's body as written between its quotation marks.
  struct Corpo {
    std::string_view texto;
    bool tem_escape = false;
  };

 private:
  struct Numero;
  enum class Sentido : std::uint8_t { objeto, lista };

  bool acabou() const noexcept { return pos_ >= texto_.size(); }
  char atual() const noexcept { return texto_[pos_]; }
  ErroJson erro_em(std::size_t consumidos, std::string mensagem) const;
  ResultadoJson<void> entrar();
  void sair() noexcept { --profundidade_; }
  ResultadoJson<void> literal(std::string_view resto);
  ResultadoJson<void> texto_depois_da_aspa(std::string* destino);
  // The body of the string whose opening quotation mark was just read, checked (escapes,
  // surrogates, UTF-8) and not yet decoded; the closing mark is consumed.
  ResultadoJson<Corpo> corpo_depois_da_aspa();
  ResultadoJson<Numero> numero(bool converter);
  template <class T>
  ResultadoJson<T> inteiro(std::string_view esperado, std::int64_t minimo, std::uint64_t maximo);
  ResultadoJson<void> pular_aberto(char abertura);
  ResultadoJson<bool> proxima_chave_em(std::string* chave);

  std::string_view texto_;
  std::size_t pos_ = 0;
  std::size_t profundidade_ = 0;
  // Per open container (index = depth): whether no element or member was read yet.
  bool primeiro_[profundidade_maxima_json + 2] = {};
  bool com_posicao_;
};

}  // namespace legado
