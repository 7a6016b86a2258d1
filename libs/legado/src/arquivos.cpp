#include "legado/arquivos.h"
#include "legado/texto.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>

namespace legado {
namespace {

bool existe_algo(const std::string& caminho) {
  struct stat st;
  return lstat(caminho.c_str(), &st) == 0;
}

// The parts a numbered name is built from: folder + "/" + stem + " (k)" + extension.
struct Partes {
  std::string pasta;
  std::string radical;
  std::string extensao;  // with its dot, or empty
};

Partes separar(std::string_view caminho) {
  const PartesDoCaminho partes = partes_do_caminho(caminho);
  Partes p;
  p.pasta = pasta_do_caminho(caminho);
  if (partes.nome.empty()) {
    p.radical = "arquivo";
    return p;
  }
  if (partes.extensao && utf8_valido(*partes.extensao)) p.extensao = "." + std::string(*partes.extensao);
  p.radical = utf8_valido(partes.radical) ? std::string(partes.radical) : "arquivo";
  return p;
}

// The most bytes a file name may hold on the file systems this runs on.
constexpr std::size_t bytes_de_um_nome = 255;

// `radical` cut back to whole UTF-8 characters within `espaco` bytes.
std::string_view radical_que_cabe(std::string_view radical, std::size_t espaco) {
  if (radical.size() <= espaco) return radical;
  std::size_t fim = espaco;
  while (fim > 0 && (static_cast<unsigned char>(radical[fim]) & 0xC0) == 0x80) --fim;
  return radical.substr(0, fim);
}

std::string candidato(const Partes& p, unsigned long k) {
  std::string sufixo = " (";
  sufixo += std::to_string(k);
  sufixo += ')';
  sufixo += p.extensao;
  std::string c = p.pasta;
  if (!c.ends_with('/')) c += '/';
  // A name that fits only without its number (a long suggested name saved twice) would
  // be refused by the file system: its stem gives way to the number instead.
  c += sufixo.size() < bytes_de_um_nome ? radical_que_cabe(p.radical, bytes_de_um_nome - sufixo.size())
                                        : std::string_view(p.radical);
  c += sufixo;
  return c;
}

// The first numbered name from `k` on at which nothing exists; `k` is left at its number.
Resultado<std::string> numerado_livre(const Partes& p, unsigned long& k) {
  for (; k <= ultimo_nome_numerado; ++k) {
    std::string c = candidato(p, k);
    if (!existe_algo(c)) return c;
  }
  return std::unexpected(erro_de_disco(EEXIST));
}

}  // namespace

PartesDoCaminho partes_do_caminho(std::string_view caminho) noexcept {
  while (caminho.size() > 1 && (caminho.ends_with('/') || caminho.ends_with("/."))) {
    caminho.remove_suffix(caminho.ends_with('/') ? 1 : 2);
  }
  PartesDoCaminho p;
  p.inteiro = caminho;
  const auto barra = caminho.rfind('/');
  std::string_view nome = caminho;
  if (barra != std::string_view::npos) {
    p.pasta = barra == 0 ? caminho.substr(0, 1) : caminho.substr(0, barra);
    nome = caminho.substr(barra + 1);
  }
  if (nome.empty() || nome == "." || nome == "..") return p;
  p.nome = nome;
  p.radical = nome;
  const auto ponto = nome.rfind('.');
  if (ponto != std::string_view::npos && ponto > 0) {
    p.radical = nome.substr(0, ponto);
    p.extensao = nome.substr(ponto + 1);
  }
  return p;
}

std::string pasta_do_caminho(std::string_view caminho) {
  const std::string_view pasta = partes_do_caminho(caminho).pasta;
  return pasta.empty() ? "." : std::string(pasta);
}

Resultado<void> conferir_caminho(std::string_view caminho) {
  if (caminho.find('\0') != std::string_view::npos) return std::unexpected(erro_de_disco(EINVAL));
  return {};
}

Resultado<std::string> caminho_livre(std::string_view caminho) {
  if (auto ok = conferir_caminho(caminho); !ok) return std::unexpected(std::move(ok.error()));
  std::string inteiro(caminho);
  if (!existe_algo(inteiro)) return inteiro;
  unsigned long k = 2;
  return numerado_livre(separar(caminho), k);
}

namespace {

// Closes `fd` when it is open, keeping errno: for the owner that goes or is replaced,
// where nobody asks how the close went.
void soltar(int fd) noexcept {
  if (fd < 0) return;
  const int salvo = errno;
  ::close(fd);
  errno = salvo;
}

}  // namespace

Descritor& Descritor::operator=(Descritor&& outro) noexcept {
  if (this != &outro) {
    soltar(fd_);
    fd_ = outro.fd_;
    outro.fd_ = -1;
  }
  return *this;
}

Descritor::~Descritor() { soltar(fd_); }

Resultado<void> Descritor::fechar() {
  if (fd_ < 0) return {};
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) == 0 || errno == EINTR) return {};
  return std::unexpected(erro_de_disco());
}

Resultado<void> escrever_tudo(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return std::unexpected(erro_de_disco());
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return {};
}

namespace {

std::atomic<EtapaDaGravacao> etapa_que_falha{EtapaDaGravacao::nenhuma};
std::atomic<int> erro_da_etapa{0};
std::atomic<void (*)()> antes_da_falha{nullptr};

// Whether the test hook makes `etapa` fail; errno is then its error.
bool falha_de_teste(EtapaDaGravacao etapa) {
  if (etapa_que_falha.load(std::memory_order_relaxed) != etapa) return false;
  if (auto acao = antes_da_falha.load(std::memory_order_relaxed)) acao();
  errno = erro_da_etapa.load(std::memory_order_relaxed);
  return true;
}

// Removes the file at `caminho` if it is still the one that `criado` describes (the file
// this write created): by then another one may stand at that name, and that one stays.
void remover_o_criado(const std::string& caminho, const struct stat& criado) {
  struct stat st;
  if (::lstat(caminho.c_str(), &st) != 0) return;
  if (st.st_dev != criado.st_dev || st.st_ino != criado.st_ino) return;
  ::unlink(caminho.c_str());
}

}  // namespace

TEST_FalhaNaGravacao::TEST_FalhaNaGravacao(EtapaDaGravacao etapa, int erro, void (*antes)()) noexcept {
  erro_da_etapa.store(erro, std::memory_order_relaxed);
  antes_da_falha.store(antes, std::memory_order_relaxed);
  etapa_que_falha.store(etapa, std::memory_order_relaxed);
}

TEST_FalhaNaGravacao::~TEST_FalhaNaGravacao() {
  etapa_que_falha.store(EtapaDaGravacao::nenhuma, std::memory_order_relaxed);
  antes_da_falha.store(nullptr, std::memory_order_relaxed);
}

Resultado<std::string> gravar_arquivo_novo(std::string_view caminho, std::string_view bytes) {
  auto alvo = caminho_livre(caminho);
  if (!alvo) return alvo;
  const Partes p = separar(caminho);
  unsigned long k = 1;
  int fd;
  for (;;) {
    fd = ::open(alvo->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0) break;
    if (errno == EINTR) continue;
    if (errno != EEXIST) return std::unexpected(erro_de_disco());
    // Something appeared at the chosen name since it was chosen: take the next free one.
    ++k;
    alvo = numerado_livre(p, k);
    if (!alvo) return alvo;
  }
  Descritor arquivo(fd);
  // What this call created, so that a failed write removes that file and no other.
  struct stat criado;
  if (::fstat(fd, &criado) != 0) return std::unexpected(erro_de_disco());  // left, empty
  // Under the test hook a failing write stops half-way, as on a full disk.
  const bool cortada = etapa_que_falha.load(std::memory_order_relaxed) == EtapaDaGravacao::escrita;
  Resultado<void> gravado = escrever_tudo(fd, cortada ? bytes.substr(0, bytes.size() / 2) : bytes);
  if (gravado && falha_de_teste(EtapaDaGravacao::escrita)) gravado = std::unexpected(erro_de_disco());
  if (gravado && (::fsync(fd) != 0 || falha_de_teste(EtapaDaGravacao::descarga))) {
    gravado = std::unexpected(erro_de_disco());
  }
  // Closed whatever happened before; the first failure is the one reported.
  auto fechado = arquivo.fechar();
  if (fechado && falha_de_teste(EtapaDaGravacao::fechamento)) fechado = std::unexpected(erro_de_disco());
  if (gravado) gravado = std::move(fechado);
  if (!gravado) {
    // A refused write leaves nothing behind: a page cut short may hold passwords in the
    // clear, and a torn family copy does not open.
    remover_o_criado(*alvo, criado);
    return std::unexpected(std::move(gravado.error()));
  }
  return alvo;
}

Resultado<void> criar_pastas(std::string_view pasta) {
  if (auto ok = conferir_caminho(pasta); !ok) return ok;
  std::string parcial;
  std::size_t i = 0;
  while (i <= pasta.size()) {
    const auto barra = pasta.find('/', i);
    const auto fim = barra == std::string_view::npos ? pasta.size() : barra;
    parcial.assign(pasta.substr(0, fim));
    i = fim + 1;
    if (parcial.empty()) continue;
    if (::mkdir(parcial.c_str(), 0700) == 0) continue;
    if (errno != EEXIST) return std::unexpected(erro_de_disco());
    struct stat st;
    if (::stat(parcial.c_str(), &st) != 0) return std::unexpected(erro_de_disco());
    if (!S_ISDIR(st.st_mode)) return std::unexpected(erro_de_disco(ENOTDIR));
  }
  return {};
}

std::int64_t dia_de_hoje() {
  using namespace std::chrono;
  const auto segundos = duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
  return segundos < 0 ? 0 : segundos / 86400;
}

}  // namespace legado
