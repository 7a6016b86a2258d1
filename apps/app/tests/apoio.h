// What the back end's tests share: a data folder of their own, calls through the command
// dispatcher with JSON in and JSON out, a small JSON tree to look into the replies, and
// vault files made with cheap key derivation so that opening them costs next to nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "comandos.h"
#include "estado.h"
#include "legado/cofre_arquivo.h"
#include "legado/registros.h"

namespace legado::teste {

// A folder under the system's temporary folder, removed with everything in it.
class PastaTemporaria {
 public:
  PastaTemporaria();
  ~PastaTemporaria();
  PastaTemporaria(const PastaTemporaria&) = delete;
  PastaTemporaria& operator=(const PastaTemporaria&) = delete;
  const std::string& caminho() const { return caminho_; }
  std::string operator/(std::string_view nome) const { return caminho_ + "/" + std::string(nome); }

 private:
  std::string caminho_;
};

// A parsed JSON value of a reply. Numbers keep their text.
struct Json {
  enum class Tipo { nulo, booleano, numero, texto, lista, objeto };
  Tipo tipo = Tipo::nulo;
  bool booleano = false;
  std::string texto;  // a string's value, or a number's text
  std::vector<Json> itens;
  std::vector<std::pair<std::string, Json>> membros;

  // The member `chave` of an object; a test failure and null when it is absent.
  const Json& operator[](std::string_view chave) const;
  const Json& operator[](std::size_t i) const;
  bool nulo() const { return tipo == Tipo::nulo; }
  std::int64_t inteiro() const;
  std::size_t tamanho() const { return tipo == Tipo::lista ? itens.size() : membros.size(); }
  std::vector<std::string> chaves() const;
};

// Parses `texto` (a failure of the test when it is not one JSON value).
Json analisar(std::string_view texto);

// The state of one test, with its own data folder; the vault folder is `pasta_dos_cofres`.
class Bancada : public ::testing::Test {
 protected:
  Bancada();

  // Runs a command that exists; the call must be handled.
  Resposta chamar(std::string_view nome, std::string_view argumentos = "{}");
  // A call that must be answered with a reply; its JSON.
  Json aceita(std::string_view nome, std::string_view argumentos = "{}");
  // A call that must be refused with an error object; that object.
  Json recusada(std::string_view nome, std::string_view argumentos = "{}");

  PastaTemporaria pasta;
  Estado estado;
  std::string cofres;  // the vault folder
};

// A vault file as the program writes it, but with the cheapest password derivation, so
// that opening it takes no time. `minimo`/`total` > 0 give it a kit and its card texts.
struct CofreDeTeste {
  Cofre cofre;
  Chave chave;
  std::vector<std::string> cartoes;
};
// An empty `id` draws one.
CofreDeTeste montar_cofre(std::string_view rotulo, std::string_view senha,
                          const Inventario& conteudo = {}, std::uint8_t minimo = 0,
                          std::uint8_t total = 0, std::string_view id = {});
// montar_cofre, written to `caminho` with gravar_cofre.
CofreDeTeste gravar_cofre_de_teste(const std::string& caminho, std::string_view rotulo,
                                   std::string_view senha, const Inventario& conteudo = {},
                                   std::uint8_t minimo = 0, std::uint8_t total = 0);

// The whole file, or nothing when it cannot be read.
std::optional<std::string> ler_arquivo(const std::string& caminho);
void escrever_arquivo(const std::string& caminho, std::string_view bytes);
bool existe(const std::string& caminho);

// Runs `corpo` in a child process, which ends when it returns (or execs), and hands back
// what it wrote to the descriptor it is given and how it ended (as waitpid gives it).
struct FimDoFilho {
  std::string saida;
  int status = 0;
};
FimDoFilho em_processo_filho(const std::function<void(int saida)>& corpo);

// A JSON string literal of `texto`.
std::string json_texto(std::string_view texto);

// A JSON array of the string literals of `textos`, in order.
std::string json_textos(const std::vector<std::string>& textos);

}  // namespace legado::teste
