#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "estado.h"
#include "inicio.h"
#include "legado/produto.h"
#include "pagina_embutida.h"
#include "shell.h"
#include "trava_da_pasta.h"

namespace legado::shell {
namespace {

constexpr char id_da_aplicacao[] = "com.vorlensystem.Devevi";
constexpr char esquema[] = "vorlen";
constexpr std::string_view origem = "vorlen://app/";
constexpr char politica[] =
    "default-src 'self'; img-src 'self' data:; style-src 'self' 'unsafe-inline'; "
    "font-src 'self' data:";

struct Programa {
  Ponte ponte;
  bool automacao = false;
  WebKitWebView* visao = nullptr;
  std::optional<TravaDaPasta> trava;  // held from the window's creation to the end
  std::optional<Erro> erro;           // why the window was not shown
};

const char* tipo_do_arquivo(std::string_view nome) {
  struct Tipo {
    std::string_view extensao;
    const char* mime;
  };
  static constexpr Tipo tipos[] = {
      {".html", "text/html"},  {".js", "text/javascript"},     {".css", "text/css"},
      {".svg", "image/svg+xml"}, {".png", "image/png"},        {".woff2", "font/woff2"},
      {".woff", "font/woff"},  {".json", "application/json"}, {".ftl", "text/plain"},
  };
  for (const auto& t : tipos) {
    if (nome.ends_with(t.extensao)) return t.mime;
  }
  return "application/octet-stream";
}

// The page's file at `caminho` (a path below the program's origin; the empty path is
// "index.html"), or null when the program has none there.
const pagina::Arquivo* arquivo_da_pagina(std::string_view caminho) {
  while (caminho.starts_with('/')) caminho.remove_prefix(1);
  if (caminho.empty()) caminho = "index.html";
  for (const auto& arquivo : pagina::pagina()) {
    if (arquivo.nome == caminho) return &arquivo;
  }
  return nullptr;
}

// Serves the page's files from inside the program; nothing is read from disk.
void servir(WebKitURISchemeRequest* pedido, gpointer) {
  const std::string_view caminho = webkit_uri_scheme_request_get_path(pedido);
  if (const pagina::Arquivo* arquivo = arquivo_da_pagina(caminho)) {
    GInputStream* fluxo = g_memory_input_stream_new_from_data(
        arquivo->conteudo.data(), static_cast<gssize>(arquivo->conteudo.size()), nullptr);
    WebKitURISchemeResponse* resposta =
        webkit_uri_scheme_response_new(fluxo, static_cast<gint64>(arquivo->conteudo.size()));
    webkit_uri_scheme_response_set_content_type(resposta, tipo_do_arquivo(arquivo->nome));
    webkit_uri_scheme_request_finish_with_response(pedido, resposta);
    g_object_unref(resposta);
    g_object_unref(fluxo);
    return;
  }
  GError* erro = g_error_new_literal(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, "not found");
  webkit_uri_scheme_request_finish_error(pedido, erro);
  g_error_free(erro);
}

// The web view stays on the program's own page: no navigation elsewhere, none to a file
// the program does not have (it would leave the window blank), no new windows.
gboolean decidir(WebKitWebView*, WebKitPolicyDecision* decisao, WebKitPolicyDecisionType tipo,
                 gpointer) {
  if (tipo == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) {
    auto* navegacao = webkit_navigation_policy_decision_get_navigation_action(
        WEBKIT_NAVIGATION_POLICY_DECISION(decisao));
    std::string_view uri =
        webkit_uri_request_get_uri(webkit_navigation_action_get_request(navegacao));
    bool nossa = uri.starts_with(origem);
    if (nossa) {
      uri.remove_prefix(origem.size());
      nossa = arquivo_da_pagina(uri.substr(0, uri.find_first_of("?#"))) != nullptr;
    }
    if (nossa) webkit_policy_decision_use(decisao);
    else webkit_policy_decision_ignore(decisao);
    return TRUE;
  }
  if (tipo == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
    webkit_policy_decision_ignore(decisao);
    return TRUE;
  }
  return FALSE;
}

GtkWidget* sem_janela_nova(WebKitWebView*, WebKitNavigationAction*, gpointer) { return nullptr; }

gboolean negar_permissao(WebKitWebView*, WebKitPermissionRequest* pedido, gpointer) {
  webkit_permission_request_deny(pedido);
  return TRUE;
}

std::string pasta_do_perfil() {
  return juntar_caminho(pasta_do_ambiente({"XDG_DATA_HOME"}, ".local/share"), "vorlen-devevi/webview");
}

WebKitWebView* criar_para_automacao(WebKitAutomationSession*, gpointer dados) {
  return static_cast<Programa*>(dados)->visao;
}

void automacao_iniciada(WebKitWebContext*, WebKitAutomationSession* sessao, gpointer dados) {
  WebKitApplicationInfo* info = webkit_application_info_new();
  webkit_application_info_set_name(info, std::string(nome_do_produto).c_str());
  webkit_automation_session_set_application_info(sessao, info);
  webkit_application_info_unref(info);
  g_signal_connect(sessao, "create-web-view", G_CALLBACK(criar_para_automacao), dados);
}

WebKitWebView* criar_visao(Programa& programa) {
  const std::string perfil = pasta_do_perfil();
  WebKitWebsiteDataManager* dados = webkit_website_data_manager_new(
      "base-data-directory", perfil.c_str(), "base-cache-directory",
      (perfil + "/cache").c_str(), nullptr);
  WebKitWebContext* contexto = webkit_web_context_new_with_website_data_manager(dados);
  g_object_unref(dados);
  webkit_web_context_register_uri_scheme(contexto, esquema, servir, nullptr, nullptr);
  WebKitSecurityManager* seguranca = webkit_web_context_get_security_manager(contexto);
  webkit_security_manager_register_uri_scheme_as_secure(seguranca, esquema);
  webkit_security_manager_register_uri_scheme_as_cors_enabled(seguranca, esquema);
  // navigator.language follows the user's languages, not the C library's locale, which
  // says "C" or falls back to English when the user's locale is not installed.
  const auto idiomas = idiomas_da_pagina();
  if (!idiomas.empty()) {
    std::vector<const char*> lista;
    for (const auto& idioma : idiomas) lista.push_back(idioma.c_str());
    lista.push_back(nullptr);
    webkit_web_context_set_preferred_languages(contexto, lista.data());
  }
  if (programa.automacao) {
    webkit_web_context_set_automation_allowed(contexto, TRUE);
    g_signal_connect(contexto, "automation-started", G_CALLBACK(automacao_iniciada), &programa);
  }

  WebKitUserContentManager* conteudo = webkit_user_content_manager_new();
  ligar_ponte(conteudo, programa.ponte);

  WebKitSettings* ajustes = webkit_settings_new();
  webkit_settings_set_enable_developer_extras(ajustes, programa.automacao);
  webkit_settings_set_javascript_can_open_windows_automatically(ajustes, FALSE);

  auto* visao = WEBKIT_WEB_VIEW(g_object_new(
      WEBKIT_TYPE_WEB_VIEW, "web-context", contexto, "user-content-manager", conteudo,
      "settings", ajustes, "is-controlled-by-automation", programa.automacao,
      "default-content-security-policy", politica, nullptr));
  g_object_unref(contexto);
  g_object_unref(conteudo);
  g_object_unref(ajustes);

  g_signal_connect(visao, "decide-policy", G_CALLBACK(decidir), nullptr);
  g_signal_connect(visao, "create", G_CALLBACK(sem_janela_nova), nullptr);
  g_signal_connect(visao, "permission-request", G_CALLBACK(negar_permissao), nullptr);
  // Files dropped on the window are not the page's business.
  gtk_drag_dest_unset(GTK_WIDGET(visao));
  return visao;
}

void ativar(GtkApplication* aplicacao, gpointer dados) {
  auto& programa = *static_cast<Programa*>(dados);
  if (programa.ponte.janela) {
    gtk_window_present(programa.ponte.janela);
    return;
  }
  // Only the copy that shows the window takes the data folder; one that finds it taken
  // shows nothing.
  auto trava = travar_pasta_dados(programa.ponte.estado->pasta_dados);
  if (!trava) {
    programa.erro = std::move(trava.error());
    g_application_quit(G_APPLICATION(aplicacao));
    return;
  }
  programa.trava.emplace(std::move(*trava));
  GtkWidget* janela = gtk_application_window_new(aplicacao);
  programa.ponte.janela = GTK_WINDOW(janela);
  gtk_window_set_title(GTK_WINDOW(janela), std::string(nome_do_produto).c_str());
  gtk_window_set_default_size(GTK_WINDOW(janela), 1280, 800);
  gtk_window_set_position(GTK_WINDOW(janela), GTK_WIN_POS_CENTER);
  // An empty title bar of our own: no system title bar, but the client-side frame keeps
  // its shadow and resize edges. The page draws the visible title bar.
  GtkWidget* barra = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 0);
  gtk_widget_set_size_request(barra, -1, 0);
  gtk_window_set_titlebar(GTK_WINDOW(janela), barra);

  programa.visao = criar_visao(programa);
  // The minimum size belongs to the page's area, so the frame's shadow does not eat into it.
  gtk_widget_set_size_request(GTK_WIDGET(programa.visao), 1024, 560);
  gtk_container_add(GTK_CONTAINER(janela), GTK_WIDGET(programa.visao));
  webkit_web_view_load_uri(programa.visao, (std::string(origem) + "index.html").c_str());
  gtk_widget_show_all(janela);
  gtk_widget_grab_focus(GTK_WIDGET(programa.visao));
}

}  // namespace

Resultado<int> executar(Estado& estado, bool automacao) {
  if (!gtk_init_check(nullptr, nullptr)) {
    const char* tela = std::getenv("DISPLAY");
    return std::unexpected<Erro>(
        Disco{std::string("cannot open display: ") + (tela ? tela : "")});
  }
  Programa programa;
  programa.ponte.estado = &estado;
  programa.automacao = automacao;
  // Under WebDriver each session starts its own copy; otherwise a second start brings the
  // running window forward.
  const auto opcoes = automacao ? G_APPLICATION_NON_UNIQUE : G_APPLICATION_DEFAULT_FLAGS;
  GtkApplication* aplicacao = gtk_application_new(id_da_aplicacao, opcoes);
  g_signal_connect(aplicacao, "activate", G_CALLBACK(ativar), &programa);
  char nome[] = "vorlen-devevi";
  char* argv[] = {nome, nullptr};
  const int status = g_application_run(G_APPLICATION(aplicacao), 1, argv);
  g_object_unref(aplicacao);
  if (programa.erro) return std::unexpected(std::move(*programa.erro));
  return status;
}

}  // namespace legado::shell
