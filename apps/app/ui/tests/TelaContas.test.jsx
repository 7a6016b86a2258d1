import { describe, expect, it } from "vitest";
import { fireEvent, screen, within } from "@testing-library/react";
import TelaContas from "../src/telas/TelaContas.jsx";
import { ajudaDaSenha } from "../src/telas/EditorConta.jsx";
import { instalarPonte } from "./ponte.js";
import { painelCom } from "./fixtures/paineis.js";
import { servicos } from "./fixtures/servicos.js";
import { assentar, montar } from "./montar.jsx";

const conta = (mudancas) => ({
  id: "c1",
  categoria: "email",
  servico: "Gmail",
  catalogo: null,
  login: "ana@exemplo.com",
  senha: "",
  acesso: "",
  destino: "decidir",
  responsavel: null,
  instrucoes: "",
  custo: "",
  recurso_configurado: false,
  ...mudancas,
});

const bia = { id: "p2", nome: "Bia", relacao: "", contato: "", guardiao: false, notas: "" };

function abrir(contas, extras = {}) {
  return montar(TelaContas, painelCom({ inv: { contas, pessoas: [bia] }, ...extras }), { servicos });
}

const dialogo = () => screen.getByRole("dialog");
const campo = (rotulo) => within(dialogo()).getByLabelText(rotulo);
const mudar = (rotulo, valor) => fireEvent.change(campo(rotulo), { target: { value: valor } });
const botao = (nome, onde = document.body) => within(onde).getByRole("button", { name: nome });

// The bridge answers a save with a panel holding the account it was sent.
function ponteQueSalva(contasAntes = []) {
  return instalarPonte({
    salvar_conta: ({ conta: c }) => painelCom({ inv: { contas: [...contasAntes, { ...c, id: c.id || "c9" }], pessoas: [bia] } }),
    abrir_link: null,
  });
}

describe("account editor", () => {
  it("the catalogue's Google fills the name and category of a new account only", async () => {
    const correio = conta({ id: "c1", servico: "Correio da família", categoria: "outro" });
    const ponte = ponteQueSalva([correio]);
    abrir([correio]);

    fireEvent.click(botao("Anotar uma conta"));
    mudar("Tipo", "banco");
    mudar("Serviço conhecido (opcional)", "google");
    expect(campo("Nome do serviço").value).toBe("Google");
    expect(campo("Tipo").value).toBe("email");
    // The in-life card: steps, the official page, the check box bound to the account.
    expect(within(dialogo()).getByText("Escolha o prazo")).toBeTruthy();
    fireEvent.click(botao("Abrir a página oficial", dialogo()));
    fireEvent.click(within(dialogo()).getByLabelText("Já configurei"));
    fireEvent.click(botao("Salvar", dialogo()));
    await assentar();
    expect(ponte.args("abrir_link")).toEqual([{ url: "https://myaccount.google.com/inactive" }]);
    expect(ponte.args("salvar_conta")[0].conta).toMatchObject({
      servico: "Google", categoria: "email", catalogo: "google", recurso_configurado: true,
    });

    fireEvent.click(screen.getAllByRole("button", { name: "Editar" })[0]);
    mudar("Serviço conhecido (opcional)", "google");
    expect(campo("Nome do serviço").value).toBe("Correio da família");
    expect(campo("Tipo").value).toBe("email");
    mudar("Serviço conhecido (opcional)", "");
    expect(within(dialogo()).queryByText("Já configurei")).toBeNull();
    fireEvent.click(botao("Salvar", dialogo()));
    await assentar();
    expect(ponte.args("salvar_conta")[1].conta).toMatchObject({ id: "c1", catalogo: null, categoria: "email" });
  });

  it("a new account saved with a name only sends all twelve fields with their defaults", async () => {
    const ponte = ponteQueSalva();
    abrir([]);
    fireEvent.click(botao("Anotar uma conta"));
    const salvar = botao("Salvar", dialogo());
    expect(salvar.disabled).toBe(true);
    mudar("Nome do serviço", "   ");
    expect(salvar.disabled).toBe(true);
    mudar("Nome do serviço", "Banco do Bairro");
    fireEvent.click(salvar);
    await assentar();
    expect(ponte.args("salvar_conta")).toEqual([{ conta: conta({ id: "", servico: "Banco do Bairro", login: "" }) }]);
    expect(screen.queryByRole("dialog")).toBeNull();
    expect(screen.getByText("Banco do Bairro")).toBeTruthy();
  });

  it("a hidden cost keeps its value and is sent", async () => {
    const ponte = ponteQueSalva();
    abrir([]);
    fireEvent.click(botao("Anotar uma conta"));
    expect(within(dialogo()).queryByLabelText("Quanto custa")).toBeNull();
    mudar("Tipo", "assinatura");
    mudar("Quanto custa", "R$ 39,90 por mês");
    mudar("Tipo", "banco");
    expect(within(dialogo()).queryByLabelText("Quanto custa")).toBeNull();
    mudar("O que fazer com a conta", "cancelar");
    expect(campo("Quanto custa").value).toBe("R$ 39,90 por mês");
    mudar("O que fazer com a conta", "apagar");
    mudar("Nome do serviço", "Streaming");
    fireEvent.click(botao("Salvar", dialogo()));
    await assentar();
    expect(ponte.args("salvar_conta")[0].conta).toMatchObject({
      categoria: "banco", destino: "apagar", custo: "R$ 39,90 por mês",
    });
  });

  it("who takes care of it: a person's id, and null for nobody", async () => {
    const ponte = ponteQueSalva();
    // The second account names a person who is gone: no "cuida" part.
    abrir([conta({ responsavel: "p2" }), conta({ id: "c2", servico: "Banco", responsavel: "p7" })]);
    expect(screen.getAllByText(/cuida:/).map((e) => e.textContent)).toEqual(["cuida: Bia"]);
    fireEvent.click(screen.getAllByRole("button", { name: "Editar" })[0]);
    expect(campo("Quem cuida").value).toBe("p2");
    mudar("Quem cuida", "");
    fireEvent.click(botao("Salvar", dialogo()));
    await assentar();
    expect(ponte.args("salvar_conta")[0].conta.responsavel).toBeNull();
  });

  it.each([
    [{ erro: "disco", mensagem: "No space left on device" }, "(No space left on device)"],
    [{ erro: "nao_existe", id: "c1" }, "Não encontramos esse registro"],
    ["bridge refused the argument", "(bridge refused the argument)"],
  ])("a refused save (%j) shows in the editor, which keeps every field", async (recusa, texto) => {
    let responder;
    instalarPonte({ salvar_conta: () => new Promise((_, nao) => { responder = () => nao(recusa); }) });
    abrir([conta({ senha: "s3nha" })]);
    fireEvent.click(botao("Editar"));
    mudar("Login, e-mail ou número da conta", "outro@exemplo.com");
    fireEvent.click(botao("Salvar", dialogo()));
    await assentar();
    expect(botao("Salvar", dialogo()).disabled).toBe(true);
    expect(botao("Apagar", dialogo()).disabled).toBe(true);
    responder();
    await assentar();
    expect(within(dialogo()).getByRole("alert").textContent).toContain(texto);
    expect(campo("Login, e-mail ou número da conta").value).toBe("outro@exemplo.com");
    expect(campo("Senha, ou onde ela está").value).toBe("s3nha");
    expect(botao("Salvar", dialogo()).disabled).toBe(false);
  });

  it("a refused delete shows in the editor and leaves it open", async () => {
    instalarPonte({ apagar_conta: () => Promise.reject({ erro: "so_leitura" }) });
    abrir([conta()]);
    fireEvent.click(botao("Editar"));
    fireEvent.click(botao("Apagar", dialogo()));
    await assentar();
    expect(within(dialogo()).getByRole("alert").textContent).toContain("só para leitura");
  });

  it("the password field is masked until shown; each help line describes its field and follows the category", () => {
    instalarPonte({});
    abrir([]);
    fireEvent.click(botao("Anotar uma conta"));
    expect(campo("Senha, ou onde ela está").type).toBe("password");
    fireEvent.click(botao("Mostrar", dialogo()));
    expect(campo("Senha, ou onde ela está").type).toBe("text");
    expect(ajudaDaSenha("cripto")).toBe("ajuda-senha-cripto");
    expect(ajudaDaSenha("assinatura")).toBe("ajuda-senha");
    const descricao = (rotulo) => document.getElementById(campo(rotulo).getAttribute("aria-describedby"))?.textContent;
    expect(descricao("Serviço conhecido (opcional)")).toBe("Traz o recurso oficial de legado do serviço.");
    expect(descricao("Senha, ou onde ela está")).toMatch(/^Pode ser a senha/);
    expect(descricao("Como passar da verificação em duas etapas")).toMatch(/^Qual celular recebe o código/);
    expect(descricao("Nome do serviço")).toBeUndefined();
    mudar("Tipo", "cripto");
    expect(descricao("Senha, ou onde ela está")).toMatch(/^A frase de recuperação/);
  });
});

describe("accounts list", () => {
  it("filter chips list the categories in use; deleting the last one leaves its filter empty", async () => {
    const ponte = instalarPonte({
      apagar_conta: () => painelCom({ inv: { contas: [conta({ id: "c1" })] } }),
    });
    abrir([conta({ id: "c1" }), conta({ id: "c2", categoria: "banco", servico: "Banco" }), conta({ id: "c3" })]);
    expect([...document.querySelectorAll(".filtro")].map((b) => b.textContent)).toEqual(["Todas", "E-mail", "Banco e cartão"]);
    expect(within(screen.getByRole("group", { name: "Tipo" })).getAllByRole("button")).toHaveLength(3);

    fireEvent.click(botao("Banco e cartão"));
    expect(botao("Banco e cartão").getAttribute("aria-pressed")).toBe("true");
    expect(screen.queryByText("Gmail")).toBeNull();
    fireEvent.click(botao("Editar"));
    fireEvent.click(botao("Apagar", dialogo()));
    await assentar();
    expect(ponte.args("apagar_conta")).toEqual([{ id: "c2" }]);
    expect(screen.queryByRole("dialog")).toBeNull();
    expect([...document.querySelectorAll(".filtro")].map((b) => b.textContent)).toEqual(["Todas", "E-mail"]);
    expect(screen.getByText("Nenhuma conta anotada ainda.")).toBeTruthy();
    fireEvent.click(botao("Todas"));
    expect(screen.getByText("Gmail")).toBeTruthy();
  });

  it.each([
    ["nothing", false, {}],
    ["access notes only (shown only beside a password)", false, { acesso: "código no celular" }],
    ["a password", true, { senha: "s" }],
    ["a cost", true, { custo: "R$ 10" }],
    ["instructions", true, { instrucoes: "Apagar" }],
  ])("an account with %s has a detail box: %s", (_, comCaixa, campos) => {
    instalarPonte({});
    abrir([conta(campos)]);
    expect(document.querySelectorAll(".conta-detalhes")).toHaveLength(comCaixa ? 1 : 0);
  });

  it("passwords stay hidden until asked, the access notes only beside a shown one, across panels", async () => {
    instalarPonte({ salvar_conta: () => painelCom({ inv: { contas: [
      conta({ id: "c1", senha: "segredo-1", acesso: "códigos na gaveta", custo: "R$ 10" }),
      conta({ id: "c2", servico: "Sem senha", acesso: "celular da Bia", instrucoes: "Baixar as fotos\nDepois apagar" }),
      conta({ id: "c3", servico: "Nova" }),
    ] } }) });
    abrir([
      conta({ id: "c1", senha: "segredo-1", acesso: "códigos na gaveta", custo: "R$ 10" }),
      conta({ id: "c2", servico: "Sem senha", acesso: "celular da Bia", instrucoes: "Baixar as fotos\nDepois apagar" }),
    ]);
    expect(screen.getByText("••••••••")).toBeTruthy();
    expect(screen.queryByText("segredo-1")).toBeNull();
    expect(screen.queryByText("códigos na gaveta")).toBeNull();
    expect(screen.getByText("R$ 10")).toBeTruthy();
    expect(screen.getAllByRole("button", { name: "mostrar" })).toHaveLength(1);
    expect(screen.queryByText("celular da Bia")).toBeNull();
    expect(screen.getByText(/Baixar as fotos/).textContent).toBe("Baixar as fotos\nDepois apagar");

    fireEvent.click(botao("mostrar"));
    expect(screen.getByText("segredo-1").className).toContain("segredo");
    expect(screen.getByText("códigos na gaveta")).toBeTruthy();

    // A fresh panel (a third account saved) keeps the shown password.
    fireEvent.click(botao("Anotar uma conta"));
    mudar("Nome do serviço", "Nova");
    fireEvent.click(botao("Salvar", dialogo()));
    await assentar();
    expect(screen.getByText("Nova")).toBeTruthy();
    expect(screen.getByText("segredo-1")).toBeTruthy();
    fireEvent.click(botao("esconder"));
    expect(screen.queryByText("segredo-1")).toBeNull();
  });

  it("the read-only view shows without add or edit buttons", () => {
    instalarPonte({});
    abrir([conta({ senha: "x", destino: "memorial" })], { leitura: true });
    expect(screen.getByRole("heading", { level: 1 }).textContent).toBe("As contas e o que fazer com cada uma");
    expect(screen.queryByRole("button", { name: "Editar" })).toBeNull();
    expect(screen.queryByRole("button", { name: "Anotar uma conta" })).toBeNull();
    expect(screen.getByRole("note")).toBeTruthy();
    expect(botao("mostrar")).toBeTruthy();
    expect(screen.getByText("Transformar em memorial").className).toBe("chip brand");
  });
});

describe("focus when the editor closes", () => {
  it("goes back to the button that opened it, and to the add button once its row is deleted", async () => {
    const c1 = conta({ id: "c1" });
    const c2 = conta({ id: "c2", servico: "Banco" });
    let contas = [c1, c2];
    const responder = (novas) => {
      contas = novas;
      return painelCom({ inv: { contas, pessoas: [bia] } });
    };
    instalarPonte({
      salvar_conta: ({ conta: c }) =>
        responder(c.id === "" ? [...contas, { ...c, id: "c9" }] : contas.map((x) => (x.id === c.id ? c : x))),
      apagar_conta: ({ id }) => responder(contas.filter((x) => x.id !== id)),
    });
    abrir(contas);
    const editar = (id) => within(document.querySelector(`[data-id="${id}"]`)).getByRole("button", { name: "Editar" });
    // A click focuses the button it lands on, as in the window.
    const clicar = (b) => {
      b.focus();
      fireEvent.click(b);
    };

    for (const fechar of ["Cancelar", "Fechar"]) {
      clicar(editar("c2"));
      fireEvent.click(botao(fechar, dialogo()));
      expect(document.activeElement).toBe(editar("c2"));
    }
    clicar(editar("c1"));
    mudar("Login, e-mail ou número da conta", "ana@outro.com");
    fireEvent.click(botao("Salvar", dialogo()));
    await assentar();
    expect(document.activeElement).toBe(editar("c1"));

    clicar(botao("Anotar uma conta"));
    mudar("Nome do serviço", "Nova");
    fireEvent.click(botao("Salvar", dialogo()));
    await assentar();
    expect(screen.getByText("Nova")).toBeTruthy();
    expect(document.activeElement).toBe(botao("Anotar uma conta"));

    clicar(editar("c2"));
    fireEvent.click(botao("Apagar", dialogo()));
    await assentar();
    expect(document.querySelector('[data-id="c2"]')).toBeNull();
    expect(document.activeElement).toBe(botao("Anotar uma conta"));
  });
});
