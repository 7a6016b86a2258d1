// Secrets: the vault key is gone from memory once the vault is locked, deleted or replaced,
// or once an opening that obtained it failed; a password, a card text and an account
// password typed through the commands come back only in the reply that must carry them,
// never in an error text, never on the output streams; and once a command's reply is
// dropped, no copy of them is left in memory but the open vault's own.
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstring>

#include <array>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "apoio.h"
#include "legado/cartao.h"
#include "legado/cofre_arquivo.h"
#include "legado/cripto.h"
#include "legado/segredo.h"

namespace legado::teste {
namespace {

// The search of memory reads every writable mapping; under AddressSanitizer those are
// gigabytes of allocator reserve and quarantine, so that build checks the release only.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool busca_na_memoria = false;
#else
constexpr bool busca_na_memoria = true;
#endif

// A secret as the test keeps it: XORed with a random mask, so that the test itself holds no
// plain copy that a search of memory would find.
struct Mascarado {
  std::vector<unsigned char> mascara;
  std::vector<unsigned char> mascarada;
  // Bytes at the start left out of the search: a freed heap block has the allocator's own
  // links written over its first 16 bytes, and a copy there must still be found.
  std::size_t pular = 0;
  std::size_t size() const { return mascara.size(); }
  // Appends the plain secret to `saida`, one character at a time (wiping storage only).
  void revelar_em(TextoSecreto& saida) const {
    for (std::size_t i = 0; i < size(); ++i) {
      saida.push_back(static_cast<char>(mascarada[i] ^ mascara[i]));
    }
  }
};

Mascarado mascarar(std::span<const unsigned char> segredo) {
  Mascarado m;
  m.mascara.resize(segredo.size());
  m.mascarada.resize(segredo.size());
  bytes_aleatorios(m.mascara);
  for (std::size_t i = 0; i < segredo.size(); ++i) m.mascarada[i] = segredo[i] ^ m.mascara[i];
  return m;
}

// A text secret of more than 32 bytes, searched for after its first 16.
Mascarado mascarar_texto(std::string_view texto) {
  Mascarado m = mascarar(std::span(reinterpret_cast<const unsigned char*>(texto.data()), texto.size()));
  m.pular = 16;
  return m;
}

// A sentinel password: `prefixo` (16 characters) followed by 48 random lower-case letters,
// made masked; searched for by its letters.
Mascarado sentinela(std::string_view prefixo) {
  constexpr std::size_t letras = 48;
  Mascarado m;
  m.pular = prefixo.size();
  m.mascara.resize(prefixo.size() + letras);
  m.mascarada.resize(m.mascara.size());
  bytes_aleatorios(m.mascara);
  std::vector<unsigned char> sorteio(letras);
  bytes_aleatorios(sorteio);
  for (std::size_t i = 0; i < m.size(); ++i) {
    const auto c = static_cast<unsigned char>(
        i < prefixo.size() ? prefixo[i] : 'a' + sorteio[i - prefixo.size()] % 26);
    m.mascarada[i] = c ^ m.mascara[i];
  }
  return m;
}

// Counts copies of secrets in the process's writable heap and data (the stack is left out:
// it is reused at once, and what the cipher leaves there is its own affair). The secrets
// are unmasked only inside a mapping of its own that the search skips, and wiped after.
// The search allocates nothing on the heap, so it cannot reuse a freed block that holds a
// copy before it is looked at.
class BuscaNaMemoria {
 public:
  BuscaNaMemoria() {
    void* p = ::mmap(nullptr, tamanho_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) std::abort();
    area_ = static_cast<unsigned char*>(p);
  }
  ~BuscaNaMemoria() { ::munmap(area_, tamanho_); }
  BuscaNaMemoria(const BuscaNaMemoria&) = delete;
  BuscaNaMemoria& operator=(const BuscaNaMemoria&) = delete;

  // Sets achados[k] to how many times segredos[k] appears.
  void contar(std::span<const Mascarado* const> segredos, std::span<std::size_t> achados) {
    constexpr std::size_t maximo = 16;
    if (segredos.size() > maximo || achados.size() < segredos.size()) std::abort();
    std::pair<const unsigned char*, std::size_t> vistas[maximo];
    unsigned char* agulhas = area_ + bloco_;
    std::size_t maior = 1;
    for (std::size_t k = 0; k < segredos.size(); ++k) {
      const Mascarado& m = *segredos[k];
      const std::size_t tamanho = m.size() - m.pular;
      vistas[k] = {agulhas, tamanho};
      for (std::size_t i = m.pular; i < m.size(); ++i) *agulhas++ = m.mascarada[i] ^ m.mascara[i];
      maior = std::max(maior, tamanho);
      achados[k] = 0;
    }
    // The list of mappings, read whole before any of them is searched.
    char* const mapas = reinterpret_cast<char*>(area_ + bloco_ + agulhas_);
    std::size_t lidos_dos_mapas = 0;
    const int arquivo = ::open("/proc/self/maps", O_RDONLY | O_CLOEXEC);
    if (arquivo < 0) std::abort();
    for (ssize_t n; (n = ::read(arquivo, mapas + lidos_dos_mapas, mapas_ - 1 - lidos_dos_mapas)) > 0;) {
      lidos_dos_mapas += static_cast<std::size_t>(n);
    }
    ::close(arquivo);
    const int memoria = ::open("/proc/self/mem", O_RDONLY | O_CLOEXEC);
    if (memoria < 0) std::abort();
    std::string_view resto(mapas, lidos_dos_mapas);
    while (!resto.empty()) {
      const auto fim_da_linha = std::min(resto.find('\n'), resto.size());
      const std::string_view linha = resto.substr(0, fim_da_linha);
      resto.remove_prefix(std::min(fim_da_linha + 1, resto.size()));
      // "inicio-fim perms offset dev inode   nome"
      std::uintptr_t inicio = 0, fim = 0;
      const char* c = linha.data();
      const char* const ate = linha.data() + linha.size();
      c = std::from_chars(c, ate, inicio, 16).ptr + 1;
      c = std::from_chars(c, ate, fim, 16).ptr + 1;
      if (ate - c < 2 || c[0] != 'r' || c[1] != 'w') continue;
      const auto barra = linha.find('[');
      if (barra != std::string_view::npos) {
        const std::string_view nome = linha.substr(barra);
        if (nome.starts_with("[stack") || nome.starts_with("[v")) continue;
      }
      if (inicio == reinterpret_cast<std::uintptr_t>(area_)) continue;
      if (fim - inicio > (std::uintptr_t{1} << 30)) continue;  // sanitizer shadow reserves
      for (std::uintptr_t p = inicio; p < fim;) {
        const std::size_t quanto = std::min<std::uintptr_t>(bloco_, fim - p);
        const ssize_t lidos = ::pread(memoria, area_, quanto, static_cast<off_t>(p));
        if (lidos <= 0) break;
        const auto n = static_cast<std::size_t>(lidos);
        // Blocks overlap so that a secret across the border is seen; a match is counted in
        // the block where it starts before the overlap.
        const bool ultimo = p + n >= fim || n < quanto;
        const std::size_t avanco = ultimo || n < maior ? n : n - maior + 1;
        for (std::size_t k = 0; k < segredos.size(); ++k) {
          const auto [agulha, tamanho] = vistas[k];
          const unsigned char* d = area_;
          const unsigned char* const limite = area_ + n;
          while (const void* achado = ::memmem(d, static_cast<std::size_t>(limite - d), agulha, tamanho)) {
            const auto* a = static_cast<const unsigned char*>(achado);
            if (static_cast<std::size_t>(a - area_) >= avanco) break;
            ++achados[k];
            d = a + 1;
          }
        }
        if (ultimo) break;
        p += avanco;
      }
    }
    ::close(memoria);
    sodium_memzero(area_, tamanho_);
  }

 private:
  static constexpr std::size_t bloco_ = std::size_t{1} << 20;
  static constexpr std::size_t agulhas_ = std::size_t{1} << 16;
  static constexpr std::size_t mapas_ = std::size_t{1} << 20;
  static constexpr std::size_t tamanho_ = bloco_ + agulhas_ + mapas_;
  unsigned char* area_ = nullptr;
};

// True when the masked secret appears anywhere in writable memory.
bool na_memoria(const Mascarado& m) {
  BuscaNaMemoria busca;
  const Mascarado* segredos[] = {&m};
  std::size_t achados[1];
  busca.contar(segredos, achados);
  return achados[0] > 0;
}

// Every key released while the observer is on: where it lay and whether it was zero.
struct Soltura {
  const unsigned char* onde;
  bool zerada;
};
std::vector<Soltura>* solturas = nullptr;

class Segredos : public Bancada {
 protected:
  Segredos() {
    solturas = &vistas;
    Chave::TEST_observar_destruicao([](std::span<const unsigned char, tamanho_da_chave> bytes) {
      bool zero = true;
      for (const unsigned char b : bytes) zero = zero && b == 0;
      solturas->push_back({bytes.data(), zero});
    });
  }
  ~Segredos() override {
    Chave::TEST_observar_destruicao(nullptr);
    solturas = nullptr;
  }

  // A vault file in the vault folder, opened through the command; its key, masked, and
  // where the open vault keeps it.
  struct Aberto {
    std::string id;
    Mascarado chave;
    const unsigned char* onde = nullptr;
  };
  Aberto abrir(std::string_view rotulo, std::string_view senha) {
    Aberto a;
    {
      auto c = montar_cofre(rotulo, senha, {}, 2, 2);
      a.id = c.cofre.id;
      EXPECT_TRUE(gravar_cofre(c.cofre, cofres + "/" + a.id + ".legado").has_value());
    }  // the test's own copy of the key is wiped here
    aceita("abrir_cofre", "{\"id\":" + json_texto(a.id) + ",\"senha\":" + json_texto(senha) + "}");
    auto guarda = estado.sessao.travar();
    EXPECT_TRUE(guarda && **guarda);
    a.chave = mascarar((***guarda).chave_do_cofre.bytes());
    a.onde = (***guarda).chave_do_cofre.bytes().data();
    return a;
  }

  // The open vault's key was released as zeroes, and no copy of it is left in memory.
  void conferir_chave_sumiu(const Aberto& a) {
    bool solta = false;
    for (const Soltura& s : vistas) solta = solta || (s.onde == a.onde && s.zerada);
    EXPECT_TRUE(solta) << "the open vault's key was not released as zeroes";
    if (busca_na_memoria) {
      EXPECT_FALSE(na_memoria(a.chave)) << "a copy of the vault key is still in memory";
    }
  }

  void conferir_tudo_zerado() {
    for (const Soltura& s : vistas) EXPECT_TRUE(s.zerada);
  }

  std::vector<Soltura> vistas;
};

TEST_F(Segredos, BuscaAchaAChaveAbertaNaMemoria) {
  // The search itself must find a key that is plainly there.
  if (!busca_na_memoria) GTEST_SKIP() << "no search of memory under AddressSanitizer";
  const Aberto a = abrir("A", "senha-do-a!");
  EXPECT_TRUE(na_memoria(a.chave));
}

TEST_F(Segredos, ChaveZeradaAoTrancar) {
  const Aberto a = abrir("A", "senha-do-a!");
  vistas.clear();
  EXPECT_EQ(chamar("trancar").json, "null");
  conferir_chave_sumiu(a);
  conferir_tudo_zerado();
}

TEST_F(Segredos, ChaveZeradaAoApagarOCofre) {
  const Aberto a = abrir("A", "senha-do-a!");
  vistas.clear();
  EXPECT_EQ(chamar("apagar_cofre", R"({"senha":"senha-do-a!"})").json, "null");
  conferir_chave_sumiu(a);
  conferir_tudo_zerado();
}

TEST_F(Segredos, ChaveZeradaQuandoOutroCofreOSubstitui) {
  const Aberto a = abrir("A", "senha-do-a!");
  vistas.clear();
  const Aberto b = abrir("B", "senha-do-b!");
  conferir_chave_sumiu(a);
  conferir_tudo_zerado();
  if (busca_na_memoria) {
    EXPECT_TRUE(na_memoria(b.chave));
  }
}

TEST_F(Segredos, ChaveZeradaQuandoAAberturaFalhaDepoisDeObtela) {
  // The password opens the key, but the content under it is not a vault's content.
  auto c = montar_cofre("C", "senha-do-c!");
  c.cofre.conteudo = selar(c.chave, std::span<const unsigned char>(
                                        reinterpret_cast<const unsigned char*>("[1,2]"), 5),
                           dados_associados(c.cofre.versao, c.cofre.id));
  const Mascarado chave = mascarar(c.chave.bytes());
  ASSERT_TRUE(gravar_cofre(c.cofre, cofres + "/" + c.cofre.id + ".legado").has_value());
  const std::string fora = pasta / "fora.legado";
  ASSERT_TRUE(gravar_cofre(c.cofre, fora).has_value());
  c.chave.apagar();
  vistas.clear();

  const std::string senha = json_texto("senha-do-c!");
  EXPECT_EQ(recusada("abrir_cofre", "{\"id\":" + json_texto(c.cofre.id) + ",\"senha\":" + senha + "}")
                ["erro"].texto,
            "arquivo_invalido");
  EXPECT_EQ(recusada("trazer_cofre", "{\"caminho\":" + json_texto(fora) + ",\"senha\":" + senha + "}")
                ["erro"].texto,
            "arquivo_invalido");
  EXPECT_EQ(recusada("abrir_legado", "{\"caminho\":" + json_texto(fora) +
                                         ",\"cartoes\":[],\"senha\":" + senha + "}")["erro"].texto,
            "arquivo_invalido");
  EXPECT_FALSE(vistas.empty());
  conferir_tudo_zerado();
  if (busca_na_memoria) {
    EXPECT_FALSE(na_memoria(chave)) << "a copy of the vault key is still in memory";
  }
}

}  // namespace
}  // namespace legado::teste

namespace legado::teste {
namespace {

// Everything written to the standard output and error streams while it lives.
class SaidasCapturadas {
 public:
  SaidasCapturadas() {
    std::fflush(nullptr);
    std::string modelo = (std::filesystem::temp_directory_path() / "saidas-XXXXXX").string();
    arquivo_ = ::mkstemp(modelo.data());
    ::unlink(modelo.c_str());
    saida_ = ::dup(1);
    erro_ = ::dup(2);
    ::dup2(arquivo_, 1);
    ::dup2(arquivo_, 2);
  }
  ~SaidasCapturadas() { devolver(); }
  // Puts the streams back and returns what was written.
  std::string devolver() {
    if (arquivo_ < 0) return texto_;
    std::fflush(nullptr);
    std::cout.flush();
    std::cerr.flush();
    ::dup2(saida_, 1);
    ::dup2(erro_, 2);
    ::close(saida_);
    ::close(erro_);
    char bloco[4096];
    ::lseek(arquivo_, 0, SEEK_SET);
    for (ssize_t n; (n = ::read(arquivo_, bloco, sizeof bloco)) > 0;) texto_.append(bloco, n);
    ::close(arquivo_);
    arquivo_ = -1;
    return texto_;
  }

 private:
  int arquivo_ = -1, saida_ = -1, erro_ = -1;
  std::string texto_;
};

class Sentinelas : public Bancada {
 protected:
  struct Chamada {
    std::string_view comando;
    Resposta resposta;
  };
  // The reply kept for the checks below; the caller may look at it or not.
  const Resposta& registrar(std::string_view comando, const std::string& argumentos) {
    chamadas.push_back({comando, chamar(comando, argumentos)});
    return chamadas.back().resposta;
  }
  std::vector<Chamada> chamadas;
};

TEST_F(Sentinelas, SegredosDigitadosSoNasRespostasQueOsLevam) {
  const std::string senha = "SENTINELA-senha-9f3a";
  const std::string errada = "SENTINELA-errada-51c0";
  const std::string nova = "SENTINELA-nova-2d77";
  const std::string conta = "SENTINELA-conta-7b21";
  const auto c = montar_cofre("Casa", senha);
  ASSERT_TRUE(gravar_cofre(c.cofre, cofres + "/" + c.cofre.id + ".legado").has_value());
  const std::string id = json_texto(c.cofre.id);
  const std::string copia = pasta / "copia.legado";
  std::vector<std::string> cartoes;

  SaidasCapturadas saidas;
  registrar("abrir_cofre", "{\"id\":" + id + ",\"senha\":" + json_texto(errada) + "}");
  registrar("abrir_cofre", "{\"id\":" + id + ",\"senha\":" + json_texto(senha) + "}");
  registrar("salvar_conta", "{\"conta\":{\"servico\":\"Banco\",\"senha\":" + json_texto(conta) + "}}");
  registrar("salvar_conta", "{\"conta\":{\"categoria\":\"nenhuma\",\"senha\":" + json_texto(conta) + "}}");
  registrar("salvar_conta", "{\"conta\":{\"id\":\"c9\",\"servico\":\"X\",\"senha\":" + json_texto(conta) + "}}");
  registrar("trocar_senha", "{\"atual\":" + json_texto(errada) + ",\"nova\":" + json_texto(nova) + "}");
  registrar("trocar_senha", "{\"atual\":" + json_texto(senha) + ",\"nova\":\"curta\"}");
  registrar("novo_kit", "{\"senha\":" + json_texto(errada) + ",\"minimo\":2,\"total\":3}");
  registrar("novo_kit", "{\"senha\":" + json_texto(senha) + ",\"minimo\":4,\"total\":3}");
  const Resposta kit = registrar("novo_kit", "{\"senha\":" + json_texto(senha) + ",\"minimo\":2,\"total\":3}");
  if (kit.aceita) {
    const Json resposta = analisar(kit.json);
    for (const Json& cartao : resposta["cartoes"].itens) cartoes.push_back(cartao.texto);
  }
  ASSERT_EQ(cartoes.size(), 3u);
  registrar("painel", "{}");
  registrar("salvar_copia", "{\"destino\":" + json_texto(copia) + "}");
  std::string torto = cartoes[0];
  torto[22] = torto[22] == '0' ? '1' : '0';  // a typing slip: the check value no longer matches
  auto lista = [](const std::vector<std::string>& textos) {
    std::string json = "[";
    for (const auto& t : textos) json += (json.size() > 1 ? "," : "") + json_texto(t);
    return json + "]";
  };
  registrar("abrir_legado", "{\"caminho\":" + json_texto(copia) + ",\"cartoes\":" +
                                lista({torto, cartoes[1]}) + ",\"senha\":" + json_texto(senha) + "}");
  registrar("abrir_legado", "{\"caminho\":" + json_texto(copia) + ",\"cartoes\":" +
                                lista({cartoes[1], cartoes[2]}) + ",\"senha\":\"\"}");
  registrar("abrir_legado", "{\"caminho\":" + json_texto(copia) +
                                ",\"cartoes\":[],\"senha\":" + json_texto(errada) + "}");
  registrar("redefinir_senha", "{\"id\":" + id + ",\"cartoes\":" + lista({cartoes[0]}) +
                                   ",\"nova\":" + json_texto(nova) + "}");
  registrar("redefinir_senha", "{\"id\":" + id + ",\"cartoes\":" + lista({cartoes[0], cartoes[2]}) +
                                   ",\"nova\":" + json_texto(nova) + "}");
  registrar("apagar_cofre", "{\"senha\":" + json_texto(errada) + "}");
  registrar("trazer_cofre", "{\"caminho\":" + json_texto(copia) + ",\"senha\":" + json_texto(errada) + "}");
  registrar("cofres", "{}");
  registrar("trancar", "{}");
  const std::string escrito = saidas.devolver();
  // A failure met while the streams were taken is reported there.
  if (HasFailure()) std::cout << escrito;

  // The card texts are looked for by each group that carries share bytes too.
  std::vector<std::string> pedacos_de_cartao;
  for (const std::string& cartao : cartoes) {
    for (std::size_t g = 2; g < 11; ++g) pedacos_de_cartao.push_back(cartao.substr(g * 7, 6));
  }
  const std::string senhas[] = {senha, errada, nova};
  for (const Chamada& ch : chamadas) {
    SCOPED_TRACE(std::string(ch.comando) + " " + std::string(ch.resposta.json.vista().substr(0, 200)));
    const bool painel = ch.resposta.aceita && ch.resposta.json.vista().starts_with("{\"id\"");
    const bool kit_novo = ch.resposta.aceita && ch.comando == "novo_kit";
    for (const std::string& s : senhas) EXPECT_EQ(ch.resposta.json.vista().find(s), std::string::npos);
    if (!painel) {
      EXPECT_EQ(ch.resposta.json.vista().find(conta), std::string::npos);
    }
    if (!kit_novo) {
      for (const std::string& p : pedacos_de_cartao) {
        EXPECT_EQ(ch.resposta.json.vista().find(p), std::string::npos) << p;
      }
    }
  }
  for (const std::string& s : {senha, errada, nova, conta}) {
    EXPECT_EQ(escrito.find(s), std::string::npos) << "on an output stream";
  }
  for (const std::string& p : pedacos_de_cartao) {
    EXPECT_EQ(escrito.find(p), std::string::npos) << "on an output stream";
  }
}

}  // namespace
}  // namespace legado::teste

namespace legado::teste {
namespace {

// Secrets typed in the page, driven through the commands as the page sends them: after each
// command and its reply are done with, the search of memory finds no copy of a password or
// of a card, and exactly one of the account password while its vault is open (the open
// content's own). The arguments are built in wiping storage, as the bridge hands them over.
class SemCopias : public Bancada {
 protected:
  // A call with arguments made of plain texts and secrets (each piece either one).
  struct Parte {
    std::string_view texto;
    const Mascarado* segredo = nullptr;
  };
  TextoSecreto montar(std::initializer_list<Parte> partes) {
    TextoSecreto args;
    args.reserve(8192);
    for (const Parte& p : partes) {
      if (p.segredo) {
        p.segredo->revelar_em(args);
      } else {
        args.append(p.texto.data(), p.texto.size());
      }
    }
    return args;
  }

  // Runs the command and drops its reply; `ler` may look at the reply first.
  template <class Leitura>
  void rodar(std::string_view comando, std::initializer_list<Parte> partes, bool deve_aceitar,
             Leitura&& ler) {
    TextoSecreto args = montar(partes);
    Resposta r = chamar(comando, args.vista());
    EXPECT_EQ(r.aceita, deve_aceitar) << comando;
    ler(std::string_view(r.json.data(), r.json.size()));
  }
  void rodar(std::string_view comando, std::initializer_list<Parte> partes, bool deve_aceitar) {
    rodar(comando, partes, deve_aceitar, [](std::string_view) {});
  }

  // Counts every sentinel now; the account password may have `contas` copies.
  void conferir(std::string_view depois_de, std::size_t contas) {
    // Fixed arrays: nothing allocated here may take over a freed block before the search.
    std::array<const Mascarado*, 10> todos = {&senha, &errada, &nova, &conta};
    std::size_t quantos = 4;
    for (const auto& c : cartoes) todos[quantos++] = &c;
    for (const auto& c : cartoes_com_brancos) todos[quantos++] = &c;
    std::array<std::size_t, 10> achados{};
    busca.contar(std::span(todos.data(), quantos), achados);
    std::size_t nos_cartoes = 0;
    for (std::size_t i = 4; i < quantos; ++i) nos_cartoes += achados[i];
    // The table of the closing note: copies of each sentinel after each command.
    std::printf("copias depois de %-16.*s senha %zu errada %zu nova %zu conta %zu cartoes %zu\n",
                static_cast<int>(depois_de.size()), depois_de.data(), achados[0], achados[1],
                achados[2], achados[3], nos_cartoes);
    EXPECT_EQ(achados[0], 0u) << "the password, after " << depois_de;
    EXPECT_EQ(achados[1], 0u) << "the wrong password, after " << depois_de;
    EXPECT_EQ(achados[2], 0u) << "the new password, after " << depois_de;
    EXPECT_EQ(achados[3], contas) << "the account password, after " << depois_de;
    EXPECT_EQ(nos_cartoes, 0u) << "the cards, after " << depois_de;
  }

  BuscaNaMemoria busca;
  const Mascarado senha = sentinela("SENTINELA-senha-");
  const Mascarado errada = sentinela("SENTINELA-errad-");
  const Mascarado nova = sentinela("SENTINELA-nova--");
  const Mascarado conta = sentinela("SENTINELA-conta-");
  std::vector<Mascarado> cartoes;             // as the reply gives them
  std::vector<Mascarado> cartoes_com_brancos;  // as the cards page prints them
};

TEST_F(SemCopias, NenhumaCopiaDosSegredosDepoisDeCadaComando) {
  if (!busca_na_memoria) GTEST_SKIP() << "no search of memory under AddressSanitizer";
  std::string id;
  const std::string copia = json_texto(pasta / "copia.legado");
  const std::string guia = json_texto(pasta / "guia.html");
  const std::string pagina = json_texto(pasta / "cartoes.html");

  rodar("criar_cofre", {{R"({"rotulo":"Casa","dono":{"nome":"Ana","pais":"br"},"senha":")"},
                        {{}, &senha}, {"\"}"}},
        true, [&](std::string_view r) { id = std::string(r.substr(7, r.find('"', 7) - 7)); });
  conferir("criar_cofre", 0);
  rodar("trancar", {{"{}"}}, true);
  conferir("trancar", 0);
  const std::string com_id = "{\"id\":\"" + id + "\",";
  rodar("abrir_cofre", {{com_id}, {"\"senha\":\""}, {{}, &errada}, {"\"}"}}, false);
  conferir("abrir_cofre errada", 0);
  rodar("abrir_cofre", {{com_id}, {"\"senha\":\""}, {{}, &senha}, {"\"}"}}, true);
  conferir("abrir_cofre", 0);

  // The account with the sentinel comes first in the guide, so that every buffer the guide
  // outgrows would hold it; 59 more accounts make the guide outgrow many.
  rodar("salvar_conta",
        {{R"({"conta":{"categoria":"email","servico":"Correio","senha":")"}, {{}, &conta}, {"\"}}"}},
        true);
  conferir("salvar_conta", 1);
  for (int i = 0; i < 59; ++i) {
    const std::string args = R"({"conta":{"categoria":"banco","servico":"Banco )" +
                             std::to_string(i) + R"(","senha":"senha-comum-de-conta-)" +
                             std::to_string(i) + R"(","acesso":"cofre da sala"}})";
    rodar("salvar_conta", {{args}}, true);
  }
  conferir("60 contas", 1);
  rodar("painel", {{"{}"}}, true);
  conferir("painel", 1);
  rodar("salvar_guia", {{"{\"destino\":" + guia + ",\"comSenhas\":true}"}}, true);
  conferir("salvar_guia", 1);
  rodar("trocar_senha", {{"{\"atual\":\""}, {{}, &senha}, {"\",\"nova\":\""}, {{}, &nova}, {"\"}"}},
        true);
  conferir("trocar_senha", 1);
  rodar("novo_kit", {{"{\"senha\":\""}, {{}, &nova}, {"\",\"minimo\":2,\"total\":3}"}}, true,
        [&](std::string_view r) {
          // Each card text is the 76 characters between quotes after "cartoes".
          for (auto i = r.find('"', r.find("\"cartoes\"") + 10); i != std::string_view::npos;
               i = r.find('"', i + 78)) {
            const std::string_view cartao = r.substr(i + 1, tamanho_do_texto);
            cartoes.push_back(mascarar_texto(cartao));
            TextoSecreto brancos(cartao);
            for (std::size_t k = 0; k < brancos.size(); ++k) {
              if (brancos.data()[k] == '-') brancos.data()[k] = ' ';
            }
            cartoes_com_brancos.push_back(mascarar_texto(brancos.vista()));
          }
        });
  ASSERT_EQ(cartoes.size(), 3u);
  conferir("novo_kit", 1);
  rodar("salvar_cartoes",
        {{"{\"cartoes\":[\""}, {{}, &cartoes[0]}, {"\",\""}, {{}, &cartoes[1]}, {"\",\""},
         {{}, &cartoes[2]}, {"\"],\"nomes\":[\"Bia\"],\"destino\":" + pagina + "}"}},
        true);
  conferir("salvar_cartoes", 1);
  rodar("salvar_copia", {{"{\"destino\":" + copia + "}"}}, true);
  conferir("salvar_copia", 1);
  rodar("trancar", {{"{}"}}, true);
  conferir("trancar", 0);
  rodar("abrir_legado",
        {{"{\"caminho\":" + copia + ",\"cartoes\":[\""}, {{}, &cartoes[0]}, {"\",\""},
         {{}, &cartoes[1]}, {"\"],\"senha\":\"\"}"}},
        true);
  conferir("abrir_legado", 1);
  rodar("trazer_cofre",
        {{"{\"caminho\":" + copia + ",\"senha\":\""}, {{}, &errada}, {"\"}"}}, false);
  conferir("trazer_cofre errada", 1);
  rodar("trancar", {{"{}"}}, true);
  conferir("trancar", 0);
  rodar("redefinir_senha",
        {{com_id}, {"\"cartoes\":[\""}, {{}, &cartoes[1]}, {"\",\""}, {{}, &cartoes[2]},
         {"\"],\"nova\":\""}, {{}, &senha}, {"\"}"}},
        true);
  conferir("redefinir_senha", 1);
  rodar("apagar_cofre", {{"{\"senha\":\""}, {{}, &senha}, {"\"}"}}, true);
  conferir("apagar_cofre", 0);
  rodar("trancar", {{"{}"}}, true);
  conferir("trancar", 0);
}

}  // namespace
}  // namespace legado::teste
