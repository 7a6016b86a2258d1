// Every word the page shows, in the language the user picked, with Brazilian Portuguese as
// the fallback; and the formats of numbers, days and lists of that language. The page runs
// on one thread: the current code and the bundle cache need no locking.
import { FluentBundle, FluentResource } from "@fluent/bundle";

// The nine languages, in the order of the title bar's selector, each named in itself.
export const idiomas = [
  { codigo: "pt-BR", nome: "Português (Brasil)", localeIntl: "pt-BR" },
  { codigo: "pt-PT", nome: "Português (Portugal)", localeIntl: "pt-PT" },
  { codigo: "en", nome: "English", localeIntl: "en-US" },
  { codigo: "es", nome: "Español", localeIntl: "es" },
  { codigo: "fr", nome: "Français", localeIntl: "fr" },
  { codigo: "de", nome: "Deutsch", localeIntl: "de" },
  { codigo: "it", nome: "Italiano", localeIntl: "it" },
  { codigo: "ja", nome: "日本語", localeIntl: "ja" },
  { codigo: "ar", nome: "العربية", localeIntl: "ar-u-nu-latn" },
];

export const idiomaPadrao = "pt-BR";

const CHAVE_IDIOMA = "idioma";

const telas = import.meta.glob("../locales/*/legado-telas.ftl", {
  query: "?raw",
  import: "default",
  eager: true,
});
const motor = import.meta.glob(["@motor/*/legado.ftl", "@motor/*/legado-servicos.ftl"], {
  query: "?raw",
  import: "default",
  eager: true,
});

function textoDoArquivo(arquivos, codigo, nome) {
  const fim = `/${codigo}/${nome}`;
  for (const [caminho, texto] of Object.entries(arquivos)) {
    if (caminho.endsWith(fim)) return texto;
  }
  return "";
}

let atual = idiomaPadrao;
const bundles = new Map();

function dadosDe(codigo) {
  return idiomas.find((i) => i.codigo === codigo) ?? idiomas[0];
}

function bundleDe(codigo) {
  let bundle = bundles.get(codigo);
  if (bundle) return bundle;
  bundle = new FluentBundle(dadosDe(codigo).localeIntl, { useIsolating: false });
  const fontes = [
    textoDoArquivo(telas, codigo, "legado-telas.ftl"),
    textoDoArquivo(motor, codigo, "legado.ftl"),
    textoDoArquivo(motor, codigo, "legado-servicos.ftl"),
  ];
  for (const fonte of fontes) {
    const erros = bundle.addResource(new FluentResource(fonte));
    if (erros.length > 0) console.error(`locales/${codigo}`, erros);
  }
  bundles.set(codigo, bundle);
  return bundle;
}

// Maps any language tag to one of the nine codes; the same mapping as the back end's.
export function escolherIdioma(tag) {
  const partes = String(tag ?? "").trim().replace("_", "-").toLowerCase().split("-");
  const [primeiro, segundo = ""] = partes;
  if (primeiro === "pt") {
    return ["pt", "ao", "mz", "cv", "gw", "st", "tl"].includes(segundo) ? "pt-PT" : "pt-BR";
  }
  if (["en", "es", "fr", "de", "it", "ja", "ar"].includes(primeiro)) return primeiro;
  return primeiro === "" ? "pt-BR" : "en";
}

// Reads local storage; a storage that refuses counts as holding nothing.
export function lerGuardado(chave) {
  try {
    return window.localStorage.getItem(chave);
  } catch {
    return null;
  }
}

// Writes to local storage; a storage that refuses is ignored (the choice lasts the session).
export function guardar(chave, valor) {
  try {
    window.localStorage.setItem(chave, valor);
  } catch {
    // Nothing to do: the page keeps working with the value in memory.
  }
}

function idiomaDoNavegador() {
  return (typeof navigator !== "undefined" && navigator.language) || "";
}

// The code at page start: the stored pick, else the web view's preferred language.
export function idiomaInicial() {
  const guardado = lerGuardado(CHAVE_IDIOMA);
  if (guardado) return escolherIdioma(guardado);
  return escolherIdioma(idiomaDoNavegador());
}

// Makes `codigo` current and sets the document's language and direction; `guardarEscolha`
// stores it as the user's pick.
export function aplicarIdioma(codigo, guardarEscolha) {
  atual = dadosDe(codigo).codigo;
  const raiz = document.documentElement;
  raiz.setAttribute("lang", atual);
  raiz.setAttribute("dir", atual === "ar" ? "rtl" : "ltr");
  if (guardarEscolha) guardar(CHAVE_IDIOMA, atual);
}

export function idiomaAtual() {
  return atual;
}

export function localeAtual() {
  return dadosDe(atual).localeIntl;
}

export function nomeDoIdioma(codigo = atual) {
  return dadosDe(codigo).nome;
}

// The text of `chave` in the current language, else in pt-BR, else the key itself.
// Counts must come in as numbers (a text never selects a numeric variant); ids, dates and
// versions as texts.
export function textoDaTela(chave, args) {
  for (const codigo of atual === idiomaPadrao ? [atual] : [atual, idiomaPadrao]) {
    const bundle = bundleDe(codigo);
    const mensagem = bundle.getMessage(chave);
    if (mensagem?.value) {
      const erros = [];
      const texto = bundle.formatPattern(mensagem.value, args ?? null, erros);
      if (erros.length > 0) console.error(chave, erros);
      return texto;
    }
  }
  return chave;
}

export function mostrarNumero(numero) {
  return new Intl.NumberFormat(localeAtual()).format(numero);
}

const MS_POR_DIA = 86400000;
// A Date holds at most 10^8 days after 1970-01-01; a day number may be any 64-bit value, so
// a flipped bit in a file's header must still draw as a date.
const ULTIMO_DIA_DE_UM_DATE = 100000000;
// The locale's format writes a year before 1 as a positive number with no era: 271822 for
// -271821. Dates before 0001-01-01 take the exact path, which writes the year as the back
// end does.
const PRIMEIRO_DIA_DO_ANO_1 = -719162;
const DIAS_POR_ERA = 146097n; // 400 Gregorian years

// The proleptic Gregorian date of a day number of any size, the year astronomical (year 0
// is 1 BC), as the back end writes it.
function dataCivil(dia) {
  const z = dia + 719468n; // 0000-03-01 to 1970-01-01
  const era = (z >= 0n ? z : z - DIAS_POR_ERA + 1n) / DIAS_POR_ERA;
  const doe = z - era * DIAS_POR_ERA;
  const yoe = (doe - doe / 1460n + doe / 36524n - doe / 146096n) / 365n;
  const doy = doe - (365n * yoe + yoe / 4n - yoe / 100n);
  const mp = (5n * doy + 2n) / 153n;
  const mes = mp < 10n ? mp + 3n : mp - 9n;
  return { ano: yoe + era * 400n + (mes <= 2n ? 1n : 0n), mes, dia: doy - (153n * mp + 2n) / 5n + 1n };
}

// A date that a Date or the locale's format cannot write, laid out as the locale lays out one within it: the same
// order, separators and padding (the nine locales all write Latin digits).
function diaForaDoDate(formato, dia) {
  const data = dataCivil(BigInt(Math.floor(dia)));
  const opcoes = formato.resolvedOptions();
  const campo = (valor, largura) => String(valor).padStart(largura === "2-digit" ? 2 : 1, "0");
  const valores = { day: campo(data.dia, opcoes.day), month: campo(data.mes, opcoes.month), year: String(data.ano) };
  return formato
    .formatToParts(0)
    .map((parte) => valores[parte.type] ?? parte.value)
    .join("");
}

// A day number (days since 1970-01-01) as the locale's numeric date, in UTC so that the
// day shown never moves with the computer's time zone. Never throws: a value that is no
// day number at all shows as nothing.
export function mostrarDia(dia) {
  if (typeof dia !== "number" || !Number.isFinite(dia)) return "";
  const formato = new Intl.DateTimeFormat(localeAtual(), { timeZone: "UTC" });
  if (dia > ULTIMO_DIA_DE_UM_DATE || dia < PRIMEIRO_DIA_DO_ANO_1) return diaForaDoDate(formato, dia);
  return formato.format(new Date(dia * MS_POR_DIA));
}

// The names joined as the current language writes a list ("A, B and C").
export function mostrarLista(nomes) {
  return new Intl.ListFormat(localeAtual(), { style: "long", type: "conjunction" }).format(nomes);
}

// Maps, not objects: a tag like "en-constructor" must not find an inherited property.
const PAIS_DA_REGIAO = new Map([
  ["br", "br"], ["pt", "pt"], ["es", "es"], ["fr", "fr"], ["de", "de"], ["it", "it"],
  ["gb", "uk"], ["us", "us"], ["jp", "jp"],
]);
const PAIS_DA_LINGUA = new Map([
  ["pt", "br"], ["es", "es"], ["fr", "fr"], ["de", "de"], ["it", "it"], ["en", "us"], ["ja", "jp"],
]);

// The country a new vault starts with, from the web view's preferred language.
export function paisPadrao() {
  const [lingua, regiao = ""] = idiomaDoNavegador().toLowerCase().split("-");
  if (regiao !== "") return PAIS_DA_REGIAO.get(regiao) ?? "outro";
  return PAIS_DA_LINGUA.get(lingua) ?? "outro";
}
