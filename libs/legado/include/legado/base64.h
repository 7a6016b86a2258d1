// Base64 with the standard alphabet (A-Z, a-z, 0-9, "+", "/") and "=" padding, as the
// vault file writes its salts, nonces and ciphertexts. Decoding is strict: the padding
// must be exactly the canonical one, no other character (white space, line breaks, the
// URL-safe alphabet) is allowed, and the unused low bits of the last character must be
// zero, so that every byte string has exactly one accepted text. Pure functions.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "legado/erro.h"

namespace legado {

// The padded text of `bytes`; the empty text for no bytes.
std::string codificar_base64(std::span<const unsigned char> bytes);

// The bytes of `texto`, or `arquivo_invalido` whose message is the decoder's refusal,
// checked in this order: "Invalid symbol {byte}, offset {i}." (a character outside the
// alphabet, or "=" where no padding may stand), "Invalid input length: {n}", "Invalid
// padding" (missing or extra "="), "Invalid last symbol {byte}, offset {i}." (non-zero
// unused bits); {byte} is the character's value in decimal and {i} its offset in `texto`.
[[nodiscard]] Resultado<std::vector<unsigned char>> decodificar_base64(std::string_view texto);

}  // namespace legado
