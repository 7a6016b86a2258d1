// The nine languages of the program and the lookup of texts by message key.
// The message bundles are built once, on the first lookup, under a run-once guard, and
// never change afterwards, so lookups from any thread need no lock. The current language
// is a process-wide code behind a reader-writer lock, held only to copy or store it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace legado {

namespace fluent {
class Pacote;
}  // namespace fluent

// The nine language codes, in the order of the built-in table. A language code is always
// one of these constants (the views point into static storage).
inline constexpr std::array<std::string_view, 9> codigos_de_idioma = {
    "pt-BR", "pt-PT", "en", "es", "fr", "de", "it", "ja", "ar"};

// Named arguments of a message, built one at a time. Counts and other whole numbers go
// in as numbers, everything else as text.
class Argumentos {
 public:
  using Valor = std::variant<std::string, std::int64_t>;
  struct Item {
    std::string nome;
    Valor valor;
  };

  Argumentos& texto(std::string_view nome, std::string_view valor);
  Argumentos& numero(std::string_view nome, std::int64_t valor);

  const std::vector<Item>& itens() const noexcept { return itens_; }
  // The argument called `nome`, or nullptr.
  const Valor* achar(std::string_view nome) const noexcept;

 private:
  std::vector<Item> itens_;
};

// Maps any language tag to one of the nine codes. Pure.
std::string_view escolher_idioma(std::string_view tag);

// The current language (initially "pt-BR"): copied out under the read lock.
std::string_view idioma_atual();

// Sets the current language from a tag; returns the code stored.
std::string_view definir_idioma(std::string_view tag);

// Builds the message bundles of the nine languages from the built-in texts, once per run;
// a concurrent caller waits for that build. A defective built-in text stops the program:
// its message goes to the standard error stream and the process exits with status 101.
void carregar_frases();

// The bundle of `codigo` when it is byte for byte one of the nine codes, else nullptr.
// Builds the bundles on first use.
const fluent::Pacote* frases_do_idioma(std::string_view codigo);

// The text of message `chave` in `idioma`, else in pt-BR, else the key itself, formatted
// with `args`. Never fails; formatting errors leave the formatter's fallback text.
std::string traduzir(std::string_view idioma, std::string_view chave);
std::string traduzir(std::string_view idioma, std::string_view chave, const Argumentos& args);

// traduzir() in the current language.
std::string traduzir_chave(std::string_view chave);
std::string traduzir_chave(std::string_view chave, const Argumentos& args);

}  // namespace legado
