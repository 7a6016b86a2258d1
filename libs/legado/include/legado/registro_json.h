// The JSON forms of records, declared once per record: a FormaJson lists the record's
// fields in declaration order, each with its key, what its absence means, and how its
// value is read and written. From that one list come
//   - the reader of the object form (keys in any order; unknown keys skipped with their
//     value checked; "duplicate field `x`" for a known key given twice; "missing field `x`"
//     at the closing brace for a required key that is absent),
//   - the reader of the array form (the fields in declaration order; too few elements
//     "invalid length N, expected struct X with K elements", too many "trailing
//     characters"),
//   - the writer (an object with every key in declaration order, compact or pretty as the
//     EscritorJson is).
// Strict readings (the vault file) mark their fields `Falta::recusada`; lenient ones (the
// content, command arguments) mark them `Falta::padrao`, and absent fields keep the value
// the record was default-constructed with.
//
// ler_json/escrever_json are the per-type readers and writers the fields use: strings,
// booleans, integers in their field's range, optional values (null for none), lists, and
// every record or enumeration that declares its own overloads next to its type.
//
// Declaring a record's form, in its .cpp:
//   constexpr CampoJson<Kdf> campos_de_kdf[] = {
//       campo<&Kdf::m>("m", Falta::recusada), ...,
//       campo_base64<&Kdf::sal>("sal", Falta::recusada)};
//   constexpr FormaJson<Kdf> forma_de_kdf{"Kdf", campos_de_kdf};
//   ResultadoJson<void> ler_json(LeitorJson& l, Kdf& k) { return ler_registro(l, forma_de_kdf, k); }
//   void escrever_json(EscritorJson& s, const Kdf& k) { escrever_registro(s, forma_de_kdf, k); }
// with both overloads declared in the record's header, so that lists and optional fields
// of the record find them.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "legado/escritor_json.h"
#include "legado/leitor_json.h"

namespace legado {

// What an absent field means.
enum class Falta : std::uint8_t {
  recusada,          // required in both forms
  padrao_no_objeto,  // an absent key keeps the default; the array form must carry it
  padrao,            // an absent key or a missing trailing element keeps the default
};

template <class R>
struct CampoJson {
  std::string_view nome;
  Falta falta;
  ResultadoJson<void> (*ler)(LeitorJson&, R&);
  void (*escrever)(EscritorJson&, const R&);
};

// A record's name as the reader's texts give it ("Conta" -> "struct Conta") and its
// fields in declaration order (at most 64).
template <class R>
struct FormaJson {
  std::string_view nome;
  std::span<const CampoJson<R>> campos;
};

// --- Values of the basic types.
ResultadoJson<void> ler_json(LeitorJson& leitor, std::string& destino);
ResultadoJson<void> ler_json(LeitorJson& leitor, TextoSecreto& destino);
ResultadoJson<void> ler_json(LeitorJson& leitor, bool& destino);
ResultadoJson<void> ler_json(LeitorJson& leitor, std::uint8_t& destino);
ResultadoJson<void> ler_json(LeitorJson& leitor, std::uint32_t& destino);
ResultadoJson<void> ler_json(LeitorJson& leitor, std::uint64_t& destino);
ResultadoJson<void> ler_json(LeitorJson& leitor, std::int64_t& destino);

void escrever_json(EscritorJson& saida, std::string_view valor);
inline void escrever_json(EscritorJson& saida, const std::string& valor) {
  escrever_json(saida, std::string_view(valor));
}
inline void escrever_json(EscritorJson& saida, const TextoSecreto& valor) {
  escrever_json(saida, valor.vista());
}
// A string literal must not decay to the boolean overload.
void escrever_json(EscritorJson& saida, const char* valor) = delete;
void escrever_json(EscritorJson& saida, bool valor);
void escrever_json(EscritorJson& saida, std::uint8_t valor);
void escrever_json(EscritorJson& saida, std::uint32_t valor);
void escrever_json(EscritorJson& saida, std::uint64_t valor);
void escrever_json(EscritorJson& saida, std::int64_t valor);

// Byte strings as base64 texts (legado/base64.h); a refusal of the decoder is the reader's
// text, positioned after the string.
ResultadoJson<void> ler_base64(LeitorJson& leitor, std::vector<unsigned char>& destino);
void escrever_base64(EscritorJson& saida, const std::vector<unsigned char>& valor);

// null for none, else the value.
template <class T>
ResultadoJson<void> ler_json(LeitorJson& leitor, std::optional<T>& destino) {
  const auto nulo = leitor.ler_nulo();
  if (!nulo) return std::unexpected(nulo.error());
  if (*nulo) {
    destino.reset();
    return {};
  }
  destino.emplace();
  return ler_json(leitor, *destino);
}

template <class T>
void escrever_json(EscritorJson& saida, const std::optional<T>& valor) {
  if (valor) {
    escrever_json(saida, *valor);
  } else {
    saida.nulo();
  }
}

// An array whose elements are read in order. The list is sized once before it fills, so
// its elements (which may hold passwords) are never moved to new storage and left behind.
template <class T>
ResultadoJson<void> ler_json(LeitorJson& leitor, std::vector<T>& destino) {
  destino.clear();
  destino.reserve(leitor.contar_elementos());
  if (auto r = leitor.abrir_lista(); !r) return r;
  for (;;) {
    const auto ha = leitor.proximo_elemento();
    if (!ha) return std::unexpected(ha.error());
    if (!*ha) break;
    if (auto r = ler_json(leitor, destino.emplace_back()); !r) return r;
  }
  return leitor.fechar_lista();
}

template <class T>
void escrever_json(EscritorJson& saida, const std::vector<T>& lista) {
  saida.abrir_lista();
  for (const auto& item : lista) escrever_json(saida, item);
  saida.fechar_lista();
}

// --- Records.

// "invalid length {lidos}, expected struct {nome} with {total} elements".
std::string comprimento_invalido(std::size_t lidos, std::string_view nome, std::size_t total);


// Reads a record in its object or array form into `destino`, whose fields hold their
// defaults beforehand.
template <class R>
ResultadoJson<void> ler_registro(LeitorJson& leitor, const FormaJson<R>& forma, R& destino) {
  const auto aberto = leitor.abrir_registro(forma.nome);
  if (!aberto) return std::unexpected(aberto.error());
  const auto& campos = forma.campos;
  if (*aberto == '[') {
    for (std::size_t i = 0; i < campos.size(); ++i) {
      const auto ha = leitor.proximo_elemento();
      if (!ha) return std::unexpected(ha.error());
      if (*ha) {
        if (auto r = campos[i].ler(leitor, destino); !r) return r;
        continue;
      }
      for (std::size_t j = i; j < campos.size(); ++j) {
        if (campos[j].falta == Falta::padrao) continue;
        if (auto r = leitor.fechar_lista(); !r) return r;
        return std::unexpected(leitor.erro(comprimento_invalido(i, forma.nome, campos.size())));
      }
      break;
    }
    return leitor.fechar_lista();
  }
  std::uint64_t vistos = 0;
  std::string chave;
  for (;;) {
    const auto ha = leitor.proxima_chave(chave);
    if (!ha) return std::unexpected(ha.error());
    if (!*ha) break;
    std::size_t i = 0;
    while (i < campos.size() && campos[i].nome != chave) ++i;
    if (i == campos.size()) {
      if (auto r = leitor.dois_pontos(); !r) return r;
      if (auto r = leitor.pular_valor(); !r) return r;
      continue;
    }
    if (vistos & (std::uint64_t{1} << i)) {
      leitor.espiar();
      return std::unexpected(leitor.erro("duplicate field `" + chave + "`"));
    }
    vistos |= std::uint64_t{1} << i;
    if (auto r = leitor.dois_pontos(); !r) return r;
    if (auto r = campos[i].ler(leitor, destino); !r) return r;
  }
  if (auto r = leitor.fechar_objeto(); !r) return r;
  for (std::size_t i = 0; i < campos.size(); ++i) {
    if (campos[i].falta == Falta::recusada && !(vistos & (std::uint64_t{1} << i))) {
      return std::unexpected(leitor.erro("missing field `" + std::string(campos[i].nome) + "`"));
    }
  }
  return {};
}

// Writes `registro` as an object with every key in declaration order.
template <class R>
void escrever_registro(EscritorJson& saida, const FormaJson<R>& forma, const R& registro) {
  saida.abrir_objeto();
  for (const auto& campo : forma.campos) {
    saida.campo(campo.nome);
    campo.escrever(saida, registro);
  }
  saida.fechar_objeto();
}

// --- Building a FormaJson.

template <auto Membro>
struct MembroJson;
template <class R, class T, T R::*M>
struct MembroJson<M> {
  using Registro = R;
  using Tipo = T;
};

// The field for the member `Membro`, read and written by ler_json/escrever_json of its type.
template <auto Membro>
constexpr CampoJson<typename MembroJson<Membro>::Registro> campo(std::string_view nome,
                                                                 Falta falta) {
  using R = typename MembroJson<Membro>::Registro;
  return {nome, falta,
          [](LeitorJson& leitor, R& r) -> ResultadoJson<void> { return ler_json(leitor, r.*Membro); },
          [](EscritorJson& saida, const R& r) { escrever_json(saida, r.*Membro); }};
}

// The field for a byte-string member written as base64.
template <auto Membro>
constexpr CampoJson<typename MembroJson<Membro>::Registro> campo_base64(std::string_view nome,
                                                                        Falta falta) {
  using R = typename MembroJson<Membro>::Registro;
  return {nome, falta,
          [](LeitorJson& leitor, R& r) -> ResultadoJson<void> { return ler_base64(leitor, r.*Membro); },
          [](EscritorJson& saida, const R& r) { escrever_base64(saida, r.*Membro); }};
}

// --- Whole texts.

// Reads `texto` as exactly one value of type T (white space around it allowed).
// `com_posicao` false leaves the position out of the error (command arguments).
template <class T>
ResultadoJson<T> ler_de_json(std::string_view texto, bool com_posicao = true) {
  LeitorJson leitor(texto, com_posicao);
  ResultadoJson<T> valor(std::in_place);
  if (auto r = ler_json(leitor, *valor); !r) return std::unexpected(r.error());
  if (auto r = leitor.fim(); !r) return std::unexpected(r.error());
  return valor;
}

}  // namespace legado
