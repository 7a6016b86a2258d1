// A bare WebKitGTK window that loads the page's built files from disk, with no back end:
// the yardstick the program's start-up time and memory are measured against.
// Usage: janela_nua <folder of the built page>
#include <string>

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

namespace {

WebKitWebView* visao = nullptr;

WebKitWebView* criar_para_automacao(WebKitAutomationSession*, gpointer) { return visao; }

void automacao_iniciada(WebKitWebContext*, WebKitAutomationSession* sessao, gpointer) {
  g_signal_connect(sessao, "create-web-view", G_CALLBACK(criar_para_automacao), nullptr);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || !gtk_init_check(&argc, &argv)) return 2;
  const std::string pagina = std::string("file://") + argv[1] + "/index.html";
  WebKitWebContext* contexto = webkit_web_context_new();
  webkit_web_context_set_automation_allowed(contexto, TRUE);
  g_signal_connect(contexto, "automation-started", G_CALLBACK(automacao_iniciada), nullptr);
  visao = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", contexto,
                                       "is-controlled-by-automation", TRUE, nullptr));
  GtkWidget* janela = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_default_size(GTK_WINDOW(janela), 1280, 800);
  gtk_container_add(GTK_CONTAINER(janela), GTK_WIDGET(visao));
  g_signal_connect(janela, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
  webkit_web_view_load_uri(visao, pagina.c_str());
  gtk_widget_show_all(janela);
  gtk_main();
  return 0;
}
