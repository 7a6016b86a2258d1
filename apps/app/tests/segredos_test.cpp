// Secrets: the vault key is gone from memory once the vault is locked, deleted or replaced,
// or once an opening that obtained it failed; and a password, a card text and an account
// password typed through the commands come back only in the reply that must carry them,
// never in an error text, never on the output streams.
#include <fcntl.h>
#include <unistd.h>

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
#include "legado/cofre.h"
#include "legado/cripto.h"

namespace legado::teste {
namespace {

using Bytes32 = std::array<unsigned char, tamanho_da_chave>;

// The search of memory reads every writable mapping; under AddressSanitizer those are
// gigabytes of allocator reserve and quarantine, so that build checks the release only.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool busca_na_memoria = false;
#else
constexpr bool busca_na_memoria = true;
#endif

// A key as the test keeps it: XORed with a random mask, so that the test itself holds no
// plain copy that a search of memory would find.
struct ChaveMascarada {
  Bytes32 mascara{};
  Bytes32 mascarada{};
};

ChaveMascarada mascarar(std::span<const unsigned char, tamanho_da_chave> chave) {
  ChaveMascarada m;
  bytes_aleatorios(m.mascara);
  for (std::size_t i = 0; i < chave.size(); ++i) m.mascarada[i] = chave[i] ^ m.mascara[i];
  return m;
}

// True when the key appears anywhere in the process's writable heap and data (the stack
// is left out: it is reused at once, and what the cipher leaves there is its own affair).
bool na_memoria(const ChaveMascarada& m) {
  std::ifstream mapas("/proc/self/maps");
  const int memoria = ::open("/proc/self/mem", O_RDONLY | O_CLOEXEC);
  if (memoria < 0) return false;
  std::vector<unsigned char> bloco(1 << 20);
  std::string linha;
  bool achou = false;
  while (!achou && std::getline(mapas, linha)) {
    std::istringstream campos(linha);
    std::string faixa, permissoes, deslocamento, dispositivo, inode, nome;
    campos >> faixa >> permissoes >> deslocamento >> dispositivo >> inode;
    std::getline(campos >> std::ws, nome);
    if (permissoes.size() < 2 || permissoes[0] != 'r' || permissoes[1] != 'w') continue;
    if (nome.starts_with("[stack") || nome.starts_with("[v")) continue;
    const auto traco = faixa.find('-');
    const std::uintptr_t inicio = std::stoull(faixa.substr(0, traco), nullptr, 16);
    const std::uintptr_t fim = std::stoull(faixa.substr(traco + 1), nullptr, 16);
    if (fim - inicio > (std::uintptr_t{1} << 30)) continue;  // sanitizer shadow reserves
    for (std::uintptr_t p = inicio; p < fim && !achou;) {
      const std::size_t quanto = std::min<std::uintptr_t>(bloco.size(), fim - p);
      const ssize_t lidos = ::pread(memoria, bloco.data(), quanto, static_cast<off_t>(p));
      if (lidos <= 0) break;
      const auto n = static_cast<std::size_t>(lidos);
      for (std::size_t i = 0; i + tamanho_da_chave <= n && !achou; ++i) {
        if ((bloco[i] ^ m.mascara[0]) != m.mascarada[0]) continue;
        std::size_t j = 1;
        while (j < tamanho_da_chave && (bloco[i + j] ^ m.mascara[j]) == m.mascarada[j]) ++j;
        achou = j == tamanho_da_chave;
      }
      // Overlap the next block so that a key across the border is seen.
      p += n > tamanho_da_chave ? n - tamanho_da_chave + 1 : n;
    }
  }
  ::close(memoria);
  std::fill(bloco.begin(), bloco.end(), 0);
  return achou;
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
    Chave::observar_destruicao([](std::span<const unsigned char, tamanho_da_chave> bytes) {
      bool zero = true;
      for (const unsigned char b : bytes) zero = zero && b == 0;
      solturas->push_back({bytes.data(), zero});
    });
  }
  ~Segredos() override {
    Chave::observar_destruicao(nullptr);
    solturas = nullptr;
  }

  // A vault file in the vault folder, opened through the command; its key, masked, and
  // where the open vault keeps it.
  struct Aberto {
    std::string id;
    ChaveMascarada chave;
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
  const ChaveMascarada chave = mascarar(c.chave.bytes());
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
  Resposta registrar(std::string_view comando, const std::string& argumentos) {
    Resposta r = chamar(comando, argumentos);
    chamadas.push_back({comando, r});
    return r;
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
    SCOPED_TRACE(std::string(ch.comando) + " " + ch.resposta.json.substr(0, 200));
    const bool painel = ch.resposta.aceita && ch.resposta.json.starts_with("{\"id\"");
    const bool kit_novo = ch.resposta.aceita && ch.comando == "novo_kit";
    for (const std::string& s : senhas) EXPECT_EQ(ch.resposta.json.find(s), std::string::npos);
    if (!painel) {
      EXPECT_EQ(ch.resposta.json.find(conta), std::string::npos);
    }
    if (!kit_novo) {
      for (const std::string& p : pedacos_de_cartao) {
        EXPECT_EQ(ch.resposta.json.find(p), std::string::npos) << p;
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
