/*
 * Reads and writes scalars, texts and base64 byte lists through LeitorJson and EscritorJson, with
 * one ler_json or escrever_json overload per type so that record code can pick one by the member's
 * type. Readers report failure as a ResultadoJson error. guardar and ler_base64 assign the
 * destination only after a successful read.
 */
#include "legado/registro_json.h"

#include "legado/base64.h"

namespace legado {
namespace {

template <class T>
ResultadoJson<void> guardar(ResultadoJson<T> lido, T& destino) {
  if (!lido) return std::unexpected(std::move(lido.error()));
  destino = *lido;
  return {};
}

}  // namespace

ResultadoJson<void> ler_json(LeitorJson& leitor, std::string& destino) {
  return leitor.ler_texto(destino);
}
ResultadoJson<void> ler_json(LeitorJson& leitor, TextoSecreto& destino) {
  return leitor.ler_texto(destino);
}

ResultadoJson<void> ler_json(LeitorJson& leitor, bool& destino) {
  return guardar(leitor.ler_booleano(), destino);
}
ResultadoJson<void> ler_json(LeitorJson& leitor, std::uint8_t& destino) {
  return guardar(leitor.ler_u8(), destino);
}
ResultadoJson<void> ler_json(LeitorJson& leitor, std::uint32_t& destino) {
  return guardar(leitor.ler_u32(), destino);
}
ResultadoJson<void> ler_json(LeitorJson& leitor, std::uint64_t& destino) {
  return guardar(leitor.ler_u64(), destino);
}
ResultadoJson<void> ler_json(LeitorJson& leitor, std::int64_t& destino) {
  return guardar(leitor.ler_i64(), destino);
}

void escrever_json(EscritorJson& saida, std::string_view valor) { saida.texto(valor); }
void escrever_json(EscritorJson& saida, bool valor) { saida.booleano(valor); }
void escrever_json(EscritorJson& saida, std::uint8_t valor) { saida.numero(valor); }
void escrever_json(EscritorJson& saida, std::uint32_t valor) { saida.numero(valor); }
void escrever_json(EscritorJson& saida, std::uint64_t valor) { saida.numero(valor); }
void escrever_json(EscritorJson& saida, std::int64_t valor) { saida.numero_com_sinal(valor); }

ResultadoJson<void> ler_base64(LeitorJson& leitor, std::vector<unsigned char>& destino) {
  std::string texto;
  // A value that is not a JSON text fails here with the reader's own error. A text that is not
  // valid base64 fails below, and its decoder error becomes a reader error.
  if (auto r = leitor.ler_texto(texto); !r) return r;
  auto bytes = decodificar_base64(texto);
  if (!bytes) return std::unexpected(leitor.erro(texto_do_erro(bytes.error())));
  destino = std::move(*bytes);
  return {};
}

void escrever_base64(EscritorJson& saida, const std::vector<unsigned char>& valor) {
  saida.texto(codificar_base64(valor));
}

// Builds the message for a record read with the wrong number of elements. For example, lidos 1,
// nome "Base" and total 4 give "invalid length 1, expected struct Base with 4 elements", and total
// 1 takes the singular.
std::string comprimento_invalido(std::size_t lidos, std::string_view nome, std::size_t total) {
  std::string r = "invalid length " + std::to_string(lidos) + ", expected struct ";
  r += nome;
  r += " with " + std::to_string(total) + (total == 1 ? " element" : " elements");
  return r;
}

}  // namespace legado
