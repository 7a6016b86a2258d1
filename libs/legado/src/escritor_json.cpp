/*
 * Builds JSON text incrementally by keeping a stack with one count of written values per open
 * object or list. abrir pushes a level and fechar pops it. antes_de_valor reads the top count to
 * decide on a comma and, in pretty mode, a newline indented two spaces per open level. campo
 * writes a key and sets depois_de_chave_, so the value after it follows the colon with no
 * separator. Callers must balance opens and closes and follow each campo with exactly one value.
 */
#include "legado/escritor_json.h"

#include <charconv>

namespace legado {
namespace {

template <class Saida>
void escapar(std::string_view valor, Saida& saida) {
  static constexpr char hex[] = "0123456789abcdef";
  saida.push_back('"');
  std::size_t inicio = 0;
  for (std::size_t i = 0; i < valor.size(); ++i) {
    const auto c = static_cast<unsigned char>(valor[i]);
    if (c >= 0x20 && c != '"' && c != '\\') continue;
    saida.append(valor.data() + inicio, i - inicio);
    inicio = i + 1;
    switch (c) {
      case '"': saida.append("\\\""); break;
      case '\\': saida.append("\\\\"); break;
      case '\b': saida.append("\\b"); break;
      case '\f': saida.append("\\f"); break;
      case '\n': saida.append("\\n"); break;
      case '\r': saida.append("\\r"); break;
      case '\t': saida.append("\\t"); break;
      default: {
        const char u[] = {'\\', 'u', '0', '0', hex[c >> 4], hex[c & 0xF]};
        saida.append(u, sizeof u);
      }
    }
  }
  saida.append(valor.data() + inicio, valor.size() - inicio);
  saida.push_back('"');
}

}  // namespace

void escrever_texto_json(std::string_view valor, std::string& saida) { escapar(valor, saida); }
void escrever_texto_json(std::string_view valor, TextoSecreto& saida) { escapar(valor, saida); }

void EscritorJson::nova_linha() {
  saida_.push_back('\n');
  saida_.append(contagens_.size() * 2, ' ');
}

// A value right after a key gets no comma and no newline, and a top-level value gets neither.
// Inside a container, the post-increment sees 0 for the first value, so a comma goes before every
// later value only.
void EscritorJson::antes_de_valor() {
  if (depois_de_chave_) {
    depois_de_chave_ = false;
    return;
  }
  if (contagens_.empty()) return;
  if (contagens_.back()++ > 0) saida_.push_back(',');
  if (bonito_) nova_linha();
}

void EscritorJson::abrir(char c) {
  antes_de_valor();
  saida_.push_back(c);
  contagens_.push_back(0);
}

// Needs an open level. An empty container closes on the same line, as in "{}", because the newline
// is written only when something was written inside.
void EscritorJson::fechar(char c) {
  const bool vazio = contagens_.back() == 0;
  contagens_.pop_back();
  if (bonito_ && !vazio) nova_linha();
  saida_.push_back(c);
}

EscritorJson& EscritorJson::abrir_objeto() { abrir('{'); return *this; }
EscritorJson& EscritorJson::fechar_objeto() { fechar('}'); return *this; }
EscritorJson& EscritorJson::abrir_lista() { abrir('['); return *this; }
EscritorJson& EscritorJson::fechar_lista() { fechar(']'); return *this; }

EscritorJson& EscritorJson::campo(std::string_view chave) {
  antes_de_valor();
  escapar(chave, saida_);
  saida_.append(bonito_ ? ": " : ":");
  depois_de_chave_ = true;
  return *this;
}

EscritorJson& EscritorJson::texto(std::string_view valor) {
  antes_de_valor();
  escapar(valor, saida_);
  return *this;
}

// Twenty-four bytes hold the 20 digits of the largest uint64 and the sign plus 19 digits of the
// smallest int64, so to_chars always has room here.
EscritorJson& EscritorJson::numero(std::uint64_t valor) {
  antes_de_valor();
  char b[24];
  const auto r = std::to_chars(b, b + sizeof b, valor);
  saida_.append(b, static_cast<std::size_t>(r.ptr - b));
  return *this;
}

EscritorJson& EscritorJson::numero_com_sinal(std::int64_t valor) {
  antes_de_valor();
  char b[24];
  const auto r = std::to_chars(b, b + sizeof b, valor);
  saida_.append(b, static_cast<std::size_t>(r.ptr - b));
  return *this;
}

EscritorJson& EscritorJson::booleano(bool valor) {
  antes_de_valor();
  saida_.append(valor ? "true" : "false");
  return *this;
}

EscritorJson& EscritorJson::nulo() {
  antes_de_valor();
  saida_.append("null");
  return *this;
}

// Appends the text as given, so the caller must supply valid JSON. Only the separator logic is
// applied.
EscritorJson& EscritorJson::bruto(std::string_view json) {
  antes_de_valor();
  saida_.append(json);
  return *this;
}

// Rvalue-qualified, so it is called on a writer about to be dropped, as erro_para_json does with
// std::move.
std::string EscritorJson::texto_final() && { return std::string(saida_.vista()); }

}  // namespace legado
