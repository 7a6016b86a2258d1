// The page's only road to the program: one function per back-end command, the native
// dialogs and the window's own operations, all over the shell's message bridge. Each call
// resolves with the reply or rejects with what the program refused with (an error object or
// a plain text); `normalizarErro` turns any rejection into an error object.
import { textoDaTela } from "./textos.js";

async function enviar(mensagem) {
  const ponte = window.webkit?.messageHandlers?.vorlen;
  if (!ponte) throw "bridge unavailable";
  // The shell answers with the JSON text of {ok, valor}.
  const envelope = JSON.parse(await ponte.postMessage(mensagem));
  if (envelope && envelope.ok) return envelope.valor;
  throw envelope ? envelope.valor : "no reply";
}

// Counts the locks. A reply to a command sent before the last lock reaches nobody: it is
// refused as `trancado`, as the program answers every vault command after a lock, so that
// a late reply (a save that straddled the idle lock) cannot put the vault back on screen.
let trancamentos = 0;

async function chamar(nome, args = {}) {
  const enviadaApos = trancamentos;
  let valor;
  try {
    valor = await enviar({ tipo: "comando", nome, args });
  } catch (recusa) {
    throw enviadaApos === trancamentos ? recusa : { erro: "trancado" };
  }
  if (enviadaApos !== trancamentos) throw { erro: "trancado" };
  return valor;
}

export const sobre = () => chamar("sobre");
export const definirIdioma = (codigo) => chamar("definir_idioma", { codigo });
export const catalogo = () => chamar("catalogo");
export const paises = () => chamar("paises");
export const painel = () => chamar("painel");
export const cofres = () => chamar("cofres");
export const criarCofre = (rotulo, dono, senha) => chamar("criar_cofre", { rotulo, dono, senha });
export const abrirCofre = (id, senha) => chamar("abrir_cofre", { id, senha });
export const abrirLegado = (caminho, cartoes, senha) =>
  chamar("abrir_legado", { caminho, cartoes, senha });
export const trazerCofre = (caminho, senha) => chamar("trazer_cofre", { caminho, senha });
export const redefinirSenha = (id, cartoes, nova) =>
  chamar("redefinir_senha", { id, cartoes, nova });
export const trancar = () => {
  trancamentos += 1;
  return chamar("trancar");
};
export const marcarRevisado = () => chamar("marcar_revisado");
export const salvarConta = (conta) => chamar("salvar_conta", { conta });
export const apagarConta = (id) => chamar("apagar_conta", { id });
export const salvarDocumento = (documento) => chamar("salvar_documento", { documento });
export const apagarDocumento = (id) => chamar("apagar_documento", { id });
export const salvarPessoa = (pessoa) => chamar("salvar_pessoa", { pessoa });
export const apagarPessoa = (id) => chamar("apagar_pessoa", { id });
export const salvarMensagem = (mensagem) => chamar("salvar_mensagem", { mensagem });
export const apagarMensagem = (id) => chamar("apagar_mensagem", { id });
export const salvarDono = (dono, desejos) => chamar("salvar_dono", { dono, desejos });
export const trocarSenha = (atual, nova) => chamar("trocar_senha", { atual, nova });
export const apagarCofre = (senha) => chamar("apagar_cofre", { senha });
// `minimo` and `total` must be numbers: the shell refuses the text "2".
export const novoKit = (senha, minimo, total) =>
  chamar("novo_kit", { senha, minimo: Number(minimo), total: Number(total) });
export const salvarCartoes = (cartoes, nomes, destino) =>
  chamar("salvar_cartoes", { cartoes, nomes, destino });
export const salvarCopia = (destino) => chamar("salvar_copia", { destino });
export const salvarGuia = (destino, comSenhas) =>
  chamar("salvar_guia", { destino, comSenhas: comSenhas === true });
export const abrirPagina = (caminho) => chamar("abrir_pagina", { caminho });
export const primeirosPassos = (pais) => chamar("primeiros_passos", { pais });
export const abrirLink = (url) => chamar("abrir_link", { url });

function textoOuNada(valor) {
  return typeof valor === "string" ? valor : null;
}

// The family copy or vault file the user picks, or null when the dialog was cancelled.
export async function escolherLegado() {
  return textoOuNada(
    await enviar({
      tipo: "abrir_arquivo",
      titulo: textoDaTela("dlg-escolher-legado"),
      filtro: textoDaTela("dlg-tipo-legado"),
      extensoes: ["legado"],
    }),
  );
}

// Where to save a file, or null when the dialog was cancelled (the caller then sends nothing).
export async function escolherDestino(titulo, sugerido, nomeDoFiltro, extensao) {
  return textoOuNada(
    await enviar({ tipo: "salvar_arquivo", titulo, sugerido, filtro: nomeDoFiltro, extensao }),
  );
}

// "minimizar", "maximizar" (toggles), "fechar" or "arrastar" (starts a window move).
export function controlarJanela(acao) {
  return enviar({ tipo: "janela", acao });
}

// Automation builds only: tells the test shell that a moment was reached.
export function marcar(nome) {
  return enviar({ tipo: "marca", nome });
}

const PROIBIDOS_EM_NOMES = /[\\/:*?"<>|\u2066-\u2069\u200e\u200f]/g;
// File systems hold names of at most 255 bytes; a longer suggestion also passed the
// shell's bound for dialog texts, and the dialog never opened.
const BYTES_DE_UM_NOME = 255;

const bytes = (texto) => new TextEncoder().encode(texto).length;

// The longest start of `texto` within `limite` bytes of UTF-8, cut between characters as a
// reader sees them, or between code points when the first one alone is longer.
function cortar(texto, limite) {
  if (bytes(texto) <= limite) return texto;
  const inteiros = (pedacos) => {
    let corte = "";
    let usados = 0;
    for (const pedaco of pedacos) {
      usados += bytes(pedaco);
      if (usados > limite) break;
      corte += pedaco;
    }
    return corte;
  };
  function* caracteres() {
    for (const { segment } of new Intl.Segmenter(undefined, { granularity: "grapheme" }).segment(texto)) {
      yield segment;
    }
  }
  return inteiros(caracteres()) || inteiros(texto);
}

// A suggested file name: `texto` without the characters file names may not hold nor
// direction marks, trimmed, cut so that with ".`extensao`" it fits a file name. An empty
// result would leave only the extension, which a save dialog hides and then doubles, so it
// becomes the name of the file type.
export function limparNomeArquivo(texto, extensao = "") {
  const sufixo = extensao === "" ? "" : `.${extensao}`;
  const limpar = (t) => cortar(String(t).replace(PROIBIDOS_EM_NOMES, "").trim(), BYTES_DE_UM_NOME - bytes(sufixo)).trimEnd();
  return (limpar(texto) || limpar(textoDaTela("dlg-tipo-legado"))) + sufixo;
}

// Any rejection as an error object: the program's own error objects stay as they are;
// everything else (a refused argument, a plain-text refusal, a fault in the page) is `disco`.
export function normalizarErro(rejeicao) {
  if (rejeicao !== null && typeof rejeicao === "object" && "erro" in rejeicao) return rejeicao;
  const mensagem = rejeicao instanceof Error ? rejeicao.message : String(rejeicao);
  return { erro: "disco", mensagem };
}

const TEXTO_DO_ERRO = new Map([
  ["vazio", () => textoDaTela("err-vazio")],
  ["nao_existe", () => textoDaTela("err-nao-existe")],
  ["disco", (e) => textoDaTela("err-disco", { mensagem: String(e.mensagem ?? "") })],
  ["senha_errada", () => textoDaTela("err-senha-errada")],
  ["senha_curta", (e) => textoDaTela("err-senha-curta", { minimo: Number(e.minimo) })],
  ["arquivo_invalido", (e) => textoDaTela("err-arquivo-invalido", { mensagem: String(e.mensagem ?? "") })],
  ["cartao_invalido", (e) => textoDaTela("err-cartao-invalido", { mensagem: String(e.mensagem ?? "") })],
  [
    "poucos_cartoes",
    (e) => textoDaTela("err-poucos-cartoes", { minimo: Number(e.minimo), recebidos: Number(e.recebidos) }),
  ],
  ["trancado", () => textoDaTela("err-trancado")],
  ["so_leitura", () => textoDaTela("err-so-leitura")],
  ["endereco_nao_permitido", () => textoDaTela("err-endereco")],
]);

// The sentence for an error object in the current language; empty for an unknown code.
export function textoDoErro(erro) {
  const texto = TEXTO_DO_ERRO.get(erro?.erro);
  return texto ? texto(erro) : "";
}
