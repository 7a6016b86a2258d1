import {
  BellRing,
  FileText,
  HeartHandshake,
  KeyRound,
  Landmark,
  MessageCircleHeart,
  Printer,
  Settings,
  Users,
} from "lucide-react";
import { textoDaTela } from "../textos.js";
import Icone from "../componentes/Icone.jsx";

const VERSAO_CONHECIDA = "0.1.1";

function subtituloDoKit(painel) {
  if (!painel.kit) return textoDaTela("nav-kit-sem");
  if (painel.kit_desatualizado) return textoDaTela("nav-kit-desatualizado");
  return textoDaTela("nav-kit-cartoes", { minimo: painel.kit.minimo, total: painel.kit.total });
}

function entradas(painel) {
  const todas = [
    {
      id: "inicio",
      titulo: textoDaTela("nav-inicio"),
      sub: painel.leitura
        ? textoDaTela("nav-inicio-leitura")
        : textoDaTela("nav-inicio-pronto", { n: painel.progresso }),
      icone: BellRing,
    },
    {
      id: "contas",
      titulo: textoDaTela("nav-contas"),
      sub: textoDaTela("nav-contas-sub", { n: painel.inv.contas.length }),
      icone: KeyRound,
    },
    { id: "documentos", titulo: textoDaTela("nav-documentos"), sub: textoDaTela("nav-documentos-sub"), icone: FileText },
    { id: "pessoas", titulo: textoDaTela("nav-pessoas"), sub: textoDaTela("nav-pessoas-sub"), icone: Users },
    {
      id: "mensagens",
      titulo: textoDaTela("nav-mensagens"),
      sub: textoDaTela("nav-mensagens-sub"),
      icone: MessageCircleHeart,
    },
    { id: "kit", titulo: textoDaTela("nav-kit"), sub: subtituloDoKit(painel), icone: HeartHandshake },
    { id: "recursos", titulo: textoDaTela("nav-recursos"), sub: textoDaTela("nav-recursos-sub"), icone: Landmark },
    { id: "guia", titulo: textoDaTela("nav-guia"), sub: textoDaTela("nav-guia-sub"), icone: Printer },
    { id: "ajustes", titulo: textoDaTela("nav-ajustes"), sub: textoDaTela("nav-ajustes-sub"), icone: Settings },
  ];
  // The family's read-only copy has no kit to make and no settings to change.
  return painel.leitura ? todas.filter((e) => e.id !== "kit" && e.id !== "ajustes") : todas;
}

// The left rail: the vault's label, one entry per screen, the version.
export default function MenuLateral({ painel, tela, sobre, ir }) {
  return (
    <aside className="rail">
      <p className="rail-label">
        <span className="legenda-curta">
          <bdi>{painel.rotulo}</bdi>
        </span>
      </p>
      <nav aria-label={textoDaTela("nav-secoes")}>
        {entradas(painel).map((e) => (
          <button
            key={e.id}
            type="button"
            className={e.id === tela ? "nav-b on" : "nav-b"}
            aria-current={e.id === tela ? "page" : undefined}
            data-tela={e.id}
            onClick={() => ir(e.id)}
          >
            <span className="ladrilho nav-ic">
              <Icone icone={e.icone} tamanho={17} />
            </span>
            <span className="nav-txt">
              <b>{e.titulo}</b>
              <small>{e.sub}</small>
            </span>
          </button>
        ))}
      </nav>
      <p className="rail-versao">{textoDaTela("rail-versao", { versao: sobre?.versao ?? VERSAO_CONHECIDA })}</p>
    </aside>
  );
}
