#include "comandos.h"

#include <array>

#include "corpos.h"
#include "legado/escritor_json.h"
#include "legado/idioma.h"
#include "respostas.h"

namespace legado {
namespace {

struct Comando {
  std::string_view nome;
  Resposta (*corpo)(Estado&, Chamada&);
};

constexpr std::array<Comando, 31> tabela = {{
    {"sobre", corpos::sobre},
    {"paises", corpos::paises},
    {"catalogo", corpos::catalogo},
    {"primeiros_passos", corpos::primeiros_passos},
    {"definir_idioma", corpos::definir_idioma},
    {"abrir_link", corpos::abrir_link},
    {"abrir_pagina", corpos::abrir_pagina},
    {"cofres", corpos::cofres},
    {"criar_cofre", corpos::criar_cofre},
    {"abrir_cofre", corpos::abrir_cofre},
    {"abrir_legado", corpos::abrir_legado},
    {"trazer_cofre", corpos::trazer_cofre},
    {"redefinir_senha", corpos::redefinir_senha},
    {"trancar", corpos::trancar},
    {"apagar_cofre", corpos::apagar_cofre},
    {"painel", corpos::painel},
    {"salvar_dono", corpos::salvar_dono},
    {"marcar_revisado", corpos::marcar_revisado},
    {"salvar_conta", corpos::salvar_conta},
    {"apagar_conta", corpos::apagar_conta},
    {"salvar_documento", corpos::salvar_documento},
    {"apagar_documento", corpos::apagar_documento},
    {"salvar_pessoa", corpos::salvar_pessoa},
    {"apagar_pessoa", corpos::apagar_pessoa},
    {"salvar_mensagem", corpos::salvar_mensagem},
    {"apagar_mensagem", corpos::apagar_mensagem},
    {"trocar_senha", corpos::trocar_senha},
    {"novo_kit", corpos::novo_kit},
    {"salvar_cartoes", corpos::salvar_cartoes},
    {"salvar_copia", corpos::salvar_copia},
    {"salvar_guia", corpos::salvar_guia},
}};

}  // namespace

Resposta executar_comando(Estado& estado, std::string_view nome, std::string_view argumentos,
                          Resposta (*corpo)(Estado&, Chamada&)) {
  if (argumentos.size() > argumentos_maximos) {
    // Said in the user's words: this is a text pasted too long, not a call the page got wrong.
    return recusar(Disco{traduzir_chave(
        "motivo-argumentos-longos",
        Argumentos().numero("max", static_cast<std::int64_t>(argumentos_maximos >> 20)))});
  }
  try {
    Chamada chamada(nome, argumentos);
    // Refused here for every command: one that reads no argument never asks whether they
    // were one JSON object, and ran on anything.
    if (const auto& objeto = chamada.objeto(); !objeto) return Chamada::recusa(objeto.error());
    return corpo(estado, chamada);
  } catch (...) {
    // The exception's own text is not sent: it may quote what the command was handling.
    Resposta r;
    escrever_texto_json("command " + std::string(nome) + " failed", r.json);
    return r;
  }
}

std::optional<Resposta> tratar_comando(Estado& estado, std::string_view nome,
                                       std::string_view argumentos) {
  for (const auto& comando : tabela) {
    if (comando.nome == nome) return executar_comando(estado, nome, argumentos, comando.corpo);
  }
  return std::nullopt;
}

Resposta repassar_comando(Estado& estado, std::string_view nome, std::string_view argumentos) {
  if (auto resposta = tratar_comando(estado, nome, argumentos)) return std::move(*resposta);
  Resposta r;
  escrever_texto_json("command " + std::string(nome) + " not found", r.json);
  return r;
}

}  // namespace legado
