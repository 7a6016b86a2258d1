import { beforeEach, describe, expect, it, vi } from "vitest";
import { act, fireEvent, render, screen, within } from "@testing-library/react";
import TelaKit from "../src/telas/TelaKit.jsx";
import { aplicarIdioma } from "../src/textos.js";
import { dialogoDaConcha, esperarPromessas, instalarPonte } from "./ponte.js";
import { painelCom } from "./fixtures/paineis.js";

const GRUPOS = ["A1B2C3", "D4E5F6", "G7H8J9", "K0M1N2", "P3Q4R5", "S6T7V8", "W9X0Y1", "Z2A3B4", "C5D6E7", "F8G9H0", "J1K2M3"];
const cartao = (n) => [`${n}${GRUPOS[0].slice(1)}`, ...GRUPOS.slice(1)].join("-");

function pessoas(n, guardioes = n) {
  return Array.from({ length: n }, (_, i) => ({
    id: `p${i + 1}`,
    nome: `Pessoa ${i + 1}`,
    relacao: "",
    contato: "",
    guardiao: i < guardioes,
    notas: "",
  }));
}

function kitNovo(total, minimo = 2) {
  return {
    kit: { id: "3F9A0C21", minimo, total, criado: 20439, copia: null, copia_em: null },
    cartoes: Array.from({ length: total }, (_, i) => cartao(i + 1)),
  };
}

const kitGuardado = { id: "3F9A0C21", minimo: 2, total: 3, criado: 20439, copia: 4, copia_em: 20440 };

function desenhar(painel, respostas = {}) {
  const ponte = instalarPonte(respostas);
  const onPainel = vi.fn();
  const { unmount } = render(<TelaKit painel={painel} onPainel={onPainel} />);
  return { ponte, onPainel, unmount };
}

const dialogo = () => screen.queryByRole("dialog");
const selecaoDe = (rotulo) => within(dialogo()).getByLabelText(rotulo);
const campoSenha = () => within(dialogo()).getByLabelText("Sua senha (para confirmar)");
const botaoFazer = () => within(dialogo()).getByRole("button", { name: "Fazer os cartões" });

const botaoDoDialogo = () => screen.getByRole("button", { name: /Montar o kit|Fazer um kit novo/ });

// A click focuses the button it lands on, as in the window.
function abrirDialogo() {
  botaoDoDialogo().focus();
  fireEvent.click(botaoDoDialogo());
}

async function fazerKit(senha = "senha longa o bastante") {
  fireEvent.change(campoSenha(), { target: { value: senha } });
  fireEvent.click(botaoFazer());
  await act(() => esperarPromessas());
}

beforeEach(() => {
  aplicarIdioma("pt-BR", false);
});

describe("new-kit dialog", () => {
  it.each([
    [0, "3"],
    [1, "2"],
    [12, "10"],
  ])("with %i guardians proposes %s cards opening with 2", (n, total) => {
    desenhar(painelCom({ inv: { pessoas: pessoas(n) } }));
    abrirDialogo();
    expect(selecaoDe("Quantos cartões").value).toBe(total);
    expect(selecaoDe("Quantos abrem").value).toBe("2");
  });

  it("counts only the people marked as guardians", () => {
    desenhar(painelCom({ inv: { pessoas: pessoas(6, 4) } }));
    abrirDialogo();
    expect(selecaoDe("Quantos cartões").value).toBe("4");
  });

  it("lowers the threshold with the number of cards, and offers no threshold above it", () => {
    desenhar(painelCom());
    abrirDialogo();
    fireEvent.change(selecaoDe("Quantos cartões"), { target: { value: "5" } });
    fireEvent.change(selecaoDe("Quantos abrem"), { target: { value: "4" } });
    fireEvent.change(selecaoDe("Quantos cartões"), { target: { value: "3" } });
    expect(selecaoDe("Quantos abrem").value).toBe("3");
    const opcoes = within(selecaoDe("Quantos abrem")).getAllByRole("option").map((o) => o.value);
    expect(opcoes).toEqual(["2", "3"]);
  });

  it("sends the choices as numbers, closes, refreshes the panel and empties the password", async () => {
    const painelNovo = painelCom({ kit: kitNovo(5, 3).kit, kit_desatualizado: true });
    const { ponte, onPainel } = desenhar(painelCom({ inv: { pessoas: pessoas(3) } }), {
      novo_kit: kitNovo(5, 3),
      painel: painelNovo,
    });
    abrirDialogo();
    expect(document.activeElement).toBe(campoSenha());
    expect(botaoFazer().disabled).toBe(true);
    fireEvent.change(selecaoDe("Quantos cartões"), { target: { value: "5" } });
    fireEvent.change(selecaoDe("Quantos abrem"), { target: { value: "3" } });
    await fazerKit("minha senha comprida");
    expect(ponte.args("novo_kit")).toEqual([{ senha: "minha senha comprida", minimo: 3, total: 5 }]);
    expect(ponte.nomes()).toEqual(["novo_kit", "painel"]);
    expect(onPainel).toHaveBeenCalledWith(painelNovo);
    expect(dialogo()).toBeNull();
    expect(document.activeElement).toBe(screen.getByRole("heading", { name: "Os 5 cartões do kit 3F9A0C21" }));
    abrirDialogo();
    expect(campoSenha().value).toBe("");
  });

  it("a wrong password keeps the dialog open with the error and an empty field", async () => {
    const { ponte } = desenhar(painelCom(), { novo_kit: () => Promise.reject({ erro: "senha_errada" }) });
    abrirDialogo();
    await fazerKit("senha errada demais");
    expect(dialogo()).not.toBeNull();
    expect(within(dialogo()).getByRole("alert").textContent).toBe(
      "Senha errada. Confira o Caps Lock e tente de novo.",
    );
    expect(campoSenha().value).toBe("");
    expect(botaoFazer().disabled).toBe(true);
    expect(ponte.nomes()).toEqual(["novo_kit"]);
    // The error belongs to the dialog: the screen behind it shows none, nor after a cancel.
    expect(screen.getAllByRole("alert")).toHaveLength(1);
    fireEvent.click(within(dialogo()).getByRole("button", { name: "Cancelar" }));
    expect(screen.queryByRole("alert")).toBeNull();
    expect(document.activeElement).toBe(botaoDoDialogo());
  });

  it("Enter submits once while the command is in flight", async () => {
    let responder;
    const { ponte } = desenhar(painelCom(), {
      novo_kit: () => new Promise((r) => (responder = r)),
      painel: painelCom(),
    });
    abrirDialogo();
    fireEvent.change(campoSenha(), { target: { value: "senha longa o bastante" } });
    fireEvent.keyDown(campoSenha(), { key: "Enter" });
    await act(() => esperarPromessas());
    fireEvent.keyDown(campoSenha(), { key: "Enter" });
    fireEvent.click(botaoFazer());
    expect(botaoFazer().disabled).toBe(true);
    await act(async () => {
      responder(kitNovo(3));
      await esperarPromessas();
    });
    expect(ponte.args("novo_kit")).toHaveLength(1);
    expect(dialogo()).toBeNull();
  });

  it("speaks of the old kit only when one exists", () => {
    desenhar(painelCom({ kit: kitGuardado }));
    abrirDialogo();
    expect(dialogo().getAttribute("aria-label")).toBe("Fazer um kit novo");
    expect(within(dialogo()).getByText(/deixam de abrir o cofre/)).toBeTruthy();
  });
});

describe("new cards", () => {
  async function comCartoes(respostas, guardioes = 3, total = 5) {
    const r = desenhar(painelCom({ rotulo: "Casa: Rio/Sul", inv: { pessoas: pessoas(guardioes) } }), {
      novo_kit: kitNovo(total),
      painel: painelCom({ kit: kitNovo(total).kit }),
      ...respostas,
    });
    abrirDialogo();
    fireEvent.change(selecaoDe("Quantos cartões"), { target: { value: String(total) } });
    await fazerKit();
    r.ponte.enviadas.length = 0;
    return r;
  }

  it("shows every card as eleven groups of six, named for its guardian while there is one", async () => {
    await comCartoes();
    expect(screen.getByText("Os 5 cartões do kit 3F9A0C21")).toBeTruthy();
    const itens = document.querySelectorAll(".kit-cartoes li");
    expect([...itens].map((li) => li.querySelector(".kit-cartao-titulo").textContent)).toEqual([
      "Cartão 1 · para Pessoa 1",
      "Cartão 2 · para Pessoa 2",
      "Cartão 3 · para Pessoa 3",
      "Cartão 4",
      "Cartão 5",
    ]);
    const codigo = itens[0].querySelector("code");
    expect(codigo.textContent.split(" ")).toEqual(cartao(1).split("-"));
    expect(codigo.textContent).toMatch(/^([0-9A-Z]{6} ){10}[0-9A-Z]{6}$/);
    expect(codigo.getAttribute("dir")).toBe("ltr");
    fireEvent.click(codigo);
    expect(window.getSelection().toString()).toBe(codigo.textContent);
  });

  it("saves the cards page with empty names for cards without a guardian, then opens it", async () => {
    const { ponte } = await comCartoes({
      salvar_arquivo: "/home/ana/Cartões do kit 3F9A0C21.html",
      salvar_cartoes: "/home/ana/Cartões do kit 3F9A0C21 (2).html",
      abrir_pagina: () => Promise.reject("no opener"),
    });
    fireEvent.click(screen.getByRole("button", { name: "Salvar os cartões para imprimir" }));
    await act(() => esperarPromessas());
    const pedido = ponte.enviadas.find((m) => m.tipo === "salvar_arquivo");
    expect(pedido).toMatchObject({
      titulo: "Salvar os cartões para imprimir",
      sugerido: "Cartões do kit 3F9A0C21.html",
      filtro: "Página (HTML)",
      extensao: "html",
    });
    expect(ponte.args("salvar_cartoes")).toEqual([
      {
        cartoes: kitNovo(5).cartoes,
        nomes: ["Pessoa 1", "Pessoa 2", "Pessoa 3", "", ""],
        destino: "/home/ana/Cartões do kit 3F9A0C21.html",
      },
    ]);
    expect(ponte.args("abrir_pagina")).toEqual([{ caminho: "/home/ana/Cartões do kit 3F9A0C21 (2).html" }]);
    expect(screen.getByRole("status").textContent).toContain("Cartões salvos em /home/ana/Cartões do kit 3F9A0C21 (2).html.");
    expect(screen.queryByRole("alert")).toBeNull();
  });

  it("a cancelled save dialog sends and shows nothing", async () => {
    const { ponte } = await comCartoes({ salvar_arquivo: null });
    fireEvent.click(screen.getByRole("button", { name: "Salvar os cartões para imprimir" }));
    await act(() => esperarPromessas());
    expect(ponte.nomes()).toEqual([]);
    expect(screen.queryByRole("status")).toBeNull();
    expect(screen.queryByRole("alert")).toBeNull();
  });

  it("a failed save shows in the screen's box and keeps the cards", async () => {
    await comCartoes({
      salvar_arquivo: "/media/pen/cartoes.html",
      salvar_cartoes: () => Promise.reject({ erro: "disco", mensagem: "Read-only file system" }),
    });
    fireEvent.click(screen.getByRole("button", { name: "Salvar os cartões para imprimir" }));
    await act(() => esperarPromessas());
    expect(screen.getByRole("alert").textContent).toContain("Read-only file system");
    expect(document.querySelectorAll(".kit-cartoes li")).toHaveLength(5);
  });

  it("are gone for good after \"Já imprimi\"", async () => {
    await comCartoes();
    fireEvent.click(screen.getByRole("button", { name: "Já imprimi" }));
    expect(document.querySelector(".kit-cartoes")).toBeNull();
    expect(screen.queryByText(/cartões do kit 3F9A0C21/)).toBeNull();
  });

  it("hand focus to the screen's heading when put away, the button that did it being gone", async () => {
    await comCartoes();
    const botao = screen.getByRole("button", { name: "Já imprimi" });
    botao.focus();
    fireEvent.click(botao);
    const titulo = screen.getByRole("heading", { level: 1 });
    expect(document.activeElement).toBe(titulo);
    expect(titulo.tabIndex).toBe(-1);
  });

  it("stay shown, with the error under them, when the panel cannot be fetched", async () => {
    desenhar(painelCom({ inv: { pessoas: pessoas(2) } }), {
      novo_kit: kitNovo(2),
      painel: () => Promise.reject({ erro: "trancado" }),
    });
    abrirDialogo();
    await fazerKit();
    expect(dialogo()).toBeNull();
    expect(document.querySelectorAll(".kit-cartoes li")).toHaveLength(2);
    const cartoes = document.querySelector(".kit-novos");
    const erro = screen.getByRole("alert");
    expect(erro.textContent).toBe("O cofre foi trancado. Abra de novo com a senha.");
    expect(cartoes.compareDocumentPosition(erro) & Node.DOCUMENT_POSITION_FOLLOWING).toBeTruthy();
  });
});

describe("kit state and family copy", () => {
  it("offers no family copy until the vault has a kit", () => {
    desenhar(painelCom());
    expect(screen.getByRole("button", { name: "Montar o kit" })).toBeTruthy();
    expect(screen.queryByRole("button", { name: "Salvar a cópia para a família" })).toBeNull();
    expect(document.querySelector(".alert")).toBeNull();
  });

  it.each([
    [true, "alert", "Feito em 17/12/2025. Última cópia para a família em 18/12/2025. O cofre mudou depois dela: salve uma cópia nova."],
    [false, "alert alert-ok", "Feito em 17/12/2025. Última cópia para a família em 18/12/2025. A cópia está em dia."],
  ])("outdated %s: box %j", (velho, classe, linha) => {
    desenhar(painelCom({ kit: kitGuardado, kit_desatualizado: velho }));
    const caixa = document.querySelector(".alert");
    expect(caixa.className).toBe(classe);
    expect(within(caixa).getByRole("heading").textContent).toBe("Kit 3F9A0C21: abre com 2 de 3 cartões");
    expect(caixa.querySelector("p").textContent).toBe(linha);
  });

  it("with no family copy ever saved, says so and nothing about a copy being old", () => {
    desenhar(painelCom({ kit: { ...kitGuardado, copia: null, copia_em: null }, kit_desatualizado: true }));
    expect(document.querySelector(".alert").className).toBe("alert");
    expect(document.querySelector(".alert p").textContent).toBe(
      "Feito em 17/12/2025. Ainda não há cópia para a família.",
    );
  });

  it("saves the family copy under the label cleaned, then refreshes the panel", async () => {
    const atualizado = painelCom({ rotulo: "Casa: Rio/Sul", kit: kitGuardado });
    const { ponte, onPainel } = desenhar(painelCom({ rotulo: "Casa: Rio/Sul", kit: kitGuardado, kit_desatualizado: true }), {
      salvar_arquivo: "/media/pen/Casa RioSul.legado",
      salvar_copia: "/media/pen/Casa RioSul (2).legado",
      painel: atualizado,
    });
    fireEvent.click(screen.getByRole("button", { name: "Salvar a cópia para a família" }));
    await act(() => esperarPromessas());
    expect(ponte.enviadas[0]).toMatchObject({
      tipo: "salvar_arquivo",
      titulo: "Salvar a cópia para a família",
      sugerido: "Casa RioSul.legado",
      filtro: "Cofre do Vorlen Devevi",
      extensao: "legado",
    });
    expect(ponte.args("salvar_copia")).toEqual([{ destino: "/media/pen/Casa RioSul.legado" }]);
    expect(ponte.nomes()).toEqual(["salvar_copia", "painel"]);
    expect(onPainel).toHaveBeenCalledWith(atualizado);
    expect(screen.getByRole("status").textContent).toBe("Cópia salva em /media/pen/Casa RioSul (2).legado.");
  });

  it("a label of 5,000 characters reaches the save dialog cut to a file name", async () => {
    const rotulo = "Legado da família Souza ".repeat(209).slice(0, 5000);
    const { ponte } = desenhar(painelCom({ rotulo, kit: kitGuardado }), {
      salvar_arquivo: dialogoDaConcha("/media/pen/copia.legado"),
      salvar_copia: "/media/pen/copia.legado",
      painel: painelCom({ rotulo, kit: kitGuardado }),
    });
    fireEvent.click(screen.getByRole("button", { name: "Salvar a cópia para a família" }));
    await act(() => esperarPromessas());
    const { sugerido } = ponte.enviadas.find((m) => m.tipo === "salvar_arquivo");
    expect(sugerido).toBe(`${rotulo.slice(0, 238)}.legado`);
    expect(new TextEncoder().encode(sugerido).length).toBeLessThanOrEqual(255);
    expect(ponte.args("salvar_copia")).toEqual([{ destino: "/media/pen/copia.legado" }]);
    expect(screen.queryByRole("alert")).toBeNull();
  });

  it("lists the guardians in step 1 as the language joins a list", () => {
    const { unmount } = desenhar(painelCom({ inv: { pessoas: pessoas(3) } }));
    expect(document.querySelector(".kit-passo").textContent).toBe("1Escolha os guardiõesPessoa 1, Pessoa 2 e Pessoa 3");
    unmount();
    aplicarIdioma("en", false);
    desenhar(painelCom({ inv: { pessoas: pessoas(3) } }));
    expect(document.querySelector(".kit-passo").textContent).toContain("Pessoa 1, Pessoa 2, and Pessoa 3");
  });
});
