/*
 * Checks the base64 encoder and decoder against fixed pairs: each byte string must encode to its
 * exact text and decode back to the same bytes. Each malformed text must be refused with the
 * decoder's exact message. The refusals show that the decoder takes no missing padding, no
 * whitespace, no URL-safe symbols and no nonzero bits in the last symbol before padding.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "legado/base64.h"

namespace legado {
namespace {

TEST(Base64, IdaEVolta) {
  // Lengths zero to six cover no padding, one "=" and two "=="; the last pair makes both of the
  // two highest symbols appear.
  const std::vector<std::pair<std::string, std::string>> casos = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}, {"\xfb\xff\xbf", "+/+/"}};
  for (const auto& [bytes, texto] : casos) {
    const std::vector<unsigned char> b(bytes.begin(), bytes.end());
    EXPECT_EQ(codificar_base64(b), texto);
    // value() throws if decoding failed, which fails the test; the streamed text names the case.
    EXPECT_EQ(decodificar_base64(texto).value(), b) << texto;
  }
}

TEST(Base64, RecusasComOTextoDoDecodificador) {
  // Offsets count bytes from zero. A "=" anywhere except the last one or two places of the final
  // group is an invalid symbol, as the "Zg=A" and "Zg==Zg==" cases show.
  const std::vector<std::pair<std::string, std::string>> casos = {
      {"Zg", "Invalid padding"},
      {"Zg=", "Invalid padding"},
      {"Zm8", "Invalid padding"},
      {"Zm9vYg", "Invalid padding"},
      {"Z", "Invalid input length: 1"},
      {"Zm9vY", "Invalid input length: 5"},
      {"Zm9v\n", "Invalid symbol 10, offset 4."},
      {"Zm9v\nYg==", "Invalid symbol 10, offset 4."},
      {"Zg==\n", "Invalid symbol 10, offset 4."},
      {" Zg==", "Invalid symbol 32, offset 0."},
      {"-_8=", "Invalid symbol 45, offset 0."},
      {"Zm-v", "Invalid symbol 45, offset 2."},
      {"Zm9v_w==", "Invalid symbol 95, offset 4."},
      {"Zh==", "Invalid last symbol 104, offset 1."},
      {"Zm9=", "Invalid last symbol 57, offset 2."},
      {"====", "Invalid symbol 61, offset 0."},
      {"Z===", "Invalid symbol 61, offset 1."},
      {"Zg===", "Invalid symbol 61, offset 2."},
      {"Zg=A", "Invalid symbol 61, offset 2."},
      {"Zg==Zg==", "Invalid symbol 61, offset 2."},
  };
  for (const auto& [texto, erro] : casos) {
    const auto r = decodificar_base64(texto);
    ASSERT_FALSE(r) << texto;
    // std::get throws when the error holds another alternative, so this also checks the error's
    // kind.
    EXPECT_EQ(std::get<ArquivoInvalido>(r.error()).mensagem, erro) << texto;
  }
}

}  // namespace
}  // namespace legado
