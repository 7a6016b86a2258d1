import { describe, expect, it } from "vitest";
import { fireEvent, screen, within } from "@testing-library/react";
import TelaDocumentos from "../src/telas/TelaDocumentos.jsx";
import TelaPessoas from "../src/telas/TelaPessoas.jsx";
import TelaMensagens, { cortar } from "../src/telas/TelaMensagens.jsx";
import { instalarPonte } from "./ponte.js";
import { painelCom } from "./fixtures/paineis.js";
import { direcaoDe } from "../src/telas/juntar.js";
import { assentar, montar } from "./montar.jsx";

const dialogo = () => screen.getByRole("dialog");
const campo = (rotulo) => within(dialogo()).getByLabelText(rotulo);
const mudar = (rotulo, valor) => fireEvent.change(campo(rotulo), { target: { value: valor } });
const botao = (nome, onde = document.body) => within(onde).getByRole("button", { name: nome });
// Each suggestion chip as it reads: "+ " and the text.
const sugestoes = () => [...document.querySelectorAll(".sugestao")].map((b) => `+ ${b.lastChild.textContent}`);

const pessoa = (id, nome, mudancas = {}) => ({ id, nome, relacao: "", contato: "", guardiao: false, notas: "", ...mudancas });

describe("documents", () => {
  it("a suggestion equal to a document's name is hidden, and back after a rename", async () => {
    const ponte = instalarPonte({
      salvar_documento: ({ documento }) => painelCom({ inv: { documentos: [{ ...documento, id: documento.id || "d1" }] } }),
    });
    montar(TelaDocumentos, painelCom());
    expect(screen.getByText("Nenhum documento anotado.")).toBeTruthy();
    expect(sugestoes()).toHaveLength(8);
    fireEvent.click(botao("Apólice de seguro de vida"));
    expect(campo("Documento ou bem").value).toBe("Apólice de seguro de vida");
    expect(document.activeElement).toBe(campo("Documento ou bem"));
    mudar("Onde está", "Gaveta do escritório");
    fireEvent.click(botao("Salvar", dialogo()));
    await assentar();
    expect(ponte.args("salvar_documento")).toEqual([
      { documento: { id: "", nome: "Apólice de seguro de vida", onde: "Gaveta do escritório", notas: "" } },
    ]);
    expect(sugestoes()).not.toContain("+ Apólice de seguro de vida");
    expect(sugestoes()).toHaveLength(7);
    // The suggestion that opened the editor is gone: focus goes to the saved row.
    expect(document.activeElement).toBe(botao("Editar"));

    fireEvent.click(botao("Editar"));
    mudar("Documento ou bem", "Apólice de seguro de vida (Porto)");
    fireEvent.click(botao("Salvar", dialogo()));
    await assentar();
    expect(ponte.args("salvar_documento")[1].documento.id).toBe("d1");
    expect(sugestoes()[2]).toBe("+ Apólice de seguro de vida");
  });

  it("a refused save keeps the editor with its fields; the small line skips an empty place", async () => {
    instalarPonte({ salvar_documento: () => Promise.reject({ erro: "trancado" }) });
    montar(TelaDocumentos, painelCom({ inv: { documentos: [{ id: "d1", nome: "Testamento", onde: "", notas: "Cartório" }] } }));
    expect(document.querySelector(".registro-sub").textContent).toBe("Cartório");
    fireEvent.click(botao("Anotar um documento"));
    expect(botao("Salvar", dialogo()).disabled).toBe(true);
    mudar("Documento ou bem", "Escritura");
    fireEvent.click(botao("Salvar", dialogo()));
    await assentar();
    expect(within(dialogo()).getByRole("alert").textContent).toContain("O cofre foi trancado");
    expect(campo("Documento ou bem").value).toBe("Escritura");
  });
});

describe("people", () => {
  it("the small line joins what is filled; the guardian chip; the exact record sent", async () => {
    const ponte = instalarPonte({ salvar_pessoa: () => painelCom() });
    montar(TelaPessoas, painelCom({ inv: { pessoas: [
      pessoa("p1", "Só o nome"),
      pessoa("p2", "Marina", { relacao: "Filha", notas: "Mora em Lisboa", guardiao: true }),
    ] } }));
    const linhas = screen.getAllByRole("listitem");
    expect(within(linhas[0]).queryByText("Guardião")).toBeNull();
    expect(linhas[1].querySelector(".registro-sub").textContent).toBe("Filha · Mora em Lisboa");
    expect(within(linhas[1]).getByText("Guardião")).toBeTruthy();

    fireEvent.click(within(linhas[0]).getByRole("button", { name: "Editar" }));
    expect(document.activeElement).toBe(campo("Nome"));
    mudar("Telefone ou e-mail", "+55 11 99999-0000");
    fireEvent.click(within(dialogo()).getByLabelText(/Guardião: recebe/));
    fireEvent.click(botao("Salvar", dialogo()));
    await assentar();
    expect(ponte.args("salvar_pessoa")).toEqual([{ pessoa: {
      id: "p1", nome: "Só o nome", relacao: "", contato: "+55 11 99999-0000", guardiao: true, notas: "",
    } }]);
    expect(screen.getByText("Ninguém anotado ainda.")).toBeTruthy();
  });
});

describe("user texts in a line", () => {
  it.each([
    ["+55 11 98888-1234", "ltr"],
    ["R$ 39,90", "ltr"],
    ["(11) بنك الراجحي", "rtl"],
    ["ליאור", "rtl"],
    ["Marina Souza", "ltr"],
    ["", "ltr"],
  ])("%j reads %s", (texto, direcao) => {
    expect(direcaoDe(texto)).toBe(direcao);
  });
});

describe("messages and wishes", () => {
  const longa = "a".repeat(300);
  const comEmoji = `${"b".repeat(119)}😀 e mais`;
  const mensagens = [
    { id: "m1", para: "p1", titulo: "", texto: longa },
    { id: "m2", para: "", titulo: "Para o velório", texto: comEmoji },
  ];

  it("cuts at 120 UTF-16 units, never inside a surrogate pair", () => {
    expect(cortar(longa)).toHaveLength(120);
    expect(cortar(comEmoji)).toBe("b".repeat(119));
    expect(cortar(`${"c".repeat(118)}😀 fim`)).toBe(`${"c".repeat(118)}😀`);
    expect(cortar("curta")).toBe("curta");
  });

  it.each([
    [false, 120],
    [true, 300],
  ])("read-only %s shows a 300-character text with %i characters", (leitura, n) => {
    instalarPonte({});
    montar(TelaMensagens, painelCom({ leitura, inv: { pessoas: [pessoa("p1", "Marina")], mensagens } }));
    const textos = [...document.querySelectorAll(".msg-texto")].map((p) => p.textContent);
    expect(textos[0]).toHaveLength(n);
    expect(textos[1]).toBe(leitura ? comEmoji : "b".repeat(119));
    expect(screen.queryAllByRole("button", { name: "Editar" })).toHaveLength(leitura ? 0 : 2);
    expect(screen.getByLabelText("Desejos e recados gerais").readOnly).toBe(leitura);
    expect(screen.queryByRole("button", { name: "Salvar" }) === null).toBe(leitura);
  });

  it("a message whose person is gone reads as to everybody", () => {
    instalarPonte({});
    montar(TelaMensagens, painelCom({ inv: { pessoas: [pessoa("p1", "Marina")], mensagens: [
      ...mensagens, { id: "m3", para: "p7", titulo: "", texto: "Oi" },
    ] } }));
    const titulos = [...document.querySelectorAll(".registro-titulo")].map((b) => b.textContent);
    expect(titulos).toEqual(["Marina", "Para todos · Para o velório", "Para todos"]);
  });

  it("the wishes: salvar only while changed, the owner unchanged, 'salvo' until typed again", async () => {
    const dono = { nome: "Ana Souza", pais: "pt" };
    const ponte = instalarPonte({
      salvar_dono: (args) => painelCom({ inv: { dono: args.dono, desejos: args.desejos } }),
    });
    montar(TelaMensagens, painelCom({ inv: { dono, desejos: "Cremação." } }));
    const texto = screen.getByLabelText("Desejos e recados gerais");
    const salvar = botao("Salvar");
    expect(texto.value).toBe("Cremação.");
    expect(salvar.disabled).toBe(true);
    fireEvent.change(texto, { target: { value: "Cremação. Doem meus livros." } });
    expect(salvar.disabled).toBe(false);
    fireEvent.change(texto, { target: { value: "Cremação." } });
    expect(salvar.disabled).toBe(true);
    fireEvent.change(texto, { target: { value: "Cremação. Doem meus livros." } });
    fireEvent.click(salvar);
    await assentar();
    expect(ponte.args("salvar_dono")).toEqual([{ dono, desejos: "Cremação. Doem meus livros." }]);
    expect(screen.getByRole("status").textContent).toBe("Salvo.");
    expect(salvar.disabled).toBe(true);
    fireEvent.change(texto, { target: { value: "Cremação. Doem meus livros!" } });
    expect(screen.queryByRole("status")).toBeNull();
  });

  it("the editor opens on its text; a refusal shows inside it and in the screen's box", async () => {
    const ponte = instalarPonte({ salvar_mensagem: () => Promise.reject({ erro: "disco", mensagem: "Read-only file system" }) });
    montar(TelaMensagens, painelCom({ inv: { pessoas: [pessoa("p1", "Marina")] } }));
    expect(screen.getByText("Nenhuma mensagem.")).toBeTruthy();
    fireEvent.click(botao("Escrever uma mensagem"));
    expect(document.activeElement).toBe(campo("Texto"));
    expect(botao("Salvar", dialogo()).disabled).toBe(true);
    mudar("Para", "p1");
    mudar("Texto", "Cuide do Tobias.");
    fireEvent.click(botao("Salvar", dialogo()));
    await assentar();
    expect(ponte.args("salvar_mensagem")).toEqual([{ mensagem: { id: "", para: "p1", titulo: "", texto: "Cuide do Tobias." } }]);
    const alertas = screen.getAllByRole("alert");
    expect(alertas).toHaveLength(2);
    expect(within(dialogo()).getByRole("alert").textContent).toContain("Read-only file system");
    expect(campo("Texto").value).toBe("Cuide do Tobias.");
  });
});
