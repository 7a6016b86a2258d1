// Small text helpers shared by every module. Pure functions; no locale is consulted.
#pragma once

#include <cstddef>
#include <string_view>

namespace legado {

// True when the UTF-8 sequence at the start of `s` is one of the Unicode White_Space
// characters; `tamanho` receives its length in bytes.
bool espaco_no_inicio(std::string_view s, std::size_t& tamanho) noexcept;

// `s` without the Unicode White_Space characters at both ends.
std::string_view aparar(std::string_view s) noexcept;

// True when nothing is left of `s` after aparar().
inline bool em_branco(std::string_view s) noexcept { return aparar(s).empty(); }

// True when `s` is well-formed UTF-8: no overlong forms, no encoded surrogates, nothing
// above U+10FFFF.
bool utf8_valido(std::string_view s) noexcept;

// The number of Unicode code points of valid UTF-8 text `s`.
std::size_t contar_pontos_de_codigo(std::string_view s) noexcept;

}  // namespace legado
