import { useState } from "react";
import { act, render } from "@testing-library/react";
import { aplicarIdioma } from "../src/textos.js";
import { esperarPromessas } from "./ponte.js";

// Draws a screen in the stage, holding its panel as the page does: every returned panel
// replaces it.
export function montar(Tela, painelInicial, props = {}) {
  aplicarIdioma("pt-BR", false);
  let atual = painelInicial;
  function Palco() {
    const [painel, setPainel] = useState(painelInicial);
    atual = painel;
    return (
      <main className="stage">
        <Tela painel={painel} onPainel={setPainel} {...props} />
      </main>
    );
  }
  const r = render(<Palco />);
  return { ...r, painel: () => atual };
}

// Lets the commands in flight answer and the screen redraw.
export const assentar = () => act(() => esperarPromessas());
