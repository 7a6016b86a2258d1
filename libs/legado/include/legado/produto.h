// The product's fixed settings: its name, version and web site address.
#pragma once

#include <cstdint>
#include <string_view>

namespace legado {

inline constexpr std::string_view nome_do_produto = "Vorlen Devevi";
inline constexpr std::string_view versao_do_produto = "0.1.1";

// The product's web site: a secure address of scheme and host only, no path and no
// trailing "/". Printed on the pages, reported by `sobre`, and the root of the addresses
// that the link opener accepts.
inline constexpr std::string_view site_do_produto = "https://vorlendevevi.com";

// The shortest password a vault accepts, counted in Unicode code points.
inline constexpr std::uint32_t senha_minima = 10;

}  // namespace legado
