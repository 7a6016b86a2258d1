/*
 * Exercises the encryption layer end to end: sealing with XChaCha20-Poly1305 and opening again,
 * Argon2id key derivation through both the libsodium and libargon2 paths, sealing a vault key
 * under a password, the new-password length rule, the associated-data format and how key storage
 * is wiped. Sealed boxes carry a nonce plus ciphertext with a 16-byte tag appended. Every damaged
 * box, wrong key or wrong associated data is expected to fail with the same SenhaErrada error.
 * Key-derivation checks compare against libargon2 called directly. Two tests install process-wide
 * hooks: a seccomp filter that only ever runs in a death-test child, and a destruction observer
 * that is reset before the test ends.
 */
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>

#include <cerrno>
#include <cstddef>

#include <argon2.h>
#include <gtest/gtest.h>
#include <sodium.h>

#include "../src/cripto/selar_com_nonce.h"
#include "legado/cripto.h"
#include "legado/idioma.h"

namespace legado {
namespace {

// The buffer is sized for the longest possible result, then shrunk to the count sodium_hex2bin
// reports; malformed hex fails the EXPECT and yields the prefix it managed to decode.
std::vector<unsigned char> de_hex(std::string_view hex) {
  std::vector<unsigned char> bytes(hex.size() / 2);
  std::size_t tamanho = 0;
  EXPECT_EQ(sodium_hex2bin(bytes.data(), bytes.size(), hex.data(), hex.size(), nullptr,
                           &tamanho, nullptr),
            0);
  bytes.resize(tamanho);
  return bytes;
}

// A view over the string's own bytes, not a copy, so it is valid only while the viewed text lives.
std::span<const unsigned char> bytes_de(std::string_view texto) {
  return {reinterpret_cast<const unsigned char*>(texto.data()), texto.size()};
}

// Precondition: the hex decodes to at least tamanho_da_chave bytes, since the fixed-size span
// reads exactly that many.
Chave chave_de(std::string_view hex) {
  const auto bytes = de_hex(hex);
  return Chave(std::span<const unsigned char, tamanho_da_chave>(bytes.data(), tamanho_da_chave));
}

// For any other error kind it returns a marker naming the error's code, so a mismatch prints
// something readable instead of an empty message.
std::string mensagem_de(const Erro& erro) {
  const auto* invalido = std::get_if<ArquivoInvalido>(&erro);
  return invalido ? invalido->mensagem : "(não é arquivo_invalido: " + std::string(codigo_do_erro(erro)) + ")";
}

// Small parameters: the derivation is the same function at any size.
Kdf kdf_pequeno(std::size_t tamanho_do_sal_ = 16, std::uint32_t faixas = 1) {
  // Memory 64 and two passes keep each derivation fast while still being valid Argon2id
  // parameters.
  Kdf kdf{64, 2, faixas, std::vector<unsigned char>(tamanho_do_sal_)};
  // A fixed, non-zero pattern (1, 8, 15, ... for i = 0, 1, 2) makes every run repeatable and gives
  // salts of different lengths different contents.
  for (std::size_t i = 0; i < kdf.sal.size(); ++i) kdf.sal[i] = static_cast<unsigned char>(7 * i + 1);
  return kdf;
}

// draft-irtf-cfrg-xchacha-03, appendix A.3.1.
constexpr std::string_view kXChaChaChave = "808182838485868788898a8b8c8d8e8f909192939495969798999a9b9c9d9e9f";
constexpr std::string_view kXChaChaNonce = "404142434445464748494a4b4c4d4e4f5051525354555657";
constexpr std::string_view kXChaChaDados = "50515253c0c1c2c3c4c5c6c7";
constexpr std::string_view kXChaChaTexto =
    "Ladies and Gentlemen of the class of '99: If I could offer you only one tip for the "
    "future, sunscreen would be it.";
constexpr std::string_view kXChaChaCifra =
    "bd6d179d3e83d43b9576579493c0e939572a1700252bfaccbed2902c21396cbb731c7f1b0b4aa6440bf3a8"
    "2f4eda7e39ae64c6708c54c216cb96b72e1213b4522f8c9ba40db5d945b11b69b982c1bb9e3f3fac2bc369"
    "488f76b2383565d3fff921f9664c97637da9768812f615c68b13b52e";
constexpr std::string_view kXChaChaEtiqueta = "c0875924c1c7987947deafd8780acf49";

TEST(Selar, VetorPublicadoDoXChaCha20Poly1305) {
  const Chave chave = chave_de(kXChaChaChave);
  const auto nonce = de_hex(kXChaChaNonce);
  const auto dados_bytes = de_hex(kXChaChaDados);
  const std::string dados(dados_bytes.begin(), dados_bytes.end());

  // selar_com_nonce is the form that takes its nonce from the caller, which is what makes a fixed
  // expected output possible.
  const Selado caixa = selar_com_nonce(
      chave, bytes_de(kXChaChaTexto), dados,
      std::span<const unsigned char, tamanho_do_nonce>(nonce.data(), tamanho_do_nonce));
  auto esperado = de_hex(kXChaChaCifra);
  const auto etiqueta = de_hex(kXChaChaEtiqueta);
  // The expected box is the ciphertext with the tag appended, the layout Selado::cifra uses.
  esperado.insert(esperado.end(), etiqueta.begin(), etiqueta.end());
  EXPECT_EQ(caixa.nonce, nonce);
  EXPECT_EQ(caixa.cifra, esperado);

  const auto aberto = abrir_selado(chave, caixa, dados);
  ASSERT_TRUE(aberto.has_value());
  EXPECT_EQ(std::string(aberto->begin(), aberto->end()), kXChaChaTexto);
}

TEST(Selar, CadaSelagemTiraNonceNovo) {
  const Chave chave = Chave::aleatoria();
  const std::string dados = dados_associados(1, "0a1b2c3d4e5f6071");
  const auto texto = bytes_de("o mesmo texto");
  // Both calls use the same key, text and data, so differing output can only come from the nonce
  // drawn inside selar.
  const Selado a = selar(chave, texto, dados);
  const Selado b = selar(chave, texto, dados);
  EXPECT_EQ(a.nonce.size(), tamanho_do_nonce);
  EXPECT_NE(a.nonce, b.nonce);
  EXPECT_NE(a.cifra, b.cifra);
  // Ciphertext is as long as the text plus the 16-byte tag: "o mesmo texto" is 13 bytes, giving
  // 29.
  EXPECT_EQ(a.cifra.size(), texto.size() + 16);
  for (const Selado* caixa : {&a, &b}) {
    const auto aberto = abrir_selado(chave, *caixa, dados);
    ASSERT_TRUE(aberto.has_value());
    EXPECT_TRUE(std::equal(aberto->begin(), aberto->end(), texto.begin(), texto.end()));
  }
}

TEST(Selar, TextoVazioAbreVazio) {
  const Chave chave = Chave::aleatoria();
  // With nothing to encrypt, only the 16-byte tag remains.
  const Selado caixa = selar(chave, {}, "d");
  EXPECT_EQ(caixa.cifra.size(), 16u);
  const auto aberto = abrir_selado(chave, caixa, "d");
  ASSERT_TRUE(aberto.has_value());
  EXPECT_TRUE(aberto->empty());
}

TEST(AbrirSelado, NonceDeTamanhoErradoAntesDeOlharAEtiqueta) {
  const Chave chave = Chave::aleatoria();
  // Lengths on both sides of the 24-byte nonce, each paired with ciphertexts too short and long
  // enough for a tag, show that the nonce length is checked first and reported as an invalid file
  // rather than as a wrong password.
  for (const std::size_t tamanho : {0u, 23u, 25u}) {
    for (const std::size_t cifra : {0u, 15u, 40u}) {
      const Selado caixa{std::vector<unsigned char>(tamanho), std::vector<unsigned char>(cifra)};
      const auto aberto = abrir_selado(chave, caixa, "d");
      ASSERT_FALSE(aberto.has_value());
      EXPECT_EQ(mensagem_de(aberto.error()), traduzir_chave("motivo-nonce"))
          << "nonce " << tamanho << ", cifra " << cifra;
    }
  }
}

TEST(AbrirSelado, CaixaAlteradaDaSenhaErrada) {
  const Chave chave = Chave::aleatoria();
  const std::string dados = dados_associados(1, "0a1b2c3d4e5f6071");
  const std::string texto = "{\"segredo\":\"abc\"}";
  const Selado original = selar(chave, bytes_de(texto), dados);

  struct Caso {
    std::string nome;
    Selado caixa;
    std::string dados;
    Chave chave;
  };
  // Each case holds its own clone of the key because Caso stores the key by value.
  std::vector<Caso> casos;
  casos.push_back({"cifra vazia", {original.nonce, {}}, dados, chave.clonar()});
  casos.push_back({"cifra de 15 bytes",
                   {original.nonce, std::vector<unsigned char>(original.cifra.begin(),
                                                               original.cifra.begin() + 15)},
                   dados, chave.clonar()});
  casos.push_back({"sem a etiqueta inteira",
                   {original.nonce, std::vector<unsigned char>(original.cifra.begin(),
                                                               original.cifra.end() - 1)},
                   dados, chave.clonar()});
  // Flipping one bit in each ciphertext byte in turn covers both the encrypted text and every byte
  // of the tag.
  for (std::size_t i = 0; i < original.cifra.size(); ++i) {
    Selado alterada = original;
    alterada.cifra[i] ^= 0x01;
    casos.push_back({"byte " + std::to_string(i) + " da cifra", alterada, dados, chave.clonar()});
  }
  // Nonce bytes at both ends and on either side of byte 16 are flipped.
  for (const std::size_t i : {0u, 15u, 16u, 23u}) {
    Selado alterada = original;
    alterada.nonce[i] ^= 0x80;
    casos.push_back({"byte " + std::to_string(i) + " do nonce", alterada, dados, chave.clonar()});
  }
  // Associated data that differs in one id digit, or only in the version, must already make the
  // tag fail.
  casos.push_back({"outro id", original, dados_associados(1, "0a1b2c3d4e5f6070"), chave.clonar()});
  casos.push_back({"versao 0", original, dados_associados(0, "0a1b2c3d4e5f6071"), chave.clonar()});
  casos.push_back({"outra chave", original, dados, Chave::aleatoria()});

  for (const auto& caso : casos) {
    const auto aberto = abrir_selado(caso.chave, caso.caixa, caso.dados);
    ASSERT_FALSE(aberto.has_value()) << caso.nome;
    // Truncation, tampering, wrong data and wrong key must all look the same to the caller.
    EXPECT_TRUE(std::holds_alternative<SenhaErrada>(aberto.error())) << caso.nome;
  }
  // The unaltered box still opens, so every failure above comes from its alteration.
  EXPECT_TRUE(abrir_selado(chave, original, dados).has_value());
}

TEST(DerivarChave, RecusasNaOrdemComSeusTextos) {
  const std::string parametros = traduzir_chave("motivo-parametros");
  struct Caso {
    std::uint32_t m, t, p;
    std::size_t sal;
    std::string mensagem;
  };
  // From these cases: p outside 1..8, t above 20 and m above 1048576 get the program's own
  // message; below those, the library's English texts appear, with memory checked before time and
  // time before salt length. {15, 2, 2} fails because memory must be at least 8 per lane, here 16.
  const Caso casos[] = {
      {64, 2, 0, 16, parametros},
      {64, 2, 9, 16, parametros},
      {64, 21, 1, 16, parametros},
      {1048577, 2, 1, 16, parametros},
      // The program's own limits come before the algorithm's.
      {0, 0, 0, 0, parametros},
      {1048577, 0, 1, 0, parametros},
      {7, 2, 1, 16, "memory cost is too small"},
      {15, 2, 2, 16, "memory cost is too small"},
      {7, 0, 1, 0, "memory cost is too small"},
      {8, 0, 1, 0, "time cost is too small"},
      {64, 0, 1, 16, "time cost is too small"},
      {64, 2, 1, 7, "salt is too short"},
      {64, 2, 1, 0, "salt is too short"},
  };
  for (const auto& caso : casos) {
    const Kdf kdf{caso.m, caso.t, caso.p, std::vector<unsigned char>(caso.sal, 9)};
    const auto chave = derivar_chave("senha", kdf);
    ASSERT_FALSE(chave.has_value()) << caso.m << "/" << caso.t << "/" << caso.p << "/" << caso.sal;
    EXPECT_EQ(mensagem_de(chave.error()), caso.mensagem)
        << caso.m << "/" << caso.t << "/" << caso.p << "/" << caso.sal;
  }
}

TEST(DerivarChave, NosLimitesPassa) {
  // p = 8 and t = 20 with the smallest memory they allow; m at its ceiling is the
  // benchmark's business, not a unit test's.
  EXPECT_TRUE(derivar_chave("senha", Kdf{64, 20, 8, std::vector<unsigned char>(8, 1)}).has_value());
  // An empty password is accepted, as is memory of 8 with a single lane.
  EXPECT_TRUE(derivar_chave("", Kdf{8, 1, 1, std::vector<unsigned char>(16, 1)}).has_value());
}

TEST(DerivarChave, MesmaChaveNasDuasBibliotecas) {
  // Every case against the reference implementation called on its own: the libsodium path
  // (1 lane, 16-byte salt) and the libargon2 path (other lanes or salt lengths) must give
  // the reference's key.
  struct Caso {
    std::string senha;
    Kdf kdf;
  };
  const Caso casos[] = {
      {"correct horse battery staple", kdf_pequeno(16, 1)},
      {"", kdf_pequeno(16, 1)},
      {"çãõ日本語 senha longa", kdf_pequeno(16, 1)},
      {"correct horse battery staple", kdf_pequeno(16, 2)},
      {"correct horse battery staple", kdf_pequeno(12, 1)},
      {"correct horse battery staple", kdf_pequeno(8, 4)},
      {"correct horse battery staple", kdf_pequeno(32, 1)},
  };
  // Keys from every case are kept so that the end of the test can check they all differ.
  std::vector<std::vector<unsigned char>> vistas;
  for (const auto& caso : casos) {
    std::array<unsigned char, 32> referencia{};
    // The reference key comes from libargon2 alone, independent of the path derivar_chave picks.
    ASSERT_EQ(argon2id_hash_raw(caso.kdf.t, caso.kdf.m, caso.kdf.p, caso.senha.data(),
                                caso.senha.size(), caso.kdf.sal.data(), caso.kdf.sal.size(),
                                referencia.data(), referencia.size()),
              ARGON2_OK);
    const auto chave = derivar_chave(caso.senha, caso.kdf);
    ASSERT_TRUE(chave.has_value());
    EXPECT_TRUE(std::ranges::equal(chave->bytes(), referencia))
        << "p " << caso.kdf.p << ", sal " << caso.kdf.sal.size();
    vistas.emplace_back(referencia.begin(), referencia.end());
  }
  std::ranges::sort(vistas);
  // After sorting, unique leaves nothing to drop only if all seven keys differ, so no case passes
  // by ignoring its password, lane count or salt.
  EXPECT_EQ(std::ranges::unique(vistas).begin(), vistas.end()) << "two inputs gave one key";
}

TEST(DerivarChave, SodiumIgualAoArgon2NosParametrosPadrao) {
  // The parameters of every block the program writes, through both libraries.
  const Kdf kdf{kdf_memoria_padrao, kdf_passos_padrao, kdf_faixas_padrao,
                std::vector<unsigned char>(16, 0x5a)};
  const std::string senha = "uma senha de verdade";
  std::array<unsigned char, 32> referencia{};
  ASSERT_EQ(argon2id_hash_raw(kdf.t, kdf.m, kdf.p, senha.data(), senha.size(), kdf.sal.data(),
                              kdf.sal.size(), referencia.data(), referencia.size()),
            ARGON2_OK);
  const auto chave = derivar_chave(senha, kdf);
  ASSERT_TRUE(chave.has_value());
  EXPECT_TRUE(std::ranges::equal(chave->bytes(), referencia));
}

TEST(DerivarChave, VetorDaRfc9106PeloArgon2Ctx) {
  // RFC 9106, 5.3: the secret and associated data only the context form takes.
  std::vector<unsigned char> senha(32, 0x01), sal(16, 0x02), segredo(8, 0x03), dados(12, 0x04);
  std::array<unsigned char, 32> saida{};
  // Zero-initialising leaves the allocator callbacks null, so libargon2 uses its own.
  argon2_context contexto{};
  contexto.out = saida.data();
  contexto.outlen = saida.size();
  contexto.pwd = senha.data();
  contexto.pwdlen = senha.size();
  contexto.salt = sal.data();
  contexto.saltlen = sal.size();
  contexto.secret = segredo.data();
  contexto.secretlen = segredo.size();
  contexto.ad = dados.data();
  contexto.adlen = dados.size();
  contexto.t_cost = 3;
  contexto.m_cost = 32;
  contexto.lanes = 4;
  contexto.threads = 1;
  contexto.version = ARGON2_VERSION_13;
  contexto.flags = ARGON2_DEFAULT_FLAGS;
  // Only the context form accepts secret and associated data, so this checks the linked libargon2
  // itself with those inputs.
  ASSERT_EQ(argon2_ctx(&contexto, Argon2_id), ARGON2_OK);
  EXPECT_EQ(std::vector<unsigned char>(saida.begin(), saida.end()),
            de_hex("0d640df58d78766c08c037a34a8b53c9d01ef0452d75b65eb52520e96b01e659"));
}

TEST(SelarComSenha, BlocoComParametrosPadraoAbrePelaSenha) {
  const Chave chave_do_cofre = Chave::aleatoria();
  const std::string dados = dados_associados(1, "0a1b2c3d4e5f6071");
  const auto bloco = selar_com_senha(dados, "senha do dono", chave_do_cofre);
  ASSERT_TRUE(bloco.has_value());
  EXPECT_EQ(bloco->kdf.m, 65536u);
  EXPECT_EQ(bloco->kdf.t, 3u);
  EXPECT_EQ(bloco->kdf.p, 1u);
  EXPECT_EQ(bloco->kdf.sal.size(), 16u);
  // The wrapped vault key is 32 key bytes plus the 16-byte tag.
  EXPECT_EQ(bloco->chave.cifra.size(), 48u);

  // Opening follows the reverse path: the same password and the stored parameters rebuild the
  // wrapping key, and the same associated data must be supplied.
  const auto derivada = derivar_chave("senha do dono", bloco->kdf);
  ASSERT_TRUE(derivada.has_value());
  const auto aberto = abrir_selado(*derivada, bloco->chave, dados);
  ASSERT_TRUE(aberto.has_value());
  EXPECT_TRUE(std::ranges::equal(*aberto, chave_do_cofre.bytes()));
}

TEST(SenhaNova, MinimoContadoEmPontosDeCodigo) {
  struct Caso {
    std::string senha;
    bool aceita;
  };
  // The minimum is ten code points, not ten bytes: nine three-byte characters (27 bytes) are still
  // refused, while ten spaces pass.
  const Caso casos[] = {
      {"123456789", false},
      {"1234567890", true},
      {"          ", true},
      {"ééééééééé", false},   // 9 letters, 18 bytes
      {"éééééééééé", true},   // 10 letters, 20 bytes
      {"日本語日本語日本語", false},
      {"日本語日本語日本語日", true},
      {"", false},
  };
  for (const auto& caso : casos) {
    const auto ok = conferir_senha_nova(caso.senha);
    EXPECT_EQ(ok.has_value(), caso.aceita) << caso.senha;
    if (!ok) {
      const auto* curta = std::get_if<SenhaCurta>(&ok.error());
      // Every refusal must be a SenhaCurta that reports the minimum of 10.
      ASSERT_NE(curta, nullptr);
      EXPECT_EQ(curta->minimo, 10u);
    }
  }
}

TEST(DadosAssociados, EtiquetaVersaoEId) {
  // The fixed prefix, the version in decimal and the id are joined with slashes, with no escaping
  // of the id.
  EXPECT_EQ(dados_associados(1, "0a1b2c3d4e5f6071"), "vorlen-legacy/1/0a1b2c3d4e5f6071");
  EXPECT_EQ(dados_associados(1, "0a1b2c3d4e5f6071").size(), 32u);
  EXPECT_EQ(dados_associados(0, ""), "vorlen-legacy/0/");
  // The largest 32-bit version is printed in full.
  EXPECT_EQ(dados_associados(4294967295u, "X y"), "vorlen-legacy/4294967295/X y");
}

bool tudo_zero(std::span<const unsigned char> bytes) {
  return std::ranges::all_of(bytes, [](unsigned char b) { return b == 0; });
}

// Counters written by the destruction hook; the test resets them before use.
int chaves_destruidas = 0;
int chaves_destruidas_com_bytes = 0;

// Counts every key destroyed while the hook is set, and separately those whose storage still held
// non-zero bytes.
void contar_destruicao(std::span<const unsigned char, tamanho_da_chave> armazenamento) {
  ++chaves_destruidas;
  if (!tudo_zero(armazenamento)) ++chaves_destruidas_com_bytes;
}

// Makes getrandom answer ENOSYS in this process from now on, as a kernel without it would.
void tirar_o_getrandom() {
  // The filter loads the system-call number, returns ENOSYS for getrandom and allows every other
  // call.
  sock_filter filtro[] = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_getrandom, 0, 1),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | ENOSYS),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
  };
  sock_fprog programa{static_cast<unsigned short>(std::size(filtro)), filtro};
  // Without no_new_privs an unprivileged process cannot install a filter. The filter cannot be
  // removed and lasts for the rest of the process, so it is only ever called inside the death-test
  // child.
  if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
      ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &programa) != 0) {
    std::_Exit(3);  // no filter: the death test fails on the exit code
  }
}

TEST(BytesAleatorios, FonteQueFalhaParaComOTextoDoSistema) {
  // The threadsafe style re-executes the test binary, so the filtered child starts fresh instead
  // of forking a process that may have running threads.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  std::array<unsigned char, 16> bytes{};
  // The child must exit with code 101 and print an error ending in os error 38, the Linux ENOSYS
  // that the filter returns.
  EXPECT_EXIT(
      {
        tirar_o_getrandom();
        bytes_aleatorios(bytes);
      },
      testing::ExitedWithCode(101), "^Error: .*\\(os error 38\\)\n$");
}

TEST(Chave, ApagadaAoSerMovidaSobrescritaEDestruida) {
  Chave a = Chave::aleatoria();
  EXPECT_FALSE(tudo_zero(a.bytes()));
  const std::array<unsigned char, 32> copia_de_a = [&] {
    std::array<unsigned char, 32> c{};
    std::ranges::copy(a.bytes(), c.begin());
    return c;
  }();

  Chave b(std::move(a));
  // Move construction must leave the source's storage as zeroes.
  EXPECT_TRUE(tudo_zero(a.bytes()));  // NOLINT: the moved-from key is defined to be zeroes
  EXPECT_TRUE(std::ranges::equal(b.bytes(), copia_de_a));

  Chave c = Chave::aleatoria();
  // Move assignment overwrites c's old random key and zeroes b.
  c = std::move(b);
  EXPECT_TRUE(tudo_zero(b.bytes()));  // NOLINT
  EXPECT_TRUE(std::ranges::equal(c.bytes(), copia_de_a));

  c.apagar();
  EXPECT_TRUE(tudo_zero(c.bytes()));

  chaves_destruidas = chaves_destruidas_com_bytes = 0;
  // From here until the reset, every Chave destructor reports its storage to contar_destruicao.
  Chave::TEST_observar_destruicao(&contar_destruicao);
  {
    Chave d = Chave::aleatoria();
    std::vector<Chave> varias(3);
    for (Chave& k : varias) k = d.clonar();
    // Going from three elements to four makes the vector reallocate, which destroys the old
    // elements along with the clones and temporaries.
    varias.push_back(Chave::aleatoria());  // grows: the old storage's keys are destroyed
  }
  // The hook is cleared before leaving, so later tests are not counted.
  Chave::TEST_observar_destruicao(nullptr);
  // At least d, the three clones and the pushed key are destroyed at the end of the scope. None
  // may still hold key bytes when the hook sees it.
  EXPECT_GE(chaves_destruidas, 5);
  EXPECT_EQ(chaves_destruidas_com_bytes, 0);
}

}  // namespace
}  // namespace legado
