// Day numbers written as dates for people. Pure functions; safe from any thread.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace legado {

// The proleptic Gregorian date of day number `dia` (whole days since 1970-01-01, negative
// before it) laid out for language `codigo`: "de" day.month.year, "en" month/day/year,
// "ja" year/month/day, any other code day/month/year. Day and month have two digits; the
// year is plain decimal with its sign. Defined for every int64_t value; never fails.
std::string formatar_dia(std::int64_t dia, std::string_view codigo);

}  // namespace legado
