import { beforeEach, describe, expect, it, vi } from "vitest";
import { act, fireEvent, render, screen, within } from "@testing-library/react";
import TelaEntrada from "../src/telas/TelaEntrada.jsx";
import { aplicarIdioma } from "../src/textos.js";
import { esperarPromessas, instalarPonte } from "./ponte.js";
import { painelCom } from "./fixtures/paineis.js";

const COFRES = [
  { id: "aaaaaaaaaaaaaaaa", rotulo: "Casa", alterado: 20000, kit: { id: "00A1B2C3", minimo: 2, total: 3 } },
  { id: "bbbbbbbbbbbbbbbb", rotulo: "Trabalho", alterado: 20001, kit: null },
];
const PAISES = [["br", "Brasil"], ["pt", "Portugal"], ["us", "Estados Unidos"], ["outro", "Outro país"]];

beforeEach(() => aplicarIdioma("pt-BR", false));

async function montar(respostas = {}) {
  const ponte = instalarPonte({ cofres: { cofres: COFRES }, abrir_arquivo: "/home/ana/Casa.legado", ...respostas });
  const onAberto = vi.fn();
  render(<TelaEntrada paises={PAISES} onAberto={onAberto} />);
  await act(() => esperarPromessas());
  return { ponte, onAberto };
}

const botao = (nome) => screen.getByRole("button", { name: nome });
const digitar = (rotulo, valor) => fireEvent.change(screen.getByLabelText(rotulo), { target: { value: valor } });
const cartao = (n, valor) => fireEvent.change(screen.getByRole("textbox", { name: `Cartão ${n}` }), { target: { value: valor } });
async function ir(link) {
  fireEvent.click(botao(link));
  await act(() => esperarPromessas());
}

describe("vault list and modes", () => {
  it("lists each vault with its date and kit, selects the first and offers 'forgot' only with a kit", async () => {
    await montar();
    const casa = botao(/Casa/);
    expect(casa.getAttribute("aria-pressed")).toBe("true");
    expect(casa.textContent).toContain("mudado em 04/10/2024");
    expect(casa.textContent).toContain("kit 00A1B2C3 (2 de 3)");
    expect(botao(/Trabalho/).textContent).toContain("sem kit da família");
    expect(screen.queryByRole("button", { name: "Esqueci a senha" })).not.toBeNull();
    fireEvent.click(botao(/Trabalho/));
    expect(screen.queryByRole("button", { name: "Esqueci a senha" })).toBeNull();
  });

  it("opens in create mode with no link back when the computer has no vault", async () => {
    await montar({ cofres: { cofres: [] } });
    expect(screen.getByText("Para começar")).toBeTruthy();
    expect(screen.queryByRole("button", { name: "Meus cofres" })).toBeNull();
    expect(botao("Abrir um legado (família)")).toBeTruthy();
    expect(botao("Trazer de outro computador")).toBeTruthy();
  });

  it("a mode change clears password, repeat, cards and file, and keeps name, country and label", async () => {
    await montar();
    await ir("Criar um cofre");
    digitar("Seu nome completo", "Ana");
    fireEvent.change(screen.getByLabelText("Onde você mora"), { target: { value: "pt" } });
    digitar("Nome do cofre (aparece sem a senha)", "Casa nova");
    digitar("Senha (10+ caracteres)", "senha comprida");
    digitar("Repita a senha", "senha comprida");
    await ir("Abrir um legado (família)");
    fireEvent.click(botao("Escolher o arquivo .legado"));
    await act(() => esperarPromessas());
    cartao(1, "ABC");
    await ir("Trazer de outro computador");
    expect(screen.queryByText("/home/ana/Casa.legado")).toBeNull();
    await ir("Abrir um legado (família)");
    expect(screen.getByRole("textbox", { name: "Cartão 1" }).value).toBe("");
    await ir("Criar um cofre");
    expect(screen.getByLabelText("Seu nome completo").value).toBe("Ana");
    expect(screen.getByLabelText("Onde você mora").value).toBe("pt");
    expect(screen.getByLabelText("Nome do cofre (aparece sem a senha)").value).toBe("Casa nova");
    expect(screen.getByLabelText("Senha (10+ caracteres)").value).toBe("");
    expect(screen.getByLabelText("Repita a senha").value).toBe("");
  });

  it("every way into a mode puts focus on the mode's first control, not on the page", async () => {
    await montar();
    expect(document.activeElement).toBe(screen.getByLabelText("Senha"));
    // Family and bring-in share one form: the second arrival must focus as well.
    const chegadas = [
      ["Abrir um legado (família)", () => botao("Escolher o arquivo .legado")],
      ["Trazer de outro computador", () => botao("Escolher o arquivo .legado")],
      ["Criar um cofre", () => screen.getByLabelText("Seu nome completo")],
      ["Meus cofres", () => screen.getByLabelText("Senha")],
      ["Esqueci a senha", () => screen.getByRole("textbox", { name: "Cartão 1" })],
    ];
    for (const [caminho, primeiro] of chegadas) {
      botao(caminho).focus();
      await ir(caminho);
      expect(document.activeElement).toBe(primeiro());
    }
  });

  it("the help lines describe their fields, and the family's cards are one group described by its help", async () => {
    await montar();
    const descricao = (el) => document.getElementById(el.getAttribute("aria-describedby"))?.textContent;
    await ir("Criar um cofre");
    expect(descricao(screen.getByLabelText("Onde você mora"))).toBe("Decide os primeiros passos que o guia mostra à família.");
    expect(descricao(screen.getByLabelText("Nome do cofre (aparece sem a senha)"))).toBe("Não coloque nada secreto aqui.");
    await ir("Abrir um legado (família)");
    const grupo = screen.getByRole("group", {
      name: "Cartões dos guardiões",
      description: "Pode digitar com ou sem os tracinhos. O app confere cada cartão.",
    });
    expect(within(grupo).getAllByRole("textbox").map((c) => c.getAttribute("aria-label"))).toEqual(["Cartão 1", "Cartão 2"]);
  });
});

describe("enabling rules", () => {
  // Each row: mode link, what to fill, whether the main button is enabled.
  const casos = [
    ["abrir", "Abrir", {}, false],
    ["abrir", "Abrir", { senha: "x" }, true],
    ["criar", "Criar o cofre", { nome: "Ana", senha: "123456789", repita: "123456789" }, false],
    ["criar", "Criar o cofre", { nome: "  ", senha: "1234567890", repita: "1234567890" }, false],
    ["criar", "Criar o cofre", { nome: "Ana", senha: "1234567890", repita: "1234567891" }, false],
    ["criar", "Criar o cofre", { nome: "Ana", senha: "1234567890", repita: "1234567890" }, true],
    ["criar", "Criar o cofre", { nome: "Ana", senha: "😀😀😀😀😀", repita: "😀😀😀😀😀" }, true],
    ["familia", "Abrir", { cartao: "ABC" }, false],
    ["familia", "Abrir", { arquivo: true }, false],
    ["familia", "Abrir", { arquivo: true, cartao: "   " }, false],
    ["familia", "Abrir", { arquivo: true, cartao: "ABC" }, true],
    ["familia", "Abrir", { arquivo: true, senhaFamilia: "x" }, true],
    ["trazer", "Abrir", { arquivo: true }, false],
    ["trazer", "Abrir", { arquivo: true, senhaTrazer: "x" }, true],
    ["esqueci", "Trocar a senha e abrir", { nova: "1234567890", repitaCurto: "1234567890" }, true],
    ["esqueci", "Trocar a senha e abrir", { nova: "123456789", repitaCurto: "123456789" }, false],
  ];
  const links = { criar: "Criar um cofre", familia: "Abrir um legado (família)", trazer: "Trazer de outro computador", esqueci: "Esqueci a senha" };

  it.each(casos)("%s with %j → %s", async (modo, nomeDoBotao, campos, habilitado) => {
    await montar();
    if (modo !== "abrir") await ir(links[modo]);
    if (campos.arquivo) {
      fireEvent.click(botao("Escolher o arquivo .legado"));
      await act(() => esperarPromessas());
    }
    if (campos.senha !== undefined) digitar(modo === "criar" ? "Senha (10+ caracteres)" : "Senha", campos.senha);
    if (campos.nome !== undefined) digitar("Seu nome completo", campos.nome);
    if (campos.repita !== undefined) digitar("Repita a senha", campos.repita);
    if (campos.cartao !== undefined) cartao(1, campos.cartao);
    if (campos.senhaFamilia !== undefined) digitar("Ou a senha", campos.senhaFamilia);
    if (campos.senhaTrazer !== undefined) digitar("Senha do cofre", campos.senhaTrazer);
    if (campos.nova !== undefined) digitar("Senha nova", campos.nova);
    if (campos.repitaCurto !== undefined) digitar("Repita", campos.repitaCurto);
    expect(botao(nomeDoBotao).disabled).toBe(!habilitado);
  });
});

describe("submitting", () => {
  it("a failed create keeps name, label and repeat, empties the password and shows both lines", async () => {
    const { ponte, onAberto } = await montar({
      cofres: { cofres: [] },
      criar_cofre: () => Promise.reject({ erro: "senha_curta", minimo: 10 }),
    });
    digitar("Seu nome completo", "Ana");
    digitar("Senha (10+ caracteres)", "😀😀😀😀😀");
    digitar("Repita a senha", "😀😀😀😀😀");
    expect(screen.getByLabelText("Nome do cofre (aparece sem a senha)").placeholder).toBe("Legado de Ana");
    fireEvent.click(botao("Criar o cofre"));
    await act(() => esperarPromessas());
    expect(ponte.args("criar_cofre")).toEqual([{ rotulo: "", dono: { nome: "Ana", pais: "us" }, senha: "😀😀😀😀😀" }]);
    expect(onAberto).not.toHaveBeenCalled();
    expect(screen.getByRole("alert").textContent).toContain("pelo menos 10 caracteres");
    expect(screen.getByLabelText("Senha (10+ caracteres)").value).toBe("");
    expect(screen.getByLabelText("Repita a senha").value).toBe("😀😀😀😀😀");
    expect(screen.getByLabelText("Seu nome completo").value).toBe("Ana");
    expect(screen.getByText("As senhas não são iguais.")).toBeTruthy();
  });

  it("family mode sends every card as typed, blank ones too, and an empty password", async () => {
    const painel = painelCom({ leitura: true });
    const { ponte, onAberto } = await montar({ abrir_legado: painel });
    await ir("Abrir um legado (família)");
    fireEvent.click(botao("Escolher o arquivo .legado"));
    await act(() => esperarPromessas());
    expect(screen.getByText("/home/ana/Casa.legado").getAttribute("dir")).toBe("ltr");
    cartao(1, "abc123-def");
    fireEvent.click(botao("Mais um cartão"));
    cartao(3, "XYZ");
    fireEvent.click(botao("Abrir"));
    await act(() => esperarPromessas());
    expect(ponte.args("abrir_legado")).toEqual([
      { caminho: "/home/ana/Casa.legado", cartoes: ["abc123-def", "", "XYZ"], senha: "" },
    ]);
    expect(onAberto).toHaveBeenCalledWith(painel);
  });

  it("a cancelled dialog changes nothing", async () => {
    await montar({ abrir_arquivo: null });
    await ir("Trazer de outro computador");
    fireEvent.click(botao("Escolher o arquivo .legado"));
    await act(() => esperarPromessas());
    expect(botao("Escolher o arquivo .legado")).toBeTruthy();
  });

  it("Enter opens only when enabled; a wrong password empties the field, which takes focus again", async () => {
    const { ponte } = await montar({ abrir_cofre: () => Promise.reject({ erro: "senha_errada" }) });
    fireEvent.keyDown(screen.getByLabelText("Senha"), { key: "Enter" });
    expect(ponte.nomes()).not.toContain("abrir_cofre");
    digitar("Senha", "errada");
    fireEvent.keyDown(screen.getByLabelText("Senha"), { key: "Enter" });
    await act(() => esperarPromessas());
    expect(ponte.args("abrir_cofre")).toEqual([{ id: "aaaaaaaaaaaaaaaa", senha: "errada" }]);
    expect(screen.getByRole("alert").textContent).toContain("Senha errada");
    expect(screen.getByLabelText("Senha").value).toBe("");
    digitar("Senha", "outra errada");
    botao("Abrir").focus();
    fireEvent.click(botao("Abrir"));
    await act(() => esperarPromessas());
    expect(ponte.args("abrir_cofre")).toHaveLength(2);
    expect(screen.getByLabelText("Senha").value).toBe("");
    expect(document.activeElement).toBe(screen.getByLabelText("Senha"));
  });

  it("forgot mode leads with the kit's threshold and id and sends the cards and the new password", async () => {
    const { ponte } = await montar({ redefinir_senha: painelCom() });
    await ir("Esqueci a senha");
    expect(screen.getByText(/Digite 2 cartões do kit 00A1B2C3/)).toBeTruthy();
    expect(screen.queryByText("As senhas não são iguais.")).toBeNull();
    cartao(1, "A");
    digitar("Senha nova", "nova senha longa");
    digitar("Repita", "nova senha longa");
    fireEvent.click(botao("Trocar a senha e abrir"));
    await act(() => esperarPromessas());
    expect(ponte.args("redefinir_senha")).toEqual([{ id: "aaaaaaaaaaaaaaaa", cartoes: ["A", ""], nova: "nova senha longa" }]);
  });
});
