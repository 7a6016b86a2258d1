/*
 * Tests splitting a vault key into numbered cards and rebuilding it, then opening and re-keying a
 * sealed vault with those cards. fazer_kit and CofreDeTeste::fazer_textos run repartir_em_cartoes
 * and then codificar_cartao to get card texts; chave_dos_cartoes and abrir_com_cartoes read them
 * back. Refusals are compared through erro_para_json, so the kind, translation key and arguments
 * of each error must all match. CofreDeTeste seals a small inventory under a password and a random
 * key, dar_kit records a kit on that vault before its cards are used, and gerar_kit replaces the
 * password block, the key and the kit together.
 */
#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "legado/cofre_selado.h"
#include "legado/idioma.h"
#include "legado/kit.h"

#include "secretos.h"

namespace legado {
namespace {

// kit_a is the default kit id of the cards made here; the refusals print it as 7F3A91C2, the text
// every chave_dos_cartoes call below is given. kit_b is a second id, printed 000AFF10, whose cards
// must be refused as another kit's.
constexpr std::array<std::uint8_t, 4> kit_a = {0x7F, 0x3A, 0x91, 0xC2};
constexpr std::array<std::uint8_t, 4> kit_b = {0x00, 0x0A, 0xFF, 0x10};

// A random key together with the card texts of one split of it, so a rebuilt key can be compared
// byte for byte.
struct KitDeTeste {
  Chave chave = Chave::aleatoria();
  std::vector<TextoSecreto> textos;  // textos[i] is card i + 1
};

KitDeTeste fazer_kit(std::uint8_t minimo, std::uint8_t total,
                     std::array<std::uint8_t, 4> id = kit_a) {
  KitDeTeste kit;
  // repartir_em_cartoes returns the cards in number order (checked in RepartirEmCartoes), which is
  // what keeps text i as card i + 1.
  for (const Cartao& c : repartir_em_cartoes(kit.chave, id, minimo, total)) {
    kit.textos.push_back(codificar_cartao(c));
  }
  return kit;
}

// Reduces a result to one comparable string. Any key at all becomes "a key", so a wrong key passes
// as success here; tests that care compare the bytes instead.
std::string json(const Resultado<Chave>& r) {
  return r ? std::string("a key") : erro_para_json(r.error());
}

// Every refused count gives this same reason, naming only the upper bound of 10 cards, whichever
// bound was broken.
std::string quantos() {
  return erro_para_json(
      CartaoInvalido{traduzir_chave("motivo-quantos", Argumentos().numero("max", 10))});
}

TEST(ConferirQuantos, DoisADezCartoesEMinimoAteOTotal) {
  struct Caso {
    int minimo, total;
    bool aceito;
  };
  // Accepted when 2 <= minimo <= total <= 10: 2/10 passes, while 1/5 fails on the threshold, 3/2
  // on the order, and 2/11 and 11/11 on the bound of 10; 255/255 checks the largest uint8_t value.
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
  // For each size, cards come back numbered 1 to total in order, each carrying the threshold and
  // the kit id it was made with.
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
  // Threshold 3 of 5 cards: the three loops visit 5 x 4 x 3 = 60 ordered picks of distinct cards,
  // counted in escolhas.
  const KitDeTeste kit = fazer_kit(3, 5);
  int escolhas = 0;
  for (std::size_t a = 0; a < 5; ++a) {
    for (std::size_t b = 0; b < 5; ++b) {
      for (std::size_t c = 0; c < 5; ++c) {
        if (a == b || b == c || a == c) continue;
        const std::vector<TextoSecreto> textos = secretos({kit.textos[a], kit.textos[b], kit.textos[c]});
        const auto chave = chave_dos_cartoes("7F3A91C2", textos);
        ASSERT_TRUE(chave.has_value()) << a << b << c;
        EXPECT_TRUE(std::ranges::equal(chave->bytes(), kit.chave.bytes())) << a << b << c;
        ++escolhas;

        // An empty text in the middle is passed over, not refused: the two real cards are counted
        // and the error names 3 needed and 2 given.
        const std::vector<TextoSecreto> dois = secretos({kit.textos[a], "", kit.textos[c]});
        EXPECT_EQ(json(chave_dos_cartoes("7F3A91C2", dois)), erro_para_json(PoucosCartoes{3, 2}));
      }
    }
  }
  EXPECT_EQ(escolhas, 60);
}

TEST(ChaveDosCartoes, CartaoRepetidoContaUmaVez) {
  // Threshold 2 of 3; the same text given twice counts once, leaving one card against a threshold
  // of 2.
  const KitDeTeste dois = fazer_kit(2, 3);
  const std::vector<TextoSecreto> mesmo = secretos({dois.textos[0], dois.textos[0]});
  EXPECT_EQ(json(chave_dos_cartoes("7F3A91C2", mesmo)), erro_para_json(PoucosCartoes{2, 1}));

  // The same card typed differently is still the same card.
  std::string sem_hifens(dois.textos[1].vista());
  // Without hyphens the text still reads as card 2, and the lone blank text is skipped, so the
  // count stays at 1.
  std::erase(sem_hifens, '-');
  const std::vector<TextoSecreto> variante = secretos({dois.textos[1], sem_hifens, " "});
  EXPECT_EQ(json(chave_dos_cartoes("7F3A91C2", variante)), erro_para_json(PoucosCartoes{2, 1}));

  // Card 2 twice plus card 3 gives two distinct cards, enough for threshold 2, and the duplicate
  // does not disturb the rebuilt key.
  const std::vector<TextoSecreto> com_repeticao = secretos({dois.textos[1], dois.textos[1], dois.textos[2]});
  const auto chave = chave_dos_cartoes("7F3A91C2", com_repeticao);
  ASSERT_TRUE(chave.has_value());
  EXPECT_TRUE(std::ranges::equal(chave->bytes(), dois.chave.bytes()));
}

// With threshold 2 and cards 3, 1, 2 typed, cards 3 and 1 make the key; card 2 is only read
// and checked for its kit.
TEST(ChaveDosCartoes, SoOsPrimeirosDoLimiarContam) {
  const KitDeTeste kit = fazer_kit(2, 3);
  const KitDeTeste outra_chave = fazer_kit(2, 3);  // same kit id, another key
  const std::vector<TextoSecreto> textos = secretos({kit.textos[2], kit.textos[0], outra_chave.textos[1]});
  const auto chave = chave_dos_cartoes("7F3A91C2", textos);
  ASSERT_TRUE(chave.has_value());
  EXPECT_TRUE(std::ranges::equal(chave->bytes(), kit.chave.bytes()));

  // The third card now carries kit_b. Although the first two already meet the threshold, it is
  // still compared with the kit, and the refusal names its card number 2 and the id 000AFF10.
  const KitDeTeste outro_kit = fazer_kit(2, 3, kit_b);
  const std::vector<TextoSecreto> com_outro = secretos({kit.textos[2], kit.textos[0], outro_kit.textos[1]});
  EXPECT_EQ(json(chave_dos_cartoes("7F3A91C2", com_outro)),
            erro_para_json(CartaoInvalido{traduzir_chave(
                "motivo-outro-kit",
                Argumentos().numero("cartao", 2).texto("kit_cartao", "000AFF10").texto("kit", "7F3A91C2"))}));

  // Shares of another key under the right kit id give a wrong key, not an error here.
  const std::vector<TextoSecreto> misturados = secretos({kit.textos[0], outra_chave.textos[1]});
  const auto errada = chave_dos_cartoes("7F3A91C2", misturados);
  ASSERT_TRUE(errada.has_value());
  EXPECT_FALSE(std::ranges::equal(errada->bytes(), kit.chave.bytes()));
}

TEST(ChaveDosCartoes, RecusasNaOrdem) {
  const KitDeTeste kit = fazer_kit(2, 3);
  const KitDeTeste outro_kit = fazer_kit(2, 3, kit_b);
  // Same kit id as kit but threshold 3, used to reach the refusal for cards of one id that
  // disagree on the threshold.
  const KitDeTeste limiar_tres = fazer_kit(3, 3);
  // The refusal names the number written on the offending card (1, the other kit's first card),
  // not its position in the list.
  const std::string outro = erro_para_json(CartaoInvalido{traduzir_chave(
      "motivo-outro-kit",
      Argumentos().numero("cartao", 1).texto("kit_cartao", "000AFF10").texto("kit", "7F3A91C2"))});
  const std::string curto = erro_para_json(
      CartaoInvalido{traduzir_chave("motivo-tamanho-cartao", Argumentos().numero("n", 3))});
  struct Caso {
    std::vector<std::string_view> textos;
    std::string erro;
  };
  // The order these cases fix: with nothing left after blank texts are skipped, the count error
  // comes; a text of hyphens only is Vazio; a read failure in any text wins over a kit mismatch in
  // an earlier one; a kit mismatch wins over too few cards, as a lone card of another kit shows;
  // cards of one id with another threshold are refused as different kits.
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
    EXPECT_EQ(json(chave_dos_cartoes("7F3A91C2", secretos(caso.textos))), caso.erro);
  }
  // Kit ids are compared as text, exactly.
  const std::vector<TextoSecreto> um = secretos({kit.textos[0], kit.textos[1]});
  EXPECT_EQ(json(chave_dos_cartoes("7f3a91c2", um)),
            erro_para_json(CartaoInvalido{traduzir_chave(
                "motivo-outro-kit",
                Argumentos().numero("cartao", 1).texto("kit_cartao", "7F3A91C2").texto("kit", "7f3a91c2"))}));
}

}  // namespace
}  // namespace legado

namespace legado {
namespace {

// The value passed to gerar_kit as now; it must reappear as the vault's alterado and as the new
// kit's criado.
constexpr std::int64_t hoje = 20000;
constexpr std::string_view senha = "uma senha longa";

// A one-account inventory; opening must return an Inventario equal to it under ==.
Inventario conteudo_de_teste() {
  Inventario inv;
  inv.dono.nome = "Ana";
  Conta c;
  c.id = "c1";
  c.servico = "Banco";
  c.senha = "segredo";
  inv.contas.push_back(c);
  inv.desejos = "flores";
  inv.n = 1;
  return inv;
}

// A vault sealed with small derivation parameters (cheap to open), at edition 5, with its
// key beside it.
struct CofreDeTeste {
  Cofre cofre;
  Chave chave = Chave::aleatoria();
  Inventario conteudo = conteudo_de_teste();

  CofreDeTeste() {
    cofre.formato = "vorlen-legacy";
    cofre.versao = 1;
    cofre.id = "0a1b2c3d4e5f6071";
    cofre.rotulo = "Teste";
    cofre.edicao = 4;
    // Small derivation parameters and a fixed 16-byte salt keep opening cheap; gerar_kit must
    // replace both with the parameters of new vaults and a fresh salt.
    Kdf kdf{8, 1, 1, std::vector<unsigned char>(16, 7)};
    const auto derivada = derivar_chave(senha, kdf);
    // The password block wraps the vault key under the password-derived key, bound to version 1
    // and the vault id by dados_associados, the same associated data later used to reseal the
    // content.
    cofre.senha = PelaSenha{kdf, selar(*derivada, chave.bytes(), dados_associados(1, cofre.id))};
    // Sealing the inventory takes edicao from 4 to the edition 5 the tests start from, so the
    // first gerar_kit expects 6.
    EXPECT_TRUE(selar_inventario(cofre, chave, conteudo, 100).has_value());
  }

  // A kit of `minimo` of `total` cards for the vault's key, set on the record by hand.
  std::vector<TextoSecreto> dar_kit(std::uint8_t minimo, std::uint8_t total) {
    // Only the record is set; the content is not resealed, so the tests can make the recorded
    // threshold differ from the cards' threshold.
    cofre.kit = Kit{"7F3A91C2", minimo, total, 100, std::nullopt, std::nullopt};
    return fazer_textos(chave, minimo, total);
  }

  static std::vector<TextoSecreto> fazer_textos(const Chave& chave, std::uint8_t minimo,
                                                std::uint8_t total) {
    std::vector<TextoSecreto> textos;
    for (const Cartao& c : repartir_em_cartoes(chave, kit_a, minimo, total)) {
      textos.push_back(codificar_cartao(c));
    }
    return textos;
  }
};

std::string erro_de(const Resultado<CofreAberto>& r) {
  return r ? std::string("opened") : erro_para_json(r.error());
}

// Wraps a reason key without arguments in the error kind that card refusals use.
std::string motivo(std::string_view chave) {
  return erro_para_json(CartaoInvalido{traduzir_chave(chave)});
}

TEST(AbrirComCartoes, AbreComAChaveDoCofre) {
  CofreDeTeste t;
  const auto textos = t.dar_kit(2, 3);
  // The threshold on the cards counts, not the one recorded in the kit.
  t.cofre.kit->minimo = 3;
  // The two blank texts are skipped, and cards 3 and 1 suffice because the cards themselves say 2.
  const std::vector<TextoSecreto> dois = secretos({"", textos[2], " ", textos[0]});
  const auto aberto = abrir_com_cartoes(t.cofre, dois);
  ASSERT_TRUE(aberto.has_value()) << erro_de(aberto);
  EXPECT_TRUE(std::ranges::equal(aberto->chave.bytes(), t.chave.bytes()));
  EXPECT_TRUE(aberto->inventario == t.conteudo);
}

TEST(AbrirComCartoes, RecusasDoCofre) {
  CofreDeTeste t;
  const std::vector<TextoSecreto> ruins = secretos({"U", "abc"});
  // With no kit recorded the refusal is motivo-sem-kit even though neither text is a card, so the
  // kit's presence is checked before any text is read.
  EXPECT_EQ(erro_de(abrir_com_cartoes(t.cofre, ruins)), motivo("motivo-sem-kit"));

  // Right kit id, shares of another key: the content does not open.
  const auto textos = t.dar_kit(2, 2);
  const auto alheios = CofreDeTeste::fazer_textos(Chave::aleatoria(), 2, 2);
  // The cards rebuild some key under the right id, and that key fails to open the content; the
  // failure is reported as motivo-kit-refeito.
  EXPECT_EQ(erro_de(abrir_com_cartoes(t.cofre, alheios)), motivo("motivo-kit-refeito"));

  // A card error comes before anything about the content.
  const std::vector<TextoSecreto> com_erro = secretos({textos[0], textos[1].vista().substr(0, 20)});
  EXPECT_EQ(erro_de(abrir_com_cartoes(t.cofre, com_erro)),
            erro_para_json(CartaoInvalido{traduzir_chave("motivo-tamanho-cartao",
                                                         Argumentos().numero("n", 18))}));

  // Content that opens but is not a content record: the opening's own error.
  const std::string_view lixo = "[1,2";
  // The content is replaced by an incomplete JSON array sealed under the right key and associated
  // data, so decryption succeeds and only reading the record can fail.
  t.cofre.conteudo = selar(t.chave, {reinterpret_cast<const unsigned char*>(lixo.data()), lixo.size()},
                           dados_associados(1, t.cofre.id));
  const auto r = abrir_com_cartoes(t.cofre, textos);
  ASSERT_FALSE(r.has_value());
  EXPECT_TRUE(std::holds_alternative<ArquivoInvalido>(r.error())) << erro_de(r);
}

TEST(GerarKit, RecusasDeixamOCofreComoEstava) {
  CofreDeTeste t;
  std::string antes = cofre_em_json(t.cofre);
  // Every attempt, refused or not, must leave cofre_em_json unchanged; antes is the snapshot
  // compared each time.
  const auto recusa = [&](std::string_view s, int minimo, int total) {
    const auto r = gerar_kit(t.cofre, t.conteudo, s, static_cast<std::uint8_t>(minimo),
                             static_cast<std::uint8_t>(total), hoje);
    EXPECT_EQ(cofre_em_json(t.cofre), antes);
    return r ? std::string("made") : erro_para_json(r.error());
  };
  // The password is checked first.
  EXPECT_EQ(recusa("outra senha longa", 1, 1), erro_para_json(SenhaErrada{}));
  EXPECT_EQ(recusa("", 2, 3), erro_para_json(SenhaErrada{}));
  for (const auto& [minimo, total] : {std::pair<int, int>{1, 1}, {1, 3}, {2, 11}, {3, 2}, {0, 0}, {11, 11}}) {
    EXPECT_EQ(recusa(senha, minimo, total), quantos()) << minimo << "/" << total;
  }
  // An edition at its largest value cannot be sealed again: refused before anything changes.
  t.cofre.edicao = std::numeric_limits<std::uint64_t>::max();
  // The snapshot is taken again because changing edicao itself changes the JSON.
  antes = cofre_em_json(t.cofre);
  EXPECT_EQ(recusa(senha, 2, 3),
            erro_para_json(ArquivoInvalido{traduzir_chave("motivo-edicao-maxima")}));
}

TEST(GerarKit, SenhaECartoesNovosAbremECartoesAntigosNao) {
  CofreDeTeste t;
  const auto antigos = t.dar_kit(2, 2);
  // Kept to show that the password block gets a new salt.
  const std::vector<unsigned char> sal_antigo = t.cofre.senha.kdf.sal;

  // 3 of 5 cards from edition 5: one sealing takes it to 6.
  const auto feito = gerar_kit(t.cofre, t.conteudo, senha, 3, 5, hoje);
  ASSERT_TRUE(feito.has_value()) << erro_para_json(feito.error());
  EXPECT_EQ(t.cofre.edicao, 6u);
  EXPECT_EQ(t.cofre.alterado, hoje);
  ASSERT_TRUE(t.cofre.kit.has_value());
  const Kit kit = *t.cofre.kit;
  EXPECT_EQ(kit.id, feito->kit.id);
  EXPECT_EQ(kit.id.size(), 8u);
  // Eight upper-case hex characters, the form that chave_dos_cartoes compares exactly as text.
  EXPECT_EQ(kit.id.find_first_not_of("0123456789ABCDEF"), std::string::npos);
  EXPECT_EQ(kit.minimo, 3);
  EXPECT_EQ(kit.total, 5);
  EXPECT_EQ(kit.criado, hoje);
  EXPECT_FALSE(kit.copia.has_value());
  EXPECT_FALSE(kit.copia_em.has_value());
  // The new password block has the parameters of new vaults and a new salt.
  EXPECT_EQ(t.cofre.senha.kdf.m, 65536u);
  EXPECT_EQ(t.cofre.senha.kdf.t, 3u);
  EXPECT_EQ(t.cofre.senha.kdf.p, 1u);
  EXPECT_EQ(t.cofre.senha.kdf.sal.size(), 16u);
  EXPECT_NE(t.cofre.senha.kdf.sal, sal_antigo);
  // A new key, not the old one split again.
  EXPECT_FALSE(std::ranges::equal(feito->chave.bytes(), t.chave.bytes()));

  ASSERT_EQ(feito->cartoes.size(), 5u);
  std::vector<std::string> textos;
  for (std::size_t i = 0; i < feito->cartoes.size(); ++i) {
    textos.emplace_back(feito->cartoes[i].vista());
    // Each returned card reads back with its number in order and the new kit id.
    const auto lido = ler_cartao(textos.back());
    ASSERT_TRUE(lido.has_value());
    EXPECT_EQ(lido->numero, i + 1);
    EXPECT_EQ(id_do_kit(lido->id_kit), kit.id);
  }

  const auto pela_senha = abrir_com_senha(t.cofre, senha);
  ASSERT_TRUE(pela_senha.has_value());
  EXPECT_TRUE(pela_senha->inventario == t.conteudo);
  EXPECT_TRUE(std::ranges::equal(pela_senha->chave.bytes(), feito->chave.bytes()));

  // Cards 5, 2 and 4, in that order, meet threshold 3.
  const std::vector<TextoSecreto> tres = secretos({textos[4], textos[1], textos[3]});
  const auto pelos_cartoes = abrir_com_cartoes(t.cofre, tres);
  ASSERT_TRUE(pelos_cartoes.has_value()) << erro_de(pelos_cartoes);
  EXPECT_TRUE(pelos_cartoes->inventario == t.conteudo);
  EXPECT_TRUE(std::ranges::equal(pelos_cartoes->chave.bytes(), feito->chave.bytes()));

  const std::vector<TextoSecreto> dois = secretos({textos[0], textos[2]});
  // Two cards against threshold 3: the error names 3 needed and 2 given.
  EXPECT_EQ(erro_de(abrir_com_cartoes(t.cofre, dois)), erro_para_json(PoucosCartoes{3, 2}));

  // The cards of the earlier kit name both kits.
  EXPECT_EQ(erro_de(abrir_com_cartoes(t.cofre, antigos)),
            erro_para_json(CartaoInvalido{traduzir_chave(
                "motivo-outro-kit",
                Argumentos().numero("cartao", 1).texto("kit_cartao", "7F3A91C2").texto("kit", kit.id))}));

  // The variant for a caller that has checked the password itself makes a kit the same way.
  const auto de_novo = gerar_kit_com_senha_conferida(t.cofre, t.conteudo, senha, 2, 2, hoje + 1);
  ASSERT_TRUE(de_novo.has_value());
  // A second sealing takes the edition from 6 to 7 under a new kit id; the new 2-of-2 cards open
  // the vault and the 3-of-5 cards no longer do.
  EXPECT_EQ(t.cofre.edicao, 7u);
  EXPECT_EQ(t.cofre.kit->criado, hoje + 1);
  EXPECT_NE(t.cofre.kit->id, kit.id);
  EXPECT_TRUE(abrir_com_cartoes(t.cofre, de_novo->cartoes).has_value());
  EXPECT_FALSE(abrir_com_cartoes(t.cofre, tres).has_value());
}

}  // namespace
}  // namespace legado
