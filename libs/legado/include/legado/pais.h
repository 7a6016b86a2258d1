// The owner's country: nine countries and one value for any other, their names as written
// in files and message keys, and their names for people in the current language.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace legado {

// In this order.
enum class Pais : std::uint8_t { br, pt, es, fr, de, it, uk, us, jp, outro };

inline constexpr std::array<Pais, 10> todos_os_paises = {
    Pais::br, Pais::pt, Pais::es, Pais::fr, Pais::de,
    Pais::it, Pais::uk, Pais::us, Pais::jp, Pais::outro};

// The names as written in files and message keys, in the enumeration's order.
inline constexpr std::array<std::string_view, 10> nomes_de_pais = {
    "br", "pt", "es", "fr", "de", "it", "uk", "us", "jp", "outro"};

// The country's name as written in files and message keys ("br", ...).
std::string_view nome_de_pais(Pais pais);

// The country's name in the current language (message "pais-" + nome_de_pais).
std::string nome_do_pais(Pais pais);

}  // namespace legado
