// Guardian cards: one share of a vault key in a form a person can read off a sheet and type
// back in. 66 Crockford Base32 characters in 11 groups of 6 joined by "-", carrying a 41-byte
// payload protected by a CRC-16/CCITT-FALSE. No state of its own; refusals are worded in
// the current language. Any thread.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "legado/erro.h"
#include "legado/segredo.h"

namespace legado {

// One guardian card in memory. `parte` is secret and wiped when the card is destroyed.
struct Cartao {
  BlocoSecreto<32> parte{};              // byte c = the sharing polynomial of key byte c at `numero`
  std::array<std::uint8_t, 4> id_kit{};  // the kit id, the same on every card of a kit
  std::uint8_t minimo = 0;               // how many distinct cards open the vault
  std::uint8_t numero = 0;               // card number, also the x of its share (1..cards made)
};

inline constexpr std::size_t tamanho_da_carga = 41;    // payload bytes
inline constexpr std::size_t letras_do_cartao = 66;    // Base32 characters of a card
inline constexpr std::size_t tamanho_do_texto = 76;    // with the ten "-"

// The payload: format byte 1, `id_kit`, `minimo`, `numero`, `parte`, then the CRC of those
// 39 bytes, high byte first. Wiped when released (it holds the share).
using CargaDoCartao = BlocoSecreto<tamanho_da_carga>;

// CRC-16/CCITT-FALSE (polynomial 0x1021, initial 0xFFFF, no reflection, no final XOR) of
// `bytes`. Computed bit by bit with masks, so its timing does not depend on the bytes.
std::uint16_t crc16_ccitt(std::span<const unsigned char> bytes) noexcept;

// The 41-byte payload of `cartao`.
CargaDoCartao bytes_do_cartao(const Cartao& cartao) noexcept;

// The card text of a payload: 328 bits most significant first, 5 bits per character, the
// 66th character holding the last 3 bits and two zero bits; 11 groups of 6 joined by "-",
// upper case. The text holds the share and is wiped when released.
TextoSecreto codificar_carga(std::span<const unsigned char, tamanho_da_carga> carga);

// codificar_carga(bytes_do_cartao(cartao)).
TextoSecreto codificar_cartao(const Cartao& cartao);

// Reads one typed card. Only the ASCII letters and digits count (hyphens, blanks, line
// breaks, punctuation and every non-ASCII character are dropped); lower case is read as
// upper case, I and L as 1, O as 0. Refuses, in this order: nothing kept (`vazio`); not 66
// characters (`cartao_invalido` "motivo-tamanho-cartao" {n}); a U ("motivo-caractere");
// a CRC that does not match ("motivo-conferencia"); a format byte other than 1
// ("motivo-cartao-versao"); card number 0 or threshold below 2 ("motivo-mal-formado").
// The two unused low bits of the last character are not examined. Does not compare the
// card with any kit. The working copies of the text and payload are wiped.
Resultado<Cartao> ler_cartao(std::string_view texto);

// Reads typed cards in the order given. Entries that are blank (Unicode White_Space only)
// are skipped; the first entry that fails ends the reading with its error, later entries
// are not read. No non-blank entry gives an empty list.
Resultado<std::vector<Cartao>> ler_cartoes(std::span<const TextoSecreto> textos);

// The kit id text: the 4 bytes in order, each as two upper-case hex digits ("000AFF10").
std::string id_do_kit(std::span<const std::uint8_t, 4> id_kit);

}  // namespace legado
