#include <sodium.h>

#include "comandos.h"
#include "legado/escritor_json.h"
#include "legado/leitor_json.h"
#include "shell.h"
#ifdef VORLEN_AUTOMACAO
#include "marca.h"
#endif

namespace legado::shell {
namespace {

// The shell's refusals of a text in a page message.
constexpr std::string_view grande_demais = "message too large";
constexpr std::string_view texto_nao_unicode = "message text is not valid Unicode";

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
    recusar_mensagem(resposta, contexto, tipo.error());
  } else if (*tipo == "comando") {
    const auto nome = propriedade_texto(mensagem, "nome");
    if (!nome) {
      // A name that is not valid Unicode is no name of the table.
      if (texto_do_erro(nome.error()) == texto_nao_unicode) {
        recusar_mensagem(resposta, contexto, Disco{"command not found: its name is not valid Unicode"});
      } else {
        recusar_mensagem(resposta, contexto, nome.error());
      }
      return TRUE;
    }
    JSCValue* args = jsc_value_object_get_property(mensagem, "args");
    // The engine's JSON text of the arguments, which may carry passwords and cards, goes to
    // the command as it is, with no copy of ours, and is overwritten before it is freed. A
    // text past the commands' bound is refused there before anything reads it.
    char* json = jsc_value_is_object(args) ? jsc_value_to_json(args, 0) : nullptr;
    g_object_unref(args);
    const std::string_view argumentos = json ? std::string_view(json) : std::string_view("{}");
    const Resposta r = repassar_comando(*ponte.estado, *nome, argumentos);
    if (json) sodium_memzero(json, argumentos.size());
    g_free(json);
    responder(resposta, contexto, r.aceita, r.json);
  } else if (*tipo == "janela") {
    const auto acao = propriedade_texto(mensagem, "acao");
    if (!acao) {
      recusar_mensagem(resposta, contexto, acao.error());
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
      recusar_mensagem(resposta, contexto, nome.error());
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

std::unexpected<Erro> recusa(std::string_view texto) {
  return std::unexpected(Erro{ArquivoInvalido{std::string(texto)}});
}

}  // namespace

Resultado<std::string> texto_do_valor(JSCValue* valor) {
  std::string texto;
  if (!jsc_value_is_string(valor)) return texto;
  // Read through the engine's JSON text, never its UTF-8: the UTF-8 stops at the first
  // lone surrogate ("sobre\ud800x" came out as "sobre", another name), where the JSON text
  // keeps every code unit, a lone surrogate as an escape that the strict reader refuses.
  // A NUL arrives escaped too, so it cannot end the text early ("sobre\0x" is not "sobre").
  char* json = jsc_value_to_json(valor, 0);
  const std::string_view bruto = json ? std::string_view(json) : std::string_view();
  // Each byte of the text takes at most 6 of JSON ("\u001f"), plus the quotation marks.
  Resultado<std::string> lido = recusa(grande_demais);
  if (bruto.size() <= 6 * texto_maximo_de_mensagem + 2) {
    LeitorJson leitor(bruto, false);
    auto r = leitor.ler_texto(texto);
    if (r) r = leitor.fim();
    if (!json || !r) lido = recusa(texto_nao_unicode);
    else if (texto.size() <= texto_maximo_de_mensagem) lido = std::move(texto);
  }
  g_free(json);
  return lido;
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
  Resultado<void> lido;
  if (jsc_value_is_array(lista)) {
    // The length the page claims, checked before any entry is read: a sparse array may
    // claim millions of entries it does not hold.
    JSCValue* tamanho = jsc_value_object_get_property(lista, "length");
    const double n = jsc_value_to_double(tamanho);
    g_object_unref(tamanho);
    if (!(n <= lista_maxima_de_mensagem)) lido = recusa(grande_demais);
    for (guint i = 0; lido && i < n; ++i) {
      JSCValue* item = jsc_value_object_get_property_at_index(lista, i);
      if (jsc_value_is_string(item)) {
        auto texto = texto_do_valor(item);
        if (texto) textos.push_back(std::move(*texto));
        else lido = std::unexpected(std::move(texto.error()));
      }
      g_object_unref(item);
    }
  }
  g_object_unref(lista);
  if (!lido) return std::unexpected(std::move(lido.error()));
  return textos;
}

void recusar_mensagem(WebKitScriptMessageReply* resposta, JSCContext* contexto,
                      const Erro& erro) {
  std::string texto;
  escrever_texto_json(texto_do_erro(erro), texto);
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
