// The catalogue of online services with an official way of dealing with a dead user's
// account: its structure comes from the built-in file dados/servicos.json, its texts from
// the message catalogue legado-servicos.ftl of each language.
// The one parsed catalogue is built on first use under a run-once guard and never changes
// afterwards, so any thread may read it without locking. Localized values (Servico,
// Passos) are built per call and owned by the caller.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "legado/escritor_json.h"
#include "legado/leitor_json.h"
#include "legado/registros.h"

namespace legado {

// One part of an entry: the service's own page for it and how many step texts it has.
struct BasePasso {
  std::string url;
  std::uint64_t passos = 0;  // step keys 1..passos
};

// One entry, as the file holds it.
struct Base {
  std::string id;  // lower-case ASCII letters and digits; the middle of its message keys
  Categoria categoria = Categoria::outro;
  std::optional<BasePasso> em_vida;  // none: nothing to set up while alive
  BasePasso familia;
  bool nota = false;  // whether "servico-<id>-nota" exists
};

// The whole file. `conferido` is the day the addresses were last checked, passed on as
// written and never parsed.
struct Catalogo {
  std::string conferido;
  std::vector<Base> servicos;  // file order: the order of every listing
};

// A part of an entry in the current language.
struct Passos {
  std::string url;
  std::vector<std::string> passos;  // step texts in step order
};

// An entry in the current language.
struct Servico {
  std::string id;
  std::string nome;
  Categoria categoria = Categoria::outro;
  std::string recurso;
  std::optional<Passos> em_vida;
  Passos familia;
  std::optional<std::string> nota;
};

// Reads a catalogue text strictly: a top-level object with `conferido` (string) and
// `servicos` (array) and nothing but white space after it; each entry an object (`id`,
// `categoria`, `familia` required; `em_vida` null or absent for none; `nota` absent for
// false) or an array of its values in field order (4 or 5 values); each link an object
// with `url` and `passos` (unsigned integer) or an array of those two. Repeated members
// are refused and unknown ones skipped. Nothing else is checked (ids, addresses, counts).
// Returns the reader's refusal, with its position, on any defect.
ResultadoJson<Catalogo> ler_catalogo(std::string_view texto);

// ler_catalogo() of `texto`, the built-in dados/servicos.json. On a defect it never
// returns: it writes "dados/servicos.json válido: " and the reader's text to the standard
// error stream and ends the process with status 101. The shipped file never has one.
Catalogo carregar_catalogo(std::string_view texto);

// The program's one catalogue: the first call parses the built-in file (once, even when
// threads race), every call returns the same object, alive until the process ends.
const Catalogo& catalogo_de_servicos();

// The entry of `catalogo_de_servicos` whose id equals `id` byte for byte, or nullptr.
const Base* servico_do_catalogo(std::string_view id);

// The part `base` of service `id` in the current language: `url` copied, then the texts of
// "servico-<id>-<palavra>-1" up to "-<passos>" ("vida" for em_vida, "familia" for
// familia). A key no catalogue holds comes out as the key itself; 0 steps gives none.
Passos passos_traduzidos(std::string_view id, std::string_view palavra, const BasePasso& base);

// `base` in the current language: name, feature name, its parts and, when `base.nota`, its
// note. Never fails. The language is read afresh for each text.
Servico servico_traduzido(const Base& base);

// Writes `passos` as {"url": ..., "passos": [...]}, compact or pretty as `saida` is.
void escrever_passos(EscritorJson& saida, const Passos& passos);

// Writes `servico` as an object with `id`, `nome`, `categoria` (its name), `recurso`,
// `em_vida` (Passos or null), `familia`, `nota` (string or null), in that order.
void escrever_servico(EscritorJson& saida, const Servico& servico);

// True when `endereco` equals, byte for byte, the family link or the in-life link of some
// entry of the catalogue: no trimming, case folding, decoding or "/" handling.
bool endereco_oficial(std::string_view endereco);

}  // namespace legado
