// The screen texts of the nine languages must carry the same keys, groups, arguments and
// plural variants as Brazilian Portuguese, and every key the page asks for must exist:
// a missing key would show pt-BR (or the bare key) in the middle of another language.
import { describe, expect, it } from "vitest";
import { readFileSync, readdirSync, existsSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { parse } from "@fluent/syntax";

const UI = join(dirname(fileURLToPath(import.meta.url)), "..");
const TELAS = join(UI, "locales");
const MOTOR = join(UI, "../../../libs/legado/locales");

const CODIGOS = ["pt-BR", "pt-PT", "en", "es", "fr", "de", "it", "ja", "ar"];
const BASE = "pt-BR";

// Keys the page builds from a value, or keeps in a table, instead of writing them out.
const CATEGORIAS = [
  "email", "celular", "senhas", "banco", "investimento", "cripto", "nuvem", "rede",
  "assinatura", "compras", "governo", "trabalho", "outro",
];
const DESTINOS = ["decidir", "memorial", "apagar", "transferir", "baixar", "cancelar", "manter"];
const PASSOS_INICIO = ["contas", "documentos", "pessoas", "recados", "kit"];
const CHAVES_MONTADAS = [
  ...CATEGORIAS.map((c) => `categoria-${c}`),
  ...DESTINOS.map((d) => `destino-${d}`),
  ...[1, 2, 3, 4, 5, 6, 7, 8].map((n) => `doc-sugestao-${n}`),
  "ajuda-senha",
  ...["cripto", "celular", "senhas", "banco"].map((c) => `ajuda-senha-${c}`),
  ...PASSOS_INICIO.flatMap((p) => [`ini-passo-${p}`, `ini-passo-${p}-sub`]),
  ...[1, 2, 3, 4].flatMap((n) => [`kit-passo-${n}`, `kit-passo-${n}-sub`]),
  ...["vazio", "nao-existe", "disco", "senha-errada", "senha-curta", "arquivo-invalido",
    "cartao-invalido", "poucos-cartoes", "trancado", "so-leitura", "endereco"].map((e) => `err-${e}`),
  "dlg-escolher-legado", "dlg-tipo-legado", "dlg-salvar-cartoes", "dlg-salvar-copia",
  "dlg-salvar-guia", "dlg-tipo-html",
  "ent-meus-cofres", "ent-link-familia", "ent-link-criar", "ent-link-trazer",
  ...["inicio", "contas", "documentos", "pessoas", "mensagens", "kit", "recursos", "guia", "ajustes"]
    .map((tela) => `nav-${tela}`),
  "nav-inicio-leitura", "nav-inicio-pronto", "nav-contas-sub", "nav-documentos-sub",
  "nav-pessoas-sub", "nav-mensagens-sub", "nav-kit-sem", "nav-kit-desatualizado",
  "nav-kit-cartoes", "nav-recursos-sub", "nav-guia-sub", "nav-ajustes-sub",
];

// Variant keys of the select messages, "*" marking the default. Japanese has no plural
// forms; Arabic has dual, few (3 to 10) and many (11 to 99), the default serving 100 to 102.
const COMO_PT = {
  "nav-contas-sub": ["0", "1", "*"],
  "ini-mais-lembretes": ["1", "*"],
  "ini-stat-contas": ["1", "*"],
  "ini-stat-documentos": ["1", "*"],
  "ini-stat-pessoas": ["1", "*"],
  "ini-stat-guardioes": ["1", "*"],
  "err-poucos-cartoes": ["0", "1", "*"],
};
const SO_PADRAO = ["*"];
const ARABE = ["1", "2", "few", "many", "*"];
const VARIANTES = {
  ja: {
    "nav-contas-sub": ["0", "*"],
    "ini-mais-lembretes": SO_PADRAO,
    "ini-stat-contas": SO_PADRAO,
    "ini-stat-documentos": SO_PADRAO,
    "ini-stat-pessoas": SO_PADRAO,
    "ini-stat-guardioes": SO_PADRAO,
    "err-poucos-cartoes": ["0", "*"],
  },
  ar: {
    "nav-contas-sub": ["0", "1", "2", "few", "many", "*"],
    "ini-mais-lembretes": ARABE,
    "ini-stat-contas": ARABE,
    "ini-stat-documentos": ARABE,
    "ini-stat-pessoas": ARABE,
    "ini-stat-guardioes": ARABE,
    "err-poucos-cartoes": ["0", "1", "*"],
  },
};

const ordenado = (variantes) =>
  Object.fromEntries(Object.entries(variantes).map(([k, v]) => [k, [...v].sort()]));

const FSI = "\u2068";
const PDI = "\u2069";

function lerFtl(caminho) {
  const recurso = parse(readFileSync(caminho, "utf8"), { withSpans: false });
  const lixo = recurso.body.filter((e) => e.type === "Junk");
  if (lixo.length > 0) throw new Error(`${caminho} does not parse:\n${lixo[0].content}`);
  return recurso.body;
}

// Walks a pattern, calling `placeable` with each inline placeable and its neighbours, and
// collecting argument names and the select expressions.
function percorrer(padrao, visita) {
  padrao.elements.forEach((el, i) => {
    if (el.type !== "Placeable") return;
    const exp = el.expression;
    if (exp.type === "SelectExpression") {
      visita.select(exp);
      visita.argumento(exp.selector);
      for (const v of exp.variants) percorrer(v.value, visita);
    } else {
      visita.placeable(padrao.elements[i - 1], padrao.elements[i + 1]);
      visita.argumento(exp);
    }
  });
}

function estrutura(corpo) {
  const grupos = [];
  const mensagens = [];
  const isolamentoFalho = [];
  let temIsolamento = false;
  for (const e of corpo) {
    if (e.type === "GroupComment") grupos.push(e.content);
    if (e.type !== "Message") continue;
    const chave = e.id.name;
    const argumentos = new Set();
    const selects = [];
    if (e.value) {
      temIsolamento ||= e.value.elements.some(
        (el) => el.type === "TextElement" && /[\u2068\u2069]/.test(el.value),
      );
      percorrer(e.value, {
        select: (s) => {
          selects.push({
            seletor: s.selector.id?.name,
            // The order of variants means nothing to Fluent; only which ones exist.
            chaves: s.variants.map((v) => (v.default ? "*" : v.key.name ?? String(v.key.value))).sort(),
          });
          temIsolamento ||= s.variants.some((v) =>
            v.value.elements.some((el) => el.type === "TextElement" && /[\u2068\u2069]/.test(el.value)),
          );
        },
        argumento: (exp) => {
          if (exp.type === "VariableReference") argumentos.add(exp.id.name);
        },
        placeable: (antes, depois) => {
          const ok =
            antes?.type === "TextElement" && antes.value.endsWith(FSI) &&
            depois?.type === "TextElement" && depois.value.startsWith(PDI);
          if (!ok) isolamentoFalho.push(chave);
        },
      });
    }
    mensagens.push({ chave, grupo: grupos.length, argumentos: [...argumentos].sort(), selects });
  }
  return { grupos, mensagens, isolamentoFalho, temIsolamento };
}

function chavesDoMotor(codigo) {
  return ["legado.ftl", "legado-servicos.ftl"].flatMap((nome) =>
    lerFtl(join(MOTOR, codigo, nome))
      .filter((e) => e.type === "Message")
      .map((e) => e.id.name),
  );
}

function arquivosFonte(pasta) {
  return readdirSync(pasta, { withFileTypes: true }).flatMap((d) => {
    const caminho = join(pasta, d.name);
    if (d.isDirectory()) return arquivosFonte(caminho);
    return /\.jsx?$/.test(d.name) ? [caminho] : [];
  });
}

function chavesDaPagina() {
  const chaves = new Set(CHAVES_MONTADAS);
  for (const arquivo of arquivosFonte(join(UI, "src"))) {
    const fonte = readFileSync(arquivo, "utf8");
    // The first argument, up to its comma: a literal, or the literals a condition picks
    // from (those after its "?", not the ones it compares with).
    for (const [, arg] of fonte.matchAll(/textoDaTela\(([^,()]*)/g)) {
      const ramos = arg.slice(arg.indexOf("?") + 1);
      for (const [, , chave] of ramos.matchAll(/(["'`])([a-z0-9-]+)\1/g)) chaves.add(chave);
    }
  }
  return [...chaves];
}

const presentes = CODIGOS.filter((c) => existsSync(join(TELAS, c, "legado-telas.ftl")));
const telas = Object.fromEntries(
  presentes.map((c) => [c, estrutura(lerFtl(join(TELAS, c, "legado-telas.ftl")))]),
);
const base = telas[BASE];

describe("screen texts", () => {
  it("pt-BR has the keys, groups and select messages of the page", () => {
    expect(base.mensagens).toHaveLength(269);
    expect(base.grupos).toHaveLength(16);
    const selects = Object.fromEntries(
      base.mensagens.filter((m) => m.selects.length > 0).map((m) => [m.chave, m.selects[0].chaves]),
    );
    expect(selects).toEqual(ordenado(COMO_PT));
  });

  it.each(presentes)("%s holds every key the page asks for", (codigo) => {
    const existentes = new Set([
      ...telas[codigo].mensagens.map((m) => m.chave),
      ...chavesDoMotor(codigo),
    ]);
    expect(chavesDaPagina().filter((k) => !existentes.has(k))).toEqual([]);
  });

  it.each(presentes)("%s has pt-BR's keys, order, groups and arguments", (codigo) => {
    const { grupos, mensagens } = telas[codigo];
    const forma = (ms) => ms.map(({ chave, grupo, argumentos }) => ({ chave, grupo, argumentos }));
    expect(grupos).toHaveLength(base.grupos.length);
    expect(forma(mensagens)).toEqual(forma(base.mensagens));
  });

  it.each(presentes)("%s has the plural variants of its language", (codigo) => {
    const esperado = VARIANTES[codigo] ?? COMO_PT;
    const seletores = Object.fromEntries(
      base.mensagens.filter((m) => m.selects.length > 0).map((m) => [m.chave, m.selects[0].seletor]),
    );
    const achado = {};
    for (const m of telas[codigo].mensagens) {
      if (m.selects.length === 0) continue;
      expect(m.selects.map((s) => s.seletor), `${codigo} ${m.chave}`).toEqual([seletores[m.chave]]);
      achado[m.chave] = m.selects[0].chaves;
    }
    expect(achado).toEqual(ordenado(esperado));
  });

  it.each(presentes)("%s isolates placeables only in Arabic", (codigo) => {
    const { isolamentoFalho, temIsolamento } = telas[codigo];
    if (codigo === "ar") expect(isolamentoFalho).toEqual([]);
    else expect(temIsolamento).toBe(false);
  });

  it.each(presentes)("%s shares no key with the engine texts", (codigo) => {
    const motor = new Set(chavesDoMotor(codigo));
    expect(telas[codigo].mensagens.map((m) => m.chave).filter((k) => motor.has(k))).toEqual([]);
  });

  // The printed guide and cards page tell the family which button to press.
  it.each(presentes)("%s names the entrance button as the printed pages quote it", (codigo) => {
    const textos = (corpo) =>
      Object.fromEntries(
        corpo.filter((e) => e.type === "Message").map((e) => [
          e.id.name,
          e.value.elements.map((el) => (el.type === "TextElement" ? el.value : "{}")).join(""),
        ]),
      );
    const botao = textos(lerFtl(join(TELAS, codigo, "legado-telas.ftl")))["ent-abrir-legado"];
    const motor = textos(lerFtl(join(MOTOR, codigo, "legado.ftl")));
    const aspas = "\"“”„‟«»‹›「」『』";
    for (const chave of ["guia-instale", "cartoes-passo-3"]) {
      const citado = [...motor[chave].matchAll(new RegExp(`[${aspas}]([^${aspas}]+)[${aspas}]`, "g"))];
      expect(citado.map((m) => m[1].trim()), `${codigo} ${chave}`).toContain(botao);
    }
  });

  // The web view drops the vertical placement of Arabic vowel marks in the page's Arabic
  // font: a kasra shows as a fatha, and a mark ending a word lifts the whole word off the
  // line. The texts are written without them, as everyday Arabic is.
  it("Arabic texts carry no vowel marks", () => {
    const marcas = /\S*[\u064b-\u0652\u0670]\S*/gu;
    const arquivos = [
      join(TELAS, "ar", "legado-telas.ftl"),
      join(MOTOR, "ar", "legado.ftl"),
      join(MOTOR, "ar", "legado-servicos.ftl"),
    ];
    expect(arquivos.flatMap((a) => readFileSync(a, "utf8").match(marcas) ?? [])).toEqual([]);
  });

  it("all nine languages are present", () => {
    expect(presentes).toEqual(CODIGOS);
  });
});
