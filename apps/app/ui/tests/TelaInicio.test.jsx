import { beforeEach, describe, expect, it, vi } from "vitest";
import { act, fireEvent, render, screen, within } from "@testing-library/react";
import MenuLateral from "../src/telas/MenuLateral.jsx";
import TelaInicio from "../src/telas/TelaInicio.jsx";
import { aplicarIdioma } from "../src/textos.js";
import { esperarPromessas, instalarPonte } from "./ponte.js";
import { painelCom } from "./fixtures/paineis.js";

beforeEach(() => aplicarIdioma("pt-BR", false));

const conta = (id, destino) => ({ id, servico: id, categoria: "email", destino });
const aviso = (tipo, conta = null) => ({ tipo, conta, texto: `texto ${tipo} ${conta ?? ""}` });

function inicio(painel, ir = vi.fn(), onPainel = vi.fn()) {
  render(<TelaInicio painel={painel} ir={ir} onPainel={onPainel} />);
  return { ir, onPainel };
}

describe("rail", () => {
  it.each([
    [{ kit: null }, "Ainda não montado"],
    [{ kit: { id: "00A1B2C3", minimo: 2, total: 3 }, kit_desatualizado: true }, "Cópia desatualizada"],
    [{ kit: { id: "00A1B2C3", minimo: 2, total: 3 }, kit_desatualizado: false }, "2 de 3 cartões"],
  ])("kit subtitle for %j", (mudancas, sub) => {
    render(<MenuLateral painel={painelCom(mudancas)} tela="kit" sobre={null} ir={() => {}} />);
    const kit = screen.getByRole("button", { name: /Kit da família/ });
    expect(kit.textContent).toContain(sub);
    expect(kit.getAttribute("aria-current")).toBe("page");
    expect(screen.getByText(/versão 0.1.1/)).toBeTruthy();
  });

  it("counts accounts in the subtitle and shows seven entries in the read-only view", () => {
    render(
      <MenuLateral
        painel={painelCom({ leitura: true, inv: { contas: [conta("c1", "manter")] } })}
        tela="inicio"
        sobre={{ versao: "9.9" }}
        ir={() => {}}
      />,
    );
    const nav = screen.getByRole("navigation", { name: "Seções" });
    expect(within(nav).getAllByRole("button")).toHaveLength(7);
    expect(screen.getByRole("button", { name: /Contas/ }).textContent).toContain("Uma anotada");
    expect(screen.getByRole("button", { name: /Início/ }).textContent).toContain("O que a pessoa deixou");
    expect(screen.getByText(/versão 9.9/)).toBeTruthy();
  });
});

describe("home", () => {
  it("shows six of seven reminders with their buttons, and says one more", () => {
    const avisos = [
      aviso("revisar"), aviso("sem_kit"), aviso("sem_destino", "c1"), aviso("cripto", "c2"),
      aviso("recurso_oficial", "c3"), aviso("kit_desatualizado"), aviso("sem_destino", "c4"),
    ];
    const { ir } = inicio(painelCom({ avisos }));
    expect(document.querySelectorAll(".advice")).toHaveLength(6);
    expect(screen.queryByText(/c4/)).toBeNull();
    expect(screen.getByText("e mais um lembrete nas contas.")).toBeTruthy();
    expect(document.querySelector(".aviso-cripto")).not.toBeNull();
    fireEvent.click(screen.getAllByRole("button", { name: "Ver o kit" })[0]);
    expect(ir).toHaveBeenCalledWith("kit");
    expect(screen.getAllByRole("button", { name: "Abrir" })).toHaveLength(3);
  });

  it("'reviewed today' takes the new panel, and a failure shows under the reminders", async () => {
    const novo = painelCom({ progresso: 50 });
    const ponte = instalarPonte({ marcar_revisado: novo });
    const { onPainel } = inicio(painelCom({ avisos: [aviso("revisar")] }));
    fireEvent.click(screen.getByRole("button", { name: "Revisei hoje" }));
    await act(() => esperarPromessas());
    expect(onPainel).toHaveBeenCalledWith(novo);
    ponte.respostas.marcar_revisado = () => Promise.reject({ erro: "disco", mensagem: "sem espaço" });
    fireEvent.click(screen.getByRole("button", { name: "Revisei hoje" }));
    await act(() => esperarPromessas());
    expect(screen.getByRole("alert").textContent).toContain("sem espaço");
  });

  it("step 1 stays undone while any account is on 'decidir'; the counts use the locale", () => {
    const pessoas = [{ id: "p1", nome: "Bia", guardiao: true }, { id: "p2", nome: "Caio", guardiao: false }];
    inicio(painelCom({ inv: { contas: [conta("c1", "manter"), conta("c2", "decidir")], pessoas, desejos: "  " } }));
    const passos = screen.getAllByRole("listitem");
    expect(passos[0].querySelector(".feito")).toBeNull();
    expect(passos[2].querySelector(".feito")).not.toBeNull();
    expect(passos[3].querySelector(".feito")).toBeNull();
    // A done step says so in words, not only by its check mark; an undone one by its number.
    expect(screen.getAllByRole("img", { name: "100% pronto" })).toHaveLength(1);
    expect(within(passos[2]).getByRole("button", { name: /^100% pronto ?Liste quem chamar/ })).toBeTruthy();
    expect(within(passos[0]).getByRole("button", { name: /^1 ?Anote as contas/ })).toBeTruthy();
    const contagens = [...document.querySelectorAll(".contagem")].map((c) => c.textContent);
    expect(contagens).toEqual(["2contas", "0documentos", "2pessoas", "1guardião"]);
  });

  it("greets the family by the first name, without progress or steps, with the wishes kept as written", () => {
    inicio(
      painelCom({
        leitura: true,
        inv: { dono: { nome: "Zaviz Vodar da Daruv", pais: "br" }, desejos: "Flores\nsem velório" },
      }),
    );
    expect(screen.getByRole("heading", { level: 1 }).textContent).toBe("O que Zaviz deixou para vocês");
    expect(screen.queryByRole("progressbar")).toBeNull();
    expect(screen.queryByRole("list")).toBeNull();
    expect(screen.getByText(/Flores/).textContent).toBe("Flores\nsem velório");
    expect(document.querySelector(".leitura-bar")).not.toBeNull();
  });

  it("blank wishes in the read-only view show neither wishes nor steps", () => {
    inicio(painelCom({ leitura: true, inv: { desejos: " \n " } }));
    expect(screen.queryByText("Desejos e recados")).toBeNull();
    expect(screen.queryByRole("list")).toBeNull();
  });
});
