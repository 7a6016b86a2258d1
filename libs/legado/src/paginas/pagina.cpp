#include "legado/pagina.h"

#include "legado/arquivos.h"
#include "legado/idioma.h"

namespace legado {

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

// One pass gives the same text as the four replacements in turn, "&" first.
std::string escapar_html(std::string_view texto) {
  std::string saida;
  saida.reserve(texto.size() + texto.size() / 8);
  for (const char c : texto) {
    switch (c) {
      case '&': saida += "&amp;"; break;
      case '<': saida += "&lt;"; break;
      case '>': saida += "&gt;"; break;
      case '"': saida += "&quot;"; break;
      default: saida += c;
    }
  }
  return saida;
}

std::string escapar_linhas(std::string_view texto) {
  const std::string escapado = escapar_html(texto);
  std::string saida;
  saida.reserve(escapado.size());
  for (const char c : escapado) {
    if (c == '\n') {
      saida += "<br>";
    } else {
      saida += c;
    }
  }
  return saida;
}

Resultado<std::string> salvar_pagina(std::string_view pagina, std::string_view destino) {
  return gravar_arquivo_novo(destino, pagina);
}

}  // namespace legado
