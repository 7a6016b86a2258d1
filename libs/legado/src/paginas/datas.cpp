#include "legado/datas.h"

#include <charconv>

namespace legado {
namespace {

struct Data {
  std::int64_t ano;
  unsigned mes;
  unsigned dia;
};

constexpr std::int64_t dias_por_era = 146097;  // 400 Gregorian years

// The civil date of a day number. The usual form starts with z = dia + 719468, which
// overflows near the top of the range; splitting `dia` into whole eras first keeps every
// intermediate far from the int64_t limits, for every input.
constexpr Data data_civil(std::int64_t dia) {
  std::int64_t era = dia / dias_por_era;
  std::int64_t resto = dia % dias_por_era;
  if (resto < 0) {
    resto += dias_por_era;
    --era;
  }
  // 719468 days = 4 eras + 135080 days: from 0000-03-01 to 1970-01-01.
  resto += 135080;
  era += 4 + resto / dias_por_era;
  const std::int64_t doe = resto % dias_por_era;
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  const auto d = static_cast<unsigned>(doy - (153 * mp + 2) / 5 + 1);
  const auto m = static_cast<unsigned>(mp < 10 ? mp + 3 : mp - 9);
  const std::int64_t y = yoe + era * 400 + (m <= 2 ? 1 : 0);
  return {y, m, d};
}

static_assert(data_civil(0).ano == 1970 && data_civil(0).mes == 1 && data_civil(0).dia == 1);
static_assert(data_civil(-1).ano == 1969 && data_civil(-1).mes == 12 && data_civil(-1).dia == 31);
static_assert(data_civil(19782).mes == 2 && data_civil(19782).dia == 29);

void dois_digitos(std::string& saida, unsigned n) {
  saida += static_cast<char>('0' + n / 10);
  saida += static_cast<char>('0' + n % 10);
}

void ano(std::string& saida, std::int64_t n) {
  char buf[24];
  const auto fim = std::to_chars(buf, buf + sizeof buf, n).ptr;
  saida.append(buf, fim);
}

}  // namespace

std::string formatar_dia(std::int64_t dia, std::string_view codigo) {
  const Data d = data_civil(dia);
  std::string saida;
  saida.reserve(32);
  if (codigo == "de") {
    dois_digitos(saida, d.dia);
    saida += '.';
    dois_digitos(saida, d.mes);
    saida += '.';
    ano(saida, d.ano);
  } else if (codigo == "en") {
    dois_digitos(saida, d.mes);
    saida += '/';
    dois_digitos(saida, d.dia);
    saida += '/';
    ano(saida, d.ano);
  } else if (codigo == "ja") {
    ano(saida, d.ano);
    saida += '/';
    dois_digitos(saida, d.mes);
    saida += '/';
    dois_digitos(saida, d.dia);
  } else {
    dois_digitos(saida, d.dia);
    saida += '/';
    dois_digitos(saida, d.mes);
    saida += '/';
    ano(saida, d.ano);
  }
  return saida;
}

}  // namespace legado
