import { describe, expect, it } from "vitest";
import {
  abrirLegado,
  escolherDestino,
  escolherLegado,
  limparNomeArquivo,
  normalizarErro,
  novoKit,
  salvarGuia,
  textoDoErro,
} from "../src/comandos.js";
import { aplicarIdioma } from "../src/textos.js";
import { instalarPonte } from "./ponte.js";

describe("limparNomeArquivo", () => {
  it.each([
    ["Casa: Rio/Sul", "Casa RioSul"],
    ['a\\b*c?d"e<f>g|h', "abcdefgh"],
    ["  \u2068Legado de Ana\u2069 \u200e", "Legado de Ana"],
    ["ملف\u200f", "ملف"],
  ])("%j gives %j", (texto, nome) => {
    expect(limparNomeArquivo(texto)).toBe(nome);
  });

  // A file name holds 255 bytes of UTF-8: with ".legado", 248 for the name. The cut keeps
  // whole characters, never half a surrogate pair or a letter without its accent.
  const a = (n) => "a".repeat(n);
  it.each([
    ["ASCII", a(5000), "legado", `${a(248)}.legado`],
    ["fits only with the extension counted", a(248), "legado", `${a(248)}.legado`],
    ["one byte over", a(249), "legado", `${a(248)}.legado`],
    ["a shorter extension leaves more", a(5000), "html", `${a(250)}.html`],
    ["two-byte letters", "é".repeat(200), "legado", `${"é".repeat(124)}.legado`],
    ["a two-byte letter across the limit", `${a(247)}é`, "legado", `${a(247)}.legado`],
    ["an astral character across the limit", `${a(245)}😀`, "legado", `${a(245)}.legado`],
    ["an astral character just fitting", `${a(244)}😀b`, "legado", `${a(244)}😀.legado`],
    ["an accent that would be cut off its letter", `${a(246)}e\u0301`, "legado", `${a(246)}.legado`],
    ["one character longer than a name, cut between code points", `e${"\u0301".repeat(200)}`, "legado",
      `e${"\u0301".repeat(123)}.legado`],
    ["a blank left at the cut", `${a(247)} bbb`, "legado", `${a(247)}.legado`],
    ["forbidden characters first, then the cut", `${"/".repeat(300)}${a(300)}`, "legado", `${a(248)}.legado`],
  ])("%s", (_, texto, extensao, nome) => {
    expect(limparNomeArquivo(texto, extensao)).toBe(nome);
    expect(new TextEncoder().encode(nome).length).toBeLessThanOrEqual(255);
  });

  it("gives the file type's name when nothing is left, never a bare extension", () => {
    aplicarIdioma("pt-BR", false);
    expect(limparNomeArquivo(" :/ ")).toBe("Cofre do Vorlen Devevi");
  });
});

describe("errors", () => {
  it("keeps the program's error objects and makes anything else a disk error", () => {
    expect(normalizarErro({ erro: "trancado" })).toEqual({ erro: "trancado" });
    expect(normalizarErro("invalid args `minimo`")).toEqual({ erro: "disco", mensagem: "invalid args `minimo`" });
    expect(normalizarErro(new Error("falhou"))).toEqual({ erro: "disco", mensagem: "falhou" });
    expect(normalizarErro(null)).toEqual({ erro: "disco", mensagem: "null" });
    expect(normalizarErro({ codigo: 1 })).toEqual({ erro: "disco", mensagem: "[object Object]" });
  });

  it("words every code with its arguments, and an unknown code as nothing", () => {
    aplicarIdioma("pt-BR", false);
    expect(textoDoErro({ erro: "disco", mensagem: "No space left on device (os error 28)" })).toContain(
      "(No space left on device (os error 28))",
    );
    expect(textoDoErro({ erro: "senha_curta", minimo: 10 })).toContain("10 caracteres");
    expect(textoDoErro({ erro: "poucos_cartoes", minimo: 3, recebidos: 1 })).toContain("só um");
    expect(textoDoErro({ erro: "poucos_cartoes", minimo: 3, recebidos: 0 })).toContain("nenhum");
    expect(textoDoErro({ erro: "cartao_invalido", mensagem: "soma errada" })).toContain("soma errada");
    for (const erro of ["vazio", "nao_existe", "senha_errada", "arquivo_invalido", "trancado", "so_leitura", "endereco_nao_permitido"]) {
      expect(textoDoErro({ erro, mensagem: "x" })).not.toBe("");
    }
    expect(textoDoErro({ erro: "desconhecido" })).toBe("");
  });
});

describe("the command layer", () => {
  it("sends typed arguments: numbers for the kit, a boolean for the guide, cards as typed", async () => {
    const ponte = instalarPonte({ novo_kit: {}, salvar_guia: "/x", abrir_legado: {} });
    await novoKit("s", "2", "3");
    await salvarGuia("/tmp/g.html", 1);
    await abrirLegado("/f.legado", ["abc", " "], "");
    expect(ponte.args("novo_kit")).toEqual([{ senha: "s", minimo: 2, total: 3 }]);
    expect(ponte.args("salvar_guia")).toEqual([{ destino: "/tmp/g.html", comSenhas: false }]);
    expect(ponte.args("abrir_legado")).toEqual([{ caminho: "/f.legado", cartoes: ["abc", " "], senha: "" }]);
  });

  it("gives a refusal as a rejection and a failing bridge as a disk error", async () => {
    instalarPonte({ painel: () => Promise.reject({ erro: "trancado" }) });
    await expect(novoKit("s", 2, 3)).rejects.toEqual({ erro: "trancado" });
    delete window.webkit;
    await expect(novoKit("s", 2, 3).catch(normalizarErro)).resolves.toMatchObject({ erro: "disco" });
  });

  it("dialogs: a path, or nothing when cancelled or answered with a non-text", async () => {
    aplicarIdioma("pt-BR", false);
    const ponte = instalarPonte({ abrir_arquivo: "/home/a/c.legado", salvar_arquivo: null });
    expect(await escolherLegado()).toBe("/home/a/c.legado");
    expect(ponte.enviadas[0]).toEqual({
      tipo: "abrir_arquivo",
      titulo: expect.any(String),
      filtro: "Cofre do Vorlen Devevi",
      extensoes: ["legado"],
    });
    expect(await escolherDestino("t", "g.html", "Página (HTML)", "html")).toBeNull();
    ponte.respostas.abrir_arquivo = { caminho: "/x" };
    expect(await escolherLegado()).toBeNull();
  });
});
