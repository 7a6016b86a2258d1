// Formats every message that the back end's engine formatted (the output of
// formatar_frases) again with @fluent/bundle and compares the texts. Numbers go to the
// reference as FluentNumber without grouping and in Latin digits, the one difference the
// back end has by design; isolation marks are off on both sides.
//
//   node comparar.mjs --programa <formatar_frases> --locales <dir> [--extra <file.ftl>]...
//
// Exits 1 on any difference, on a message that only one side formats, or on a text that
// the reference cannot load whole.
import { execFileSync } from "node:child_process";
import { readFileSync } from "node:fs";
import { join } from "node:path";

let fluent;
try {
  fluent = await import("@fluent/bundle");
} catch {
  console.error("@fluent/bundle não está instalado: rode `npm ci` em tools/fluent-ref");
  process.exit(1);
}
const { FluentBundle, FluentResource, FluentNumber } = fluent;

const IDIOMAS = ["pt-BR", "pt-PT", "en", "es", "fr", "de", "it", "ja", "ar"];

function lerOpcoes(argv) {
  const opcoes = { extras: [] };
  for (let i = 0; i < argv.length; i += 2) {
    const [nome, valor] = [argv[i], argv[i + 1]];
    if (valor === undefined) throw new Error(`falta o valor de ${nome}`);
    if (nome === "--programa") opcoes.programa = valor;
    else if (nome === "--locales") opcoes.locales = valor;
    else if (nome === "--extra") opcoes.extras.push(valor);
    else throw new Error(`opção desconhecida: ${nome}`);
  }
  if (!opcoes.programa || !opcoes.locales) throw new Error("faltam --programa e --locales");
  return opcoes;
}

const opcoes = lerOpcoes(process.argv.slice(2));
const falhas = [];

// The same texts the back end embeds (or an extra text), one bundle per source and code.
// `ids` collects the messages with a value, which the back end must format as well.
function pacote(codigo, textos, origem, ids) {
  const bundle = new FluentBundle(codigo, { useIsolating: false });
  for (const texto of textos) {
    const recurso = new FluentResource(texto);
    for (const entrada of recurso.body) {
      if (!entrada.id.startsWith("-") && entrada.value !== null) {
        ids.push(`${origem}\u0000${codigo}\u0000${entrada.id}`);
      }
    }
    const erros = bundle.addResource(recurso);
    for (const e of erros) falhas.push(`${origem} (${codigo}): ${e.message}`);
  }
  return bundle;
}

const pacotes = new Map();
const esperadas = [];
for (const codigo of IDIOMAS) {
  const textos = ["legado.ftl", "legado-servicos.ftl"].map((nome) =>
    readFileSync(join(opcoes.locales, codigo, nome), "utf8"),
  );
  pacotes.set(`locales\u0000${codigo}`, pacote(codigo, textos, "locales", esperadas));
  for (const extra of opcoes.extras) {
    pacotes.set(`${extra}\u0000${codigo}`, pacote(codigo, [readFileSync(extra, "utf8")], extra, esperadas));
  }
}

const saida = execFileSync(
  opcoes.programa,
  opcoes.extras.flatMap((e) => ["--extra", e]),
  { encoding: "utf8", maxBuffer: 256 * 1024 * 1024 },
);

const vistas = new Set();
let iguais = 0;
for (const linha of saida.split("\n")) {
  if (linha === "") continue;
  const { fonte, idioma, chave, args, texto } = JSON.parse(linha);
  const bundle = pacotes.get(`${fonte}\u0000${idioma}`);
  const onde = `${idioma} ${fonte === "locales" ? "" : fonte + " "}${chave} ${JSON.stringify(args)}`;
  const mensagem = bundle?.getMessage(chave);
  vistas.add(`${fonte}\u0000${idioma}\u0000${chave}`);
  if (!mensagem || !mensagem.value) {
    falhas.push(`${onde}: a referência não tem esta mensagem`);
    continue;
  }
  const convertidos = {};
  for (const [nome, valor] of Object.entries(args)) {
    convertidos[nome] =
      typeof valor === "number"
        ? new FluentNumber(valor, { useGrouping: false, numberingSystem: "latn" })
        : valor;
  }
  // With the arguments of its key given, a built-in text keeps no placeable unfilled (the
  // formatter's fallback would show as "{$name}" or "{???}"). Runs without arguments
  // compare the fallback itself.
  if (fonte === "locales" && Object.keys(args).length > 0 && /\{\$[A-Za-z][\w-]*\}|\{\?\?\?\}/.test(texto)) {
    falhas.push(`${onde}: placeable left unfilled: ${JSON.stringify(texto)}`);
  }
  // Errors are collected and dropped, as the back end does.
  const esperado = bundle.formatPattern(mensagem.value, convertidos, []);
  if (esperado === texto) {
    iguais += 1;
  } else {
    falhas.push(`${onde}:\n    referência: ${JSON.stringify(esperado)}\n    back end:   ${JSON.stringify(texto)}`);
  }
}

// Every message of the reference must have been formatted by the back end too.
for (const id of esperadas) {
  if (!vistas.has(id)) {
    const [fonte, idioma, chave] = id.split("\u0000");
    falhas.push(`${idioma} ${fonte} ${chave}: o back end não formatou esta mensagem`);
  }
}

for (const f of falhas) console.log(`diferente: ${f}`);
console.log(`${iguais} passed, ${falhas.length} failed`);
process.exit(falhas.length === 0 && iguais > 0 ? 0 : 1);
