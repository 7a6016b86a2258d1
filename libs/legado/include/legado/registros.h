// The records of a vault's content and their enumerations.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace legado {

// Where the owner lives: nine countries and one value for any other, in this order.
enum class Pais : std::uint8_t { br, pt, es, fr, de, it, uk, us, jp, outro };

inline constexpr std::array<Pais, 10> todos_os_paises = {
    Pais::br, Pais::pt, Pais::es, Pais::fr, Pais::de,
    Pais::it, Pais::uk, Pais::us, Pais::jp, Pais::outro};

// The lower-case name of the country as written in files and keys ("br", ..., "outro").
std::string_view nome_de_pais(Pais pais);

}  // namespace legado
