import { describe, expect, it } from "vitest";
import { fireEvent, render, screen, within } from "@testing-library/react";
import TelaRecursos from "../src/telas/TelaRecursos.jsx";
import { aplicarIdioma } from "../src/textos.js";
import { instalarPonte } from "./ponte.js";
import { servicos } from "./fixtures/servicos.js";
import { assentar } from "./montar.jsx";

function abrir(respostas = { abrir_link: null }) {
  aplicarIdioma("pt-BR", false);
  const ponte = instalarPonte(respostas);
  render(<TelaRecursos servicos={servicos} />);
  return ponte;
}

const linha = (nome) => screen.getByRole("button", { name: new RegExp(`^${nome}`) });

describe("resources", () => {
  it("opens on google, one entry at a time, a click on the open one closes it", () => {
    abrir();
    expect(linha("Google").getAttribute("aria-expanded")).toBe("true");
    // The open service's note, in a muted line; a service without one shows none.
    expect(screen.getByText("Entrar na conta recomeça o prazo.").className).toBe("nota");
    expect(screen.getByText("Em vida")).toBeTruthy();
    expect(screen.getAllByRole("list")[1].tagName).toBe("OL");
    fireEvent.click(linha("Instagram"));
    expect(linha("Google").getAttribute("aria-expanded")).toBe("false");
    // Family only: the neutral chip, no in-life part, no set-up button.
    expect(within(linha("Instagram")).getByText("Só pela família").className).toBe("chip");
    expect(screen.queryByText("Em vida")).toBeNull();
    expect(screen.queryByRole("button", { name: "Configurar" })).toBeNull();
    expect(document.querySelector(".nota")).toBeNull();
    fireEvent.click(linha("Instagram"));
    expect(screen.queryAllByRole("button", { expanded: true })).toHaveLength(0);
  });

  it("the buttons send the entry's addresses; a refusal shows on the screen", async () => {
    const ponte = abrir();
    expect(within(linha("Google")).getByText("Configure em vida").className).toBe("chip ok");
    fireEvent.click(screen.getByRole("button", { name: "Configurar" }));
    fireEvent.click(screen.getByRole("button", { name: "Página para a família" }));
    await assentar();
    expect(ponte.args("abrir_link")).toEqual([
      { url: "https://myaccount.google.com/inactive" },
      { url: "https://support.google.com/accounts/troubleshooter/6357590" },
    ]);
    ponte.respostas.abrir_link = () => Promise.reject({ erro: "endereco_nao_permitido" });
    fireEvent.click(screen.getByRole("button", { name: "Configurar" }));
    await assentar();
    expect(screen.getByRole("alert").textContent).toContain("endereços do próprio catálogo");
  });
});
