// EscritorJson: builds JSON text in exactly the bytes the program's files and replies
// need. Keys come out in the order they are written; strings use only the standard
// escapes (\" \\ \b \f \n \r \t and \u00XX for other control characters), everything
// else, non-ASCII included, is copied as UTF-8. Compact by default; the pretty form
// indents by two spaces, writes empty containers as {} and [], and puts no line break
// after the last brace. The text is kept in wiping storage, since content JSON is secret.
// One writer per thread; the caller writes a well-formed sequence of calls.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "legado/segredo.h"

namespace legado {

class EscritorJson {
 public:
  explicit EscritorJson(bool bonito = false) : bonito_(bonito) {}

  EscritorJson& abrir_objeto();
  EscritorJson& fechar_objeto();
  EscritorJson& abrir_lista();
  EscritorJson& fechar_lista();

  // The key of the next member of the open object; the value follows with one call.
  EscritorJson& campo(std::string_view chave);

  EscritorJson& texto(std::string_view valor);
  EscritorJson& numero(std::uint64_t valor);
  EscritorJson& numero_com_sinal(std::int64_t valor);
  EscritorJson& booleano(bool valor);
  EscritorJson& nulo();
  // A value already written as JSON text by another writer (compact form only).
  EscritorJson& bruto(std::string_view json);

  // The text so far.
  std::string_view vista() const noexcept { return saida_.vista(); }
  // The finished text, as an ordinary string (for texts that hold no secret).
  std::string texto_final() &&;
  // The finished text, still in wiping storage.
  TextoSecreto texto_secreto() && { return std::move(saida_); }

 private:
  void antes_de_valor();
  void abrir(char c);
  void fechar(char c);
  void nova_linha();

  TextoSecreto saida_;
  // Per open container: how many members or elements it holds so far.
  std::vector<std::uint32_t> contagens_;
  bool depois_de_chave_ = false;
  bool bonito_;
};

// Appends `valor` to `saida` as a JSON string literal, quotes included.
void escrever_texto_json(std::string_view valor, std::string& saida);
void escrever_texto_json(std::string_view valor, TextoSecreto& saida);

}  // namespace legado
