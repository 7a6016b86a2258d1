// The page's only road to the program: named commands with a JSON object of arguments,
// and the window's own operations. Each call resolves with the reply or rejects with the
// rejection value (an error object or a plain text).

function canal() {
  const ponte = window.webkit?.messageHandlers?.vorlen;
  if (!ponte) throw new Error("fora do aplicativo");
  return ponte;
}

async function enviar(mensagem) {
  const envelope = await canal().postMessage(mensagem);
  if (envelope && envelope.ok) return envelope.valor;
  throw envelope ? envelope.valor : "sem resposta";
}

export function chamar(nome, args = {}) {
  return enviar({ tipo: "comando", nome, args });
}

export function controlarJanela(acao) {
  return enviar({ tipo: "janela", acao });
}

export function escolherArquivo(titulo, nomeDoFiltro, extensoes) {
  return enviar({ tipo: "abrir_arquivo", titulo, filtro: nomeDoFiltro, extensoes });
}

export function escolherDestino(titulo, sugerido, nomeDoFiltro, extensao) {
  return enviar({ tipo: "salvar_arquivo", titulo, sugerido, filtro: nomeDoFiltro, extensao });
}
