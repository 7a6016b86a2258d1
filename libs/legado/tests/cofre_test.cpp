/*
 * Tests the legacy vault library with GoogleTest: reading records from fixture and special files,
 * writing them as JSON, creating, opening, resealing, changing the password, cloning, and saving
 * with companion files. Helpers read and write whole files as raw bytes, flatten an error variant
 * into one comparable string, and report permission bits. PastaTemporaria gives each test its own
 * folder. cofre_de_teste seals a vault in memory with small key-derivation parameters so that
 * opening by password stays quick. Some tests switch the language and set it back; others hold
 * TEST_ objects for a block to change how a save behaves.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "legado/arquivos.h"
#include "legado/cofre_arquivo.h"
#include "legado/cofre_selado.h"
#include "legado/idioma.h"

namespace legado {
namespace {

namespace fs = std::filesystem;

// LEGADO_FIXTURES comes from the build; the trailing slash lets fixture() append a bare file name.
const std::string pasta_de_fixtures = std::string(LEGADO_FIXTURES) + "/cofre/";
// The password of the small fixture vault (made with m 8, t 1, p 1, so it opens fast).
constexpr std::string_view senha_do_pequeno = "senha de teste";

// Reads in binary mode so bytes compare exactly, with no newline translation; a file that cannot
// be opened yields an empty string rather than an error.
std::string ler_tudo(const std::string& caminho) {
  std::ifstream arquivo(caminho, std::ios::binary);
  std::ostringstream texto;
  texto << arquivo.rdbuf();
  return texto.str();
}

// Creates or truncates the file and writes the text as given; failures are not reported, so a test
// notices them only through later checks.
void escrever(const std::string& caminho, std::string_view texto) {
  std::ofstream arquivo(caminho, std::ios::binary | std::ios::trunc);
  arquivo << texto;
}

// Maps a fixture name such as "vazio.legado" to its full path.
std::string fixture(std::string_view nome) { return pasta_de_fixtures + std::string(nome); }

// Turns any error into one string: ArquivoInvalido gives its message bare, Disco gets a "disco: "
// prefix, and every other kind gives only its code in parentheses, e.g. "(senha_errada)" for a
// wrong password.
std::string mensagem_de(const Erro& erro) {
  if (const auto* e = std::get_if<ArquivoInvalido>(&erro)) return e->mensagem;
  if (const auto* e = std::get_if<Disco>(&erro)) return "disco: " + e->mensagem;
  return "(" + std::string(codigo_do_erro(erro)) + ")";
}

// Uses lstat so a symbolic link reports its own mode, not its target's; masking with 07777 drops
// the file-type bits so the result compares directly with 0600 or 0700.
mode_t modo_de(const std::string& caminho) {
  struct stat st {};
  EXPECT_EQ(::lstat(caminho.c_str(), &st), 0) << caminho;
  return st.st_mode & 07777;
}

// A fresh empty folder per test, removed afterwards.
class PastaTemporaria {
 public:
  // mkdtemp fills in the XXXXXX in place and creates the folder, so the name is unique to this
  // test run.
  PastaTemporaria() {
    std::string modelo = (fs::temp_directory_path() / "cofre-teste-XXXXXX").string();
    caminho_ = ::mkdtemp(modelo.data());
  }
  // Owner permissions are restored first so remove_all can enter a folder whose bits were taken
  // away; errors are swallowed so the destructor never throws.
  ~PastaTemporaria() {
    std::error_code ignorado;
    fs::permissions(caminho_, fs::perms::owner_all, ignorado);
    fs::remove_all(caminho_, ignorado);
  }
  // Joins with a plain "/" and no normalising; it binds tighter than +, which the NUL path cases
  // rely on.
  std::string operator/(std::string_view nome) const { return caminho_ + "/" + std::string(nome); }
  const std::string& caminho() const { return caminho_; }

 private:
  std::string caminho_;
};

// A vault record built in memory with small parameters: opens in milliseconds.
struct CofreDeTeste {
  // The sealed record; its senha block wraps chave under the password, and its conteudo holds
  // inventario sealed under chave.
  Cofre cofre;
  // The random vault key, kept so tests can reseal or open the content without the password.
  Chave chave;
  // The plaintext that was sealed into cofre.conteudo, for comparing with what opening returns.
  Inventario inventario;
};

// Builds the record by hand instead of through novo_cofre, so the key derivation can use the small
// fixture parameters instead of the default 65536, 3, 1.
CofreDeTeste cofre_de_teste(std::string_view senha = senha_do_pequeno) {
  CofreDeTeste t{Cofre{}, Chave::aleatoria(), Inventario{}};
  t.cofre.formato = "vorlen-legacy";
  t.cofre.versao = 1;
  t.cofre.id = "0a1b2c3d4e5f6071";
  t.cofre.rotulo = "Cofre da Ana";
  t.cofre.alterado = 19800;
  Kdf kdf{8, 1, 1, std::vector<unsigned char>(16, 3)};
  const auto derivada = derivar_chave(senha, kdf);
  EXPECT_TRUE(derivada.has_value());
  // The associated data binds the wrapped key to version 1 and this id, so editing either in the
  // record later makes opening fail as a wrong password.
  t.cofre.senha = PelaSenha{kdf, selar(*derivada, t.chave.bytes(), dados_associados(1, t.cofre.id))};
  t.inventario.dono.nome = "Ana";
  t.inventario.desejos = "Cuidem do gato.";
  Conta conta;
  conta.id = "c1";
  conta.servico = "Banco";
  conta.senha = "segredo";
  t.inventario.contas.push_back(conta);
  t.inventario.n = 1;
  // Sealing the inventory also fills conteudo, raises edicao by one and sets alterado to the given
  // value.
  EXPECT_TRUE(selar_inventario(t.cofre, t.chave, t.inventario, 19800).has_value());
  return t;
}

// --- Reading.

TEST(LerCofre, RecusasComOTextoDoLeitor) {
  struct Caso {
    std::string_view arquivo;
    std::string mensagem;
  };
  // Expected texts are the parser's messages verbatim, line and column included; the first three
  // come from translation keys, so they follow the current language.
  const Caso casos[] = {
      {"formato-maiusculo.legado", traduzir_chave("motivo-formato")},
      {"formato-errado-versao-2.legado", traduzir_chave("motivo-formato")},
      {"versao-2.legado", traduzir_chave("motivo-versao-nova")},
      {"sem-edicao.legado", "missing field `edicao` at line 31 column 1"},
      {"rotulo-repetido.legado", "duplicate field `rotulo` at line 6 column 10"},
      {"sal-sem-padding.legado", "Invalid padding at line 13 column 37"},
      {"nonce-url-seguro.legado", "Invalid symbol 45, offset 20. at line 16 column 49"},
      {"cifra-com-quebra-de-linha.legado", "Invalid symbol 10, offset 8. at line 17 column 83"},
      {"sal-bits-sobrando.legado", "Invalid last symbol 66, offset 21. at line 13 column 39"},
      {"kit-minimo-256.legado", "invalid value: integer `256`, expected u8 at line 22 column 17"},
      {"edicao-negativa.legado", "invalid value: integer `-1`, expected u64 at line 7 column 14"},
      {"versao-fracionaria.legado", "invalid type: floating point `1.5`, expected u32 at line 3 column 15"},
      {"truncado.legado", "EOF while parsing a value at line 20 column 2"},
      {"texto-depois-do-fim.legado", "trailing characters at line 33 column 1"},
      {"vazio.legado", "EOF while parsing a value at line 1 column 0"},
      {"chave-extra-malformada.legado", "trailing comma at line 2 column 17"},
      {"matriz-de-8.legado", "invalid length 8, expected struct Cofre with 9 elements at line 1 column 252"},
      {"matriz-de-10.legado", "trailing characters at line 1 column 508"},
  };
  // ASSERT stops at the first failing case; the file name streamed after each check tells which
  // fixture it was.
  for (const auto& caso : casos) {
    const auto cofre = ler_cofre(fixture(caso.arquivo));
    ASSERT_FALSE(cofre.has_value()) << caso.arquivo;
    // These must be content errors, never Disco, even for an empty file.
    ASSERT_TRUE(std::holds_alternative<ArquivoInvalido>(cofre.error())) << caso.arquivo;
    EXPECT_EQ(mensagem_de(cofre.error()), caso.mensagem) << caso.arquivo;
  }
}

TEST(LerCofre, MotivoNoIdiomaAtual) {
  const std::string antes(idioma_atual());
  // The reason is translated when the file is read, so switching the language between two reads
  // changes the text of the second.
  definir_idioma("en");
  auto cofre = ler_cofre(fixture("formato-maiusculo.legado"));
  ASSERT_FALSE(cofre.has_value());
  EXPECT_EQ(mensagem_de(cofre.error()), "unknown format");
  definir_idioma("pt-BR");
  cofre = ler_cofre(fixture("versao-2.legado"));
  ASSERT_FALSE(cofre.has_value());
  EXPECT_EQ(mensagem_de(cofre.error()),
            "o arquivo é de uma versão mais nova do Vorlen Devevi; atualize o app");
  definir_idioma(antes);
}

TEST(LerCofre, FormasAceitasLeemOMesmoRegistro) {
  const auto base = ler_cofre(fixture("cofre-pequeno.legado"));
  ASSERT_TRUE(base.has_value()) << mensagem_de(base.error());
  ASSERT_TRUE(base->kit.has_value());
  EXPECT_EQ(base->kit->id, "A1B2C3D4");

  // Same record as the base fixture but with no kit, which is what a missing or null kit must read
  // as.
  Cofre sem_kit = *base;
  sem_kit.kit.reset();
  struct Caso {
    std::string_view arquivo;
    const Cofre* esperado;
  };
  // The 9-element array form, unknown extra keys, whitespace after the end and a kit without its
  // copy field all read as the base record.
  const Caso casos[] = {
      {"matriz-de-9.legado", &*base},
      {"chaves-extras.legado", &*base},
      {"espaco-depois-do-fim.legado", &*base},
      {"kit-sem-copia.legado", &*base},
      {"sem-kit.legado", &sem_kit},
      {"kit-nulo.legado", &sem_kit},
  };
  for (const auto& caso : casos) {
    const auto cofre = ler_cofre(fixture(caso.arquivo));
    ASSERT_TRUE(cofre.has_value()) << caso.arquivo << ": " << mensagem_de(cofre.error());
    EXPECT_EQ(*cofre, *caso.esperado) << caso.arquivo;
  }

  // Unknown keys do not survive the next save.
  const auto extras = ler_cofre(fixture("chaves-extras.legado"));
  ASSERT_TRUE(extras.has_value());
  // Writing back the record read from the file with extra keys gives the canonical fixture byte
  // for byte, so output depends only on the record's fields.
  EXPECT_EQ(cofre_em_json(*extras), ler_tudo(fixture("cofre-pequeno.legado")));
}

TEST(LerCofre, ForaDoFormatoSoRecusadoAoAbrir) {
  // Lengths, parameters and the version's place in the associated data are checked when
  // the vault is opened, not when it is read (the vault list still shows such files).
  struct Caso {
    std::string_view arquivo;
    std::string mensagem;
  };
  // Version 0, a changed id and altered content all pass reading, then fail to authenticate and
  // report a wrong password; bad nonce lengths and p of zero get their own reasons.
  const Caso casos[] = {
      {"nonce-de-23-bytes.legado", traduzir_chave("motivo-nonce")},
      {"nonce-de-25-bytes.legado", traduzir_chave("motivo-nonce")},
      {"kdf-p-zero.legado", traduzir_chave("motivo-parametros")},
      {"versao-0.legado", "(senha_errada)"},
      {"id-trocado.legado", "(senha_errada)"},
      {"conteudo-alterado.legado", "(senha_errada)"},
  };
  for (const auto& caso : casos) {
    const auto cofre = ler_cofre(fixture(caso.arquivo));
    ASSERT_TRUE(cofre.has_value()) << caso.arquivo << ": " << mensagem_de(cofre.error());
    // Opening runs the fixture's small derivation, so each case stays fast.
    const auto aberto = abrir_com_senha(*cofre, senha_do_pequeno);
    ASSERT_FALSE(aberto.has_value()) << caso.arquivo;
    EXPECT_EQ(mensagem_de(aberto.error()), caso.mensagem) << caso.arquivo;
  }
}

TEST(LerCofre, SoArquivoComumEDiscoParaOResto) {
  PastaTemporaria pasta;
  const std::string fifo = pasta / "fila.legado";
  // A FIFO with no writer, a link to it and a folder: none are regular files.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  ASSERT_EQ(::symlink(fifo.c_str(), (pasta / "elo-para-fila.legado").c_str()), 0);
  ASSERT_EQ(::mkdir((pasta / "pasta.legado").c_str(), 0700), 0);

  struct Caso {
    std::string caminho;
    std::string mensagem;
  };
  // Expected texts come from erro_de_disco, so they match whatever wording the library uses for
  // each errno: EISDIR for a folder, EINVAL for a FIFO, a link to one or a character device,
  // ENOENT for a missing path.
  const Caso casos[] = {
      {pasta / "pasta.legado", mensagem_de(erro_de_disco(EISDIR))},
      // A FIFO with no writer: reading must not wait for one.
      {fifo, mensagem_de(erro_de_disco(EINVAL))},
      {pasta / "elo-para-fila.legado", mensagem_de(erro_de_disco(EINVAL))},
      {"/dev/null", mensagem_de(erro_de_disco(EINVAL))},
      {pasta / "nao-existe.legado", mensagem_de(erro_de_disco(ENOENT))},
  };
  for (const auto& caso : casos) {
    const auto cofre = ler_cofre(caso.caminho);
    ASSERT_FALSE(cofre.has_value()) << caso.caminho;
    EXPECT_EQ(mensagem_de(cofre.error()), caso.mensagem) << caso.caminho;
  }
  // A link to a regular file is read as that file.
  const std::string elo = pasta / "elo.legado";
  ASSERT_EQ(::symlink(fixture("cofre-pequeno.legado").c_str(), elo.c_str()), 0);
  EXPECT_TRUE(ler_cofre(elo).has_value());
}

// A file far larger than any vault is refused before it fills the memory: by its size when
// the system reports one, else after one byte past the limit.
TEST(LerCofre, ArquivoGrandeDemaisRecusadoSemLerTudo) {
  PastaTemporaria pasta;
  // open with O_EXCL then ftruncate makes a sparse file that reports the given size without
  // filling the disk; EXPECT is used because ASSERT cannot return from a lambda that yields a
  // value.
  const auto esparso = [&](std::string_view nome, std::uint64_t tamanho) {
    const std::string caminho = pasta / nome;
    const int fd = ::open(caminho.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    EXPECT_GE(fd, 0);
    EXPECT_EQ(::ftruncate(fd, static_cast<off_t>(tamanho)), 0);
    ::close(fd);
    return caminho;
  };
  const std::string recusa =
      "file too large to be a vault: more than " + std::to_string(tamanho_maximo_do_cofre) + " bytes";
  struct Caso {
    std::string caminho;
    std::string mensagem;
  };
  // One gigabyte and exactly one byte past the limit must both be refused with the same text.
  std::vector<Caso> casos = {
      {esparso("um-giga.legado", std::uint64_t{1} << 30), recusa},
      {esparso("limite-e-um.legado", tamanho_maximo_do_cofre + 1), recusa},
  };
  // Reports size 0 and reads on for gigabytes.
  if (::access("/proc/self/pagemap", R_OK) == 0) casos.push_back({"/proc/self/pagemap", recusa});
  for (const auto& caso : casos) {
    const auto cofre = ler_cofre(caso.caminho);
    ASSERT_FALSE(cofre.has_value()) << caso.caminho;
    EXPECT_EQ(mensagem_de(cofre.error()), caso.mensagem) << caso.caminho;
  }
}

// The system reads a path only up to a NUL: "<vault>\0x" would open <vault>.
TEST(LerCofre, CaminhoComNulRecusadoSemLerNemGravar) {
  PastaTemporaria pasta;
  // Built with a count because a string literal holding "\0" would stop at the NUL when turned
  // into std::string.
  const std::string nul(1, '\0');
  const std::string vault = pasta / "cofre.legado";
  const std::string antes = ler_tudo(fixture("cofre-pequeno.legado"));
  escrever(vault, antes);
  // NUL at the start, in the middle, at the end, and inside a folder name of a path that does not
  // exist; the last parses as (pasta / "novo") + NUL + "/x.legado".
  const std::string casos[] = {nul + vault, vault + nul + ".x", vault + nul,
                               pasta / "novo" + nul + "/x.legado"};
  // The plain path reads fine, giving a real record to try saving to each bad path.
  const auto cofre = ler_cofre(vault);
  ASSERT_TRUE(cofre.has_value());
  for (const auto& caso : casos) {
    const auto lido = ler_cofre(caso);
    ASSERT_FALSE(lido.has_value()) << caso;
    EXPECT_EQ(mensagem_de(lido.error()), mensagem_de(erro_de_disco(EINVAL))) << caso;
    const auto gravado = gravar_cofre(*cofre, caso);
    ASSERT_FALSE(gravado.has_value()) << caso;
    EXPECT_EQ(mensagem_de(gravado.error()), mensagem_de(erro_de_disco(EINVAL))) << caso;
  }
  // Afterwards the folder holds only the original file, with its bytes unchanged: no companion, no
  // "novo" folder.
  std::vector<std::string> nomes;
  for (const auto& entrada : fs::directory_iterator(pasta.caminho())) {
    nomes.push_back(entrada.path().filename());
  }
  EXPECT_EQ(nomes, std::vector<std::string>{"cofre.legado"});
  EXPECT_EQ(ler_tudo(vault), antes);
}

// --- Writing.

TEST(CofreEmJson, FormaBonitaByteAByte) {
  // Fields chosen to stress the writer: quotes, a backslash, a newline and non-ASCII in the label,
  // a negative alterado, the largest u64 edition, salt bytes with high bits, an empty second part
  // of a Selado, and a kit with copia set but copia_em absent.
  Cofre cofre;
  cofre.formato = "vorlen-legacy";
  cofre.versao = 1;
  cofre.id = "0a1b2c3d4e5f6071";
  cofre.rotulo = "Cofre \"da\" Ana\\família\n日本";
  cofre.alterado = -3;
  cofre.edicao = 18446744073709551615u;
  cofre.senha.kdf = Kdf{65536, 3, 1, {0xfb, 0xff, 0x00}};
  cofre.senha.chave = Selado{{0x00, 0x01, 0x02, 0x03}, {}};
  cofre.kit = Kit{"A1B2C3D4", 255, 3, 19790, 4, std::nullopt};
  cofre.conteudo = Selado{{0x3e}, {0x3f, 0x40}};
  const std::string texto = cofre_em_json(cofre);
  EXPECT_EQ(texto, ler_tudo(fixture("cofre-bonito.legado")));
  // The pretty form ends at the closing brace with no newline after it.
  EXPECT_TRUE(texto.ends_with('}'));

  // Reading the text back must give the same record, so the writer and reader agree on every
  // field.
  const auto lido = cofre_de_json(texto);
  ASSERT_TRUE(lido.has_value()) << mensagem_de(lido.error());
  EXPECT_EQ(*lido, cofre);
}

TEST(EscreverKit, SeisChavesCompactas) {
  // Compact form: no spaces, six keys in a fixed order, an absent optional written as null, and
  // signed values such as -1 kept.
  EXPECT_EQ(escrever_kit(Kit{"A1B2C3D4", 2, 3, 19790, std::nullopt, std::nullopt}),
            R"({"id":"A1B2C3D4","minimo":2,"total":3,"criado":19790,"copia":null,"copia_em":null})");
  EXPECT_EQ(escrever_kit(Kit{"00FF00FF", 3, 5, -1, 7, 19801}),
            R"({"id":"00FF00FF","minimo":3,"total":5,"criado":-1,"copia":7,"copia_em":19801})");
}

// --- Making and opening.

TEST(NovoCofre, RegistroNovoComParametrosPadrao) {
  Inventario inicial;
  inicial.dono.nome = "Ana";
  inicial.dono.pais = Pais::pt;
  // The label comes back trimmed of surrounding whitespace, the no-break space and the tab
  // included; "dez letras" is exactly ten characters, the shortest accepted.
  const auto novo = novo_cofre("  \u00a0Cofre da Ana\t", "dez letras", inicial, 20000);
  ASSERT_TRUE(novo.has_value()) << mensagem_de(novo.error());
  const Cofre& cofre = novo->cofre;
  EXPECT_EQ(cofre.formato, "vorlen-legacy");
  EXPECT_EQ(cofre.versao, 1u);
  EXPECT_EQ(cofre.edicao, 1u);
  EXPECT_EQ(cofre.alterado, 20000);
  EXPECT_EQ(cofre.rotulo, "Cofre da Ana");
  EXPECT_FALSE(cofre.kit.has_value());
  // The id is 16 lowercase hex characters.
  ASSERT_EQ(cofre.id.size(), 16u);
  EXPECT_EQ(cofre.id.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_EQ(cofre.senha.kdf, (Kdf{65536, 3, 1, cofre.senha.kdf.sal}));
  EXPECT_EQ(cofre.senha.kdf.sal.size(), 16u);
  const std::string texto = cofre_em_json(cofre);
  // The search text `"sal": "` is 8 characters, so sal points at the first base64 character; 16
  // salt bytes make 6 groups of 4, that is 24 characters with padding.
  const auto sal = texto.find("\"sal\": \"") + 8;
  EXPECT_EQ(texto.find('"', sal) - sal, 24u);

  // Runs the default-cost derivation, so this is the slow test; the key it recovers must equal the
  // one novo_cofre returned.
  const auto aberto = abrir_com_senha(cofre, "dez letras");
  ASSERT_TRUE(aberto.has_value()) << mensagem_de(aberto.error());
  EXPECT_EQ(aberto->inventario, inicial);
  EXPECT_TRUE(std::ranges::equal(aberto->chave.bytes(), novo->chave.bytes()));
}

TEST(NovoCofre, SenhaCurtaAntesDeTudo) {
  // "nove letr" is nine characters, one short; only the minimum in the error is checked.
  const auto novo = novo_cofre("x", "nove letr", Inventario{}, 1);
  ASSERT_FALSE(novo.has_value());
  const auto* curta = std::get_if<SenhaCurta>(&novo.error());
  ASSERT_NE(curta, nullptr);
  EXPECT_EQ(curta->minimo, 10u);
}

TEST(AbrirComSenha, SenhaCertaErradaEVazia) {
  const auto t = cofre_de_teste();
  const auto aberto = abrir_com_senha(t.cofre, senha_do_pequeno);
  ASSERT_TRUE(aberto.has_value()) << mensagem_de(aberto.error());
  EXPECT_EQ(aberto->inventario, t.inventario);
  EXPECT_TRUE(std::ranges::equal(aberto->chave.bytes(), t.chave.bytes()));
  // A truncated password, an empty one and a different case all give SenhaErrada; an empty
  // password has no error of its own.
  for (const std::string_view errada : {"senha de test", "", "SENHA DE TESTE"}) {
    const auto recusado = abrir_com_senha(t.cofre, errada);
    ASSERT_FALSE(recusado.has_value());
    EXPECT_TRUE(std::holds_alternative<SenhaErrada>(recusado.error())) << errada;
  }
}

TEST(AbrirComSenha, ChaveGuardadaDeTamanhoErrado) {
  // The wrapped key is replaced by 31, 33 or 0 bytes correctly sealed under the password key, so
  // decryption succeeds and only the length check can refuse.
  for (const std::size_t tamanho : {31u, 33u, 0u}) {
    auto t = cofre_de_teste();
    const auto derivada = derivar_chave(senha_do_pequeno, t.cofre.senha.kdf);
    ASSERT_TRUE(derivada.has_value());
    const std::vector<unsigned char> bytes(tamanho, 7);
    t.cofre.senha.chave = selar(*derivada, bytes, dados_associados(1, t.cofre.id));
    const auto aberto = abrir_com_senha(t.cofre, senha_do_pequeno);
    ASSERT_FALSE(aberto.has_value());
    EXPECT_EQ(mensagem_de(aberto.error()), traduzir_chave("motivo-chave-tamanho")) << tamanho;
  }
}

TEST(AbrirInventario, ConteudoQueNaoEInventario) {
  struct Caso {
    std::string json;
    std::string mensagem;
  };
  // Each JSON is sealed as content with the right key, so decryption works and only parsing fails;
  // the parser's message is passed on as it is.
  const Caso casos[] = {
      {R"({"dono":5})", "invalid type: integer `5`, expected struct Dono at line 1 column 9"},
      {"{\"contas\":[]}\n,", "trailing characters at line 2 column 1"},
      {R"({"n":1.5})", "invalid type: floating point `1.5`, expected u64 at line 1 column 8"},
      {"", "EOF while parsing a value at line 1 column 0"},
  };
  const auto t = cofre_de_teste();
  for (const auto& caso : casos) {
    Cofre cofre = t.cofre;
    const std::span<const unsigned char> bytes(
        reinterpret_cast<const unsigned char*>(caso.json.data()), caso.json.size());
    cofre.conteudo = selar(t.chave, bytes, dados_associados(1, cofre.id));
    // Kept to show that a failed open leaves the record as it was.
    const Cofre antes = cofre;
    const auto aberto = abrir_inventario(cofre, t.chave);
    ASSERT_FALSE(aberto.has_value()) << caso.json;
    EXPECT_EQ(mensagem_de(aberto.error()), caso.mensagem);
    EXPECT_EQ(cofre, antes);
  }
}

TEST(SelarInventario, NovaEdicaoEDiaSemTocarNoResto) {
  auto t = cofre_de_teste();
  const Cofre antes = t.cofre;
  Inventario mudado = t.inventario;
  mudado.desejos = "Doem os livros.";
  // Resealing raises edicao by exactly one, sets alterado to the given value and replaces
  // conteudo, while the password block is untouched.
  EXPECT_TRUE(selar_inventario(t.cofre, t.chave, mudado, 19900).has_value());
  EXPECT_EQ(t.cofre.edicao, antes.edicao + 1);
  EXPECT_EQ(t.cofre.alterado, 19900);
  EXPECT_NE(t.cofre.conteudo, antes.conteudo);
  EXPECT_EQ(t.cofre.senha, antes.senha);
  const auto aberto = abrir_inventario(t.cofre, t.chave);
  ASSERT_TRUE(aberto.has_value());
  EXPECT_EQ(*aberto, mudado);
}

// A hand-edited edition at its largest value is not wrapped to 0, which would make an older
// family copy look current: the save is refused and the record left as it was.
TEST(SelarInventario, EdicaoNoMaximoRecusadaSemMudarNada) {
  auto t = cofre_de_teste();
  t.cofre.edicao = std::numeric_limits<std::uint64_t>::max();
  // clonar_cofre gives a snapshot to compare against after the refusal.
  const Cofre antes = clonar_cofre(t.cofre);
  const auto r = selar_inventario(t.cofre, t.chave, t.inventario, 19900);
  ASSERT_FALSE(r.has_value());
  // Compared through erro_para_json so both the error kind and its translated message must match.
  EXPECT_EQ(erro_para_json(r.error()),
            erro_para_json(ArquivoInvalido{traduzir_chave("motivo-edicao-maxima")}));
  EXPECT_EQ(t.cofre, antes);
}

TEST(AplicarSenha, SenhaNovaAbreAVelhaNao) {
  auto t = cofre_de_teste();
  const Cofre antes = t.cofre;
  // The key is rewrapped with the default parameters and a fresh salt; content, edition and date
  // stay the same, so a password change is not a new edition.
  ASSERT_TRUE(aplicar_senha(t.cofre, t.chave, "outra senha longa").has_value());
  EXPECT_EQ(t.cofre.senha.kdf, (Kdf{65536, 3, 1, t.cofre.senha.kdf.sal}));
  EXPECT_EQ(t.cofre.conteudo, antes.conteudo);
  EXPECT_EQ(t.cofre.edicao, antes.edicao);
  EXPECT_EQ(t.cofre.alterado, antes.alterado);

  const auto velha = abrir_com_senha(t.cofre, senha_do_pequeno);
  ASSERT_FALSE(velha.has_value());
  EXPECT_TRUE(std::holds_alternative<SenhaErrada>(velha.error()));
  const auto nova = abrir_com_senha(t.cofre, "outra senha longa");
  ASSERT_TRUE(nova.has_value());
  EXPECT_EQ(nova->inventario, t.inventario);

  const Cofre depois = t.cofre;
  // "123456789" is nine characters; a refusal leaves the record equal to the state just before it.
  const auto curta = aplicar_senha(t.cofre, t.chave, "123456789");
  ASSERT_FALSE(curta.has_value());
  EXPECT_TRUE(std::holds_alternative<SenhaCurta>(curta.error()));
  EXPECT_EQ(t.cofre, depois);
}

TEST(ClonarCofre, CopiaIndependente) {
  auto t = cofre_de_teste();
  // Every kit field set, so the copy of an optional is checked too.
  t.cofre.kit = Kit{"A1B2C3D4", 2, 3, 1, 1, 1};
  const Cofre copia = clonar_cofre(t.cofre);
  EXPECT_EQ(copia, t.cofre);
  // Changing the kit, one bit of the ciphertext and one bit of the salt in the original must leave
  // the copy as it was, so the clone shares no buffers.
  t.cofre.kit->copia = 9;
  t.cofre.conteudo.cifra[0] ^= 1;
  t.cofre.senha.kdf.sal[0] ^= 1;
  EXPECT_EQ(copia.kit->copia, 1u);
  EXPECT_NE(copia.conteudo, t.cofre.conteudo);
  EXPECT_NE(copia.senha, t.cofre.senha);
}

// --- Saving.

TEST(GravarCofre, SalvaLeDeVoltaEGuardaAVersaoAnterior) {
  PastaTemporaria pasta;
  // Neither parent folder exists; the save must create both with mode 0700.
  const std::string caminho = pasta / "nova/sub/0a1b2c3d4e5f6071.legado";
  auto t = cofre_de_teste();
  ASSERT_TRUE(gravar_cofre(t.cofre, caminho).has_value());
  const std::string primeiro = ler_tudo(caminho);
  EXPECT_EQ(primeiro, cofre_em_json(t.cofre));
  EXPECT_EQ(modo_de(caminho), 0600u);
  EXPECT_EQ(modo_de(pasta / "nova"), 0700u);
  EXPECT_EQ(modo_de(pasta / "nova/sub"), 0700u);
  // Companion names replace the ".legado" extension; after a first save there is nothing to back
  // up and the temporary file is gone.
  EXPECT_FALSE(fs::exists(pasta / "nova/sub/0a1b2c3d4e5f6071.tmp"));
  EXPECT_FALSE(fs::exists(pasta / "nova/sub/0a1b2c3d4e5f6071.bak"));
  const auto lido = ler_cofre(caminho);
  ASSERT_TRUE(lido.has_value());
  EXPECT_EQ(*lido, t.cofre);

  EXPECT_TRUE(selar_inventario(t.cofre, t.chave, t.inventario, 19801).has_value());
  ASSERT_TRUE(gravar_cofre(t.cofre, caminho).has_value());
  EXPECT_EQ(ler_tudo(caminho), cofre_em_json(t.cofre));
  // The second save moves the first file's bytes to the backup, with the same 0600 mode.
  EXPECT_EQ(ler_tudo(pasta / "nova/sub/0a1b2c3d4e5f6071.bak"), primeiro);
  EXPECT_EQ(modo_de(pasta / "nova/sub/0a1b2c3d4e5f6071.bak"), 0600u);
}

TEST(GravarCofre, ArquivoComNomeDeCompanheiroGuardaAVersaoNova) {
  // A file named like its own companion is its own ".tmp" or ".bak": the name swap would
  // put the previous version back in its place, or move the file away.
  for (const std::string_view nome : {"cofre.bak", "cofre.tmp"}) {
    PastaTemporaria pasta;
    const std::string caminho = pasta / std::string(nome);
    auto t = cofre_de_teste();
    ASSERT_TRUE(gravar_cofre(t.cofre, caminho).has_value()) << nome;
    EXPECT_TRUE(selar_inventario(t.cofre, t.chave, t.inventario, 19801).has_value());
    ASSERT_TRUE(gravar_cofre(t.cofre, caminho).has_value()) << nome;
    EXPECT_EQ(ler_tudo(caminho), cofre_em_json(t.cofre)) << nome;
  }
}

TEST(GravarCofre, ReservaTrocadaNuncaReescritaNoLugar) {
  // A backup rewritten in place is torn when the process dies half-way through; a second
  // name on the old backup shows whether its bytes were ever touched.
  PastaTemporaria pasta;
  const std::string caminho = pasta / "cofre.legado";
  auto t = cofre_de_teste();
  ASSERT_TRUE(gravar_cofre(t.cofre, caminho).has_value());
  const std::string primeiro = ler_tudo(caminho);
  EXPECT_TRUE(selar_inventario(t.cofre, t.chave, t.inventario, 19801).has_value());
  ASSERT_TRUE(gravar_cofre(t.cofre, caminho).has_value());
  const std::string segundo = ler_tudo(caminho);
  // A second name on the current backup; after the next save it must still hold the first text, so
  // the old backup was replaced by a new file rather than rewritten.
  ASSERT_EQ(::link((pasta / "cofre.bak").c_str(), (pasta / "espiao").c_str()), 0);

  EXPECT_TRUE(selar_inventario(t.cofre, t.chave, t.inventario, 19802).has_value());
  ASSERT_TRUE(gravar_cofre(t.cofre, caminho).has_value());
  EXPECT_EQ(ler_tudo(caminho), cofre_em_json(t.cofre));
  EXPECT_EQ(ler_tudo(pasta / "cofre.bak"), segundo);
  EXPECT_EQ(ler_tudo(pasta / "espiao"), primeiro);
  EXPECT_EQ(modo_de(pasta / "cofre.bak"), 0600u);
  EXPECT_FALSE(fs::exists(pasta / "cofre.tmp"));
}

// A companion that a save writes to is a file of the save's own. A ".tmp" or ".bak" left
// as a second name of another file was written through (O_TRUNC without O_EXCL): the other
// file received the vault's text. Now what is left at the name goes, never followed, and
// the other file keeps its bytes; the save is done, with the names swapped or, where they
// cannot be, with the previous file copied to the backup, and the vault opens.
TEST(GravarCofre, CompanheiroQueEOutroArquivoNuncaEscritoAtraves) {
  // troca chooses whether the save may swap names; companheiro is the extension taken over by a
  // link to another file; simbolico picks a symbolic or a hard link.
  const auto caso = [](bool troca, std::string_view companheiro, bool simbolico) {
    PastaTemporaria pasta;
    const std::string caminho = pasta / "cofre.legado";
    auto t = cofre_de_teste();
    ASSERT_TRUE(gravar_cofre(t.cofre, caminho).has_value());
    const std::string anterior = ler_tudo(caminho);
    ASSERT_TRUE(selar_inventario(t.cofre, t.chave, t.inventario, 19801).has_value());

    const std::string alheio = pasta / "alheio";
    escrever(alheio, "de outra pessoa");
    const std::string nome = pasta / ("cofre." + std::string(companheiro));
    ASSERT_EQ(simbolico ? ::symlink(alheio.c_str(), nome.c_str()) : ::link(alheio.c_str(), nome.c_str()), 0);

    std::optional<TEST_SemTrocaDeNomes> sem_troca;
    // TEST_SemTrocaDeNomes is held only for the no-swap cases, so that save must take the path
    // that copies the previous file into the backup.
    if (!troca) sem_troca.emplace();
    const auto gravado = gravar_cofre(t.cofre, caminho);
    // Checked before the result so that a write through the link shows up even when the save
    // itself fails.
    EXPECT_EQ(ler_tudo(alheio), "de outra pessoa");
    ASSERT_TRUE(gravado.has_value()) << mensagem_de(gravado.error());
    EXPECT_EQ(ler_tudo(caminho), cofre_em_json(t.cofre));
    struct stat st {};
    ASSERT_EQ(::lstat((pasta / "cofre.bak").c_str(), &st), 0);
    // The backup must be a regular file with a single link, i.e. new, not the other file's inode.
    EXPECT_TRUE(S_ISREG(st.st_mode) && st.st_nlink == 1);
    EXPECT_EQ(ler_tudo(pasta / "cofre.bak"), anterior);
    EXPECT_EQ(modo_de(pasta / "cofre.bak"), 0600u);
    // symlink_status does not follow links, so even a dangling link at the temporary name counts
    // as left behind.
    EXPECT_FALSE(fs::exists(fs::symlink_status(pasta / "cofre.tmp")));
    const auto lido = ler_cofre(caminho);
    ASSERT_TRUE(lido.has_value());
    const auto aberto = abrir_com_senha(*lido, senha_do_pequeno);
    ASSERT_TRUE(aberto.has_value());
    EXPECT_EQ(aberto->inventario, t.inventario);
  };
  // Eight combinations, each labelled by SCOPED_TRACE so a failure names its case.
  for (const bool troca : {true, false}) {
    for (const std::string_view companheiro : {"tmp", "bak"}) {
      for (const bool simbolico : {false, true}) {
        SCOPED_TRACE(std::string(companheiro) + (simbolico ? ", symbolic link" : ", hard link") +
                     (troca ? "" : ", names not swapped"));
        caso(troca, companheiro, simbolico);
      }
    }
  }
}

TEST(GravarCofre, FalhaDeixaOArquivoAnteriorInteiro) {
  PastaTemporaria pasta;
  const std::string caminho = pasta / "cofre.legado";
  auto t = cofre_de_teste();
  ASSERT_TRUE(gravar_cofre(t.cofre, caminho).has_value());
  const std::string anterior = ler_tudo(caminho);
  EXPECT_TRUE(selar_inventario(t.cofre, t.chave, t.inventario, 19801).has_value());

  // The temporary companion cannot be made: a folder that cannot be removed stands at its
  // name. Nothing is written into it, and a dangling link at the backup's name is left as
  // it is (never followed, never created through).
  const std::string alvo_do_elo = pasta / "alvo";
  // A link whose target does not exist: the save must neither follow it nor create its target.
  ASSERT_EQ(::symlink(alvo_do_elo.c_str(), (pasta / "cofre.bak").c_str()), 0);
  // A non-empty folder at the temporary name cannot be removed, so the save fails before touching
  // the vault.
  ASSERT_EQ(::mkdir((pasta / "cofre.tmp").c_str(), 0700), 0);
  escrever(pasta / "cofre.tmp/dentro", "x");
  const auto falhou = gravar_cofre(t.cofre, caminho);
  ASSERT_FALSE(falhou.has_value());
  // std::get<Disco> takes the disk message that erro_de_disco builds, with the same "disco: "
  // prefix mensagem_de adds.
  EXPECT_EQ(mensagem_de(falhou.error()), "disco: " + std::get<Disco>(erro_de_disco(EISDIR)).mensagem);
  EXPECT_EQ(ler_tudo(caminho), anterior);
  EXPECT_EQ(ler_tudo(pasta / "cofre.tmp/dentro"), "x");
  EXPECT_FALSE(fs::exists(alvo_do_elo));
  ASSERT_TRUE(fs::is_symlink(pasta / "cofre.bak"));
  // Clears the blocking folder so the later save in this test can use the temporary name.
  ASSERT_EQ(::unlink((pasta / "cofre.tmp/dentro").c_str()), 0);
  ASSERT_EQ(::rmdir((pasta / "cofre.tmp").c_str()), 0);

  // The folder cannot be made: a file stands where it should be.
  escrever(pasta / "arquivo", "x");
  // A regular file stands where a parent folder would have to be created.
  const auto sem_pasta = gravar_cofre(t.cofre, pasta / "arquivo/cofre.legado");
  ASSERT_FALSE(sem_pasta.has_value());
  EXPECT_TRUE(std::holds_alternative<Disco>(sem_pasta.error()));

  // The rename fails (a folder is in the way): the new text stays in the companion.
  const std::string bloqueado = pasta / "bloqueado.legado";
  ASSERT_EQ(::mkdir(bloqueado.c_str(), 0700), 0);
  escrever(bloqueado + "/dentro", "x");
  // The target is a non-empty folder, so the final rename fails after the temporary file has been
  // written.
  const auto sem_troca = gravar_cofre(t.cofre, bloqueado);
  ASSERT_FALSE(sem_troca.has_value());
  EXPECT_TRUE(std::holds_alternative<Disco>(sem_troca.error()));
  // The companion name comes from the target's name with ".legado" replaced, so it is
  // "bloqueado.tmp".
  EXPECT_EQ(ler_tudo(pasta / "bloqueado.tmp"), cofre_em_json(t.cofre));

  // Then a save that works replaces an old companion left behind.
  ASSERT_TRUE(gravar_cofre(t.cofre, caminho).has_value());
  EXPECT_EQ(ler_tudo(caminho), cofre_em_json(t.cofre));
  EXPECT_EQ(ler_tudo(pasta / "cofre.bak"), anterior);
}

// A save whose file would pass the limit that reading applies would leave a vault (and,
// one save later, its backup) that never opens again: it is refused before anything is
// touched, and a file of exactly the limit is saved and read back. Before, the save wrote
// any size. The family copy, the same file, keeps to the same limit.
TEST(GravarCofre, AlemDoLimiteDeLeituraRecusadoSemTocarEmNada) {
  PastaTemporaria pasta;
  const std::string caminho = pasta / "cofre.legado";
  auto t = cofre_de_teste();
  ASSERT_TRUE(gravar_cofre(t.cofre, caminho).has_value());
  ASSERT_TRUE(selar_inventario(t.cofre, t.chave, t.inventario, 19801).has_value());
  ASSERT_TRUE(gravar_cofre(t.cofre, caminho).has_value());
  const std::string vigente = ler_tudo(caminho);
  const std::string reserva = ler_tudo(pasta / "cofre.bak");

  // A 4000-character field makes the sealed content, and so the JSON, larger than the current
  // file.
  t.inventario.contas[0].acesso = std::string(4000, 'x');
  ASSERT_TRUE(selar_inventario(t.cofre, t.chave, t.inventario, 19802).has_value());
  const std::string novo = cofre_em_json(t.cofre);
  const auto recusa = "disco: " + traduzir_chave("motivo-cofre-grande");
  {
    // The limit is one byte below the new text's size, so the save is exactly one byte too large.
    const TEST_LimiteDoCofre limite(novo.size() - 1);
    // The current file must still fit, so reading it back afterwards tests the limit and not a
    // file already too big.
    ASSERT_LE(vigente.size(), novo.size() - 1);
    const auto gravado = gravar_cofre(t.cofre, caminho);
    ASSERT_FALSE(gravado.has_value());
    EXPECT_EQ(mensagem_de(gravado.error()), recusa);
    EXPECT_EQ(ler_tudo(caminho), vigente);
    EXPECT_EQ(ler_tudo(pasta / "cofre.bak"), reserva);
    EXPECT_FALSE(fs::exists(pasta / "cofre.tmp"));
    EXPECT_TRUE(ler_cofre(caminho).has_value());

    t.cofre.kit = Kit{"A1B2C3D4", 2, 3, 19790, std::nullopt, std::nullopt};
    const Cofre antes = t.cofre;
    // A family copy of the same record, now with a kit, is refused by the same limit, with no kit
    // stamp applied and no file made.
    const auto copia = gravar_copia_familia(t.cofre, pasta / "copia.legado", 19805);
    ASSERT_FALSE(copia.has_value());
    EXPECT_EQ(mensagem_de(copia.error()), recusa);
    EXPECT_EQ(t.cofre, antes);
    EXPECT_FALSE(fs::exists(pasta / "copia.legado"));
    // The kit is dropped again so the record matches what the final save writes.
    t.cofre.kit.reset();
  }
  // The first limit's block has ended; at exactly the text's size the save succeeds, so the limit
  // is inclusive.
  const TEST_LimiteDoCofre limite(novo.size());
  ASSERT_TRUE(gravar_cofre(t.cofre, caminho).has_value());
  EXPECT_EQ(ler_tudo(caminho), novo);
  const auto lido = ler_cofre(caminho);
  ASSERT_TRUE(lido.has_value());
  EXPECT_EQ(*lido, t.cofre);
}

TEST(GravarCopiaFamilia, NomeLivreECarimboDoKit) {
  PastaTemporaria pasta;
  auto t = cofre_de_teste();
  t.cofre.kit = Kit{"A1B2C3D4", 2, 3, 19790, std::nullopt, std::nullopt};
  escrever(pasta / "copia.legado", "já existe");

  // The requested name is taken, so the copy goes to the first free "name (n)" form, starting at
  // 2; the existing file keeps its bytes.
  const auto primeira = gravar_copia_familia(t.cofre, pasta / "copia.legado", 19805);
  ASSERT_TRUE(primeira.has_value());
  EXPECT_EQ(*primeira, pasta / "copia (2).legado");
  // The kit is stamped with the current edition and the given value before writing, so the saved
  // text already holds the stamp.
  EXPECT_EQ(t.cofre.kit->copia, std::optional<std::uint64_t>(t.cofre.edicao));
  EXPECT_EQ(t.cofre.kit->copia_em, std::optional<std::int64_t>(19805));
  EXPECT_EQ(ler_tudo(*primeira), cofre_em_json(t.cofre));
  EXPECT_EQ(modo_de(*primeira), 0600u);
  EXPECT_EQ(ler_tudo(pasta / "copia.legado"), "já existe");

  // A dangling link counts as something there: it is never written through.
  ASSERT_EQ(::symlink((pasta / "longe").c_str(), (pasta / "copia (3).legado").c_str()), 0);
  // With (3) held by a dangling link, the next free name is (4), and the link's target is never
  // created.
  const auto segunda = gravar_copia_familia(t.cofre, pasta / "copia.legado", 19806);
  ASSERT_TRUE(segunda.has_value());
  EXPECT_EQ(*segunda, pasta / "copia (4).legado");
  EXPECT_FALSE(fs::exists(pasta / "longe"));
  // No companions beside a family copy.
  EXPECT_FALSE(fs::exists(pasta / "copia.bak"));
  EXPECT_FALSE(fs::exists(pasta / "copia.tmp"));
}

TEST(GravarCopiaFamilia, SemKitSemCarimboEFalhaDevolveOCarimbo) {
  PastaTemporaria pasta;
  auto t = cofre_de_teste();
  // Without a kit the free name is used as it is and no kit is added to the record.
  const auto sem_kit = gravar_copia_familia(t.cofre, pasta / "guia.legado", 19805);
  ASSERT_TRUE(sem_kit.has_value());
  EXPECT_EQ(*sem_kit, pasta / "guia.legado");
  EXPECT_FALSE(t.cofre.kit.has_value());

  t.cofre.kit = Kit{"A1B2C3D4", 2, 3, 19790, 1, 19791};
  const Cofre antes = t.cofre;
  // Unlike gravar_cofre, a family copy does not create missing folders; the failure reports Disco
  // and the kit's earlier stamps are put back.
  const auto falhou = gravar_copia_familia(t.cofre, pasta / "nao-existe/guia.legado", 19805);
  ASSERT_FALSE(falhou.has_value());
  EXPECT_TRUE(std::holds_alternative<Disco>(falhou.error()));
  EXPECT_EQ(t.cofre, antes);
}

}  // namespace
}  // namespace legado
