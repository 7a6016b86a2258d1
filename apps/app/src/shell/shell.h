// The desktop shell: one GTK window hosting the page in a WebKit web view. Everything
// here runs on the GTK main thread; nothing else in the program knows GTK or WebKit.
#pragma once

#include <string>
#include <vector>

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include "legado/erro.h"

namespace legado {
struct Estado;
}

namespace legado::shell {

// Runs the program's window until it is closed. `automacao` lets a WebDriver session
// drive the window (only honoured in test builds). Returns the process exit status, or
// why the shell could not start: `disco` with "cannot open display: <DISPLAY>", or the
// data-folder lock's refusal (travar_pasta_dados), the window never shown.
Resultado<int> executar(Estado& estado, bool automacao);

// What the page's messages reach: commands, window operations, dialogs.
struct Ponte {
  Estado* estado = nullptr;
  GtkWindow* janela = nullptr;
};

// Registers the message handler "vorlen" on `conteudo`, answering through `ponte`.
void ligar_ponte(WebKitUserContentManager* conteudo, Ponte& ponte);

// The native dialogs. Each answers `resposta` with the chosen path or null.
void dialogo_abrir(Ponte& ponte, JSCValue* pedido, WebKitScriptMessageReply* resposta);
void dialogo_salvar(Ponte& ponte, JSCValue* pedido, WebKitScriptMessageReply* resposta);

// Answers a page message with the envelope {"ok": <aceita>, "valor": <json>}, built in
// wiping storage and wiped once handed over. `contexto` is the JS context the page's
// message came from; the values the web engine makes from it are beyond our wiping.
void responder(WebKitScriptMessageReply* resposta, JSCContext* contexto, bool aceita,
               std::string_view json);

// Bounds of what the shell reads from a page message: far above what the page sends (a
// title, a file name, an extension), low enough that a hostile message cannot hold the
// window. A message with a longer text or list is refused whole (recusar_mensagem), and so
// is one with a text that is not valid Unicode.
inline constexpr gsize texto_maximo_de_mensagem = 4096;  // bytes of one text
inline constexpr double lista_maxima_de_mensagem = 32;   // entries of one list

// The text of a JS string in UTF-8, every character of it (NULs included), or "" when not a
// string; `arquivo_invalido` "message too large" when it is longer than
// texto_maximo_de_mensagem, "message text is not valid Unicode" when it holds a lone
// surrogate. Never a part of the text.
[[nodiscard]] Resultado<std::string> texto_do_valor(JSCValue* valor);

// The text property `nome` of a JS object, as texto_do_valor ("" when absent).
[[nodiscard]] Resultado<std::string> propriedade_texto(JSCValue* objeto, const char* nome);

// The list of texts `nome` of a JS object (entries that are not texts skipped; none when
// absent); "message too large" when it is past its bound, else the refusal of the first
// text that texto_do_valor refuses. Its length is checked before any entry is read.
[[nodiscard]] Resultado<std::vector<std::string>> lista_de_textos(JSCValue* objeto, const char* nome);

// Answers a message refused for `erro` (one of the readers' above): a rejection with its text.
void recusar_mensagem(WebKitScriptMessageReply* resposta, JSCContext* contexto, const Erro& erro);

}  // namespace legado::shell
