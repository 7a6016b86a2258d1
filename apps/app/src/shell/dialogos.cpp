#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "legado/arquivos.h"
#include "legado/escritor_json.h"
#include "shell.h"

namespace legado::shell {
namespace {

// What a running dialog must keep until the user answers it.
struct Pendente {
  WebKitScriptMessageReply* resposta;
  JSCContext* contexto;
  std::string extensao;  // added to a typed name that has none (save dialog only)
};

void acrescentar_filtro(GtkFileChooser* seletor, const std::string& nome,
                        const std::vector<std::string>& extensoes) {
  GtkFileFilter* filtro = gtk_file_filter_new();
  gtk_file_filter_set_name(filtro, nome.c_str());
  for (const auto& e : extensoes) gtk_file_filter_add_pattern(filtro, ("*." + e).c_str());
  gtk_file_chooser_add_filter(seletor, filtro);
}

// The refusal of the first of the texts read that was refused, or null.
template <class... Lidos>
const Erro* primeira_recusa(const Lidos&... lidos) {
  const Erro* erro = nullptr;
  ((erro = erro ? erro : (lidos ? nullptr : &lidos.error())), ...);
  return erro;
}

// True when the last component of `caminho` has an extension of its own.
bool tem_extensao(const std::string& caminho) { return partes_do_caminho(caminho).extensao.has_value(); }

// The dialog's answer for the page: the chosen path as a JSON text, with the filter's
// extension added to a name typed without one; null when nothing was chosen.
std::string json_da_escolha(std::string caminho, const std::string& extensao) {
  if (caminho.empty()) return "null";
  if (!extensao.empty() && !tem_extensao(caminho)) {
    caminho += '.';
    caminho += extensao;
  }
  std::string json;
  escrever_texto_json(caminho, json);
  return json;
}

void ao_responder(GtkNativeDialog* dialogo, gint codigo, gpointer dados) {
  auto* pendente = static_cast<Pendente*>(dados);
  std::string caminho;
  if (codigo == GTK_RESPONSE_ACCEPT) {
    if (char* arquivo = gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(dialogo))) {
      caminho = arquivo;
      g_free(arquivo);
    }
  }
  responder(pendente->resposta, pendente->contexto, true,
            json_da_escolha(std::move(caminho), pendente->extensao));
  webkit_script_message_reply_unref(pendente->resposta);
  g_object_unref(pendente->contexto);
  delete pendente;
  g_object_unref(dialogo);
}

void mostrar(GtkFileChooserNative* dialogo, JSCValue* pedido, WebKitScriptMessageReply* resposta,
             std::string extensao) {
  auto* pendente = new Pendente{webkit_script_message_reply_ref(resposta),
                                JSC_CONTEXT(g_object_ref(jsc_value_get_context(pedido))),
                                std::move(extensao)};
  gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(dialogo), TRUE);
  g_signal_connect(dialogo, "response", G_CALLBACK(ao_responder), pendente);
  gtk_native_dialog_show(GTK_NATIVE_DIALOG(dialogo));
}

#ifdef VORLEN_AUTOMACAO
// Test hooks (automation builds only). When VORLEN_TESTE_DIALOGOS names a file, each dialog
// takes the next line of it (counted from the program's start) as the user's answer instead
// of showing itself: a path, or an empty line (or no line left) for Cancel. When VORLEN_TESTE_DIALOGOS_LOG names a file, each
// dialog appends "kind, title, suggested name, filter name, extensions" to it, tab-separated
// (the extensions joined by commas).
void TEST_anotar_dialogo(const char* tipo, const std::string& titulo, const std::string& sugerido,
                         const std::string& filtro, const std::vector<std::string>& extensoes) {
  const char* registro = std::getenv("VORLEN_TESTE_DIALOGOS_LOG");
  if (!registro || !*registro) return;
  std::string linha = std::string(tipo) + '\t' + titulo + '\t' + sugerido + '\t' + filtro + '\t';
  for (std::size_t i = 0; i < extensoes.size(); ++i) {
    if (i > 0) linha += ',';
    linha += extensoes[i];
  }
  linha += '\n';
  if (std::FILE* f = std::fopen(registro, "a")) {
    std::fputs(linha.c_str(), f);
    std::fclose(f);
  }
}

// True when the answer came from the script; `resposta` has then been answered.
bool TEST_responder_por_roteiro(JSCValue* pedido, WebKitScriptMessageReply* resposta,
                                const std::string& extensao) {
  const char* roteiro = std::getenv("VORLEN_TESTE_DIALOGOS");
  if (!roteiro || !*roteiro) return false;
  static std::size_t respondidos = 0;
  const std::size_t vez = respondidos++;
  std::string caminho;
  gchar* conteudo = nullptr;
  gsize tamanho = 0;
  if (g_file_get_contents(roteiro, &conteudo, &tamanho, nullptr)) {
    const std::string texto(conteudo, tamanho);
    g_free(conteudo);
    std::size_t inicio = 0;
    for (std::size_t linha = 0; inicio < texto.size(); ++linha) {
      std::size_t fim = texto.find('\n', inicio);
      if (fim == std::string::npos) fim = texto.size();
      if (linha == vez) {
        caminho = texto.substr(inicio, fim - inicio);
        break;
      }
      inicio = fim + 1;
    }
  }
  responder(resposta, jsc_value_get_context(pedido), true,
            json_da_escolha(std::move(caminho), extensao));
  return true;
}
#endif

}  // namespace

void dialogo_abrir(Ponte& ponte, JSCValue* pedido, WebKitScriptMessageReply* resposta) {
  const auto titulo = propriedade_texto(pedido, "titulo");
  const auto filtro = propriedade_texto(pedido, "filtro");
  const auto extensoes = lista_de_textos(pedido, "extensoes");
  if (const Erro* erro = primeira_recusa(titulo, filtro, extensoes)) {
    recusar_mensagem(resposta, jsc_value_get_context(pedido), *erro);
    return;
  }
#ifdef VORLEN_AUTOMACAO
  TEST_anotar_dialogo("abrir", *titulo, "", *filtro, *extensoes);
  if (TEST_responder_por_roteiro(pedido, resposta, {})) return;
#endif
  GtkFileChooserNative* dialogo = gtk_file_chooser_native_new(
      titulo->c_str(), ponte.janela, GTK_FILE_CHOOSER_ACTION_OPEN, nullptr, nullptr);
  gtk_file_chooser_set_select_multiple(GTK_FILE_CHOOSER(dialogo), FALSE);
  acrescentar_filtro(GTK_FILE_CHOOSER(dialogo), *filtro, *extensoes);
  mostrar(dialogo, pedido, resposta, {});
}

void dialogo_salvar(Ponte& ponte, JSCValue* pedido, WebKitScriptMessageReply* resposta) {
  const auto titulo = propriedade_texto(pedido, "titulo");
  const auto sugerido = propriedade_texto(pedido, "sugerido");
  const auto filtro = propriedade_texto(pedido, "filtro");
  const auto extensao = propriedade_texto(pedido, "extensao");
  if (const Erro* erro = primeira_recusa(titulo, sugerido, filtro, extensao)) {
    recusar_mensagem(resposta, jsc_value_get_context(pedido), *erro);
    return;
  }
#ifdef VORLEN_AUTOMACAO
  TEST_anotar_dialogo("salvar", *titulo, *sugerido, *filtro, {*extensao});
  if (TEST_responder_por_roteiro(pedido, resposta, *extensao)) return;
#endif
  GtkFileChooserNative* dialogo = gtk_file_chooser_native_new(
      titulo->c_str(), ponte.janela, GTK_FILE_CHOOSER_ACTION_SAVE, nullptr, nullptr);
  // The program never writes over a file, so there is nothing to confirm.
  gtk_file_chooser_set_do_overwrite_confirmation(GTK_FILE_CHOOSER(dialogo), FALSE);
  gtk_file_chooser_set_current_name(GTK_FILE_CHOOSER(dialogo), sugerido->c_str());
  acrescentar_filtro(GTK_FILE_CHOOSER(dialogo), *filtro, {*extensao});
  mostrar(dialogo, pedido, resposta, *extensao);
}

}  // namespace legado::shell
