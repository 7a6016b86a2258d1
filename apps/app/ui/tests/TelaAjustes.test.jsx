import { beforeEach, describe, expect, it, vi } from "vitest";
import { act, fireEvent, render, screen, within } from "@testing-library/react";
import TelaAjustes from "../src/telas/TelaAjustes.jsx";
import { aplicarIdioma } from "../src/textos.js";
import { esperarPromessas, instalarPonte } from "./ponte.js";
import { painelCom } from "./fixtures/paineis.js";

const PAISES = [
  ["br", "Brasil"],
  ["pt", "Portugal"],
];

function desenhar(respostas = {}, painel = painelCom({ rotulo: "Casa: Rio/Sul", inv: { desejos: "Sem velório." } })) {
  const ponte = instalarPonte(respostas);
  const onPainel = vi.fn();
  const onApagado = vi.fn();
  render(<TelaAjustes painel={painel} paises={PAISES} onPainel={onPainel} onApagado={onApagado} />);
  return { ponte, onPainel, onApagado };
}

const campo = (rotulo) => screen.getByLabelText(rotulo);
const escrever = (el, valor) => fireEvent.change(el, { target: { value: valor } });
const trocar = () => screen.getByRole("button", { name: "Trocar" });
const pausa = () => act(() => esperarPromessas());

beforeEach(() => {
  aplicarIdioma("pt-BR", false);
});

describe("owner", () => {
  it("saves name and country with the wishes unchanged, and takes the returned panel", async () => {
    const devolvido = painelCom({ inv: { dono: { nome: "Ana S.", pais: "pt" } } });
    const { ponte, onPainel } = desenhar({ salvar_dono: devolvido });
    const ajuda = document.getElementById(campo("Onde você mora").getAttribute("aria-describedby"));
    expect(ajuda.textContent).toBe("Decide os primeiros passos que o guia mostra à família.");
    expect(screen.getByRole("heading", { level: 1 }).textContent).toBe("Casa: Rio/Sul");
    expect(campo("Seu nome").value).toBe("Ana Souza");
    escrever(campo("Seu nome"), "  Ana S.  ");
    escrever(campo("Onde você mora"), "pt");
    fireEvent.click(screen.getByRole("button", { name: "Salvar" }));
    await pausa();
    expect(ponte.args("salvar_dono")).toEqual([
      { dono: { nome: "  Ana S.  ", pais: "pt" }, desejos: "Sem velório." },
    ]);
    expect(onPainel).toHaveBeenCalledWith(devolvido);
    expect(screen.getByRole("status").textContent).toBe("Salvo.");
  });

  it("shows the back end's refusal of a blank name and keeps what was typed", async () => {
    desenhar({ salvar_dono: () => Promise.reject({ erro: "vazio" }) });
    escrever(campo("Seu nome"), "   ");
    fireEvent.click(screen.getByRole("button", { name: "Salvar" }));
    await pausa();
    expect(screen.getByRole("alert").textContent).toBe("Faltou preencher o nome.");
    expect(campo("Seu nome").value).toBe("   ");
  });
});

describe("password change", () => {
  it.each([
    ["", "dez letras!", true],
    ["atual", "nove letr", true],
    ["atual", "dez letras", false],
  ])("current %j and new %j: disabled %s", (atual, nova, desligado) => {
    desenhar();
    escrever(campo("Senha atual"), atual);
    escrever(campo("Senha nova (10+)"), nova);
    expect(trocar().disabled).toBe(desligado);
  });

  it("sends once, empties both fields and says so; the note goes with the next action", async () => {
    let responder;
    const { ponte } = desenhar({
      trocar_senha: () => new Promise((r) => (responder = r)),
      salvar_dono: () => Promise.reject({ erro: "disco", mensagem: "No space left on device" }),
    });
    escrever(campo("Senha atual"), "senha antiga comprida");
    escrever(campo("Senha nova (10+)"), "senha nova comprida");
    fireEvent.click(trocar());
    fireEvent.click(trocar());
    await act(async () => {
      responder(null);
      await esperarPromessas();
    });
    expect(ponte.args("trocar_senha")).toEqual([{ atual: "senha antiga comprida", nova: "senha nova comprida" }]);
    expect(campo("Senha atual").value).toBe("");
    expect(campo("Senha nova (10+)").value).toBe("");
    expect(screen.getByRole("status").textContent).toBe("Senha trocada.");

    fireEvent.click(screen.getByRole("button", { name: "Salvar" }));
    await pausa();
    expect(screen.queryByRole("status")).toBeNull();
    expect(screen.getByRole("alert").textContent).toContain("No space left on device");
  });

  it("a wrong current password keeps both fields", async () => {
    desenhar({ trocar_senha: () => Promise.reject({ erro: "senha_errada" }) });
    escrever(campo("Senha atual"), "errada errada");
    escrever(campo("Senha nova (10+)"), "senha nova comprida");
    fireEvent.click(trocar());
    await pausa();
    expect(screen.getByRole("alert").textContent).toBe("Senha errada. Confira o Caps Lock e tente de novo.");
    expect(campo("Senha atual").value).toBe("errada errada");
    expect(campo("Senha nova (10+)").value).toBe("senha nova comprida");
    // The button went disabled in flight; retyping goes to the refused password.
    expect(document.activeElement).toBe(campo("Senha atual"));
  });
});

describe("delete dialog", () => {
  const botaoApagar = () => screen.getByRole("button", { name: "Apagar este cofre deste computador" });

  // A click focuses the button it lands on, as in the window.
  function abrir() {
    botaoApagar().focus();
    fireEvent.click(botaoApagar());
    return screen.getByRole("dialog");
  }

  it("focuses the password and stays disabled while it is empty", () => {
    desenhar();
    const dialogo = abrir();
    expect(dialogo.getAttribute("aria-label")).toBe("Apagar Casa: Rio/Sul?");
    expect(document.activeElement).toBe(within(dialogo).getByLabelText("Sua senha"));
    expect(within(dialogo).getByRole("button", { name: "Apagar" }).disabled).toBe(true);
  });

  it("a wrong password keeps the dialog, with the error in it and behind it", async () => {
    const { ponte, onApagado } = desenhar({ apagar_cofre: () => Promise.reject({ erro: "senha_errada" }) });
    const dialogo = abrir();
    escrever(within(dialogo).getByLabelText("Sua senha"), "quase certa");
    const apagar = within(dialogo).getByRole("button", { name: "Apagar" });
    apagar.focus();
    fireEvent.click(apagar);
    await pausa();
    expect(screen.getByRole("dialog")).toBe(dialogo);
    expect(within(dialogo).getByRole("alert").textContent).toBe("Senha errada. Confira o Caps Lock e tente de novo.");
    expect(screen.getAllByRole("alert")).toHaveLength(2);
    expect(within(dialogo).getByLabelText("Sua senha").value).toBe("quase certa");
    expect(document.activeElement).toBe(within(dialogo).getByLabelText("Sua senha"));
    expect(ponte.args("apagar_cofre")).toEqual([{ senha: "quase certa" }]);
    expect(onApagado).not.toHaveBeenCalled();
    fireEvent.click(within(dialogo).getByRole("button", { name: "Cancelar" }));
    expect(document.activeElement).toBe(botaoApagar());
  });

  it("the right password hands over to the entrance", async () => {
    const { onApagado } = desenhar({ apagar_cofre: null });
    const dialogo = abrir();
    escrever(within(dialogo).getByLabelText("Sua senha"), "a senha certa");
    fireEvent.keyDown(within(dialogo).getByLabelText("Sua senha"), { key: "Enter" });
    await pausa();
    expect(onApagado).toHaveBeenCalledTimes(1);
  });
});
