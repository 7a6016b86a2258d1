// Erro: the single error type of the program, and its JSON form at the command boundary.
// An Erro is a plain value that owns its texts; it is moved, never shared, so it needs no
// synchronisation. Every fallible function returns Resultado<T> = std::expected<T, Erro>.
#pragma once

#include <cstdint>
#include <expected>
#include <string>
#include <string_view>
#include <system_error>
#include <variant>

namespace legado {

struct Vazio {};
struct NaoExiste { std::string id; };
struct Disco { std::string mensagem; };
struct SenhaErrada {};
struct SenhaCurta { std::uint32_t minimo = 0; };
struct ArquivoInvalido { std::string mensagem; };
struct CartaoInvalido { std::string mensagem; };
struct PoucosCartoes { std::uint32_t minimo = 0; std::uint32_t recebidos = 0; };
struct Trancado {};
struct SoLeitura {};
struct EnderecoNaoPermitido { std::string url; };

// The eleven variants in their declaration order; the order is part of the contract.
using Erro = std::variant<Vazio, NaoExiste, Disco, SenhaErrada, SenhaCurta, ArquivoInvalido,
                          CartaoInvalido, PoucosCartoes, Trancado, SoLeitura,
                          EnderecoNaoPermitido>;

// The one result type of every fallible function at a module edge: the value, or the Erro
// that says why not. [[nodiscard]]: a result dropped without a look is a compile warning.
template <class T>
class [[nodiscard]] Resultado : public std::expected<T, Erro> {
 public:
  using std::expected<T, Erro>::expected;
  Resultado(std::expected<T, Erro> outro) : std::expected<T, Erro>(std::move(outro)) {}
};

// The code of the variant as it travels on the wire ("vazio", "nao_existe", ...).
std::string_view codigo_do_erro(const Erro& erro);

// The flat JSON object of the error, compact: "erro" with the code first, then the
// variant's own fields in declaration order, nothing else. Never fails.
std::string erro_para_json(const Erro& erro);

// The text of `erro` for a message the program prints: the message of `disco`,
// `arquivo_invalido` and `cartao_invalido`, the code of any other variant. Never fails.
std::string texto_do_erro(const Erro& erro);

// `disco` for the system error number `numero` (errno): the system's sentence for it,
// then " (os error N)". The sentence comes in the language the system picks.
Erro erro_de_disco(int numero);
Erro erro_de_disco(const std::error_code& codigo);

// `disco` with the current errno.
Erro erro_de_disco();

// The program stop, for faults the program cannot go on from (defective built-in data, a
// failing random source): writes `mensagem` and a line feed to the standard error stream
// and ends the process with status 101 at once, without running destructors or exit
// handlers, since the stop may come while a static is being built.
[[noreturn]] void parar_programa(std::string_view mensagem) noexcept;

}  // namespace legado
