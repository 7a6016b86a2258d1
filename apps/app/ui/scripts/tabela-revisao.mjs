// Writes one side-by-side table per language (key, pt-BR, the language) of the screen texts,
// for a reviewer who reads each translation against Brazilian Portuguese.
// Usage: node scripts/tabela-revisao.mjs [output folder]   (default: <repo>/build-revisao)
import { mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { parse } from "@fluent/syntax";

const UI = join(dirname(fileURLToPath(import.meta.url)), "..");
const CODIGOS = ["pt-PT", "en", "es", "fr", "de", "it", "ja", "ar"];
const saida = resolve(process.argv[2] ?? join(UI, "../../../build-revisao"));

function escapar(texto) {
  return texto.replace(/[&<>"]/g, (c) => ({ "&": "&amp;", "<": "&lt;", ">": "&gt;", '"': "&quot;" })[c]);
}

// A pattern as the translator wrote it: placeables as "{ $name }", a select as one line per
// variant, the default marked with "*".
function textoDoPadrao(padrao) {
  return padrao.elements
    .map((el) => {
      if (el.type === "TextElement") return el.value;
      const exp = el.expression;
      if (exp.type === "SelectExpression") {
        const linhas = exp.variants.map((v) => {
          const chave = v.key.name ?? v.key.value;
          return `${v.default ? "*" : ""}[${chave}] ${textoDoPadrao(v.value)}`;
        });
        return `{ $${exp.selector.id.name} ->\n${linhas.join("\n")}\n}`;
      }
      return exp.type === "VariableReference" ? `{ $${exp.id.name} }` : "{ … }";
    })
    .join("");
}

// Groups in order, each with its messages as [key, text].
function ler(codigo) {
  const corpo = parse(readFileSync(join(UI, "locales", codigo, "legado-telas.ftl"), "utf8"), {}).body;
  const grupos = [];
  for (const e of corpo) {
    if (e.type === "GroupComment") grupos.push({ nome: e.content, mensagens: [] });
    if (e.type === "Message" && grupos.length > 0) {
      grupos.at(-1).mensagens.push([e.id.name, e.value ? textoDoPadrao(e.value) : ""]);
    }
  }
  return grupos;
}

function celula(texto, lingua) {
  const dir = lingua === "ar" ? "rtl" : "ltr";
  return `<td lang="${lingua}" dir="${dir}">${escapar(texto).replace(/\n/g, "<br>")}</td>`;
}

function tabela(base, alvo, codigo) {
  const linhas = [];
  base.forEach((grupo, g) => {
    const outro = alvo[g] ?? { nome: "(missing group)", mensagens: [] };
    linhas.push(
      `<tr class="grupo"><th>${g + 1}</th>${celula(grupo.nome, "pt-BR")}${celula(outro.nome, codigo)}</tr>`,
    );
    const textos = new Map(outro.mensagens);
    for (const [chave, texto] of grupo.mensagens) {
      const traduzido = textos.get(chave);
      const falta = traduzido === undefined ? ' class="falta"' : "";
      linhas.push(
        `<tr${falta}><td><code>${chave}</code></td>${celula(texto, "pt-BR")}${celula(traduzido ?? "(missing)", codigo)}</tr>`,
      );
    }
  });
  return `<!doctype html>
<html lang="en"><head><meta charset="utf-8"><title>Screen texts: pt-BR / ${codigo}</title>
<style>
body { font: 14px/1.45 system-ui, sans-serif; margin: 24px; }
table { border-collapse: collapse; width: 100%; }
th, td { border: 1px solid #ccc; padding: 6px 8px; vertical-align: top; text-align: start; }
td:first-child { width: 16em; white-space: nowrap; }
tr.grupo { background: #eee; font-weight: 600; }
tr.falta td { background: #fde; }
</style></head><body>
<h1>Screen texts: pt-BR / ${codigo}</h1>
<table><thead><tr><th>key</th><th>pt-BR</th><th>${codigo}</th></tr></thead><tbody>
${linhas.join("\n")}
</tbody></table></body></html>
`;
}

mkdirSync(saida, { recursive: true });
const base = ler("pt-BR");
for (const codigo of CODIGOS) {
  writeFileSync(join(saida, `telas-${codigo}.html`), tabela(base, ler(codigo), codigo));
}
writeFileSync(
  join(saida, "index.html"),
  `<!doctype html><meta charset="utf-8"><title>Screen texts for review</title><ul>${CODIGOS.map(
    (c) => `<li><a href="telas-${c}.html">pt-BR / ${c}</a></li>`,
  ).join("")}</ul>\n`,
);
console.log(`review tables written to ${saida}`);
