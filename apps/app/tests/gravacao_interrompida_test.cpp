// A process that saves one vault over and over, killed with SIGKILL at random moments:
// after every kill the vault file opens with its password and holds the content of the
// interrupted save or of the one before it, and the backup is a vault that opens too.
// The test command runs a few dozen kills; scripts/interromper-gravacao runs 1,000
// (VORLEN_MORTES sets the number).
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>
#include <string_view>

#include "apoio.h"
#include "legado/cofre_arquivo.h"
#include "legado/cofre_selado.h"

namespace legado::teste {
namespace {

constexpr std::string_view senha = "senha-de-teste";

int numero_de_mortes() {
  const char* valor = std::getenv("VORLEN_MORTES");
  int n = 40;
  if (valor) std::from_chars(valor, valor + std::string_view(valor).size(), n);
  return n;
}

// The wishes of save number i: the number, then a length that changes from save to save,
// so that a torn file cannot pass for a whole one.
std::string desejos_de(std::uint64_t i) {
  return std::to_string(i) + " " + std::string((i * 37) % 500, 'x');
}

std::uint64_t numero_dos_desejos(const std::string& desejos) {
  std::uint64_t i = 0;
  std::from_chars(desejos.data(), desejos.data() + desejos.size(), i);
  return i;
}

// The child: opens the vault through the commands and saves it without end, writing
// "p" to `canal` once the vault is open, then "c i" before save i and "f i" after it.
[[noreturn]] void salvar_sem_parar(const std::string& pasta_dados, const std::string& id,
                                   std::uint64_t primeiro, int canal) {
  Estado estado;
  estado.pasta_dados = pasta_dados;
  const std::string abrir = "{\"id\":" + json_texto(id) + ",\"senha\":" + json_texto(senha) + "}";
  const auto aberto = tratar_comando(estado, "abrir_cofre", abrir);
  if (!aberto || !aberto->aceita) _exit(3);
  if (write(canal, "p\n", 2) < 0) _exit(4);
  for (std::uint64_t i = primeiro;; ++i) {
    const std::string comeco = "c " + std::to_string(i) + "\n";
    if (write(canal, comeco.data(), comeco.size()) < 0) _exit(4);
    const std::string argumentos =
        "{\"dono\":{\"nome\":\"Ana\"},\"desejos\":" + json_texto(desejos_de(i)) + "}";
    const auto salvo = tratar_comando(estado, "salvar_dono", argumentos);
    if (!salvo || !salvo->aceita) _exit(5);
    const std::string fim = "f " + std::to_string(i) + "\n";
    if (write(canal, fim.data(), fim.size()) < 0) _exit(4);
  }
}

// What the child said before it died: the last save begun and the last one finished.
struct Relato {
  std::uint64_t comecado = 0;
  std::uint64_t terminado = 0;
};

Relato ler_relato(int canal) {
  std::string texto;
  char bloco[4096];
  for (ssize_t n; (n = read(canal, bloco, sizeof bloco)) > 0;) texto.append(bloco, n);
  Relato relato;
  std::size_t inicio = 0;
  while (inicio < texto.size()) {
    const auto fim = texto.find('\n', inicio);
    if (fim == std::string::npos) break;  // a line cut by the kill
    const std::string_view linha(texto.data() + inicio, fim - inicio);
    inicio = fim + 1;
    if (linha.size() < 3) continue;
    std::uint64_t i = 0;
    std::from_chars(linha.data() + 2, linha.data() + linha.size(), i);
    (linha[0] == 'c' ? relato.comecado : relato.terminado) = i;
  }
  return relato;
}

// The number saved in the vault file at `caminho`, opened with the password.
std::optional<std::uint64_t> numero_salvo(const std::string& caminho) {
  const auto cofre = ler_cofre(caminho);
  if (!cofre) return std::nullopt;
  const auto aberto = abrir_com_senha(*cofre, senha);
  if (!aberto) return std::nullopt;
  return numero_dos_desejos(aberto->inventario.desejos);
}

class GravacaoInterrompida : public Bancada {};

TEST_F(GravacaoInterrompida, CofreEReservaSempreInteiros) {
  Inventario conteudo;
  conteudo.dono.nome = "Ana";
  conteudo.desejos = desejos_de(0);
  const auto c = gravar_cofre_de_teste(cofres + "/x.legado", "Casa", senha, conteudo);
  const std::string caminho = cofres + "/" + c.cofre.id + ".legado";
  ASSERT_TRUE(gravar_cofre(c.cofre, caminho).has_value());
  ::unlink((cofres + "/x.legado").c_str());
  const std::string reserva = cofres + "/" + c.cofre.id + ".bak";

  std::mt19937_64 sorteio(std::random_device{}());
  // Most kills land inside the saves, whatever a save costs on this disk.
  std::uniform_int_distribution<int> espera_us(0, 8000);
  const int mortes = numero_de_mortes();
  std::uint64_t no_arquivo = 0;  // the number the vault file holds
  int depois = 0, antes = 0, sem_comecar = 0;
  const auto inicio = std::chrono::steady_clock::now();
  for (int morte = 0; morte < mortes; ++morte) {
    int canal[2];
    ASSERT_EQ(pipe(canal), 0);
    const pid_t filho = fork();
    ASSERT_GE(filho, 0);
    if (filho == 0) {
      close(canal[0]);
      salvar_sem_parar(estado.pasta_dados, c.cofre.id, no_arquivo + 1, canal[1]);
    }
    close(canal[1]);
    char pronto[2];
    ASSERT_EQ(read(canal[0], pronto, 2), 2) << "the saving process did not open the vault";
    usleep(static_cast<useconds_t>(espera_us(sorteio)));
    kill(filho, SIGKILL);
    int situacao = 0;
    ASSERT_EQ(waitpid(filho, &situacao, 0), filho);
    ASSERT_TRUE(WIFSIGNALED(situacao)) << "the saving process stopped by itself: "
                                       << WEXITSTATUS(situacao);
    const Relato relato = ler_relato(canal[0]);
    close(canal[0]);

    SCOPED_TRACE("kill " + std::to_string(morte + 1));
    const auto salvo = numero_salvo(caminho);
    ASSERT_TRUE(salvo.has_value()) << "the vault file no longer opens";
    if (relato.comecado == 0) {
      EXPECT_EQ(*salvo, no_arquivo);
      ++sem_comecar;
    } else if (relato.terminado == relato.comecado) {
      EXPECT_EQ(*salvo, relato.comecado);
      ++depois;
    } else {
      ASSERT_TRUE(*salvo == relato.comecado || *salvo + 1 == relato.comecado)
          << "holds " << *salvo << " while save " << relato.comecado << " was under way";
      ++(*salvo == relato.comecado ? depois : antes);
    }
    no_arquivo = *salvo;
    if (no_arquivo >= 1) {
      const auto na_reserva = numero_salvo(reserva);
      ASSERT_TRUE(na_reserva.has_value()) << "the backup no longer opens";
      EXPECT_LT(*na_reserva, no_arquivo);
    }
  }
  std::cout << mortes << " kills: the vault file opened after every one, " << depois
            << " holding the save under way or just finished, " << antes
            << " the one before it, " << sem_comecar << " before the first save ("
            << std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now() - inicio).count()
            << " ms)\n";
}

}  // namespace
}  // namespace legado::teste
