/*
 * Shared HTML helpers for the generated pages. cabecalho_html opens the document and its head in
 * the current language. The escaping functions all route through one template that writes either
 * into a new std::string or straight into a TextoSecreto. salvar_pagina passes a finished page to
 * gravar_arquivo_novo and returns its result.
 */
#include "legado/pagina.h"

#include "legado/arquivos.h"
#include "legado/idioma.h"

namespace legado {

// The head is left open, and callers append their title and a style block that closes it. Only the
// code "ar" switches the page to right-to-left.
std::string cabecalho_html() {
  const std::string_view codigo = idioma_atual();
  std::string saida = "<!doctype html><html lang=\"";
  saida += codigo;
  saida += "\" dir=\"";
  saida += codigo == "ar" ? "rtl" : "ltr";
  saida +=
      "\"><head><meta charset=\"utf-8\"><meta name=\"viewport\" "
      "content=\"width=device-width,initial-scale=1\">";
  return saida;
}

namespace {

// One pass gives the same text as the four replacements in turn, "&" first; with `linhas`,
// every line feed becomes "<br>" afterwards.
template <class Saida>
void escapar_em(Saida& saida, std::string_view texto, bool linhas) {
  for (const char c : texto) {
    switch (c) {
      case '&': saida += "&amp;"; break;
      case '<': saida += "&lt;"; break;
      case '>': saida += "&gt;"; break;
      case '"': saida += "&quot;"; break;
      case '\n':
        if (linhas) {
          saida += "<br>";
          break;
        }
        [[fallthrough]];
      default: saida += c;
    }
  }
}

}  // namespace

std::string escapar_html(std::string_view texto) {
  std::string saida;
  // Reserves an extra eighth for the entities that replace special characters, so most texts
  // escape without regrowing.
  saida.reserve(texto.size() + texto.size() / 8);
  escapar_em(saida, texto, false);
  return saida;
}

std::string escapar_linhas(std::string_view texto) {
  std::string saida;
  saida.reserve(texto.size() + texto.size() / 8);
  escapar_em(saida, texto, true);
  return saida;
}

void acrescentar_html(TextoSecreto& saida, std::string_view texto) { escapar_em(saida, texto, false); }

void acrescentar_linhas(TextoSecreto& saida, std::string_view texto) { escapar_em(saida, texto, true); }

Resultado<std::string> salvar_pagina(std::string_view pagina, std::string_view destino) {
  return gravar_arquivo_novo(destino, pagina);
}

}  // namespace legado
