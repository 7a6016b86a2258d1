// A fake of the shell's message bridge: answers each command from `respostas` (a value, or
// a function of the arguments; a thrown value becomes a refusal) as the shell does, with the
// JSON text of {ok, valor}, and records every message.
export function instalarPonte(respostas = {}) {
  const enviadas = [];
  const ponte = {
    enviadas,
    nomes: () => enviadas.filter((m) => m.tipo === "comando").map((m) => m.nome),
    args: (nome) => enviadas.filter((m) => m.nome === nome).map((m) => m.args),
    respostas,
    async postMessage(mensagem) {
      return JSON.stringify(await ponte.responder(mensagem));
    },
    async responder(mensagem) {
      enviadas.push(mensagem);
      const chave = mensagem.tipo === "comando" ? mensagem.nome : mensagem.tipo;
      if (!(chave in ponte.respostas)) {
        return mensagem.tipo === "comando" ? { ok: false, valor: { erro: "trancado" } } : { ok: true, valor: null };
      }
      const resposta = ponte.respostas[chave];
      try {
        const valor = typeof resposta === "function" ? await resposta(mensagem.args ?? mensagem) : resposta;
        return { ok: true, valor: valor ?? null };
      } catch (recusa) {
        return { ok: false, valor: recusa };
      }
    },
  };
  window.webkit = { messageHandlers: { vorlen: ponte } };
  return ponte;
}

// Lets every pending promise and the renders they cause run.
export async function esperarPromessas(vezes = 5) {
  for (let i = 0; i < vezes; i += 1) await new Promise((r) => setTimeout(r, 0));
}

// The shell's save dialog: it refuses a message with a text past its bound (4096 bytes)
// before any dialog opens, as a plain text; else the user picks `caminho`.
export function dialogoDaConcha(caminho) {
  const grande = (texto) => new TextEncoder().encode(texto).length > 4096;
  return (m) => ([m.titulo, m.sugerido, m.filtro, m.extensao].some(grande) ? Promise.reject("message too large") : caminho);
}
