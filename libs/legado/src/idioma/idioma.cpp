/*
 * Keeps the process-wide current language and maps free-form tags such as "pt_PT" or "en-US" to
 * one of the codes in codigos_de_idioma. idioma_atual takes a shared lock and definir_idioma an
 * exclusive one. The stored value is always a view into codigos_de_idioma, never into the caller's
 * tag, so it stays valid after the caller's string is gone. Argumentos collects named text or
 * integer values, and the traduzir_chave overloads translate into whatever language is current at
 * the moment of the call.
 */
#include <mutex>
#include <shared_mutex>

#include "legado/idioma.h"
#include "legado/texto.h"

namespace legado {
namespace {

std::shared_mutex trava_do_idioma;
// Starts at the first code, the same language traduzir_em falls back to.
std::string_view idioma_corrente = codigos_de_idioma[0];

bool e_um_de(std::string_view valor, std::initializer_list<std::string_view> opcoes) {
  for (auto o : opcoes) {
    if (o == valor) return true;
  }
  return false;
}

}  // namespace

// Appends without checking names: a repeated name is stored twice, and achar only ever finds the
// first one.
Argumentos& Argumentos::texto(std::string_view nome, std::string_view valor) {
  itens_.push_back({std::string(nome), std::string(valor)});
  return *this;
}

Argumentos& Argumentos::numero(std::string_view nome, std::int64_t valor) {
  itens_.push_back({std::string(nome), valor});
  return *this;
}

// Linear scan in insertion order, so the earliest item with this name wins; returns null when no
// item has it.
const Argumentos::Valor* Argumentos::achar(std::string_view nome) const noexcept {
  for (const auto& item : itens_) {
    if (item.nome == nome) return &item.valor;
  }
  return nullptr;
}

// Only the first two subtags count. A tag is trimmed, '_' becomes '-' and ASCII letters are
// lowercased, so "PT_pt" becomes "pt-pt". Portuguese with one of the listed regions gives
// codigos_de_idioma[1], and any other Portuguese gives [0]. Other primary subtags are compared
// with the codes from index 2 on. An unmatched non-empty tag such as "xx-YY" gives [2], and an
// empty tag gives [0].
std::string_view escolher_idioma(std::string_view tag) {
  std::string t(aparar(tag));
  for (char& c : t) {
    if (c == '_') c = '-';
    else if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  const std::string_view v = t;
  const auto traco = v.find('-');
  const std::string_view primeiro = v.substr(0, traco);
  std::string_view segundo;
  if (traco != std::string_view::npos) {
    segundo = v.substr(traco + 1);
    segundo = segundo.substr(0, segundo.find('-'));
  }
  if (primeiro == "pt") {
    return e_um_de(segundo, {"pt", "ao", "mz", "cv", "gw", "st", "tl"}) ? codigos_de_idioma[1]
                                                                       : codigos_de_idioma[0];
  }
  for (std::size_t i = 2; i < codigos_de_idioma.size(); ++i) {
    if (primeiro == codigos_de_idioma[i]) return codigos_de_idioma[i];
  }
  return primeiro.empty() ? codigos_de_idioma[0] : codigos_de_idioma[2];
}

std::string_view idioma_atual() {
  std::shared_lock trava(trava_do_idioma);
  return idioma_corrente;
}

// The tag is resolved before the lock is taken, so the exclusive section only stores the result;
// the chosen code is returned so callers can report it.
std::string_view definir_idioma(std::string_view tag) {
  const auto codigo = escolher_idioma(tag);
  std::unique_lock trava(trava_do_idioma);
  idioma_corrente = codigo;
  return codigo;
}

std::string traduzir(std::string_view idioma, std::string_view chave) {
  return traduzir(idioma, chave, Argumentos{});
}

// The current language is read once, so a concurrent definir_idioma after that read does not
// change this call's result.
std::string traduzir_chave(std::string_view chave) { return traduzir(idioma_atual(), chave); }

std::string traduzir_chave(std::string_view chave, const Argumentos& args) {
  return traduzir(idioma_atual(), chave, args);
}

}  // namespace legado
