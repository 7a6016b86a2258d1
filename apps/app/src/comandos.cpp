#include "comandos.h"

#include "estado.h"
#include "legado/escritor_json.h"
#include "legado/produto.h"

namespace legado {
namespace {

std::string texto_json(std::string_view texto) {
  std::string s;
  escrever_texto_json(texto, s);
  return s;
}

Resposta sobre() {
  EscritorJson j;
  j.abrir_objeto();
  j.campo("url").texto(site_do_produto);
  j.campo("versao").texto(versao_do_produto);
  j.campo("senha_minima").numero(senha_minima);
  j.campo("servicos_conferidos").texto("");
  j.fechar_objeto();
  return {true, std::move(j).texto_final()};
}

}  // namespace

std::optional<Resposta> tratar_comando(Estado&, std::string_view nome, std::string_view) {
  if (nome == "sobre") return sobre();
  return std::nullopt;
}

Resposta repassar_comando(Estado& estado, std::string_view nome, std::string_view argumentos) {
  if (auto resposta = tratar_comando(estado, nome, argumentos)) return std::move(*resposta);
  std::string texto = "command ";
  texto += nome;
  texto += " not found";
  return {false, texto_json(texto)};
}

}  // namespace legado
