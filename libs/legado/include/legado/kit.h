// The guardian kit: a vault key split into cards, any `minimo` of which rebuild it.
// Making cards draws from the system random source; joining them draws nothing. Refusals
// are worded in the current language. Any thread.
// Every copy of a key, coefficient or share made here is wiped before it is released.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "legado/cartao.h"
#include "legado/cofre_selado.h"
#include "legado/cripto.h"
#include "legado/erro.h"
#include "legado/registros.h"

namespace legado {

// The most cards a kit may have.
inline constexpr std::uint8_t maximo_de_cartoes = 10;

// Success when 2 <= minimo <= total <= 10; otherwise `cartao_invalido` with the text of
// "motivo-quantos" {max 10}.
Resultado<void> conferir_quantos(std::uint8_t minimo, std::uint8_t total);

// The cards 1..total of `chave` for the kit `id_kit`, in card-number order: (minimo - 1)
// blocks of 32 coefficients drawn from the random source, 32 at a time, wiped afterwards.
// REQUIRES: conferir_quantos(minimo, total) succeeded.
std::vector<Cartao> repartir_em_cartoes(const Chave& chave, std::array<std::uint8_t, 4> id_kit,
                                        std::uint8_t minimo, std::uint8_t total);

// Rebuilds a vault key from typed cards for the kit whose id text is `id_kit` (everything
// of joining that needs no vault file). In this order: the cards are read (blank entries
// skipped; the first card that fails to read gives its error); the first card of another
// kit gives "motivo-outro-kit" {cartao, kit_cartao, kit}; no card gives `poucos_cartoes`
// {2, 0}; cards that disagree on the threshold give "motivo-kits-diferentes"; repeated card
// numbers count once; fewer distinct cards than the threshold on the cards give
// `poucos_cartoes` {minimo, recebidos}. The first `minimo` distinct cards in the order typed
// make the key; later ones are only read and checked for their kit. Cards of the right kit
// but of another key give some other key: only opening the content can tell.
Resultado<Chave> chave_dos_cartoes(std::string_view id_kit, std::span<const TextoSecreto> textos);

// A kit just made: the `Kit` now on the vault, the card texts in card-number order (they
// carry the shares: wiping storage), and the new vault key.
struct KitGerado {
  Kit kit;
  std::vector<TextoSecreto> cartoes;
  Chave chave;
};

// Makes a new kit for `cofre`, whose open content is `conteudo`. In this order: `senha` must
// open the password block (abrir_com_senha: `senha_errada` or that opening's error; what it
// opens is dropped and its key wiped at once); the counts must pass conferir_quantos; then a
// new random vault key and kit id, the cards, a new password block for the new key (fresh
// salt, default parameters), the content resealed under the new key (`edicao` + 1,
// `alterado` = `hoje`) and the new `Kit` (`criado` = `hoje`, no copy yet) replacing any
// earlier one. On any failure `cofre` is unchanged and the new key is wiped; on success it
// has been changed in place, and the earlier cards no longer match it.
Resultado<KitGerado> gerar_kit(Cofre& cofre, const Inventario& conteudo, std::string_view senha,
                               std::uint8_t minimo, std::uint8_t total, std::int64_t hoje);

// gerar_kit for a caller that has just opened the password block with `senha` itself, so
// that the password costs one derivation less: every step but the password check.
Resultado<KitGerado> gerar_kit_com_senha_conferida(Cofre& cofre, const Inventario& conteudo,
                                                   std::string_view senha, std::uint8_t minimo,
                                                   std::uint8_t total, std::int64_t hoje);

// Opens `cofre` with typed cards, exactly as entered (blank entries included). A vault
// without a kit gives "motivo-sem-kit" before any card is read; then chave_dos_cartoes'
// refusals against the kit's id; then the content is opened with the rebuilt key: content
// that does not open gives "motivo-kit-refeito", any other error of abrir_inventario is
// passed on. The password block plays no part. The rebuilt key is wiped on every failure.
Resultado<CofreAberto> abrir_com_cartoes(const Cofre& cofre, std::span<const TextoSecreto> textos);

}  // namespace legado
