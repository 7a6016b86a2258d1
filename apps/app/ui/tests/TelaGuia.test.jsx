import { beforeEach, describe, expect, it } from "vitest";
import { act, fireEvent, render, screen } from "@testing-library/react";
import TelaGuia from "../src/telas/TelaGuia.jsx";
import { aplicarIdioma } from "../src/textos.js";
import { dialogoDaConcha, esperarPromessas, instalarPonte } from "./ponte.js";
import { painelCom } from "./fixtures/paineis.js";

const PASSOS = {
  br: ["Registre o óbito no cartório.", "Procure a certidão de óbito."],
  pt: ["Declare o óbito na conservatória."],
};

function respostas(extra = {}) {
  return { primeiros_passos: ({ pais }) => PASSOS[pais], ...extra };
}

async function desenhar(painel, r = respostas()) {
  const ponte = instalarPonte(r);
  const tela = render(<TelaGuia painel={painel} />);
  await act(() => esperarPromessas());
  return { ponte, ...tela };
}

const passosMostrados = () => [...document.querySelectorAll(".guia-passos li")].map((li) => li.textContent);

beforeEach(() => {
  aplicarIdioma("pt-BR", false);
});

describe("guide screen", () => {
  it("asks the first steps of the owner's country, again when the country changes", async () => {
    const { ponte, rerender } = await desenhar(painelCom());
    expect(ponte.args("primeiros_passos")).toEqual([{ pais: "br" }]);
    expect(passosMostrados()).toEqual(PASSOS.br);
    rerender(<TelaGuia painel={painelCom({ inv: { dono: { nome: "Ana Souza", pais: "pt" } } })} />);
    await act(() => esperarPromessas());
    expect(ponte.args("primeiros_passos")).toEqual([{ pais: "br" }, { pais: "pt" }]);
    expect(passosMostrados()).toEqual(PASSOS.pt);
  });

  it("names the current language and starts without the passwords", async () => {
    aplicarIdioma("de", false);
    await desenhar(painelCom());
    expect(screen.getByText(/Deutsch/)).toBeTruthy();
    expect(screen.getByRole("checkbox").checked).toBe(false);
  });

  it.each([
    [false, false],
    [true, true],
  ])("saves with comSenhas %s as a boolean, shows the path written and opens it", async (marcar, comSenhas) => {
    const { ponte } = await desenhar(
      painelCom({ leitura: true }),
      respostas({
        salvar_arquivo: "/tmp/guia.html",
        salvar_guia: "/tmp/guia (2).html",
        abrir_pagina: () => Promise.reject("no opener"),
      }),
    );
    expect(document.querySelector(".leitura-bar")).not.toBeNull();
    if (marcar) fireEvent.click(screen.getByRole("checkbox"));
    fireEvent.click(screen.getByRole("button", { name: "Salvar o guia" }));
    await act(() => esperarPromessas());
    expect(ponte.enviadas.find((m) => m.tipo === "salvar_arquivo")).toMatchObject({
      titulo: "Salvar o guia da família",
      sugerido: "Guia para a família - Ana Souza.html",
      extensao: "html",
    });
    expect(ponte.args("salvar_guia")).toEqual([{ destino: "/tmp/guia.html", comSenhas }]);
    expect(ponte.args("abrir_pagina")).toEqual([{ caminho: "/tmp/guia (2).html" }]);
    expect(screen.getByRole("status").textContent).toBe("Guia salvo em /tmp/guia (2).html.");
  });

  it("an owner's name of 5,000 characters reaches the save dialog cut to a file name", async () => {
    const nome = `${"Ana Maria ".repeat(500).trim()}s`;
    const { ponte } = await desenhar(
      painelCom({ inv: { dono: { nome, pais: "br" } } }),
      respostas({ salvar_arquivo: dialogoDaConcha("/tmp/guia.html"), salvar_guia: "/tmp/guia.html" }),
    );
    fireEvent.click(screen.getByRole("button", { name: "Salvar o guia" }));
    await act(() => esperarPromessas());
    const { sugerido } = ponte.enviadas.find((m) => m.tipo === "salvar_arquivo");
    expect(sugerido).toBe(`Guia para a família - ${nome.slice(0, 227)}.html`);
    expect(new TextEncoder().encode(sugerido).length).toBeLessThanOrEqual(255);
    expect(ponte.args("salvar_guia")).toEqual([{ destino: "/tmp/guia.html", comSenhas: false }]);
  });

  it("a cancelled dialog sends nothing; a failed save shows in the error box", async () => {
    const { ponte } = await desenhar(painelCom(), respostas({ salvar_arquivo: null }));
    fireEvent.click(screen.getByRole("button", { name: "Salvar o guia" }));
    await act(() => esperarPromessas());
    expect(ponte.nomes()).toEqual(["primeiros_passos"]);
    expect(screen.queryByRole("alert")).toBeNull();

    ponte.respostas.salvar_arquivo = "/sem/permissao/guia.html";
    ponte.respostas.salvar_guia = () => Promise.reject({ erro: "disco", mensagem: "Permission denied" });
    fireEvent.click(screen.getByRole("button", { name: "Salvar o guia" }));
    await act(() => esperarPromessas());
    expect(screen.getByRole("alert").textContent).toContain("Permission denied");
    expect(screen.queryByRole("status")).toBeNull();
  });
});
