/*
 * Turns each alternative of the Erro variant into a short code string, a JSON object or a readable
 * sentence, and builds Disco errors from errno values or std::error_code. codigo_do_erro and
 * erro_para_json both dispatch through std::visit, with a visitor that has one overload per
 * alternative. erro_para_json writes the code under the key "erro" first, then the alternative's
 * own fields. parar_programa writes a message to stderr and ends the process at once.
 */
#include "legado/erro.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "legado/escritor_json.h"

namespace legado {
namespace {

// Maps each alternative to a fixed snake-case code. erro_para_json writes this code under "erro",
// and texto_do_erro falls back on it.
struct Codigo {
  std::string_view operator()(const Vazio&) const { return "vazio"; }
  std::string_view operator()(const NaoExiste&) const { return "nao_existe"; }
  std::string_view operator()(const Disco&) const { return "disco"; }
  std::string_view operator()(const SenhaErrada&) const { return "senha_errada"; }
  std::string_view operator()(const SenhaCurta&) const { return "senha_curta"; }
  std::string_view operator()(const ArquivoInvalido&) const { return "arquivo_invalido"; }
  std::string_view operator()(const CartaoInvalido&) const { return "cartao_invalido"; }
  std::string_view operator()(const PoucosCartoes&) const { return "poucos_cartoes"; }
  std::string_view operator()(const Trancado&) const { return "trancado"; }
  std::string_view operator()(const SoLeitura&) const { return "so_leitura"; }
  std::string_view operator()(const EnderecoNaoPermitido&) const {
    return "endereco_nao_permitido";
  }
};

// Appends only the fields the alternative carries, after the "erro" key. Alternatives with no data
// add nothing, so SenhaErrada gives an object holding the erro key alone.
struct Campos {
  EscritorJson& j;
  void operator()(const Vazio&) const {}
  void operator()(const NaoExiste& e) const { j.campo("id").texto(e.id); }
  void operator()(const Disco& e) const { j.campo("mensagem").texto(e.mensagem); }
  void operator()(const SenhaErrada&) const {}
  void operator()(const SenhaCurta& e) const { j.campo("minimo").numero(e.minimo); }
  void operator()(const ArquivoInvalido& e) const { j.campo("mensagem").texto(e.mensagem); }
  void operator()(const CartaoInvalido& e) const { j.campo("mensagem").texto(e.mensagem); }
  void operator()(const PoucosCartoes& e) const {
    j.campo("minimo").numero(e.minimo);
    j.campo("recebidos").numero(e.recebidos);
  }
  void operator()(const Trancado&) const {}
  void operator()(const SoLeitura&) const {}
  void operator()(const EnderecoNaoPermitido& e) const { j.campo("url").texto(e.url); }
};

}  // namespace

std::string_view codigo_do_erro(const Erro& erro) { return std::visit(Codigo{}, erro); }

std::string erro_para_json(const Erro& erro) {
  EscritorJson j;
  j.abrir_objeto();
  j.campo("erro").texto(codigo_do_erro(erro));
  std::visit(Campos{j}, erro);
  j.fechar_objeto();
  return std::move(j).texto_final();
}

// Only Disco, ArquivoInvalido and CartaoInvalido return their mensagem. Every other alternative
// falls back on its code, so NaoExiste yields "nao_existe" without its id.
std::string texto_do_erro(const Erro& erro) {
  if (const auto* e = std::get_if<Disco>(&erro)) return e->mensagem;
  if (const auto* e = std::get_if<ArquivoInvalido>(&erro)) return e->mensagem;
  if (const auto* e = std::get_if<CartaoInvalido>(&erro)) return e->mensagem;
  return std::string(codigo_do_erro(erro));
}

Erro erro_de_disco(int numero) {
  char buffer[512];
  // GNU strerror_r: returns the sentence, which may or may not live in `buffer`.
  const char* frase = strerror_r(numero, buffer, sizeof buffer);
  std::string mensagem = frase;
  // Trailing spaces and line breaks are trimmed so the " (os error N)" suffix follows the sentence
  // directly. For errno 2 the text ends in " (os error 2)".
  while (!mensagem.empty() && std::string_view(" \t\r\n").find(mensagem.back()) != std::string_view::npos) {
    mensagem.pop_back();
  }
  mensagem += " (os error ";
  mensagem += std::to_string(numero);
  mensagem += ')';
  return Disco{std::move(mensagem)};
}

Erro erro_de_disco(const std::error_code& codigo) {
  // Only generic and system codes hold an errno-style value that strerror_r can describe. Any
  // other category keeps its own message, with no number appended.
  if (codigo.category() == std::generic_category() || codigo.category() == std::system_category()) {
    return erro_de_disco(codigo.value());
  }
  return Disco{codigo.message()};
}

Erro erro_de_disco() { return erro_de_disco(errno); }

// _Exit runs no atexit handlers and does not flush streams, so stderr is flushed explicitly first.
// The exit status is always 101.
void parar_programa(std::string_view mensagem) noexcept {
  std::fwrite(mensagem.data(), 1, mensagem.size(), stderr);
  std::fputc('\n', stderr);
  std::fflush(stderr);
  std::_Exit(101);
}

}  // namespace legado
