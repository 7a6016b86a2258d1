#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "legado/datas.h"

namespace legado {
namespace {

struct Caso {
  std::int64_t dia;
  std::string_view codigo;
  std::string esperado;
};

TEST(FormatarDia, LayoutPorIdioma) {
  const Caso casos[] = {
      {19782, "pt-BR", "29/02/2024"}, {19782, "en", "02/29/2024"},
      {19782, "de", "29.02.2024"},    {19782, "ja", "2024/02/29"},
      {19782, "ar", "29/02/2024"},    {19782, "pt-PT", "29/02/2024"},
      // Codes are compared exactly: anything but "de", "en" and "ja" is day first.
      {19782, "DE", "29/02/2024"},    {19782, "en-US", "29/02/2024"},
      {19782, "", "29/02/2024"},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(formatar_dia(c.dia, c.codigo), c.esperado) << c.dia << " " << c.codigo;
  }
}

TEST(FormatarDia, EmTornoDoZeroENegativos) {
  const Caso casos[] = {
      {0, "fr", "01/01/1970"},
      {-1, "es", "31/12/1969"},
      {1, "ja", "1970/01/02"},
      {59, "pt-BR", "01/03/1970"},
      {-365, "pt-BR", "01/01/1969"},
      {-719468, "ja", "0/03/01"},   // the start of the algorithm's first era
      {-719469, "ja", "0/02/29"},   // year 0 is a leap year
      {-719528, "ja", "0/01/01"},
      {-719529, "ja", "-1/12/31"},  // before year 0 the year keeps its minus sign
      {11016, "pt-BR", "29/02/2000"},   // divisible by 400: leap
      {-25509, "pt-BR", "28/02/1900"},  // divisible by 100: not leap
      {-25508, "pt-BR", "01/03/1900"},
      {2932896, "en", "12/31/9999"},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(formatar_dia(c.dia, c.codigo), c.esperado) << c.dia;
  }
}

TEST(FormatarDia, ExtremosDoInt64SemTransbordar) {
  constexpr auto minimo = std::numeric_limits<std::int64_t>::min();
  constexpr auto maximo = std::numeric_limits<std::int64_t>::max();
  // Expected dates from the same civil-date formula in arbitrary-precision arithmetic.
  // Just past the ±100,000,000 days that a JavaScript Date holds:
  EXPECT_EQ(formatar_dia(100000001, "en"), "09/14/275760");
  EXPECT_EQ(formatar_dia(-100000001, "pt-BR"), "19/04/-271821");
  EXPECT_EQ(formatar_dia(maximo, "ja"), "25252734927768524/07/27");
  EXPECT_EQ(formatar_dia(maximo - 1, "ja"), "25252734927768524/07/26");
  EXPECT_EQ(formatar_dia(minimo, "ja"), "-25252734927764585/06/07");
  EXPECT_EQ(formatar_dia(minimo + 1, "ja"), "-25252734927764585/06/08");
  EXPECT_EQ(formatar_dia(minimo, "de"), "07.06.-25252734927764585");
}

}  // namespace
}  // namespace legado
