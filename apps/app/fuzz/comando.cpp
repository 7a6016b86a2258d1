// The command dispatcher with a fuzzed name and argument text, on an open vault in a data
// folder of its own. The input is the name, a line feed, then the argument text. In the
// argument text "@1", "@2" and "@3" stand for the open vault's three card texts and "@id"
// for its id, so that the fuzzer reaches the steps behind a valid card.
//
// Nothing outside the data folder may be touched: it is also the working folder, the
// system opener is replaced by a program that does nothing, and the commands that take a
// path see only inputs whose texts cannot leave it (no "/", no "..", no "\u" or "\/"
// escape that could spell either). Each input starts from the same files and vault.
//
// Checked after every call: the reply is one JSON value; a writable open vault is exactly
// what its file holds.
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sodium.h>

#include "comandos.h"
#include "estado.h"
#include "legado/cartao.h"
#include "legado/cofre_arquivo.h"
#include "legado/cofre_selado.h"
#include "legado/cripto.h"
#include "legado/idioma.h"
#include "legado/kit.h"
#include "legado/leitor_json.h"
#include "legado/registros.h"
#include "sistema.h"

namespace {

namespace fs = std::filesystem;
using namespace legado;

constexpr std::string_view senha_do_cofre = "senha do cofre";
constexpr std::string_view id_do_cofre = "0a1b2c3d4e5f6071";

struct Base {
  std::string pasta;         // the data folder, also the working folder
  std::string caminho;       // the vault file
  std::string texto;         // the vault file's text
  Cofre cofre;
  Inventario inventario;
  Chave chave;
  std::vector<std::string> cartoes;
};

Base* base = nullptr;

void parar(const char* motivo) {
  std::fprintf(stderr, "fuzz_comando: %s\n", motivo);
  std::abort();
}

Inventario conteudo_inicial() {
  Inventario conteudo;
  conteudo.dono = Dono{"Ana", Pais::pt};
  Conta conta;
  conta.servico = "Banco";
  conta.senha = "segredo";
  Documento documento;
  documento.nome = "RG";
  Pessoa pessoa;
  pessoa.nome = "Rui";
  pessoa.guardiao = true;
  Mensagem mensagem;
  mensagem.texto = "Obrigada.";
  if (!conteudo.salvar_pessoa(pessoa) || !conteudo.salvar_conta(conta, {}) ||
      !conteudo.salvar_documento(documento) || !conteudo.salvar_mensagem(mensagem)) {
    parar("conteúdo inicial");
  }
  conteudo.desejos = "Cuidem do gato.";
  return conteudo;
}

// The vault of every input: cheap derivation (8 KiB, one pass), a kit of 2 out of 3.
void montar_base() {
  base = new Base;
  std::string modelo = (fs::exists("/dev/shm") ? std::string("/dev/shm") : fs::temp_directory_path().string()) +
                       "/vorlen-fuzz-XXXXXX";
  if (!::mkdtemp(modelo.data())) parar("mkdtemp");
  base->pasta = modelo;
  if (::chdir(base->pasta.c_str()) != 0) parar("chdir");
  base->caminho = base->pasta + "/cofres/" + std::string(id_do_cofre) + ".legado";

  base->inventario = conteudo_inicial();
  base->chave = Chave::aleatoria();
  Cofre& cofre = base->cofre;
  cofre.formato = std::string(etiqueta_do_formato);
  cofre.versao = versao_do_formato;
  cofre.id = std::string(id_do_cofre);
  cofre.rotulo = "Casa";
  cofre.senha.kdf = Kdf{8, 1, 1, std::vector<unsigned char>(tamanho_do_sal, 7)};
  auto derivada = derivar_chave(senha_do_cofre, cofre.senha.kdf);
  if (!derivada) parar("derivação");
  cofre.senha.chave = selar(*derivada, base->chave.bytes(), dados_associados(cofre.versao, cofre.id));
  if (!selar_inventario(cofre, base->chave, base->inventario, 20000)) std::abort();
  const std::array<std::uint8_t, 4> id_kit{0x7F, 0x3A, 0x91, 0xC2};
  for (const Cartao& cartao : repartir_em_cartoes(base->chave, id_kit, 2, 3)) {
    base->cartoes.emplace_back(codificar_cartao(cartao).vista());
  }
  cofre.kit = Kit{id_do_kit(id_kit), 2, 3, 20000, std::nullopt, std::nullopt};
  base->texto = cofre_em_json(cofre);
}

// Empties the data folder and puts the vault file back.
void restaurar_pasta() {
  for (const auto& entrada : fs::directory_iterator(base->pasta)) {
    std::error_code erro;
    fs::permissions(entrada.path(), fs::perms::owner_all, fs::perm_options::add, erro);
    fs::remove_all(entrada.path(), erro);
    if (erro) parar("limpar a pasta");
  }
  fs::create_directory(base->pasta + "/cofres");
  std::ofstream arquivo(base->caminho, std::ios::binary);
  arquivo << base->texto;
  if (!arquivo) parar("gravar o cofre");
}

// True when a text inside `argumentos` could name something outside the working folder.
bool pode_sair_da_pasta(std::string_view argumentos) {
  return argumentos.find('/') != std::string_view::npos ||
         argumentos.find("..") != std::string_view::npos ||
         argumentos.find("\\u") != std::string_view::npos;
}

bool recebe_caminho(std::string_view nome) {
  for (const std::string_view comando : {"salvar_copia", "salvar_guia", "salvar_cartoes",
                                         "abrir_legado", "trazer_cofre", "abrir_pagina"}) {
    if (nome == comando) return true;
  }
  return false;
}

std::string trocar_marcas(std::string_view argumentos) {
  std::string saida;
  saida.reserve(argumentos.size());
  for (std::size_t i = 0; i < argumentos.size(); ++i) {
    if (argumentos[i] == '@' && i + 1 < argumentos.size()) {
      const char c = argumentos[i + 1];
      if (c >= '1' && c <= '3') {
        saida += base->cartoes[static_cast<std::size_t>(c - '1')];
        ++i;
        continue;
      }
      if (argumentos.substr(i + 1, 2) == "id") {
        saida += id_do_cofre;
        i += 2;
        continue;
      }
    }
    saida += argumentos[i];
  }
  return saida;
}

bool um_valor_json(std::string_view texto) {
  LeitorJson leitor(texto);
  return leitor.pular_valor().has_value() && leitor.fim().has_value();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (sodium_init() < 0) parar("sodium_init");
  TEST_trocar_abridor("true");
  montar_base();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
  const std::string_view entrada(reinterpret_cast<const char*>(dados), tamanho);
  const auto quebra = entrada.find('\n');
  const std::string_view nome = entrada.substr(0, quebra);
  const std::string_view bruto =
      quebra == std::string_view::npos ? std::string_view{} : entrada.substr(quebra + 1);
  if (recebe_caminho(nome) && pode_sair_da_pasta(bruto)) return -1;  // not kept in the corpus
  const std::string argumentos = trocar_marcas(bruto);

  restaurar_pasta();
  definir_idioma("pt-BR");
  Estado estado;
  estado.pasta_dados = base->pasta;
  {
    auto guarda = estado.sessao.travar();
    if (!guarda) parar("trava");
    (**guarda).emplace(Sessao{clonar_inventario(base->inventario), clonar_cofre(base->cofre),
                              base->caminho, base->chave.clonar(), false});
  }

  const auto resposta = tratar_comando(estado, nome, argumentos);
  if (resposta && !um_valor_json(resposta->json)) parar("resposta que não é um valor JSON");

  auto guarda = estado.sessao.travar();
  if (!guarda) parar("trava envenenada");
  if (const auto& sessao = **guarda; sessao && !sessao->leitura) {
    const auto lido = ler_cofre(sessao->caminho);
    if (!lido || !(*lido == sessao->cofre)) parar("cofre aberto diferente do arquivo");
    const auto aberto = abrir_inventario(*lido, sessao->chave_do_cofre);
    if (!aberto || !(*aberto == sessao->inventario)) parar("conteúdo aberto diferente do arquivo");
  }
  return 0;
}
