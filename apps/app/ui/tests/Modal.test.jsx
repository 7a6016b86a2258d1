import { describe, expect, it, vi } from "vitest";
import { fireEvent, render, screen } from "@testing-library/react";
import Modal from "../src/componentes/Modal.jsx";
import { aplicarIdioma } from "../src/textos.js";

function abrir(onFechar) {
  aplicarIdioma("pt-BR", false);
  render(
    <Modal titulo="Novo kit" onFechar={onFechar} rodape={<button type="button">ok</button>}>
      <input aria-label="senha" autoFocus />
    </Modal>,
  );
  return screen.getByRole("dialog", { name: "Novo kit" });
}

describe("Modal", () => {
  it("closes by its button and by a click pressed and released on the overlay", () => {
    const onFechar = vi.fn();
    const dialogo = abrir(onFechar);
    fireEvent.click(screen.getByRole("button", { name: "Fechar" }));
    expect(onFechar).toHaveBeenCalledTimes(1);
    fireEvent.mouseDown(dialogo);
    fireEvent.mouseUp(dialogo);
    expect(onFechar).toHaveBeenCalledTimes(2);
  });

  it("stays open for Escape and for a selection dragged out of the card", () => {
    const onFechar = vi.fn();
    const dialogo = abrir(onFechar);
    const campo = screen.getByLabelText("senha");
    fireEvent.keyDown(campo, { key: "Escape" });
    fireEvent.mouseDown(campo);
    fireEvent.mouseUp(dialogo);
    fireEvent.mouseDown(dialogo);
    fireEvent.mouseUp(campo);
    expect(onFechar).not.toHaveBeenCalled();
  });

  it("keeps Tab inside the card, also for this web view's Shift+Tab", () => {
    abrir(() => {});
    const campo = screen.getByLabelText("senha");
    const ok = screen.getByRole("button", { name: "ok" });
    expect(document.activeElement).toBe(campo);
    ok.focus();
    fireEvent.keyDown(ok, { key: "Tab" });
    expect(document.activeElement).toBe(screen.getByRole("button", { name: "Fechar" }));
    fireEvent.keyDown(document.activeElement, { key: "Unidentified", code: "Tab", shiftKey: true });
    expect(document.activeElement).toBe(ok);
  });
});
