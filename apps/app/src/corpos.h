// The bodies of the 31 commands: each reads its arguments from the call, in the order of
// the command table, runs, and answers. They run on the window's thread, one at a time.
#pragma once

#include "chamada.h"
#include "comandos.h"
#include "estado.h"

namespace legado::corpos {

// Links, pages and small queries.
Resposta sobre(Estado&, Chamada&);
Resposta paises(Estado&, Chamada&);
Resposta catalogo(Estado&, Chamada&);
Resposta primeiros_passos(Estado&, Chamada&);
Resposta definir_idioma(Estado&, Chamada&);
Resposta abrir_link(Estado&, Chamada&);
Resposta abrir_pagina(Estado&, Chamada&);

// Opening, creating and closing vaults.
Resposta cofres(Estado&, Chamada&);
Resposta criar_cofre(Estado&, Chamada&);
Resposta abrir_cofre(Estado&, Chamada&);
Resposta abrir_legado(Estado&, Chamada&);
Resposta trazer_cofre(Estado&, Chamada&);
Resposta redefinir_senha(Estado&, Chamada&);
Resposta trancar(Estado&, Chamada&);
Resposta apagar_cofre(Estado&, Chamada&);

// The dashboard.
Resposta painel(Estado&, Chamada&);

// Editing and saving.
Resposta salvar_dono(Estado&, Chamada&);
Resposta marcar_revisado(Estado&, Chamada&);
Resposta salvar_conta(Estado&, Chamada&);
Resposta apagar_conta(Estado&, Chamada&);
Resposta salvar_documento(Estado&, Chamada&);
Resposta apagar_documento(Estado&, Chamada&);
Resposta salvar_pessoa(Estado&, Chamada&);
Resposta apagar_pessoa(Estado&, Chamada&);
Resposta salvar_mensagem(Estado&, Chamada&);
Resposta apagar_mensagem(Estado&, Chamada&);
Resposta trocar_senha(Estado&, Chamada&);
Resposta novo_kit(Estado&, Chamada&);
Resposta salvar_cartoes(Estado&, Chamada&);
Resposta salvar_copia(Estado&, Chamada&);
Resposta salvar_guia(Estado&, Chamada&);

}  // namespace legado::corpos
