// Building blocks of the two printable pages (the family guide and the guardian cards):
// the page start, escaping of text for HTML element content, and writing a page to disk
// without ever replacing a file. No state of its own; the page start follows the current
// language. Any thread.
#pragma once

#include <string>
#include <string_view>

#include "legado/erro.h"
#include "legado/segredo.h"

namespace legado {

// The start of a page in the current language (read once): doctype, <html> with the
// language code and its direction ("rtl" only for "ar"), <head> with the charset and
// viewport. The caller goes on with <title> and its style block.
std::string cabecalho_html();

// `texto` safe for HTML element content: "&", "<", ">" and the double quote become
// entities ("&" first, so an existing entity is shown as written). Apostrophes and every
// other character stay. Not for attributes written with apostrophes.
std::string escapar_html(std::string_view texto);

// escapar_html(), then every line feed becomes "<br>" (a carriage return is kept).
std::string escapar_linhas(std::string_view texto);

// escapar_html() and escapar_linhas() appended straight to a page in wiping storage, for
// texts that are secrets (passwords, card texts): no intermediate copy is made.
void acrescentar_html(TextoSecreto& saida, std::string_view texto);
void acrescentar_linhas(TextoSecreto& saida, std::string_view texto);

// Writes `pagina` whole at `destino`, or, when something exists there, at the next free
// numbered name beside it ("guia (2).html", ...). The file is created exclusively, mode
// 0600, never through a symbolic link; a name taken meanwhile moves on to the next one,
// so no existing file is ever replaced. Returns the path written, or `disco` with the
// system's text (a partly written file is left in place).
Resultado<std::string> salvar_pagina(std::string_view pagina, std::string_view destino);

}  // namespace legado
