// Sealing with a nonce the caller gives. Only selar() (with a fresh random nonce) and the
// known-answer tests use it: a nonce used twice under one key breaks the cipher.
#pragma once

#include <span>
#include <string_view>

#include "legado/cripto.h"

namespace legado {

Selado selar_com_nonce(const Chave& chave, std::span<const unsigned char> texto,
                       std::string_view dados,
                       std::span<const unsigned char, tamanho_do_nonce> nonce);

}  // namespace legado
