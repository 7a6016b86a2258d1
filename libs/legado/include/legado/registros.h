// The records of a vault's content (Inventario and what it holds), their enumerations and
// their one JSON form: compact, every key written in declaration order, absent values as
// null; read leniently (missing keys and trailing array elements take the defaults below,
// unknown keys are skipped, a repeated key is refused). The records are plain values that
// own their texts; reading and copying keep ids, references and texts exactly as given.
// Thread-compatible: nothing here is shared.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "legado/erro.h"
#include "legado/leitor_json.h"
#include "legado/pais.h"
#include "legado/registro_json.h"
#include "legado/segredo.h"

namespace legado {

// A day as whole days since 1970-01-01 UTC (day 0); earlier days are negative.
using Dia = std::int64_t;

// --- Enumerations, written and read by their lower-case names.

// The kind of an account.
enum class Categoria : std::uint8_t {
  email, celular, rede, banco, investimento, cripto, assinatura, nuvem, trabalho, governo,
  compras, senhas, outro
};

inline constexpr std::array<Categoria, 13> todas_as_categorias = {
    Categoria::email,      Categoria::celular,  Categoria::rede,     Categoria::banco,
    Categoria::investimento, Categoria::cripto, Categoria::assinatura, Categoria::nuvem,
    Categoria::trabalho,   Categoria::governo,  Categoria::compras,  Categoria::senhas,
    Categoria::outro};

// The order in which the family guide and the account editor show the categories.
inline constexpr std::array<Categoria, 13> ordem_das_categorias = {
    Categoria::email,  Categoria::celular,    Categoria::senhas,  Categoria::banco,
    Categoria::investimento, Categoria::cripto, Categoria::nuvem, Categoria::rede,
    Categoria::assinatura, Categoria::compras, Categoria::governo, Categoria::trabalho,
    Categoria::outro};

// What the family should do with an account.
enum class Destino : std::uint8_t { decidir, memorial, apagar, transferir, baixar, cancelar, manter };

inline constexpr std::array<Destino, 7> todos_os_destinos = {
    Destino::decidir, Destino::memorial, Destino::apagar, Destino::transferir,
    Destino::baixar,  Destino::cancelar, Destino::manter};

// The value's name as written in files and message keys ("email", "decidir", ...).
std::string_view nome_de_categoria(Categoria categoria);
std::string_view nome_de_destino(Destino destino);

// Reads an enumeration value: its name as a JSON string, or an object whose one key is
// the name and whose value is null. An unknown name is refused with
// "unknown variant `BR`, expected one of `br`, `pt`, ..." (every name, declaration order).
ResultadoJson<Pais> ler_pais(LeitorJson& leitor);
ResultadoJson<Categoria> ler_categoria(LeitorJson& leitor);
ResultadoJson<Destino> ler_destino(LeitorJson& leitor);

// Write the value's name as a JSON string.
void escrever_pais(EscritorJson& saida, Pais pais);
void escrever_categoria(EscritorJson& saida, Categoria categoria);
void escrever_destino(EscritorJson& saida, Destino destino);

// --- Records. Member initialisers are the values an absent field reads as.

// The owner.
struct Dono {
  std::string nome;
  Pais pais = Pais::br;
  bool operator==(const Dono&) const = default;
};

// An account; `catalogo` is a catalogue service id and `responsavel` a Pessoa id. The
// password lives in wiping storage from the moment it is read.
struct Conta {
  std::string id;
  Categoria categoria = Categoria::outro;
  std::string servico;
  std::optional<std::string> catalogo;
  std::string login;
  TextoSecreto senha;
  std::string acesso;
  Destino destino = Destino::decidir;
  std::optional<std::string> responsavel;
  std::string instrucoes;
  std::string custo;
  bool recurso_configurado = false;
  bool operator==(const Conta&) const = default;
};

// A document or asset and where it is.
struct Documento {
  std::string id;
  std::string nome;
  std::string onde;
  std::string notas;
  bool operator==(const Documento&) const = default;
};

// Someone the family should call; `guardiao` when the person holds a guardian card.
struct Pessoa {
  std::string id;
  std::string nome;
  std::string relacao;
  std::string contato;
  bool guardiao = false;
  std::string notas;
  bool operator==(const Pessoa&) const = default;
};

// A message to one person (`para`, a Pessoa id) or, with `para` empty, to everyone.
struct Mensagem {
  std::string id;
  std::string para;
  std::string titulo;
  std::string texto;
  bool operator==(const Mensagem&) const = default;
};

// The whole content of a vault. `n` is the number most recently given to a record id.
struct Inventario {
  Dono dono;
  std::vector<Conta> contas;
  std::vector<Documento> documentos;
  std::vector<Pessoa> pessoas;
  std::vector<Mensagem> mensagens;
  std::string desejos;
  std::optional<Dia> revisado;
  std::uint64_t n = 0;
  bool operator==(const Inventario&) const = default;

  // Record edits (edicoes.cpp). A save takes the record over, trims the required name
  // (`servico`, `nome`) by Unicode White_Space or refuses a blank one (`vazio`; a message's
  // `texto` must not be blank but is kept as typed), clears references that name nothing
  // (`responsavel` and `para` to a person of this content, `catalogo` to one of
  // `servicos`), then adds the record with a new id (empty `id`: `n` + 1 after the kind's
  // prefix, appended) or replaces in place the first record of its list with that exact id
  // (else `nao_existe` {id}). Returns the record as stored. On failure nothing has changed,
  // `n` included. A delete removes every record of its list with that exact id and never
  // fails; apagar_pessoa also clears every `responsavel` and `para` equal to the id. `n`
  // never goes down.
  Resultado<Conta> salvar_conta(Conta conta, std::span<const std::string> servicos);
  Resultado<Documento> salvar_documento(Documento documento);
  Resultado<Pessoa> salvar_pessoa(Pessoa pessoa);
  Resultado<Mensagem> salvar_mensagem(Mensagem mensagem);
  void apagar_conta(std::string_view id);
  void apagar_documento(std::string_view id);
  void apagar_pessoa(std::string_view id);
  void apagar_mensagem(std::string_view id);
};

// --- JSON forms (each record as "struct Dono", "struct Conta", ... in the reader's texts).
// The readers are lenient; they serve the content and the record arguments of commands
// alike (a reader made with com_posicao false gives texts without a position).

ResultadoJson<void> ler_json(LeitorJson& leitor, Pais& destino);
ResultadoJson<void> ler_json(LeitorJson& leitor, Categoria& destino);
ResultadoJson<void> ler_json(LeitorJson& leitor, Destino& destino);
ResultadoJson<void> ler_json(LeitorJson& leitor, Dono& destino);
ResultadoJson<void> ler_json(LeitorJson& leitor, Conta& destino);
ResultadoJson<void> ler_json(LeitorJson& leitor, Documento& destino);
ResultadoJson<void> ler_json(LeitorJson& leitor, Pessoa& destino);
ResultadoJson<void> ler_json(LeitorJson& leitor, Mensagem& destino);
ResultadoJson<void> ler_json(LeitorJson& leitor, Inventario& destino);

void escrever_json(EscritorJson& saida, Pais valor);
void escrever_json(EscritorJson& saida, Categoria valor);
void escrever_json(EscritorJson& saida, Destino valor);
void escrever_json(EscritorJson& saida, const Dono& valor);
void escrever_json(EscritorJson& saida, const Conta& valor);
void escrever_json(EscritorJson& saida, const Documento& valor);
void escrever_json(EscritorJson& saida, const Pessoa& valor);
void escrever_json(EscritorJson& saida, const Mensagem& valor);
void escrever_json(EscritorJson& saida, const Inventario& valor);

// The compact JSON text of the content, in wiping storage since it holds every secret.
// Cannot fail.
TextoSecreto inventario_em_json(const Inventario& inventario);

// The content read from `json` (white space around it allowed, nothing else), or
// `arquivo_invalido` with the reader's text and " at line L column C".
Resultado<Inventario> inventario_de_json(std::string_view json);

// A deep copy: nothing is shared with `inventario`.
Inventario clonar_inventario(const Inventario& inventario);

}  // namespace legado
