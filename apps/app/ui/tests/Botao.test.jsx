import { describe, expect, it } from "vitest";
import { render, screen } from "@testing-library/react";
import Botao from "../src/componentes/Botao.jsx";

// The web view takes focus from a button a frame after it is disabled, handing it to nothing;
// jsdom never does, so the test blurs the button itself while the command is in flight.
function comoAJanela(botao) {
  botao.disabled = false;
  botao.blur();
  botao.disabled = true;
}

describe("a button busy with its command", () => {
  function montar() {
    const pagina = render(
      <>
        <Botao ocupado={false}>Salvar</Botao>
        <input aria-label="outro" />
      </>,
    );
    const ocupar = (ocupado) =>
      pagina.rerender(
        <>
          <Botao ocupado={ocupado}>Salvar</Botao>
          <input aria-label="outro" />
        </>,
      );
    return { botao: screen.getByRole("button"), outro: screen.getByRole("textbox"), ocupar };
  }

  it.each([
    ["takes back the focus it lost to nothing when the command ends", comoAJanela, "botao"],
    ["leaves focus where the person moved it meanwhile", (b, outro) => outro.focus(), "outro"],
  ])("%s", (_, tirar, onde) => {
    const { botao, outro, ocupar } = montar();
    botao.focus();
    ocupar(true);
    tirar(botao, outro);
    ocupar(false);
    expect(document.activeElement).toBe({ botao, outro }[onde]);
  });
});
