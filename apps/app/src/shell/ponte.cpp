#include <sodium.h>

#include <cstring>

#include "comandos.h"
#include "legado/escritor_json.h"
#include "shell.h"
#ifdef VORLEN_AUTOMACAO
#include "marca.h"
#endif

namespace legado::shell {
namespace {

void operar_janela(GtkWindow* janela, const std::string& acao) {
  if (acao == "minimizar") {
    gtk_window_iconify(janela);
  } else if (acao == "maximizar") {
    if (gtk_window_is_maximized(janela)) gtk_window_unmaximize(janela);
    else gtk_window_maximize(janela);
  } else if (acao == "fechar") {
    gtk_window_close(janela);
  } else if (acao == "arrastar") {
    GdkWindow* gdk = gtk_widget_get_window(GTK_WIDGET(janela));
    GdkSeat* assento = gdk_display_get_default_seat(gdk_window_get_display(gdk));
    gint x = 0, y = 0;
    gdk_device_get_position(gdk_seat_get_pointer(assento), nullptr, &x, &y);
    gtk_window_begin_move_drag(janela, 1, x, y, GDK_CURRENT_TIME);
  }
}

gboolean ao_receber(WebKitUserContentManager*, JSCValue* mensagem,
                    WebKitScriptMessageReply* resposta, gpointer dados) {
  auto& ponte = *static_cast<Ponte*>(dados);
  JSCContext* contexto = jsc_value_get_context(mensagem);
  const auto tipo = propriedade_texto(mensagem, "tipo");
  if (!tipo) {
    recusar_mensagem(resposta, contexto);
  } else if (*tipo == "comando") {
    const auto nome = propriedade_texto(mensagem, "nome");
    if (!nome) {
      recusar_mensagem(resposta, contexto);
      return TRUE;
    }
    JSCValue* args = jsc_value_object_get_property(mensagem, "args");
    // The arguments may carry passwords and cards: the engine's JSON text is copied into
    // wiping storage and overwritten before it is freed.
    TextoSecreto argumentos("{}");
    if (jsc_value_is_object(args)) {
      char* json = jsc_value_to_json(args, 0);
      if (json) {
        const std::size_t tamanho = std::strlen(json);
        argumentos = std::string_view(json, tamanho);
        sodium_memzero(json, tamanho);
      }
      g_free(json);
    }
    g_object_unref(args);
    const Resposta r = repassar_comando(*ponte.estado, *nome, argumentos);
    responder(resposta, contexto, r.aceita, r.json);
  } else if (*tipo == "janela") {
    const auto acao = propriedade_texto(mensagem, "acao");
    if (!acao) {
      recusar_mensagem(resposta, contexto);
      return TRUE;
    }
    operar_janela(ponte.janela, *acao);
    responder(resposta, contexto, true, "null");
  } else if (*tipo == "abrir_arquivo") {
    dialogo_abrir(ponte, mensagem, resposta);
  } else if (*tipo == "salvar_arquivo") {
    dialogo_salvar(ponte, mensagem, resposta);
#ifdef VORLEN_AUTOMACAO
  } else if (*tipo == "marca") {
    const auto nome = propriedade_texto(mensagem, "nome");
    if (!nome) {
      recusar_mensagem(resposta, contexto);
      return TRUE;
    }
    TEST_anotar_marca(*nome);
    responder(resposta, contexto, true, "null");
#endif
  } else {
    std::string texto;
    escrever_texto_json("unknown message", texto);
    responder(resposta, contexto, false, texto);
  }
  return TRUE;
}

constexpr std::string_view grande_demais = "message too large";

std::unexpected<Erro> recusa_por_tamanho() {
  return std::unexpected(Erro{ArquivoInvalido{std::string(grande_demais)}});
}

}  // namespace

Resultado<std::string> texto_do_valor(JSCValue* valor) {
  std::string texto;
  if (!jsc_value_is_string(valor)) return texto;
  // As bytes with their length: a NUL inside the text must not end it early ("sobre\0x"
  // is not "sobre").
  GBytes* bytes = jsc_value_to_string_as_bytes(valor);
  gsize tamanho = 0;
  const auto* dados = static_cast<const char*>(g_bytes_get_data(bytes, &tamanho));
  const bool cabe = tamanho <= texto_maximo_de_mensagem;
  if (dados && cabe) texto.assign(dados, tamanho);
  g_bytes_unref(bytes);
  if (!cabe) return recusa_por_tamanho();
  return texto;
}

Resultado<std::string> propriedade_texto(JSCValue* objeto, const char* nome) {
  if (!jsc_value_is_object(objeto)) return std::string();
  JSCValue* v = jsc_value_object_get_property(objeto, nome);
  auto texto = texto_do_valor(v);
  g_object_unref(v);
  return texto;
}

Resultado<std::vector<std::string>> lista_de_textos(JSCValue* objeto, const char* nome) {
  std::vector<std::string> textos;
  if (!jsc_value_is_object(objeto)) return textos;
  JSCValue* lista = jsc_value_object_get_property(objeto, nome);
  bool cabe = true;
  if (jsc_value_is_array(lista)) {
    // The length the page claims, checked before any entry is read: a sparse array may
    // claim millions of entries it does not hold.
    JSCValue* tamanho = jsc_value_object_get_property(lista, "length");
    const double n = jsc_value_to_double(tamanho);
    g_object_unref(tamanho);
    cabe = n <= lista_maxima_de_mensagem;
    for (guint i = 0; cabe && i < n; ++i) {
      JSCValue* item = jsc_value_object_get_property_at_index(lista, i);
      if (jsc_value_is_string(item)) {
        auto texto = texto_do_valor(item);
        if (texto) textos.push_back(std::move(*texto));
        else cabe = false;
      }
      g_object_unref(item);
    }
  }
  g_object_unref(lista);
  if (!cabe) return recusa_por_tamanho();
  return textos;
}

void recusar_mensagem(WebKitScriptMessageReply* resposta, JSCContext* contexto) {
  std::string texto;
  escrever_texto_json(grande_demais, texto);
  responder(resposta, contexto, false, texto);
}

void responder(WebKitScriptMessageReply* resposta, JSCContext* contexto, bool aceita,
               std::string_view json) {
  TextoSecreto envelope(aceita ? "{\"ok\":true,\"valor\":" : "{\"ok\":false,\"valor\":");
  envelope += json;
  envelope += '}';
  // The envelope crosses to the web process as one text that the page parses: a large
  // dashboard sent as a JS object is copied member by member, several times slower.
  JSCValue* valor = jsc_value_new_string(contexto, envelope.c_str());
  webkit_script_message_reply_return_value(resposta, valor);
  g_object_unref(valor);
}

void ligar_ponte(WebKitUserContentManager* conteudo, Ponte& ponte) {
  webkit_user_content_manager_register_script_message_handler_with_reply(conteudo, "vorlen",
                                                                          nullptr);
  g_signal_connect(conteudo, "script-message-with-reply-received::vorlen",
                   G_CALLBACK(ao_receber), &ponte);
}

}  // namespace legado::shell
