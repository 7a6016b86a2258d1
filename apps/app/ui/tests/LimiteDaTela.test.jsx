import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { act, fireEvent, render, screen } from "@testing-library/react";
import App from "../src/App.jsx";
import { esperarPromessas, instalarPonte } from "./ponte.js";
import { painelCom } from "./fixtures/paineis.js";

// Screens that fail to draw while `quebradas` names them: a fault of the kind a hostile file
// caused, which took the whole window with it, title bar and close button included.
const quebradas = vi.hoisted(() => new Set());
function quebravel(nome, original) {
  return function Tela(props) {
    if (quebradas.has(nome)) throw new Error(`${nome} quebrada`);
    return original(props);
  };
}
vi.mock("../src/telas/TelaKit.jsx", async (importar) => ({
  default: quebravel("kit", (await importar()).default),
}));
vi.mock("../src/telas/TelaEntrada.jsx", async (importar) => ({
  default: quebravel("entrada", (await importar()).default),
}));

const COFRES = [{ id: "aaaaaaaaaaaaaaaa", rotulo: "Casa", alterado: 20000, kit: null }];

async function iniciar(painel) {
  window.localStorage.setItem("idioma", "pt-BR");
  const ponte = instalarPonte({
    sobre: { versao: "0.1.1" },
    definir_idioma: null,
    catalogo: { servicos: [] },
    paises: [["br", "Brasil"]],
    painel: painel ?? (() => Promise.reject({ erro: "trancado" })),
    cofres: { cofres: COFRES },
    trancar: null,
  });
  render(<App />);
  await act(() => esperarPromessas());
  return ponte;
}

const alerta = () => screen.getByRole("alert").textContent;
const naBarra = (nome) => document.querySelector(`.titlebar button[aria-label="${nome}"]`);
async function clicar(elemento) {
  fireEvent.click(elemento);
  await act(() => esperarPromessas());
}

beforeEach(() => {
  // React reports every fault it catches on the console.
  vi.spyOn(console, "error").mockImplementation(() => {});
});

afterEach(() => {
  quebradas.clear();
  vi.restoreAllMocks();
});

describe("a screen that fails to draw", () => {
  it("in the vault, says so in the user's words; the title bar, the rail and the lock still work", async () => {
    quebradas.add("kit");
    const ponte = await iniciar(painelCom());
    await clicar(document.querySelector('.rail [data-tela="kit"]'));
    expect(alerta()).toBe("Não foi possível mostrar esta tela (kit quebrada).");
    expect(screen.getByText("Escolha outra seção no menu ao lado, tente de novo ou tranque o cofre.")).toBeTruthy();

    await clicar(naBarra("Fechar"));
    expect(ponte.enviadas.filter((m) => m.tipo === "janela")).toEqual([{ tipo: "janela", acao: "fechar" }]);

    // Another screen draws afresh; back on the broken one, "try again" draws it anew.
    await clicar(document.querySelector('.rail [data-tela="contas"]'));
    expect(screen.queryByRole("alert")).toBeNull();
    expect(screen.getByRole("heading", { level: 1 }).textContent).toBe("Cada conta, e o que a família deve fazer com ela");
    await clicar(document.querySelector('.rail [data-tela="kit"]'));
    expect(alerta()).toContain("kit quebrada");
    quebradas.clear();
    await clicar(screen.getByRole("button", { name: "Tentar de novo" }));
    expect(screen.getByRole("button", { name: "Montar o kit" })).toBeTruthy();

    quebradas.add("kit");
    await clicar(document.querySelector('.rail [data-tela="inicio"]'));
    await clicar(document.querySelector('.rail [data-tela="kit"]'));
    await clicar(screen.getByRole("button", { name: "Trancar" }));
    expect(ponte.nomes()).toContain("trancar");
    expect(screen.getByRole("heading", { level: 1 }).textContent).toBe("Abra com a sua senha");
  });

  it("hands focus on as a screen that opens does, never leaving it on the page's body", async () => {
    quebradas.add("kit");
    await iniciar(painelCom());
    const noMenu = document.querySelector('.rail [data-tela="kit"]');
    noMenu.focus();
    await clicar(noMenu);
    expect(document.activeElement).toBe(noMenu); // the way the person came stays theirs

    // "Try again" goes with the screen it drew or failed to draw: the failure's own "try
    // again" takes focus, else the heading of the screen drawn anew.
    const tentar = () => screen.getByRole("button", { name: "Tentar de novo" });
    tentar().focus();
    await clicar(tentar());
    expect(document.activeElement).toBe(tentar());
    quebradas.clear();
    tentar().focus();
    await clicar(tentar());
    expect(document.activeElement).toBe(screen.getByRole("heading", { level: 1 }));
  });

  it("at the entrance, keeps the title bar and lists the vaults again on 'try again'", async () => {
    quebradas.add("entrada");
    const ponte = await iniciar();
    expect(alerta()).toBe("Não foi possível mostrar esta tela (entrada quebrada).");
    expect(screen.getByText("Tente de novo para ver a lista de cofres outra vez.")).toBeTruthy();
    await clicar(naBarra("Minimizar"));
    expect(ponte.enviadas.filter((m) => m.tipo === "janela")).toEqual([{ tipo: "janela", acao: "minimizar" }]);
    fireEvent.change(screen.getByRole("combobox", { name: "Idioma" }), { target: { value: "en" } });
    await act(() => esperarPromessas());
    expect(alerta()).toBe("This screen could not be shown (entrada quebrada).");

    quebradas.clear();
    ponte.enviadas.length = 0;
    await clicar(screen.getByRole("button", { name: "Try again" }));
    expect(ponte.nomes()).toEqual(["cofres"]);
    expect(screen.getByRole("button", { name: /Casa/ })).toBeTruthy();
  });
});
