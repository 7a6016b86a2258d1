import { beforeEach, describe, expect, it, vi } from "vitest";
import { act, fireEvent, screen, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import TelaContas from "../src/telas/TelaContas.jsx";
import TelaMensagens from "../src/telas/TelaMensagens.jsx";
import { instalarPonte } from "./ponte.js";
import { painelCom } from "./fixtures/paineis.js";
import { assentar, montar } from "./montar.jsx";

// Every row drawn, by its record's id: a render counter.
const desenhadas = vi.hoisted(() => []);
vi.mock("../src/telas/LinhaRegistro.jsx", async (original) => {
  const { default: LinhaRegistro } = await original();
  return {
    default: (props) => {
      desenhadas.push(props.id);
      return LinhaRegistro(props);
    },
  };
});

beforeEach(() => {
  desenhadas.length = 0;
});

const conta = (n, mudancas = {}) => ({
  id: `c${n}`,
  categoria: n % 2 ? "email" : "banco",
  servico: `Serviço ${n}`,
  catalogo: null,
  login: "",
  senha: `senha-${n}`,
  acesso: "",
  destino: "manter",
  responsavel: null,
  instrucoes: "",
  custo: "",
  recurso_configurado: false,
  ...mudancas,
});
const contas = (quantas) => Array.from({ length: quantas }, (_, i) => conta(i + 1));

const linhas = () => [...document.querySelectorAll("li.registro")];
const lugares = () => linhas().map((l) => Number(l.getAttribute("aria-posinset")));
const linha = (lugar) => document.querySelector(`li.registro[aria-posinset="${lugar}"]`);
const botao = (nome, onde = document.body) => within(onde).getByRole("button", { name: nome });

// jsdom lays nothing out and reports no sizes: every row keeps its estimate, 111 px for an
// account with a password only, and the stage, 768 px high, shows 7 of them.
describe("a long list mounts only the rows near the view", () => {
  it("announces the whole list's size and keeps its whole height", () => {
    instalarPonte({});
    montar(TelaContas, painelCom({ inv: { contas: contas(50) } }), { servicos: [] });
    // The 7 rows in view, 4 beyond, and the last row, for Shift+Tab from below the list.
    expect(lugares()).toEqual([1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 50]);
    expect(linhas().every((l) => l.getAttribute("aria-setsize") === "50")).toBe(true);
    expect(linha(11).dataset.id).toBe("c11");
    expect(document.querySelector(".lista-registros").style.height).toBe(`${4 + 50 * 111 + 4}px`);

    fireEvent.click(botao("E-mail"));
    expect(lugares()).toEqual([1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 25]);
    expect(linha(1).getAttribute("aria-setsize")).toBe("25");
    expect(linha(2).dataset.id).toBe("c3");
  });

  it("Tab and Shift+Tab go through the rows' buttons across the window's edge and past both ends", async () => {
    instalarPonte({});
    const pessoa = userEvent.setup();
    montar(TelaContas, painelCom({ inv: { contas: contas(50) } }), { servicos: [] });
    expect(linha(12)).toBeNull();

    // The last mounted row's last button: Tab reaches the next row's first one.
    act(() => botao("mostrar", linha(11)).focus());
    await pessoa.tab();
    expect(document.activeElement).toBe(botao("Editar", linha(12)));
    await pessoa.tab();
    expect(document.activeElement).toBe(botao("mostrar", linha(12)));
    await pessoa.tab();
    expect(document.activeElement).toBe(botao("Editar", linha(13)));
    await pessoa.tab({ shift: true });
    await pessoa.tab({ shift: true });
    await pessoa.tab({ shift: true });
    expect(document.activeElement).toBe(botao("mostrar", linha(11)));

    // Into the list from either side, as through the whole list.
    act(() => botao("Anotar uma conta").focus());
    await pessoa.tab({ shift: true });
    expect(document.activeElement).toBe(botao("mostrar", linha(50)));
    await pessoa.tab({ shift: true });
    expect(document.activeElement).toBe(botao("Editar", linha(50)));
    await pessoa.tab({ shift: true });
    expect(document.activeElement).toBe(botao("mostrar", linha(49)));
    act(() => botao("Banco e cartão").focus());
    await pessoa.tab();
    expect(document.activeElement).toBe(botao("Editar", linha(1)));
  });

  it("a shown password draws its row alone; an editor draws none; a save only the saved row", async () => {
    instalarPonte({
      salvar_conta: ({ conta: c }) => painelCom({ inv: { contas: contas(50).map((a) => (a.id === c.id ? c : a)) } }),
    });
    montar(TelaContas, painelCom({ inv: { contas: contas(50) } }), { servicos: [] });
    expect(desenhadas).toHaveLength(12);

    desenhadas.length = 0;
    fireEvent.click(botao("mostrar", linha(2)));
    expect(within(linha(2)).getByText("senha-2")).toBeTruthy();
    expect(desenhadas).toEqual(["c2"]);

    desenhadas.length = 0;
    fireEvent.click(botao("Editar", linha(3)));
    expect(screen.getByRole("dialog")).toBeTruthy();
    expect(desenhadas).toEqual([]);

    // The whole panel comes back as new objects: only the changed account is drawn again.
    fireEvent.change(within(screen.getByRole("dialog")).getByLabelText("Login, e-mail ou número da conta"), {
      target: { value: "novo@exemplo.com" },
    });
    fireEvent.click(botao("Salvar", screen.getByRole("dialog")));
    await assentar();
    expect(screen.queryByRole("dialog")).toBeNull();
    expect(desenhadas).toEqual(["c3"]);
    expect(within(linha(3)).getByText("novo@exemplo.com")).toBeTruthy();
    expect(within(linha(2)).getByText("senha-2")).toBeTruthy();
  });

  it("a message's row is drawn again when its person is renamed", async () => {
    const ana = { id: "p1", nome: "Ana", relacao: "", contato: "", guardiao: false, notas: "" };
    const mensagens = Array.from({ length: 30 }, (_, i) => ({ id: `m${i + 1}`, para: i === 0 ? "p1" : "", titulo: "", texto: "Oi" }));
    const { painel } = montar(TelaMensagens, painelCom({ inv: { pessoas: [ana], mensagens } }));
    expect(linha(1).querySelector(".registro-titulo").textContent).toBe("Ana");
    desenhadas.length = 0;
    instalarPonte({ salvar_dono: () => painelCom({ inv: { pessoas: [{ ...ana, nome: "Ana Souza" }], mensagens, desejos: "x" } }) });
    fireEvent.change(screen.getByLabelText(/desejos/i), { target: { value: "x" } });
    fireEvent.click(botao("Salvar"));
    await assentar();
    expect(painel().inv.desejos).toBe("x");
    expect(linha(1).querySelector(".registro-titulo").textContent).toBe("Ana Souza");
    expect(desenhadas).toEqual(["m1"]);
  });
});
