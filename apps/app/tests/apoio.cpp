/*
 * Implements the test helpers. A recursive reader turns a reply's text into the Json tree through
 * LeitorJson's token calls, and Bancada sends commands through tratar_comando against its own
 * Estado, whose data folder lies inside a PastaTemporaria. Vault files are built with a cheap Kdf,
 * sealed, and split into cards when asked. A lookup in the tree that misses records a test failure
 * but hands back one shared null value, so a test reaches its next check instead of crashing. A
 * child process's output is collected from a pipe up to end of file before the child is waited
 * for.
 */
#include "apoio.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "legado/arquivos.h"
#include "legado/cartao.h"
#include "legado/cofre_selado.h"
#include "legado/escritor_json.h"
#include "legado/kit.h"
#include "legado/leitor_json.h"

namespace legado::teste {
namespace {

// Chooses by the first character of the next value. Objects and lists recurse once per member or
// element, '"' gives a string, 't'/'f' a boolean, and 'n' leaves the type null. Any other
// character is stored as a number, keeping the raw text that valor_bruto returns. Members are kept
// in file order and duplicates are kept, so operator[] finds the first one.
ResultadoJson<void> ler_valor(LeitorJson& leitor, Json& destino) {
  const auto proximo = leitor.espiar();
  if (!proximo) return std::unexpected(leitor.erro("expected value"));
  switch (*proximo) {
    case '{': {
      destino.tipo = Json::Tipo::objeto;
      if (auto r = leitor.abrir_objeto(); !r) return r;
      std::string chave;
      for (;;) {
        const auto ha = leitor.proxima_chave(chave);
        if (!ha) return std::unexpected(ha.error());
        if (!*ha) break;
        if (auto r = leitor.dois_pontos(); !r) return r;
        // The member is pushed before its value is read, so the recursion writes straight into its
        // place. On an error the partly filled tree is left as it is.
        destino.membros.emplace_back(chave, Json{});
        if (auto r = ler_valor(leitor, destino.membros.back().second); !r) return r;
      }
      return leitor.fechar_objeto();
    }
    case '[': {
      destino.tipo = Json::Tipo::lista;
      if (auto r = leitor.abrir_lista(); !r) return r;
      for (;;) {
        const auto ha = leitor.proximo_elemento();
        if (!ha) return std::unexpected(ha.error());
        if (!*ha) break;
        if (auto r = ler_valor(leitor, destino.itens.emplace_back()); !r) return r;
      }
      return leitor.fechar_lista();
    }
    case '"':
      destino.tipo = Json::Tipo::texto;
      return leitor.ler_texto(destino.texto);
    case 't':
    case 'f': {
      destino.tipo = Json::Tipo::booleano;
      const auto b = leitor.ler_booleano();
      if (!b) return std::unexpected(b.error());
      destino.booleano = *b;
      return {};
    }
    case 'n': {
      const auto n = leitor.ler_nulo();
      if (!n) return std::unexpected(n.error());
      return {};
    }
    default: {
      destino.tipo = Json::Tipo::numero;
      const auto bruto = leitor.valor_bruto();
      if (!bruto) return std::unexpected(bruto.error());
      destino.texto = std::string(*bruto);
      return {};
    }
  }
}

// Static, so the reference that a missed lookup returns stays valid after the call.
const Json& nulo_estatico() {
  static const Json nulo;
  return nulo;
}

// Small cost parameters with a fresh random salt of tamanho_do_sal bytes, so derivar_chave costs
// next to nothing in the tests.
Kdf kdf_barato() {
  Kdf kdf{8, 1, 1, std::vector<unsigned char>(tamanho_do_sal)};
  bytes_aleatorios(kdf.sal);
  return kdf;
}

}  // namespace

// Uses TMPDIR only when it is set and not empty. mkdtemp replaces the XXXXXX in place, so
// afterwards modelo holds the real path. Nothing can run without the folder, so a failure aborts.
PastaTemporaria::PastaTemporaria() {
  const char* base = std::getenv("TMPDIR");
  std::string modelo = std::string(base && *base ? base : "/tmp") + "/cofres-teste-XXXXXX";
  if (::mkdtemp(modelo.data()) == nullptr) std::abort();
  caminho_ = modelo;
}

// Folders are made 0700 first so that remove_all can delete their entries. Every error is
// swallowed into `ignorado`, so the destructor never throws.
PastaTemporaria::~PastaTemporaria() {
  std::error_code ignorado;
  // Tests may leave folders without write permission behind.
  for (const auto& e : std::filesystem::recursive_directory_iterator(caminho_, ignorado)) {
    if (e.is_directory(ignorado)) ::chmod(e.path().c_str(), 0700);
  }
  std::filesystem::remove_all(caminho_, ignorado);
}

const Json& Json::operator[](std::string_view chave) const {
  for (const auto& [nome, valor] : membros) {
    if (nome == chave) return valor;
  }
  ADD_FAILURE() << "no member " << chave;
  return nulo_estatico();
}

const Json& Json::operator[](std::size_t i) const {
  if (i < itens.size()) return itens[i];
  ADD_FAILURE() << "no element " << i;
  return nulo_estatico();
}

// strtoll in base 10 reads only the leading integer of the kept text: "12.5" gives 12, and a text
// with no digits gives 0.
std::int64_t Json::inteiro() const {
  EXPECT_EQ(tipo, Tipo::numero);
  return std::strtoll(texto.c_str(), nullptr, 10);
}

std::vector<std::string> Json::chaves() const {
  std::vector<std::string> resultado;
  for (const auto& m : membros) resultado.push_back(m.first);
  return resultado;
}

// After the one value, fim() must find nothing more, so "{} x" is a failure. On failure the partly
// read value is still returned.
Json analisar(std::string_view texto) {
  LeitorJson leitor(texto);
  Json valor;
  auto lido = ler_valor(leitor, valor);
  if (lido) lido = leitor.fim();
  if (!lido) ADD_FAILURE() << "not JSON: " << lido.error().texto() << "\n" << texto;
  return valor;
}

// Neither folder is created here. cofres is "<temp>/dados/cofres", and tests that check it was
// never made rely on this.
Bancada::Bancada() {
  estado.pasta_dados = pasta / "dados";
  cofres = estado.pasta_dados + "/cofres";
}

// An empty result means no handler answered the name. That is reported, and a default Resposta is
// returned so the test can go on.
Resposta Bancada::chamar(std::string_view nome, std::string_view argumentos) {
  auto resposta = tratar_comando(estado, nome, argumentos);
  if (!resposta) {
    ADD_FAILURE() << "command not found: " << nome;
    return {};
  }
  return std::move(*resposta);
}

Json Bancada::aceita(std::string_view nome, std::string_view argumentos) {
  const Resposta r = chamar(nome, argumentos);
  EXPECT_TRUE(r.aceita) << nome << " " << argumentos << " -> " << r.json.vista();
  return analisar(r.json);
}

Json Bancada::recusada(std::string_view nome, std::string_view argumentos) {
  const Resposta r = chamar(nome, argumentos);
  EXPECT_FALSE(r.aceita) << nome << " " << argumentos << " -> " << r.json.vista();
  Json erro = analisar(r.json);
  EXPECT_EQ(erro.tipo, Json::Tipo::objeto) << r.json.vista();
  return erro;
}

// The id is 8 random bytes as 16 lowercase hex digits; a byte 0x3a, for example, adds "3a". A
// non-empty id_dado replaces it unchecked. The password block seals the vault key under a key
// derived from `senha`, bound to the version and id through dados_associados, so the id must be
// final before that step.
CofreDeTeste montar_cofre(std::string_view rotulo, std::string_view senha,
                          const Inventario& conteudo, std::uint8_t minimo, std::uint8_t total,
                          std::string_view id_dado) {
  CofreDeTeste novo;
  novo.chave = Chave::aleatoria();
  Cofre& cofre = novo.cofre;
  cofre.formato = std::string(etiqueta_do_formato);
  cofre.versao = versao_do_formato;
  std::array<unsigned char, 8> id{};
  bytes_aleatorios(id);
  static constexpr char digitos[] = "0123456789abcdef";
  for (const unsigned char b : id) {
    cofre.id += digitos[b >> 4];
    cofre.id += digitos[b & 0x0F];
  }
  if (!id_dado.empty()) cofre.id = std::string(id_dado);
  cofre.rotulo = std::string(rotulo);
  const std::string dados = dados_associados(cofre.versao, cofre.id);
  cofre.senha.kdf = kdf_barato();
  auto derivada = derivar_chave(senha, cofre.senha.kdf);
  if (!derivada) std::abort();
  cofre.senha.chave = selar(*derivada, novo.chave.bytes(), dados);
  EXPECT_TRUE(selar_inventario(cofre, novo.chave, conteudo, dia_de_hoje()).has_value());
  // Cards and the kit record come only with total > 0. The kit keeps its id, minimo, total and
  // today, and leaves both optional fields empty.
  if (total > 0) {
    std::array<std::uint8_t, 4> id_kit{};
    bytes_aleatorios(id_kit);
    for (const Cartao& cartao : repartir_em_cartoes(novo.chave, id_kit, minimo, total)) {
      novo.cartoes.emplace_back(codificar_cartao(cartao).vista());
    }
    cofre.kit = Kit{id_do_kit(id_kit), minimo, total, dia_de_hoje(), std::nullopt, std::nullopt};
  }
  return novo;
}

CofreDeTeste gravar_cofre_de_teste(const std::string& caminho, std::string_view rotulo,
                                   std::string_view senha, const Inventario& conteudo,
                                   std::uint8_t minimo, std::uint8_t total) {
  CofreDeTeste novo = montar_cofre(rotulo, senha, conteudo, minimo, total);
  const auto gravado = gravar_cofre(novo.cofre, caminho);
  EXPECT_TRUE(gravado.has_value()) << caminho;
  return novo;
}

std::optional<std::string> ler_arquivo(const std::string& caminho) {
  std::ifstream entrada(caminho, std::ios::binary);
  if (!entrada) return std::nullopt;
  // Reads in binary mode, so the bytes come back exactly as they are on disk.
  return std::string(std::istreambuf_iterator<char>(entrada), {});
}

void escrever_arquivo(const std::string& caminho, std::string_view bytes) {
  // Parent folders are created first; any file already there is truncated.
  std::filesystem::create_directories(std::filesystem::path(caminho).parent_path());
  std::ofstream saida(caminho, std::ios::binary | std::ios::trunc);
  saida.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

bool existe(const std::string& caminho) {
  struct stat st;
  // lstat, so a symbolic link counts as existing even when its target is gone.
  return ::lstat(caminho.c_str(), &st) == 0;
}

// The child writes to canal[1]. The parent closes its own copy of that end before reading, or read
// would never see end of file. waitpid is retried on any failure, not only EINTR.
FimDoFilho em_processo_filho(const std::function<void(int saida)>& corpo) {
  FimDoFilho fim;
  int canal[2];
  if (::pipe(canal) != 0) std::abort();
  const pid_t filho = ::fork();
  if (filho < 0) std::abort();
  if (filho == 0) {
    ::close(canal[0]);
    corpo(canal[1]);
    ::_exit(0);
  }
  ::close(canal[1]);
  char bloco[512];
  for (ssize_t n; (n = ::read(canal[0], bloco, sizeof bloco)) > 0;) {
    fim.saida.append(bloco, static_cast<std::size_t>(n));
  }
  ::close(canal[0]);
  while (::waitpid(filho, &fim.status, 0) < 0) {
  }
  return fim;
}

std::string json_texto(std::string_view texto) {
  std::string saida;
  escrever_texto_json(texto, saida);
  return saida;
}

// A comma goes before every element but the first, which is detected by the text being longer than
// the opening "[".
std::string json_textos(const std::vector<std::string>& textos) {
  std::string saida = "[";
  for (const std::string& texto : textos) {
    if (saida.size() > 1) saida += ',';
    escrever_texto_json(texto, saida);
  }
  return saida + "]";
}

}  // namespace legado::teste
