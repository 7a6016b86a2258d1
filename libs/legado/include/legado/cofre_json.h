// The vault record `Cofre`, its readable header and two sealed boxes (the vault key under
// the password, the content under the vault key), and its JSON form: the strict reader and
// the writers of the file text and of the kit reply. Plain values: a Cofre holds no secret
// in the clear, so copies need no wiping. Thread-compatible.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "legado/cripto.h"
#include "legado/erro.h"
#include "legado/escritor_json.h"
#include "legado/leitor_json.h"

namespace legado {

// The guardian kit of a vault. `copia`/`copia_em`: the edition and day of the last family
// copy, none until one is written.
struct Kit {
  std::string id;
  std::uint8_t minimo = 0;
  std::uint8_t total = 0;
  std::int64_t criado = 0;
  std::optional<std::uint64_t> copia;
  std::optional<std::int64_t> copia_em;
  bool operator==(const Kit&) const = default;
};

// A vault file, fields in file order. `formato`, `versao` and `id` are bound into every
// sealed box and never rewritten.
struct Cofre {
  std::string formato;
  std::uint32_t versao = 0;
  std::string id;
  std::string rotulo;
  std::int64_t alterado = 0;
  std::uint64_t edicao = 0;
  PelaSenha senha;
  std::optional<Kit> kit;
  Selado conteudo;
  bool operator==(const Cofre&) const = default;
};

// The format version this program writes; it reads 0 and 1.
inline constexpr std::uint32_t versao_do_formato = 1;

// A deep copy of every field.
Cofre clonar_cofre(const Cofre& cofre);

// The records' JSON forms (object or array; strict: every key required but `kit` of Cofre
// and `copia`, `copia_em` of Kit), for the vault file and for the records' own readers.
ResultadoJson<void> ler_json(LeitorJson& leitor, Kdf& destino);
ResultadoJson<void> ler_json(LeitorJson& leitor, Selado& destino);
ResultadoJson<void> ler_json(LeitorJson& leitor, PelaSenha& destino);
ResultadoJson<void> ler_json(LeitorJson& leitor, Kit& destino);
ResultadoJson<void> ler_json(LeitorJson& leitor, Cofre& destino);
void escrever_json(EscritorJson& saida, const Kdf& valor);
void escrever_json(EscritorJson& saida, const Selado& valor);
void escrever_json(EscritorJson& saida, const PelaSenha& valor);
void escrever_json(EscritorJson& saida, const Kit& valor);
void escrever_json(EscritorJson& saida, const Cofre& valor);

// The vault record in `texto`, read strictly: object or 9-element array form, every key
// required but `kit` (and `copia`, `copia_em` inside it), unknown keys skipped, repeated
// keys refused, numbers in their fields' ranges, base64 canonical; only white space after
// the value. Refusals are `arquivo_invalido` with the JSON reader's English text and
// position; then `formato` other than "vorlen-legacy" ("motivo-formato") and `versao`
// above 1 ("motivo-versao-nova"), translated. Lengths and parameters are not checked here.
Resultado<Cofre> cofre_de_json(std::string_view texto);

// The file text: two-space pretty JSON, keys in field order, every key present (absent
// values as null), no line break after the final brace.
std::string cofre_em_json(const Cofre& cofre);

// The kit's six keys in the same order, compact, for command replies.
std::string escrever_kit(const Kit& kit);

}  // namespace legado
