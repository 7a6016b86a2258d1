import { describe, expect, it } from "vitest";
import { existsSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import {
  aplicarIdioma,
  escolherIdioma,
  idiomaInicial,
  idiomas,
  mostrarDia,
  mostrarNumero,
  paisPadrao,
  textoDaTela,
} from "../src/textos.js";

function comNavegador(lingua, fn) {
  const original = Object.getOwnPropertyDescriptor(window.navigator, "language");
  Object.defineProperty(window.navigator, "language", { value: lingua, configurable: true });
  try {
    return fn();
  } finally {
    if (original) Object.defineProperty(window.navigator, "language", original);
    else delete window.navigator.language;
  }
}

// A file path: under Vitest `new URL(..., import.meta.url)` is a web address, which no file matches.
const LOCALES = join(dirname(fileURLToPath(import.meta.url)), "..", "locales");
const temIdioma = (codigo) => existsSync(join(LOCALES, codigo, "legado-telas.ftl"));

describe("escolherIdioma", () => {
  it.each([
    ["pt-BR", "pt-BR"], ["pt_PT", "pt-PT"], ["pt-AO", "pt-PT"], ["PT-mz", "pt-PT"], ["pt", "pt-BR"],
    ["  en-GB ", "en"], ["es-MX", "es"], ["fr-CA", "fr"], ["de", "de"], ["it-CH", "it"],
    ["ja-JP", "ja"], ["ar-EG", "ar"], ["zh-CN", "en"], ["", "pt-BR"], ["C", "en"],
  ])("%j gives %s", (tag, codigo) => {
    expect(escolherIdioma(tag)).toBe(codigo);
  });

  it("maps every stored code to itself, and an empty stored value to the web view's language", () => {
    for (const { codigo } of idiomas) {
      window.localStorage.setItem("idioma", codigo);
      expect(idiomaInicial()).toBe(codigo);
    }
    window.localStorage.setItem("idioma", "");
    expect(comNavegador("de-AT", idiomaInicial)).toBe("de");
  });
});

describe("aplicarIdioma", () => {
  it("turns the whole document right to left only for Arabic, and stores only a pick", () => {
    aplicarIdioma("ar", false);
    expect(document.documentElement.dir).toBe("rtl");
    expect(document.documentElement.lang).toBe("ar");
    expect(window.localStorage.getItem("idioma")).toBeNull();
    aplicarIdioma("ja", true);
    expect(document.documentElement.dir).toBe("ltr");
    expect(window.localStorage.getItem("idioma")).toBe("ja");
  });
});

describe("paisPadrao", () => {
  it.each([
    ["pt-BR", "br"], ["pt-PT", "pt"], ["en-GB", "uk"], ["en-US", "us"], ["en", "us"], ["ja", "jp"],
    ["zh-CN", "outro"], ["en-AU", "outro"], ["pt-AO", "outro"], ["", "outro"], ["en-constructor", "outro"],
  ])("%s gives %s", (lingua, pais) => {
    expect(comNavegador(lingua, paisPadrao)).toBe(pais);
  });
});

describe("formats", () => {
  it("shows day 0 as 1 January 1970 in the locale's numeric form", () => {
    const esperado = { "pt-BR": "01/01/1970", en: "1/1/1970", de: "1.1.1970", ja: "1970/1/1", ar: "1‏/1‏/1970" };
    for (const [codigo, texto] of Object.entries(esperado)) {
      aplicarIdioma(codigo, false);
      expect(mostrarDia(0)).toBe(texto);
    }
  });

  // A Date reaches 10^8 days either side of 1970; a file may hold any 64-bit day number,
  // and the bridge hands the largest ones over rounded (2^63 - 1 arrives as 2^63).
  it.each([
    [0, "01/01/1970"],
    [100000000, "13/09/275760"],
    [100000001, "14/09/275760"],
    [-719162, "01/01/1"],
    [-719163, "31/12/0"],
    [-100000000, "20/04/-271821"],
    [-100000001, "19/04/-271821"],
    [2 ** 53, "10/01/24660873954867"],
    [-(2 ** 53), "22/12/-24660873950928"],
    [JSON.parse("9223372036854775807"), "28/07/25252734927768524"],
    [JSON.parse("-9223372036854775808"), "07/06/-25252734927764585"],
    [Number.MAX_VALUE, /^03\/07\/4921\d{302}$/],
    [-Number.MAX_VALUE, /^02\/07\/-4921\d{302}$/],
  ])("day %s shows as a date: %s", (dia, data) => {
    aplicarIdioma("pt-BR", false);
    expect(mostrarDia(dia)).toMatch(data);
  });

  it("lays a date beyond Date's reach out in each locale's order, separators and padding", () => {
    const esperado = {
      "pt-BR": "14/09/275760",
      en: "9/14/275760",
      es: "14/9/275760",
      de: "14.9.275760",
      ja: "275760/9/14",
      ar: "14\u200f/9\u200f/275760",
    };
    for (const [codigo, texto] of Object.entries(esperado)) {
      aplicarIdioma(codigo, false);
      expect(mostrarDia(100000001), codigo).toBe(texto);
    }
    aplicarIdioma("fr", false);
    expect(mostrarDia(-100000001 - 146097 * 5)).toBe("19/04/-273821");
  });

  it.each([NaN, Infinity, -Infinity, undefined, null, "20439", {}])("%s is no day number and shows as nothing", (valor) => {
    aplicarIdioma("pt-BR", false);
    expect(mostrarDia(valor)).toBe("");
  });

  it("writes Latin digits with the locale's grouping, also in Arabic", () => {
    aplicarIdioma("ar", false);
    expect(mostrarNumero(12345)).toMatch(/^12.345$/);
    aplicarIdioma("pt-BR", false);
    expect(mostrarNumero(12345)).toBe("12.345");
  });
});

describe("textoDaTela", () => {
  it("finds engine keys through the same lookup, and falls back to the key", () => {
    aplicarIdioma("pt-BR", false);
    expect(textoDaTela("categoria-email")).not.toBe("categoria-email");
    expect(textoDaTela("rotulo-padrao", { nome: "Ana" })).toContain("Ana");
    expect(textoDaTela("nao-existe-esta-chave")).toBe("nao-existe-esta-chave");
  });

  it("selects numeric variants only for numbers", () => {
    aplicarIdioma("pt-BR", false);
    expect(textoDaTela("nav-contas-sub", { n: 1 })).toBe("Uma anotada");
    expect(textoDaTela("nav-contas-sub", { n: 0 })).toBe("Nenhuma anotada");
    expect(textoDaTela("nav-contas-sub", { n: 1234 })).toBe("1.234 anotadas");
  });

  it.skipIf(!temIdioma("ar"))("Arabic has [0], [2], few and other variants", () => {
    aplicarIdioma("ar", false);
    const t = (n) => textoDaTela("nav-contas-sub", { n });
    const variantes = [t(0), t(1), t(2), t(5), t(11)];
    expect(new Set(variantes).size).toBe(5);
  });

  it.skipIf(!temIdioma("ja"))("Japanese uses the default variant for every count but 0", () => {
    aplicarIdioma("ja", false);
    const t = (n) => textoDaTela("nav-contas-sub", { n });
    expect(t(0)).not.toBe(t(1).replace("1", "0"));
    expect(t(1).replace("1", "2")).toBe(t(2));
  });

  it("logs a missing argument and still shows the text", () => {
    aplicarIdioma("pt-BR", false);
    const erros = [];
    const original = console.error;
    console.error = (...a) => erros.push(a);
    try {
      expect(textoDaTela("cartao-n")).toContain("Cartão");
    } finally {
      console.error = original;
    }
    expect(erros.length).toBe(1);
  });
});

// Arabic counts a thing differently by the number's plural category (ICU): 0 and 100 to 102
// take the singular, 1 and 2 their own words, 3 to 10 the plural, 11 to 99 the singular
// accusative.
describe("Arabic counts", () => {
  const NUMEROS = [0, 1, 2, 3, 11, 100, 101, 102];
  it.each([
    ["nav-contas-sub", ["لا حسابات مدونة بعد", "حساب واحد مدون", "حسابان مدونان", "3 حسابات مدونة",
      "11 حسابا مدونا", "100 حساب مدون", "101 حساب مدون", "102 حساب مدون"]],
    ["ini-mais-lembretes", ["و0 تذكير آخر في الحسابات.", "وتذكير آخر في الحسابات.",
      "وتذكيران آخران في الحسابات.", "و3 تذكيرات أخرى في الحسابات.", "و11 تذكيرا آخر في الحسابات.",
      "و100 تذكير آخر في الحسابات.", "و101 تذكير آخر في الحسابات.", "و102 تذكير آخر في الحسابات."]],
    ["ini-stat-contas", ["حساب", "حساب", "حسابان", "حسابات", "حسابا", "حساب", "حساب", "حساب"]],
    ["ini-stat-documentos", ["وثيقة", "وثيقة", "وثيقتان", "وثائق", "وثيقة", "وثيقة", "وثيقة", "وثيقة"]],
    ["ini-stat-pessoas", ["شخص", "شخص", "شخصان", "أشخاص", "شخصا", "شخص", "شخص", "شخص"]],
    ["ini-stat-guardioes", ["أمين", "أمين", "أمينان", "أمناء", "أمينا", "أمين", "أمين", "أمين"]],
  ])("%s for 0, 1, 2, 3, 11, 100, 101, 102", (chave, esperados) => {
    aplicarIdioma("ar", false);
    const textos = NUMEROS.map((n) => textoDaTela(chave, { n }).replace(/[\u2068\u2069]/g, ""));
    expect(textos).toEqual(esperados);
  });
});

// In a right-to-left line, a left-to-right fragment that starts or ends with punctuation
// (the card pattern's trailing "-...", a file extension's dot) loses that punctuation to the
// Arabic around it unless it is isolated: a placeholder cannot hold markup, so the text does.
describe("Arabic left-to-right fragments", () => {
  it.each([
    ["cartao-n-dica", "XXXXXX-XXXXXX-..."],
    ["ent-abrir-legado-lead", ".legado"],
    ["ent-trazer-lead", ".legado"],
    ["ent-escolher-arquivo", ".legado"],
  ])("%s isolates %s as left to right", (chave, fragmento) => {
    aplicarIdioma("ar", false);
    expect(textoDaTela(chave, { n: 1 })).toContain(`\u2066${fragmento}\u2069`);
  });
});
