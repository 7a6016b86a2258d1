// A bare WebKitGTK window that loads the page's built files from disk, with no back end:
// the yardstick the program's start-up time and memory are measured against. It answers
// only the page's "marca" message (written to VORLEN_MARCAS as the program does) and
// refuses every other, so the page starts as it would with no vault and no answers.
// Usage: janela_nua <folder of the built page, built for automation>
#include <string>

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include "shell/marca.h"

namespace {

void responder(WebKitScriptMessageReply* resposta, JSCContext* contexto, const char* envelope) {
  JSCValue* valor = jsc_value_new_from_json(contexto, envelope);
  webkit_script_message_reply_return_value(resposta, valor);
  g_object_unref(valor);
}

std::string texto(JSCValue* objeto, const char* nome) {
  JSCValue* v = jsc_value_object_get_property(objeto, nome);
  std::string t;
  if (jsc_value_is_string(v)) {
    char* s = jsc_value_to_string(v);
    t = s;
    g_free(s);
  }
  g_object_unref(v);
  return t;
}

gboolean ao_receber(WebKitUserContentManager*, JSCValue* mensagem,
                    WebKitScriptMessageReply* resposta, gpointer) {
  JSCContext* contexto = jsc_value_get_context(mensagem);
  if (jsc_value_is_object(mensagem) && texto(mensagem, "tipo") == "marca") {
    legado::shell::TEST_anotar_marca(texto(mensagem, "nome"));
    responder(resposta, contexto, R"({"ok":true,"valor":null})");
  } else {
    responder(resposta, contexto, R"({"ok":false,"valor":"unknown message"})");
  }
  return TRUE;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || !gtk_init_check(&argc, &argv)) return 2;
  const std::string pagina = std::string("file://") + argv[1] + "/index.html";
  // The program tells its web view the user's languages; the yardstick starts in pt-BR,
  // so the page draws the same texts and fonts in both.
  WebKitWebContext* contexto = webkit_web_context_new();
  const char* idiomas[] = {"pt-BR", nullptr};
  webkit_web_context_set_preferred_languages(contexto, idiomas);
  WebKitUserContentManager* conteudo = webkit_user_content_manager_new();
  webkit_user_content_manager_register_script_message_handler_with_reply(conteudo, "vorlen",
                                                                          nullptr);
  g_signal_connect(conteudo, "script-message-with-reply-received::vorlen",
                   G_CALLBACK(ao_receber), nullptr);
  // The page's module script is a file beside it.
  WebKitSettings* ajustes = webkit_settings_new();
  webkit_settings_set_allow_file_access_from_file_urls(ajustes, TRUE);
  auto* visao = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", contexto,
                                             "user-content-manager", conteudo, "settings",
                                             ajustes, nullptr));
  g_object_unref(contexto);
  g_object_unref(conteudo);
  g_object_unref(ajustes);
  GtkWidget* janela = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_default_size(GTK_WINDOW(janela), 1280, 800);
  gtk_container_add(GTK_CONTAINER(janela), GTK_WIDGET(visao));
  g_signal_connect(janela, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
  webkit_web_view_load_uri(visao, pagina.c_str());
  gtk_widget_show_all(janela);
  gtk_main();
  return 0;
}
