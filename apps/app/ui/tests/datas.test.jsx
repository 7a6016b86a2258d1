import { beforeEach, describe, expect, it, vi } from "vitest";
import { act, render, screen } from "@testing-library/react";
import TelaEntrada from "../src/telas/TelaEntrada.jsx";
import TelaInicio from "../src/telas/TelaInicio.jsx";
import TelaKit from "../src/telas/TelaKit.jsx";
import { aplicarIdioma } from "../src/textos.js";
import { esperarPromessas, instalarPonte } from "./ponte.js";
import { painelCom } from "./fixtures/paineis.js";

// A day number is any 64-bit value in a file's header, and reaches the page as the bridge
// parses the reply's JSON text: rounded to a double, 2^63 - 1 arriving as 2^63. A Date holds
// only 10^8 days either side of 1970; beyond, the screens drew nothing at all.
const DIAS = [
  ["0", "01/01/1970"],
  ["100000001", "14/09/275760"],
  ["-100000001", "19/04/-271821"],
  ["9007199254740992", "10/01/24660873954867"],
  ["-9007199254740992", "22/12/-24660873950928"],
  ["9223372036854775807", "28/07/25252734927768524"],
  ["-9223372036854775808", "07/06/-25252734927764585"],
  ["1.7e308", /^05\/03\/46544419\d{298}$/],
];

const kit = (mudancas) => ({ id: "3F9A0C21", minimo: 2, total: 3, criado: 20439, copia: 4, copia_em: 20440, ...mudancas });

// Each place a screen draws a day number: how to draw it with `dia`, and the text it shows.
const LUGARES = {
  "alterado on the entrance list": async (dia) => {
    instalarPonte({ cofres: { cofres: [{ id: "aaaaaaaaaaaaaaaa", rotulo: "Hostil", alterado: dia, kit: null }] } });
    render(<TelaEntrada paises={[]} onAberto={vi.fn()} />);
    await act(() => esperarPromessas());
    return [screen.getByRole("button", { name: /Hostil/ }).textContent, "mudado em "];
  },
  "alterado on home": async (dia) => {
    render(<TelaInicio painel={painelCom({ alterado: dia })} ir={vi.fn()} onPainel={vi.fn()} />);
    return [document.querySelector(".progresso-linha").textContent, "mudado em "];
  },
  "criado on the kit screen": async (dia) => {
    render(<TelaKit painel={painelCom({ kit: kit({ criado: dia }) })} onPainel={vi.fn()} />);
    return [document.querySelector(".alert p").textContent, "Feito em "];
  },
  "copia_em on the kit screen": async (dia) => {
    render(<TelaKit painel={painelCom({ kit: kit({ copia_em: dia }) })} onPainel={vi.fn()} />);
    return [document.querySelector(".alert p").textContent, "Última cópia para a família em "];
  },
};

beforeEach(() => aplicarIdioma("pt-BR", false));

describe("every day number a screen draws", () => {
  const casos = Object.keys(LUGARES).flatMap((lugar) => DIAS.map(([json, data]) => [lugar, json, data]));
  it.each(casos)("%s, day %s, shows %s", async (lugar, json, data) => {
    const [texto, antes] = await LUGARES[lugar](JSON.parse(json));
    const mostrada = texto.slice(texto.indexOf(antes) + antes.length).split(/[ .·]/)[0];
    expect(texto).toContain(antes);
    expect(mostrada).toMatch(data);
  });
});
