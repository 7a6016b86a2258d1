#include "legado/cartao.h"

#include "legado/idioma.h"
#include "legado/texto.h"

namespace legado {
namespace {

// The card characters carry a share, so they are mapped with arithmetic on masks rather
// than table look-ups or branches on their values.

// 1 when a >= b, else 0; both below 2^16.
constexpr std::uint32_t pelo_menos(std::uint32_t a, std::uint32_t b) noexcept {
  return 1u - ((a - b) >> 31);
}

// All ones when lo <= c <= hi, else 0.
constexpr std::uint32_t entre(std::uint32_t c, std::uint32_t lo, std::uint32_t hi) noexcept {
  return 0u - (pelo_menos(c, lo) & pelo_menos(hi, c));
}

// Value 0..31 to its Crockford character: digits, then the letters without I, L, O, U.
constexpr char caractere_de(std::uint32_t v) noexcept {
  return static_cast<char>('0' + v + 7 * pelo_menos(v, 10) + pelo_menos(v, 18) +
                           pelo_menos(v, 20) + pelo_menos(v, 22) + pelo_menos(v, 27));
}

struct Valor {
  std::uint32_t valor;
  std::uint32_t erro;  // all ones for U, which is no card character
};

// A letter or digit (already known to be ASCII alphanumeric) to its 5-bit value.
constexpr Valor valor_de(unsigned char byte) noexcept {
  std::uint32_t c = byte;
  c -= entre(c, 'a', 'z') & 0x20u;
  const std::uint32_t letra = c - 'A';
  std::uint32_t v = entre(c, '0', '9') & (c - '0');
  v |= entre(c, 'A', 'H') & (letra + 10);
  v |= (entre(c, 'I', 'I') | entre(c, 'L', 'L')) & 1u;
  v |= entre(c, 'J', 'K') & (letra + 9);
  v |= entre(c, 'M', 'N') & (letra + 8);
  v |= entre(c, 'P', 'T') & (letra + 7);
  v |= entre(c, 'V', 'Z') & (letra + 6);
  return {v, entre(c, 'U', 'U')};
}

constexpr bool alfanumerico_ascii(char c) noexcept {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

Erro invalido(std::string_view chave) { return CartaoInvalido{traduzir_chave(chave)}; }

}  // namespace

std::uint16_t crc16_ccitt(std::span<const unsigned char> bytes) noexcept {
  std::uint32_t crc = 0xFFFF;
  for (const unsigned char b : bytes) {
    crc ^= static_cast<std::uint32_t>(b) << 8;
    for (int i = 0; i < 8; ++i) {
      const std::uint32_t alto = (crc >> 15) & 1u;
      crc = ((crc << 1) ^ (0x1021u & (0u - alto))) & 0xFFFFu;
    }
  }
  return static_cast<std::uint16_t>(crc);
}

CargaDoCartao bytes_do_cartao(const Cartao& cartao) noexcept {
  CargaDoCartao carga{};
  carga[0] = 1;
  for (std::size_t i = 0; i < 4; ++i) carga[1 + i] = cartao.id_kit[i];
  carga[5] = cartao.minimo;
  carga[6] = cartao.numero;
  for (std::size_t i = 0; i < 32; ++i) carga[7 + i] = cartao.parte[i];
  const std::uint16_t crc = crc16_ccitt(std::span(carga).first(39));
  carga[39] = static_cast<unsigned char>(crc >> 8);
  carga[40] = static_cast<unsigned char>(crc & 0xFF);
  return carga;
}

TextoSecreto codificar_carga(std::span<const unsigned char, tamanho_da_carga> carga) {
  TextoSecreto texto;
  texto.reserve(tamanho_do_texto);
  std::uint32_t acumulado = 0;  // bits not yet written, at the low end
  int bits = 0;
  std::size_t escritos = 0;
  const auto escrever = [&](std::uint32_t v) {
    if (escritos > 0 && escritos % 6 == 0) texto.push_back('-');
    texto.push_back(caractere_de(v));
    ++escritos;
  };
  for (const unsigned char b : carga) {
    acumulado = (acumulado << 8) | b;
    bits += 8;
    while (bits >= 5) {
      bits -= 5;
      escrever((acumulado >> bits) & 0x1Fu);
    }
    acumulado &= (1u << bits) - 1u;
  }
  // 328 = 65 * 5 + 3: the last 3 bits, padded with two zero bits.
  escrever((acumulado << (5 - bits)) & 0x1Fu);
  return texto;
}

TextoSecreto codificar_cartao(const Cartao& cartao) {
  return codificar_carga(bytes_do_cartao(cartao));
}

Resultado<Cartao> ler_cartao(std::string_view texto) {
  BlocoSecreto<letras_do_cartao> letras{};
  std::size_t n = 0;
  for (const char c : texto) {
    if (!alfanumerico_ascii(c)) continue;
    if (n < letras.size()) letras[n] = static_cast<unsigned char>(c);
    ++n;
  }
  if (n == 0) return std::unexpected(Vazio{});
  if (n != letras_do_cartao) {
    return std::unexpected(CartaoInvalido{traduzir_chave(
        "motivo-tamanho-cartao", Argumentos().numero("n", static_cast<std::int64_t>(n)))});
  }

  // 66 characters of 5 bits: 330 bits, of which the first 328 are the payload.
  CargaDoCartao carga{};
  std::uint32_t acumulado = 0;
  std::uint32_t erro = 0;
  int bits = 0;
  std::size_t saida = 0;
  for (const unsigned char c : letras) {
    const Valor v = valor_de(c);
    erro |= v.erro;
    acumulado = (acumulado << 5) | (v.valor & 0x1Fu);
    bits += 5;
    if (bits >= 8 && saida < carga.size()) {
      bits -= 8;
      carga[saida++] = static_cast<unsigned char>(acumulado >> bits);
    }
    acumulado &= (1u << bits) - 1u;
  }
  if (erro != 0) return std::unexpected(invalido("motivo-caractere"));

  const std::uint16_t crc = crc16_ccitt(std::span(carga).first(39));
  if (carga[39] != (crc >> 8) || carga[40] != (crc & 0xFF)) {
    return std::unexpected(invalido("motivo-conferencia"));
  }
  if (carga[0] != 1) return std::unexpected(invalido("motivo-cartao-versao"));
  if (carga[6] == 0 || carga[5] < 2) return std::unexpected(invalido("motivo-mal-formado"));

  Cartao cartao;
  for (std::size_t i = 0; i < 4; ++i) cartao.id_kit[i] = carga[1 + i];
  cartao.minimo = carga[5];
  cartao.numero = carga[6];
  for (std::size_t i = 0; i < 32; ++i) cartao.parte[i] = carga[7 + i];
  return cartao;
}

Resultado<std::vector<Cartao>> ler_cartoes(std::span<const TextoSecreto> textos) {
  std::vector<Cartao> cartoes;
  cartoes.reserve(textos.size());  // no reallocation: every copy of a share stays put
  for (const TextoSecreto& texto : textos) {
    if (em_branco(texto)) continue;
    auto cartao = ler_cartao(texto);
    if (!cartao) return std::unexpected(std::move(cartao.error()));
    cartoes.push_back(std::move(*cartao));
  }
  return cartoes;
}

std::string id_do_kit(std::span<const std::uint8_t, 4> id_kit) {
  static constexpr char hex[] = "0123456789ABCDEF";
  std::string texto;
  texto.reserve(8);
  for (const std::uint8_t b : id_kit) {
    texto.push_back(hex[b >> 4]);
    texto.push_back(hex[b & 0x0F]);
  }
  return texto;
}

}  // namespace legado
