import { useState } from "react";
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

  it("gives focus back to the button that opened it, however it closes", () => {
    aplicarIdioma("pt-BR", false);
    function Tela() {
      const [aberto, setAberto] = useState(false);
      const fechar = () => setAberto(false);
      return (
        <>
          <button type="button" onClick={() => setAberto(true)}>
            abrir
          </button>
          {aberto && (
            <Modal titulo="Editor" onFechar={fechar} rodape={<button type="button" onClick={fechar}>cancelar</button>}>
              <input aria-label="nome" autoFocus />
            </Modal>
          )}
        </>
      );
    }
    render(<Tela />);
    const abrir = screen.getByRole("button", { name: "abrir" });
    for (const fecharPor of ["cancelar", "Fechar"]) {
      abrir.focus();
      fireEvent.click(abrir);
      expect(document.activeElement).toBe(screen.getByLabelText("nome"));
      fireEvent.click(screen.getByRole("button", { name: fecharPor }));
      expect(screen.queryByRole("dialog")).toBeNull();
      expect(document.activeElement).toBe(abrir);
    }
  });

  it("sends focus to its fallback when the opener has gone, and keeps a focus the closing placed", async () => {
    aplicarIdioma("pt-BR", false);
    function Tela() {
      const [linha, setLinha] = useState(true);
      const [aberto, setAberto] = useState(false);
      const [novos, setNovos] = useState(false);
      return (
        <>
          {linha && (
            <button type="button" onClick={() => setAberto(true)}>
              editar
            </button>
          )}
          <button type="button" id="anotar">
            anotar
          </button>
          {novos && <input aria-label="cartões" autoFocus />}
          {aberto && (
            <Modal
              titulo="Editor"
              onFechar={() => setAberto(false)}
              reserva={() => document.getElementById("anotar")}
              rodape={
                <>
                  <button type="button" onClick={() => (setLinha(false), setAberto(false))}>
                    apagar
                  </button>
                  <button type="button" onClick={() => (setNovos(true), setAberto(false))}>
                    fazer
                  </button>
                </>
              }
            >
              <input aria-label="nome" autoFocus />
            </Modal>
          )}
        </>
      );
    }
    render(<Tela />);
    const editar = screen.getByRole("button", { name: "editar" });
    editar.focus();
    fireEvent.click(editar);
    fireEvent.click(screen.getByRole("button", { name: "fazer" }));
    expect(document.activeElement).toBe(screen.getByLabelText("cartões"));
    editar.focus();
    fireEvent.click(editar);
    fireEvent.click(screen.getByRole("button", { name: "apagar" }));
    // The fallback is looked for once the renders the closing set off are done.
    await Promise.resolve();
    expect(document.activeElement).toBe(screen.getByRole("button", { name: "anotar" }));
  });
});
