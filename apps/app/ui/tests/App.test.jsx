import { afterEach, describe, expect, it, vi } from "vitest";
import { act, fireEvent, render, screen, within } from "@testing-library/react";
import App, { TEMPO_OCIOSO } from "../src/App.jsx";
import { esperarPromessas, instalarPonte } from "./ponte.js";
import { painelCom } from "./fixtures/paineis.js";

function respostasAbertas() {
  return {
    sobre: { versao: "0.1.1" },
    definir_idioma: null,
    catalogo: { servicos: [] },
    paises: [["br", "Brasil"]],
    painel: painelCom(),
    trancar: null,
  };
}

async function iniciar(respostas = respostasAbertas()) {
  if (!window.localStorage.getItem("idioma")) window.localStorage.setItem("idioma", "pt-BR");
  const ponte = instalarPonte(respostas);
  render(<App />);
  await act(() => esperarPromessas());
  return ponte;
}

afterEach(() => {
  vi.useRealTimers();
});

describe("start and language", () => {
  it("asks sobre, then sets the language before catalogo, paises and painel", async () => {
    window.localStorage.setItem("idioma", "de");
    const ponte = await iniciar();
    expect(ponte.nomes()).toEqual(["sobre", "definir_idioma", "catalogo", "paises", "painel"]);
    expect(ponte.args("definir_idioma")).toEqual([{ codigo: "de" }]);
    expect(document.documentElement.dataset.pronto).toBe("sim");
  });

  it("a pick sends definir_idioma before any command of the re-created screen, and stores it", async () => {
    const ponte = await iniciar();
    ponte.enviadas.length = 0;
    fireEvent.change(screen.getByRole("combobox"), { target: { value: "ar" } });
    await act(() => esperarPromessas());
    expect(ponte.nomes()[0]).toBe("definir_idioma");
    expect(ponte.nomes().slice(1).sort()).toEqual(["catalogo", "painel", "paises"]);
    expect(window.localStorage.getItem("idioma")).toBe("ar");
    expect(document.documentElement.dir).toBe("rtl");
  });

  it("a refused painel at start leaves the entrance, without the lock button", async () => {
    await iniciar({ ...respostasAbertas(), painel: () => Promise.reject({ erro: "trancado" }) });
    expect(document.querySelector(".body.sem-rail")).not.toBeNull();
    expect(screen.queryByRole("button", { name: "Trancar" })).toBeNull();
  });
});

describe("focus when a vault opens", () => {
  const COFRE = { id: "aaaaaaaaaaaaaaaa", rotulo: "Legado de Ana", alterado: 20439, kit: null };
  const digitar = (campo, valor) => fireEvent.change(campo, { target: { value: valor } });
  const clicar = async (nome) => {
    fireEvent.click(screen.getByRole("button", { name: nome }));
    await act(() => esperarPromessas());
  };

  // How each way in is sent, and what the back end answers it with.
  const CASOS = [
    ["with the password", { cofres: { cofres: [COFRE] }, abrir_cofre: painelCom() }, async () => {
      digitar(screen.getByLabelText("Senha"), "senha longa o bastante");
      await clicar("Abrir");
    }, "O que a sua família vai precisar saber"],
    ["a family copy with cards", { cofres: { cofres: [] }, abrir_arquivo: "/home/ana/Ana.legado",
      abrir_legado: painelCom({ leitura: true }) }, async () => {
      await clicar("Abrir um legado (família)");
      await clicar("Escolher o arquivo .legado");
      digitar(screen.getByRole("textbox", { name: "Cartão 1" }), "abc123");
      await clicar("Abrir");
    }, "O que Ana deixou para vocês"],
    ["a new vault", { cofres: { cofres: [] }, criar_cofre: painelCom() }, async () => {
      digitar(screen.getByLabelText("Seu nome completo"), "Ana Souza");
      digitar(screen.getByLabelText("Senha (10+ caracteres)"), "senha longa o bastante");
      digitar(screen.getByLabelText("Repita a senha"), "senha longa o bastante");
      await clicar("Criar o cofre");
    }, "O que a sua família vai precisar saber"],
  ];

  it.each(CASOS)("%s: the home screen's heading takes it, by script only", async (_, respostas, abrir, titulo) => {
    await iniciar({ ...respostasAbertas(), painel: () => Promise.reject({ erro: "trancado" }), ...respostas });
    await abrir();
    const cabecalho = screen.getByRole("heading", { level: 1 });
    expect(cabecalho.textContent).toBe(titulo);
    expect(document.activeElement).toBe(cabecalho);
    expect(cabecalho.tabIndex).toBe(-1);
  });
});

describe("theme", () => {
  it("follows a dark preference until the button stores a choice", async () => {
    window.__escuro = true;
    await iniciar();
    expect(document.documentElement.classList.contains("dark")).toBe(true);
    fireEvent.click(screen.getByRole("button", { name: "Tema claro/escuro" }));
    expect(window.localStorage.getItem("tema")).toBe("claro");
    expect(document.documentElement.classList.contains("light")).toBe(true);
    expect(document.documentElement.classList.contains("dark")).toBe(false);
  });
});

describe("idle lock", () => {
  async function iniciarComRelogio(respostas = respostasAbertas()) {
    vi.useFakeTimers({ toFake: ["setInterval", "clearInterval", "Date"] });
    window.localStorage.setItem("idioma", "pt-BR");
    const ponte = instalarPonte(respostas);
    render(<App />);
    await act(async () => {
      for (let i = 0; i < 10; i += 1) await Promise.resolve();
    });
    expect(screen.getByRole("button", { name: "Trancar" })).toBeTruthy();
    return ponte;
  }
  const passar = (ms) => act(() => vi.advanceTimersByTime(ms));

  it("does not lock at 600 s, locks by 615 s, and activity restarts the count", async () => {
    const ponte = await iniciarComRelogio();
    await passar(TEMPO_OCIOSO);
    expect(ponte.nomes()).not.toContain("trancar");
    fireEvent.mouseMove(window);
    await passar(TEMPO_OCIOSO);
    expect(ponte.nomes()).not.toContain("trancar");
    await passar(15000);
    expect(ponte.nomes()).toContain("trancar");
    expect(screen.queryByRole("button", { name: "Trancar" })).toBeNull();
  });

  it("activity after a gap longer than the limit locks instead of restarting", async () => {
    const ponte = await iniciarComRelogio();
    vi.setSystemTime(Date.now() + TEMPO_OCIOSO + 1000);
    await act(() => fireEvent.keyDown(window, { key: "a" }));
    expect(ponte.nomes()).toContain("trancar");
  });

  it("a save that answers after the idle lock does not bring the vault back", async () => {
    const gmail = {
      id: "c1", categoria: "email", servico: "Gmail da Ana", catalogo: null, login: "ana@exemplo.com",
      senha: "senha-da-ana", acesso: "", destino: "decidir", responsavel: null, instrucoes: "",
      custo: "", recurso_configurado: false,
    };
    let responderSalvar;
    const ponte = await iniciarComRelogio({
      ...respostasAbertas(),
      painel: painelCom({ inv: { contas: [gmail] } }),
      salvar_conta: () => new Promise((responder) => { responderSalvar = responder; }),
    });
    fireEvent.click(document.querySelector('.rail [data-tela="contas"]'));
    fireEvent.click(screen.getAllByRole("button", { name: "Editar" })[0]);
    fireEvent.click(within(screen.getByRole("dialog")).getByRole("button", { name: "Salvar" }));
    await act(() => Promise.resolve());
    expect(ponte.nomes()).toContain("salvar_conta");

    await passar(TEMPO_OCIOSO + 15000);
    expect(ponte.nomes()).toContain("trancar");
    expect(document.querySelector(".body.sem-rail")).not.toBeNull();

    // The back end answers the save, which it ran before the lock, with its dashboard.
    await act(async () => {
      responderSalvar(painelCom({ inv: { contas: [gmail] } }));
      for (let i = 0; i < 10; i += 1) await Promise.resolve();
    });
    expect(document.querySelector(".body.sem-rail")).not.toBeNull();
    expect(document.querySelector(".rail")).toBeNull();
    expect(screen.queryByRole("dialog")).toBeNull();
    for (const texto of ["Gmail da Ana", "ana@exemplo.com", "senha-da-ana", "Legado de Ana"]) {
      expect(document.body.textContent).not.toContain(texto);
    }
  });

  it("the lock button locks at once", async () => {
    const ponte = await iniciar();
    fireEvent.click(screen.getByRole("button", { name: "Trancar" }));
    expect(ponte.nomes()).toContain("trancar");
    expect(document.querySelector(".body.sem-rail")).not.toBeNull();
  });
});
