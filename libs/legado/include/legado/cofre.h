// The vault file: the record `Cofre` with its readable header and two sealed boxes (the
// vault key under the password, the content under the vault key), its strict reader, its
// writers, opening and resealing, and the atomic save. Plain values and free functions:
// a Cofre holds no secret in the clear, so copies need no wiping; vault keys travel in
// `Chave` and decrypted content in wiping buffers. No locks: callers serialise the saves
// of one vault.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "legado/cripto.h"
#include "legado/erro.h"
#include "legado/escritor_json.h"
#include "legado/leitor_json.h"
#include "legado/registros.h"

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

// A vault just made, with its key in the clear.
struct CofreNovo {
  Cofre cofre;
  Chave chave;
};

// A vault opened with its password: the content and the vault key.
struct CofreAberto {
  Inventario inventario;
  Chave chave;
};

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

// The largest vault file read: far above any real vault (5,000 records take about 2 MB),
// small enough that a huge or endless file is refused before it fills the memory.
inline constexpr std::uint64_t tamanho_maximo_do_cofre = std::uint64_t{256} << 20;

// Reads the vault file at `caminho`. A path with a NUL gives `disco` (conferir_caminho).
// Only a regular file is read (links followed): a folder, FIFO or device gives `disco`
// before any byte is read, and never blocks. A file larger than tamanho_maximo_do_cofre
// gives `arquivo_invalido` ("file too large to be a vault: ..."): by its reported size
// before anything is read, else after reading one byte past the limit. A read failure
// gives `disco` with the system's text; then cofre_de_json's refusals.
Resultado<Cofre> ler_cofre(std::string_view caminho);

// The vault record in `texto`, read strictly: object or 9-element array form, every key
// required but `kit` (and `copia`, `copia_em` inside it), unknown keys skipped, repeated
// keys refused, numbers in their fields' ranges, base64 canonical; only white space after
// the value. Refusals are `arquivo_invalido` with the JSON reader's English text and
// position; then `formato` other than "vorlen-legacy" ("motivo-formato") and `versao`
// above 1 ("motivo-versao-nova"), translated. Lengths and parameters are not checked here.
Resultado<Cofre> cofre_de_json(std::string_view texto);

// A new vault: `senha_curta` {10} before anything is drawn when `senha` is too short;
// otherwise a random id and vault key, the label trimmed, the content sealed once
// (`edicao` 1, `alterado` = `hoje`), no kit. Writes nothing to disk.
Resultado<CofreNovo> novo_cofre(std::string_view rotulo, std::string_view senha,
                                const Inventario& conteudo, std::int64_t hoje);

// `arquivo_invalido` ("motivo-edicao-maxima") when `edicao` is already at its largest value
// (only a hand-edited file holds it): one more save would wrap it to 0 and make an older
// family copy look current.
Resultado<void> conferir_proxima_edicao(const Cofre& cofre);

// Seals `conteudo` into `cofre.conteudo` under `chave`, adds one to `edicao` and sets
// `alterado` = `dia`. The JSON text is wiped before release. Fails only as
// conferir_proxima_edicao fails, before anything is changed.
[[nodiscard]] Resultado<void> selar_inventario(Cofre& cofre, const Chave& chave,
                                               const Inventario& conteudo, std::int64_t dia);

// Opens and reads the content. abrir_selado's errors unchanged; content that is not an
// Inventario gives `arquivo_invalido` "{text} at line {} column {}". The decrypted text is
// wiped on every path; `chave` is neither changed nor wiped; `cofre` is not changed.
Resultado<Inventario> abrir_inventario(const Cofre& cofre, const Chave& chave);

// Opens the vault with its password: derivar_chave's and abrir_selado's errors, then
// `arquivo_invalido` ("motivo-chave-tamanho") when the box does not hold 32 bytes, then
// abrir_inventario's errors. The derived key and every opened buffer are wiped.
Resultado<CofreAberto> abrir_com_senha(const Cofre& cofre, std::string_view senha);

// Puts a new password block (fresh salt, default parameters, same vault key) on `cofre`.
// `senha_curta` {10} or selar_com_senha's error leave `cofre` unchanged. Content, edition,
// day and kit never change.
Resultado<void> aplicar_senha(Cofre& cofre, const Chave& chave, std::string_view nova_senha);

// A deep copy of every field.
Cofre clonar_cofre(const Cofre& cofre);

// The file text: two-space pretty JSON, keys in field order, every key present (absent
// values as null), no line break after the final brace.
std::string cofre_em_json(const Cofre& cofre);

// The kit's six keys in the same order, compact, for command replies.
std::string escrever_kit(const Kit& kit);

// The atomic save: makes the folder (0700), writes the text to the ".tmp" companion (0600)
// and flushes it to disk, puts it in place of `caminho` in one step and flushes the folder.
// The previous file (if any) becomes the ".bak" companion (failures ignored): a regular
// file by swapping names, never rewritten in place, so a kill at any moment leaves the
// vault file and the backup whole. `disco` on failure (a path with a NUL before anything
// is touched); the file at `caminho` is then the previous version, whole.
Resultado<void> gravar_cofre(const Cofre& cofre, std::string_view caminho);

// A companion of the vault file at `caminho`: the path with the extension of its file name
// (partes_do_caminho) replaced by `extensao` ("tmp", "bak"), or given one when it has none.
std::string companheiro_do_cofre(std::string_view caminho, std::string_view extensao);

// The family copy: stamps the kit (if any) with `copia` = `edicao` and `copia_em` = `hoje`,
// then writes the file text to a new file at caminho_livre(caminho), created exclusively
// (never over anything, moving on to the next free name if one appears meanwhile). Returns
// the path written; on `disco` the kit's stamp is put back as it was.
Resultado<std::string> gravar_copia_familia(Cofre& cofre, std::string_view caminho,
                                            std::int64_t hoje);

}  // namespace legado
