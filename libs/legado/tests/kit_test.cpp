#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "legado/idioma.h"
#include "legado/kit.h"

namespace legado {
namespace {

constexpr std::array<std::uint8_t, 4> kit_a = {0x7F, 0x3A, 0x91, 0xC2};
constexpr std::array<std::uint8_t, 4> kit_b = {0x00, 0x0A, 0xFF, 0x10};

struct KitDeTeste {
  Chave chave = Chave::aleatoria();
  std::vector<std::string> textos;  // textos[i] is card i + 1
};

KitDeTeste fazer_kit(std::uint8_t minimo, std::uint8_t total,
                     std::array<std::uint8_t, 4> id = kit_a) {
  KitDeTeste kit;
  for (const Cartao& c : repartir_em_cartoes(kit.chave, id, minimo, total)) {
    kit.textos.emplace_back(codificar_cartao(c).vista());
  }
  return kit;
}

std::string json(const Resultado<Chave>& r) {
  return r ? std::string("a key") : erro_para_json(r.error());
}

std::string quantos() {
  return erro_para_json(
      CartaoInvalido{traduzir_chave("motivo-quantos", Argumentos().numero("max", 10))});
}

TEST(ConferirQuantos, DoisADezCartoesEMinimoAteOTotal) {
  struct Caso {
    int minimo, total;
    bool aceito;
  };
  const Caso casos[] = {{2, 2, true},   {10, 10, true}, {2, 10, true}, {1, 1, false},
                        {1, 5, false},  {0, 0, false},  {3, 2, false}, {2, 11, false},
                        {11, 11, false}, {255, 255, false}};
  for (const Caso& c : casos) {
    const auto r = conferir_quantos(static_cast<std::uint8_t>(c.minimo),
                                    static_cast<std::uint8_t>(c.total));
    EXPECT_EQ(r.has_value(), c.aceito) << c.minimo << "/" << c.total;
    if (!r) {
      EXPECT_EQ(erro_para_json(r.error()), quantos());
    }
  }
}

TEST(RepartirEmCartoes, UmCartaoPorNumeroComOLimiarEOKit) {
  for (const auto& [minimo, total] : {std::pair<int, int>{2, 2}, {10, 10}, {3, 7}}) {
    const Chave chave = Chave::aleatoria();
    const auto cartoes = repartir_em_cartoes(chave, kit_b, static_cast<std::uint8_t>(minimo),
                                             static_cast<std::uint8_t>(total));
    ASSERT_EQ(cartoes.size(), static_cast<std::size_t>(total));
    for (std::size_t i = 0; i < cartoes.size(); ++i) {
      EXPECT_EQ(cartoes[i].numero, i + 1);
      EXPECT_EQ(cartoes[i].minimo, minimo);
      EXPECT_EQ(cartoes[i].id_kit, kit_b);
    }
  }
}

// Every ordered choice of 3 distinct cards out of 5 rebuilds the key; 2 do not suffice.
TEST(ChaveDosCartoes, QualquerOrdemDeTresDeCinco) {
  const KitDeTeste kit = fazer_kit(3, 5);
  int escolhas = 0;
  for (std::size_t a = 0; a < 5; ++a) {
    for (std::size_t b = 0; b < 5; ++b) {
      for (std::size_t c = 0; c < 5; ++c) {
        if (a == b || b == c || a == c) continue;
        const std::vector<std::string> textos = {kit.textos[a], kit.textos[b], kit.textos[c]};
        const auto chave = chave_dos_cartoes("7F3A91C2", textos);
        ASSERT_TRUE(chave.has_value()) << a << b << c;
        EXPECT_TRUE(std::ranges::equal(chave->bytes(), kit.chave.bytes())) << a << b << c;
        ++escolhas;

        const std::vector<std::string> dois = {kit.textos[a], "", kit.textos[c]};
        EXPECT_EQ(json(chave_dos_cartoes("7F3A91C2", dois)), erro_para_json(PoucosCartoes{3, 2}));
      }
    }
  }
  EXPECT_EQ(escolhas, 60);
}

TEST(ChaveDosCartoes, CartaoRepetidoContaUmaVez) {
  const KitDeTeste dois = fazer_kit(2, 3);
  const std::vector<std::string> mesmo = {dois.textos[0], dois.textos[0]};
  EXPECT_EQ(json(chave_dos_cartoes("7F3A91C2", mesmo)), erro_para_json(PoucosCartoes{2, 1}));

  // The same card typed differently is still the same card.
  std::string sem_hifens = dois.textos[1];
  std::erase(sem_hifens, '-');
  const std::vector<std::string> variante = {dois.textos[1], sem_hifens, " "};
  EXPECT_EQ(json(chave_dos_cartoes("7F3A91C2", variante)), erro_para_json(PoucosCartoes{2, 1}));

  const std::vector<std::string> com_repeticao = {dois.textos[1], dois.textos[1], dois.textos[2]};
  const auto chave = chave_dos_cartoes("7F3A91C2", com_repeticao);
  ASSERT_TRUE(chave.has_value());
  EXPECT_TRUE(std::ranges::equal(chave->bytes(), dois.chave.bytes()));
}

// With threshold 2 and cards 3, 1, 2 typed, cards 3 and 1 make the key; card 2 is only read
// and checked for its kit.
TEST(ChaveDosCartoes, SoOsPrimeirosDoLimiarContam) {
  const KitDeTeste kit = fazer_kit(2, 3);
  const KitDeTeste outra_chave = fazer_kit(2, 3);  // same kit id, another key
  const std::vector<std::string> textos = {kit.textos[2], kit.textos[0], outra_chave.textos[1]};
  const auto chave = chave_dos_cartoes("7F3A91C2", textos);
  ASSERT_TRUE(chave.has_value());
  EXPECT_TRUE(std::ranges::equal(chave->bytes(), kit.chave.bytes()));

  const KitDeTeste outro_kit = fazer_kit(2, 3, kit_b);
  const std::vector<std::string> com_outro = {kit.textos[2], kit.textos[0], outro_kit.textos[1]};
  EXPECT_EQ(json(chave_dos_cartoes("7F3A91C2", com_outro)),
            erro_para_json(CartaoInvalido{traduzir_chave(
                "motivo-outro-kit",
                Argumentos().numero("cartao", 2).texto("kit_cartao", "000AFF10").texto("kit", "7F3A91C2"))}));

  // Shares of another key under the right kit id give a wrong key, not an error here.
  const std::vector<std::string> misturados = {kit.textos[0], outra_chave.textos[1]};
  const auto errada = chave_dos_cartoes("7F3A91C2", misturados);
  ASSERT_TRUE(errada.has_value());
  EXPECT_FALSE(std::ranges::equal(errada->bytes(), kit.chave.bytes()));
}

TEST(ChaveDosCartoes, RecusasNaOrdem) {
  const KitDeTeste kit = fazer_kit(2, 3);
  const KitDeTeste outro_kit = fazer_kit(2, 3, kit_b);
  const KitDeTeste limiar_tres = fazer_kit(3, 3);
  const std::string outro = erro_para_json(CartaoInvalido{traduzir_chave(
      "motivo-outro-kit",
      Argumentos().numero("cartao", 1).texto("kit_cartao", "000AFF10").texto("kit", "7F3A91C2"))});
  const std::string curto = erro_para_json(
      CartaoInvalido{traduzir_chave("motivo-tamanho-cartao", Argumentos().numero("n", 3))});
  struct Caso {
    std::vector<std::string> textos;
    std::string erro;
  };
  const Caso casos[] = {
      {{}, erro_para_json(PoucosCartoes{2, 0})},
      {{"", "  ", "\n\t"}, erro_para_json(PoucosCartoes{2, 0})},
      {{kit.textos[0], "---"}, erro_para_json(Vazio{})},
      // Every card is read before any is compared with the kit.
      {{outro_kit.textos[0], "abc"}, curto},
      {{kit.textos[0], outro_kit.textos[0]}, outro},
      {{outro_kit.textos[0]}, outro},
      {{kit.textos[0], limiar_tres.textos[1]},
       erro_para_json(CartaoInvalido{traduzir_chave("motivo-kits-diferentes")})},
  };
  for (const Caso& caso : casos) {
    EXPECT_EQ(json(chave_dos_cartoes("7F3A91C2", caso.textos)), caso.erro);
  }
  // Kit ids are compared as text, exactly.
  const std::vector<std::string> um = {kit.textos[0], kit.textos[1]};
  EXPECT_EQ(json(chave_dos_cartoes("7f3a91c2", um)),
            erro_para_json(CartaoInvalido{traduzir_chave(
                "motivo-outro-kit",
                Argumentos().numero("cartao", 1).texto("kit_cartao", "7F3A91C2").texto("kit", "7f3a91c2"))}));
}

}  // namespace
}  // namespace legado
