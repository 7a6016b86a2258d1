// The Fluent message engine of the back end: a parser of the Fluent syntax 1.0 that
// reports every error it finds, and a bundle that formats messages the way the reference
// JavaScript implementation does, with no isolation marks and numbers in plain digits.
// A parsed resource and a bundle are plain values; a bundle that is no longer changed
// may be read and formatted from any number of threads at once.
#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "legado/embutidos.h"
#include "legado/erro.h"
#include "legado/idioma.h"

namespace legado::fluent {

struct Expressao;

// One piece of a pattern: literal text when `expressao` is null, else a placeable.
struct Elemento {
  std::string texto;
  std::unique_ptr<Expressao> expressao;
};

// A pattern after the indentation rules were applied: adjacent texts are joined, so a
// pattern without placeables is exactly one text element.
struct Padrao {
  std::vector<Elemento> elementos;
  // True when the pattern is one plain text, to be returned as stored.
  bool simples() const noexcept { return elementos.size() == 1 && !elementos[0].expressao; }
};

// A number literal: its value and how many fraction digits were written.
struct Numero {
  double valor = 0;
  int precisao = 0;
  std::string texto;  // sign, integer digits without leading zeros, the fraction as written
};

struct Argumento {
  std::string nome;  // empty for a positional argument
  std::unique_ptr<Expressao> valor;
};

struct Variante {
  bool numerica = false;
  std::string chave;  // the identifier of the key (numerica false)
  Numero numero;      // the number of the key (numerica true)
  Padrao valor;
};

// An expression inside a placeable. Nested placeables ("{ { $a } }") are kept as the
// expression they hold.
struct Expressao {
  enum class Tipo { texto, numero, variavel, mensagem, termo, funcao, selecao };
  Tipo tipo = Tipo::texto;
  std::string nome;      // texto: the unescaped value; references: the id without "$"/"-"
  std::string atributo;  // message and term references: the attribute, or empty
  Numero numero;         // numero
  std::vector<Argumento> argumentos;  // termo and funcao
  std::unique_ptr<Expressao> seletor;  // selecao
  std::vector<Variante> variantes;     // selecao
  std::size_t padrao = 0;              // selecao: index of the default variant
};

struct Atributo {
  std::string nome;
  Padrao valor;
};

// A message, or a term when `termo` (its id is then written "-id" in the text).
struct Mensagem {
  std::string id;  // without the "-" of a term
  bool termo = false;
  std::optional<Padrao> valor;
  std::vector<Atributo> atributos;
  std::size_t linha = 0;  // where the entry starts, counting from 1
};

// A comment line or block: nivel 1 "#", 2 "##" (group), 3 "###" (resource).
struct Comentario {
  int nivel = 1;
  std::string texto;  // the lines without their "#" marks, joined by "\n"
};

struct ErroDeSintaxe {
  std::size_t linha = 0;   // counting from 1
  std::size_t coluna = 0;  // in bytes, counting from 1
  std::string mensagem;
};

// A parsed text: its messages, terms and comments in the order written, and the errors
// of the parts that could not be read (those parts are left out, as Fluent's junk).
struct Recurso {
  std::vector<std::variant<Comentario, Mensagem>> entradas;
  std::vector<ErroDeSintaxe> erros;
};

// Parses `texto` (UTF-8) by the Fluent syntax 1.0 and its validity rules. Never fails as
// a whole, never throws on any input, and bounds its recursion: an expression nested more
// than 32 levels deep is an error.
Recurso analisar(std::string_view texto);

// "linha L, coluna C: mensagem" for each error, joined by "; ".
std::string descrever_erros(const std::vector<ErroDeSintaxe>& erros);

// A language identifier: language, optional script, optional region, variants.
struct Localidade {
  std::string idioma;
  std::string escrita;
  std::string regiao;
  std::vector<std::string> variantes;
};

// Parses a language identifier ("pt-BR", "sr-Latn-RS", "de-DE-1996"), subtags separated
// by "-"; `arquivo_invalido` with the reason when `codigo` is not one.
[[nodiscard]] Resultado<Localidade> ler_localidade(std::string_view codigo);

class Formatador;

// The messages and terms of one language, and the plural rules of its locale. Formatting
// never fails: a missing argument or an unknown reference is written as the reference
// implementation writes it ("{$nome}", "{mensagem}", "{-termo}"), a reference cycle as
// "{???}", and more than 100 placeables in one call make the whole result "{???}".
class Pacote {
 public:
  explicit Pacote(const Localidade& localidade);
  ~Pacote();
  Pacote(Pacote&&) noexcept;
  Pacote& operator=(Pacote&&) noexcept;

  // Takes over the messages and terms of `recurso`; returns the ids that were already
  // present (terms as "-id"), whose earlier definition is kept.
  std::vector<std::string> adicionar(Recurso&& recurso);

  // The message (not term) with id `id`, or nullptr. One hash lookup.
  const Mensagem* mensagem(std::string_view id) const;
  // The term with id `id` (without "-"), or nullptr.
  const Mensagem* termo(std::string_view id) const;

  // Formats `padrao` (a pattern of this bundle) with `args` (null: no arguments). The
  // errors met, if `erros` is given, are appended to it as texts.
  std::string formatar(const Padrao& padrao, const Argumentos* args,
                       std::vector<std::string>* erros = nullptr) const;

  // The CLDR cardinal category ("zero", "one", "two", "few", "many", "other") of the
  // number `valor` written with `precisao` fraction digits, in this bundle's locale.
  std::string categoria_plural(double valor, int precisao) const;

 private:
  struct HashDeTexto {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const noexcept {
      return std::hash<std::string_view>{}(s);
    }
  };
  using Tabela = std::unordered_map<std::string, Mensagem, HashDeTexto, std::equal_to<>>;

  friend class Formatador;
  struct Regras;  // the ICU locale and its cardinal plural rules (none: every number "other")

  Tabela mensagens_;
  Tabela termos_;
  std::unique_ptr<Regras> regras_;
};

// The bundles of the nine languages, by language code (the views point at the constants
// of codigos_de_idioma).
using Frases = std::unordered_map<std::string_view, Pacote>;

// Builds the nine bundles from `arquivos` ("<code>/legado.ftl" and then
// "<code>/legado-servicos.ftl" of each language; a missing file counts as empty). On a
// defect, `arquivo_invalido` whose message is the text the program stops with: "código de
// idioma válido: ...", "erro em locales/<code>: <errors>" or "frases repetidas no .ftl: <ids>".
[[nodiscard]] Resultado<Frases> montar_frases(std::span<const embutidos::Arquivo> arquivos);

// The text of message `chave` in `idioma` from `frases`: the message must have a value;
// else the one of "pt-BR"; else the key itself. A plain text is returned as stored, any
// other value formatted with `args`. Never fails. Two hash lookups when the key is found.
std::string traduzir_em(const Frases& frases, std::string_view idioma, std::string_view chave,
                        const Argumentos& args);

}  // namespace legado::fluent
