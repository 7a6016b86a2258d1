// The small queries that need no vault: about, countries, catalogue, first steps,
// language; and the openers of links and saved pages. None takes the vault's lock.
#include <sys/stat.h>

#include "corpos.h"
#include "legado/arquivos.h"
#include "legado/escritor_json.h"
#include "legado/idioma.h"
#include "legado/pais.h"
#include "legado/passos.h"
#include "legado/produto.h"
#include "legado/servicos.h"
#include "respostas.h"
#include "sistema.h"

namespace legado::corpos {
namespace {

// True for the bytes a URI may hold (RFC 3986: unreserved, reserved and "%"). Anything
// else (blanks, quotes, backslashes, control characters, non-ASCII) would reach the
// opener as something other than one address.
bool caractere_de_uri(unsigned char c) {
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
  return std::string_view("-._~:/?#[]@!$&'()*+,;=%").find(static_cast<char>(c)) !=
         std::string_view::npos;
}

bool endereco_permitido(std::string_view url) {
  const bool do_site = url == site_do_produto ||
                       (url.starts_with(site_do_produto) &&
                        url.substr(site_do_produto.size()).starts_with('/'));
  if (!do_site && !endereco_oficial(url)) return false;
  for (const char c : url) {
    if (!caractere_de_uri(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

// A page: an existing regular file (links followed) whose name ends in ".html" in any
// case, the dot not being the name's first character. A path with a NUL names no file.
bool e_pagina(const std::string& caminho) {
  if (!conferir_caminho(caminho)) return false;
  struct stat st;
  if (stat(caminho.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  const auto extensao = partes_do_caminho(caminho).extensao;
  if (!extensao || extensao->size() != 4) return false;
  for (std::size_t i = 0; i < 4; ++i) {
    char c = (*extensao)[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != "html"[i]) return false;
  }
  return true;
}

Resposta recusa_em_texto(std::string_view texto) {
  Resposta r;
  escrever_texto_json(texto, r.json);
  return r;
}

}  // namespace

Resposta sobre(Estado&, Chamada&) {
  const auto& catalogo = catalogo_de_servicos();
  EscritorJson j;
  j.abrir_objeto();
  j.campo("url").texto(site_do_produto);
  j.campo("versao").texto(versao_do_produto);
  j.campo("senha_minima").numero(senha_minima);
  j.campo("servicos_conferidos").texto(catalogo.conferido);
  j.fechar_objeto();
  return {true, std::move(j).texto_secreto()};
}

Resposta paises(Estado&, Chamada&) {
  EscritorJson j;
  j.abrir_lista();
  for (const Pais pais : todos_os_paises) {
    j.abrir_lista().texto(nome_de_pais(pais)).texto(nome_do_pais(pais)).fechar_lista();
  }
  j.fechar_lista();
  return {true, std::move(j).texto_secreto()};
}

Resposta catalogo(Estado&, Chamada&) {
  const auto& catalogo = catalogo_de_servicos();
  EscritorJson j;
  j.abrir_objeto();
  j.campo("servicos").abrir_lista();
  for (const auto& base : catalogo.servicos) escrever_servico(j, servico_traduzido(base));
  j.fechar_lista();
  j.campo("conferido").texto(catalogo.conferido);
  j.fechar_objeto();
  return {true, std::move(j).texto_secreto()};
}

Resposta primeiros_passos(Estado&, Chamada& chamada) {
  Pais pais{};
  if (auto lido = chamada.ler("pais", pais); !lido) return chamada.recusa(lido.error());
  EscritorJson j;
  j.abrir_lista();
  for (const auto& passo : passos_do_pais(pais)) j.texto(passo);
  j.fechar_lista();
  return {true, std::move(j).texto_secreto()};
}

Resposta definir_idioma(Estado&, Chamada& chamada) {
  std::string codigo;
  if (auto lido = chamada.ler("codigo", codigo); !lido) return chamada.recusa(lido.error());
  return responder_texto(std::string(legado::definir_idioma(codigo)));
}

Resposta abrir_link(Estado&, Chamada& chamada) {
  std::string url;
  if (auto lido = chamada.ler("url", url); !lido) return chamada.recusa(lido.error());
  if (!endereco_permitido(url)) return recusar(EnderecoNaoPermitido{url});
  if (auto aberto = abrir_no_sistema(url); !aberto) return recusar(aberto.error());
  return {true, "null"};
}

Resposta abrir_pagina(Estado&, Chamada& chamada) {
  std::string caminho;
  if (auto lido = chamada.ler("caminho", caminho); !lido) return chamada.recusa(lido.error());
  if (!e_pagina(caminho)) {
    return recusa_em_texto(traduzir_chave("erro-nao-e-pagina", Argumentos().texto("caminho", caminho)));
  }
  // The opener gets the absolute path, so a relative one cannot be read as an address.
  std::string absoluto = caminho;
  if (!caminho.starts_with('/')) {
    if (char* real = realpath(caminho.c_str(), nullptr)) {
      absoluto = real;
      free(real);
    }
  }
  if (auto aberto = abrir_no_sistema(absoluto); !aberto) {
    return recusa_em_texto(std::get<Disco>(aberto.error()).mensagem);
  }
  return {true, "null"};
}

}  // namespace legado::corpos
