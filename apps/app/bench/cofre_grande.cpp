// The big vault of the screen measurements (scripts/medir-telas): 5,000 records (2,000
// accounts, 1,000 each of documents, people and messages) with texts of everyday lengths,
// sealed once through the core library, and the opening through the command dispatcher
// alone on that file.
//
//   cofre_grande criar <data folder> <password> [divisor [label]]
//       writes <data folder>/cofres/<id>.legado and prints "id <id>" and "bytes <size>";
//       a divisor makes every kind that many times smaller (1000: a vault of 5 records,
//       the yardstick for what drawing costs whatever the vault's size; 100: the same
//       lists a hundred times shorter); the label defaults to "Casa da família" for the
//       big vault and "Casa pequena" for a smaller one
//   cofre_grande abrir <data folder> <id> <password> <runs>
//       per run, one line: "abrir <ms> cpu <ms> ler <ms> derivar <ms> conteudo <ms> montar <ms>
//       serializar <ms> painel <bytes>", with `abrir` the whole abrir_cofre command on a
//       fresh state and the rest its steps timed apart
#include <sodium.h>
#include <time.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <span>
#include <string>
#include <string_view>

#include "cofres.h"
#include "comandos.h"
#include "estado.h"
#include "legado/arquivos.h"
#include "legado/cofre_arquivo.h"
#include "legado/cofre_selado.h"
#include "legado/escritor_json.h"
#include "legado/servicos.h"
#include "painel.h"

namespace {

using namespace legado;
using Relogio = std::chrono::steady_clock;

double ms_desde(Relogio::time_point inicio) {
  return std::chrono::duration<double, std::milli>(Relogio::now() - inicio).count();
}

// The process's CPU time: beside the wall time, it shows how much of a run was spent
// waiting for a processor on a busy machine.
double cpu_ms() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Fixed seed: every run of the script measures the same vault shape.
std::mt19937 sorteio(20261217);

std::size_t ate(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(sorteio); }

template <std::size_t N>
std::string_view um_de(const std::string_view (&opcoes)[N]) { return opcoes[ate(N)]; }

std::string senha_sorteada() {
  static constexpr std::string_view letras =
      "abcdefghijkmnopqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789!@#$%&*-_";
  std::string s;
  const std::size_t tamanho = 12 + ate(13);
  for (std::size_t i = 0; i < tamanho; ++i) s += letras[ate(letras.size())];
  return s;
}

// A text of `minimo` bytes or a little more, made of whole sentences.
std::string frases(std::size_t minimo) {
  static constexpr std::string_view opcoes[] = {
      "Ligar para a central de atendimento e informar o falecimento.",
      "Pedir o encerramento da conta e a transferência do saldo para o inventário.",
      "A senha do aplicativo é a mesma do cartão, com o ano do casamento no final.",
      "O gerente que me atende há anos sabe da situação e ajuda com os papéis.",
      "Guardar as fotos antes de apagar; o resto pode ir embora sem pena.",
      "O contrato vence em março; a multa de cancelamento é pequena.",
      "Os extratos antigos estão na pasta azul do escritório.",
      "Se pedirem a certidão de óbito, mandar a cópia autenticada, não a original.",
      "Vocês sabem o quanto eu amo cada um de vocês; cuidem uns dos outros.",
      "Não briguem por causa de coisas: nada disso vale uma amizade.",
  };
  std::string texto;
  while (texto.size() < minimo) {
    if (!texto.empty()) texto += ' ';
    texto += um_de(opcoes);
  }
  return texto;
}

std::string numero(std::size_t i) { return std::to_string(i); }

Inventario conteudo_grande(std::size_t divisor) {
  static constexpr std::string_view servicos[] = {
      "Banco do Brasil", "Itaú Personnalité", "Nubank", "Caixa Econômica", "Bradesco",
      "Netflix",         "Spotify Família",   "Gmail pessoal", "Outlook do trabalho",
      "Claro celular",   "Mercado Livre",     "Amazon",   "XP Investimentos", "Binance",
      "Facebook",        "Instagram",         "LinkedIn", "iCloud",  "Dropbox", "gov.br",
  };
  static constexpr std::string_view dominios[] = {"gmail.com", "outlook.com", "uol.com.br",
                                                  "yahoo.com.br", "icloud.com"};
  static constexpr std::string_view nomes[] = {"Ana", "Bruno", "Carla", "Daniel", "Elisa",
                                               "Fábio", "Gabriela", "Henrique", "Isabel", "João"};
  static constexpr std::string_view sobrenomes[] = {"Souza", "Oliveira", "Santos", "Pereira",
                                                    "Lima", "Carvalho", "Ferreira", "Almeida"};
  static constexpr std::string_view relacoes[] = {"filha", "filho", "irmã", "sobrinho",
                                                  "advogada", "contador", "amiga", "vizinho"};
  static constexpr std::string_view documentos[] = {
      "Escritura do apartamento", "Testamento", "Apólice de seguro de vida",
      "Certidão de casamento", "Documento do carro", "Contrato de previdência privada",
      "Declaração do imposto de renda", "Título do clube"};
  static constexpr std::string_view lugares[] = {
      "cofre do banco, agência do centro", "gaveta de cima da escrivaninha",
      "pasta azul no armário do escritório", "com a advogada, Dra. Helena",
      "caixa de documentos no maleiro do quarto"};
  static constexpr std::string_view titulos[] = {"Para você", "Sobre a casa", "Um pedido",
                                                 "Lembranças", "Obrigado por tudo"};
  static constexpr std::string_view custos[] = {"R$ 39,90 por mês", "R$ 21,90/mês",
                                                "R$ 119,00 por ano", "US$ 9.99/month"};

  const auto& catalogo = catalogo_de_servicos().servicos;
  Inventario inv;
  inv.dono.nome = "Ana Beatriz Souza Carvalho";
  inv.dono.pais = Pais::br;
  inv.desejos = frases(600);
  std::uint64_t n = 0;

  // People first, so that accounts and messages can name them.
  for (std::size_t i = 0; i < 1000 / divisor; ++i) {
    Pessoa& p = inv.pessoas.emplace_back();
    p.nome = std::string(um_de(nomes)) + ' ' + std::string(um_de(sobrenomes)) + ' ' + numero(i);
    p.relacao = std::string(um_de(relacoes));
    p.contato = "+55 11 9" + numero(1000 + ate(9000)) + '-' + numero(1000 + ate(9000)) +
                (ate(2) ? " · " + p.nome.substr(0, p.nome.find(' ')) + numero(i) + "@gmail.com" : "");
    p.guardiao = i < 5;
    p.notas = ate(3) == 0 ? frases(60) : "";
  }
  for (std::size_t i = 0; i < 2000 / divisor; ++i) {
    Conta& c = inv.contas.emplace_back();
    c.categoria = todas_as_categorias[ate(todas_as_categorias.size())];
    if (i % 3 == 0) {
      const Base& base = catalogo[ate(catalogo.size())];
      c.catalogo = base.id;
      c.categoria = base.categoria;
    }
    c.servico = std::string(um_de(servicos)) + " — " + numero(i + 1);
    c.login = "ana.souza" + numero(i) + '@' + std::string(um_de(dominios));
    c.senha = senha_sorteada();
    c.acesso = ate(2) ? "Código pelo SMS do celular; perguntas: cidade natal e nome do cachorro." : "";
    c.destino = i % 4 == 0 ? Destino::decidir : todos_os_destinos[1 + ate(todos_os_destinos.size() - 1)];
    if (ate(3) == 0) c.responsavel = "p" + numero(1 + ate(1000 / divisor));
    c.instrucoes = i % 20 == 0 ? "" : frases(80 + ate(120));
    if (c.destino == Destino::cancelar || c.categoria == Categoria::assinatura) c.custo = um_de(custos);
    c.recurso_configurado = c.catalogo && ate(2) == 0;
  }
  for (std::size_t i = 0; i < 1000 / divisor; ++i) {
    Documento& d = inv.documentos.emplace_back();
    d.nome = std::string(um_de(documentos)) + " " + numero(i + 1);
    d.onde = std::string(um_de(lugares));
    d.notas = ate(2) ? frases(50 + ate(80)) : "";
  }
  for (std::size_t i = 0; i < 1000 / divisor; ++i) {
    Mensagem& m = inv.mensagens.emplace_back();
    m.para = ate(4) == 0 ? "" : "p" + numero(1 + ate(1000 / divisor));
    m.titulo = std::string(um_de(titulos));
    m.texto = frases(200 + ate(600));
  }
  // Ids as the record edits give them: one counter, the kind's letter before it.
  for (Pessoa& p : inv.pessoas) p.id = "p" + numero(++n);
  for (Conta& c : inv.contas) c.id = "c" + numero(++n);
  for (Documento& d : inv.documentos) d.id = "d" + numero(++n);
  for (Mensagem& m : inv.mensagens) m.id = "m" + numero(++n);
  inv.n = n;
  return inv;
}

int criar(std::string_view pasta_dados, std::string_view senha, std::size_t divisor, std::string_view rotulo) {
  if (rotulo.empty()) rotulo = divisor == 1 ? "Casa da família" : "Casa pequena";
  auto novo = novo_cofre(rotulo, senha, conteudo_grande(divisor), dia_de_hoje());
  if (!novo) {
    std::fprintf(stderr, "novo_cofre failed\n");
    return 1;
  }
  const std::string pasta = pasta_dos_cofres(pasta_dados);
  const std::string caminho = pasta + '/' + novo->cofre.id + ".legado";
  if (!criar_pastas(pasta) || !gravar_cofre(novo->cofre, caminho)) {
    std::fprintf(stderr, "cannot write %s\n", caminho.c_str());
    return 1;
  }
  std::printf("id %s\nbytes %zu\n", novo->cofre.id.c_str(), cofre_em_json(novo->cofre).size());
  return 0;
}

int abrir(std::string_view pasta_dados, std::string_view id, std::string_view senha, int vezes) {
  std::string argumentos;
  {
    EscritorJson j;
    j.abrir_objeto();
    j.campo("id").texto(id);
    j.campo("senha").texto(senha);
    j.fechar_objeto();
    argumentos = std::move(j).texto_final();
  }
  for (int vez = 0; vez < vezes; ++vez) {
    Estado estado;
    estado.pasta_dados = std::string(pasta_dados);
    // Only settles the texts of the replies; what is measured is the opening below.
    (void)tratar_comando(estado, "definir_idioma", R"({"codigo":"pt-BR"})");
    const double cpu_inicio = cpu_ms();
    auto inicio = Relogio::now();
    auto resposta = tratar_comando(estado, "abrir_cofre", argumentos);
    const double total = ms_desde(inicio);
    const double cpu = cpu_ms() - cpu_inicio;
    if (!resposta || !resposta->aceita) {
      std::fprintf(stderr, "abrir_cofre refused: %s\n", resposta ? resposta->json.c_str() : "?");
      return 1;
    }

    // The same work step by step, to show where the time goes.
    inicio = Relogio::now();
    auto cofre = ler_cofre(*caminho_do_cofre(estado, id));
    const double ler = ms_desde(inicio);
    inicio = Relogio::now();
    auto derivada = derivar_chave(senha, cofre->senha.kdf);
    const double derivar = ms_desde(inicio);
    inicio = Relogio::now();
    auto bytes_da_chave =
        abrir_selado(*derivada, cofre->senha.chave, dados_associados(cofre->versao, cofre->id));
    Chave chave(std::span<const unsigned char, tamanho_da_chave>(bytes_da_chave->data(), tamanho_da_chave));
    auto inventario = abrir_inventario(*cofre, chave);
    const double conteudo = ms_desde(inicio);
    Sessao sessao{std::move(*inventario), std::move(*cofre), "", std::move(chave), false};
    inicio = Relogio::now();
    const Painel painel = montar_painel(sessao);
    const double montar = ms_desde(inicio);
    inicio = Relogio::now();
    const TextoSecreto json = serializar_painel(painel);
    const double serializar = ms_desde(inicio);
    std::printf("abrir %.2f cpu %.2f ler %.2f derivar %.2f conteudo %.2f montar %.2f serializar %.2f painel %zu\n",
                total, cpu, ler, derivar, conteudo, montar, serializar, resposta->json.size());
    std::fflush(stdout);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (sodium_init() < 0) return 101;
  const std::string_view modo = argc > 1 ? argv[1] : "";
  if (modo == "criar" && argc >= 4 && argc <= 6) {
    const int divisor = argc >= 5 ? std::atoi(argv[4]) : 1;
    const std::string_view rotulo = argc == 6 ? argv[5] : "";
    if (divisor >= 1 && divisor <= 1000) {
      return criar(argv[2], argv[3], static_cast<std::size_t>(divisor), rotulo);
    }
  }
  if (modo == "abrir" && argc == 6) return abrir(argv[2], argv[3], argv[4], std::atoi(argv[5]));
  std::fprintf(stderr,
               "usage: cofre_grande criar <data folder> <password> [divisor 1-1000 [label]]\n"
               "       cofre_grande abrir <data folder> <id> <password> <runs>\n");
  return 2;
}
