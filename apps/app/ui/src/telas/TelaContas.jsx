import { useState } from "react";
import { KeyRound, TriangleAlert } from "lucide-react";
import { textoDaTela } from "../textos.js";
import BotaoAnotar from "./BotaoAnotar.jsx";
import CabecalhoTela from "./CabecalhoTela.jsx";
import EditorConta, { CONTA_NOVA } from "./EditorConta.jsx";
import LinhaRegistro from "./LinhaRegistro.jsx";
import ListaRegistros from "./ListaRegistros.jsx";
import { direcaoDe, isolado, juntar } from "./juntar.js";
import usarEditando from "./usarEditando.js";

const TODAS = "todas";
const BOLINHAS = "••••••••";

// The categories the accounts use, in the order in which they first occur.
function categoriasEmUso(contas) {
  return [...new Set(contas.map((c) => c.categoria))];
}

export default function TelaContas({ painel, servicos, onPainel }) {
  const editor = usarEditando({ painel, onPainel, lista: "contas" });
  const [mostradas, setMostradas] = useState(() => new Set());
  const [filtro, setFiltro] = useState(TODAS);
  const { inv, leitura } = painel;

  // First person of each id, looked up once per account of a list that may be long.
  const pessoas = new Map();
  for (const p of inv.pessoas) if (!pessoas.has(p.id)) pessoas.set(p.id, p.nome);
  const nomeDe = (id) => pessoas.get(id);
  const visiveis = filtro === TODAS ? inv.contas : inv.contas.filter((c) => c.categoria === filtro);

  function alternar(id) {
    setMostradas((atual) => {
      const nova = new Set(atual);
      if (!nova.delete(id)) nova.add(id);
      return nova;
    });
  }

  function subDe(conta) {
    const cuida = conta.responsavel === null ? undefined : nomeDe(conta.responsavel);
    return juntar([
      textoDaTela(`categoria-${conta.categoria}`),
      conta.login,
      cuida === undefined ? null : textoDaTela("con-cuida", { nome: cuida }),
    ]);
  }

  const chipDe = (conta) => (
    <span className={conta.destino === "decidir" ? "chip warn" : "chip brand"}>
      {textoDaTela(`destino-${conta.destino}`)}
    </span>
  );

  return (
    <div className="tela registros contas">
      <CabecalhoTela
        painel={painel}
        eyebrow={textoDaTela("nav-contas")}
        titulo={textoDaTela(leitura ? "con-titulo-leitura" : "con-titulo")}
        lead={textoDaTela("con-lead")}
      />

      <div className="filtros" role="group" aria-label={textoDaTela("con-tipo")}>
        {[TODAS, ...categoriasEmUso(inv.contas)].map((cat) => (
          <button
            key={cat}
            type="button"
            className="filtro"
            aria-pressed={filtro === cat}
            onClick={() => setFiltro(cat)}
          >
            {cat === TODAS ? textoDaTela("con-todas") : textoDaTela(`categoria-${cat}`)}
          </button>
        ))}
      </div>

      {visiveis.length === 0 ? (
        <p className="vazio">{textoDaTela("con-nenhuma")}</p>
      ) : (
        <ListaRegistros quantos={visiveis.length}>
          {visiveis.map((conta, i) => (
            <LinhaRegistro
              key={`${conta.id}-${i}`}
              id={conta.id}
              icone={conta.destino === "decidir" ? TriangleAlert : KeyRound}
              aviso={conta.destino === "decidir"}
              titulo={isolado(conta.servico)}
              sub={subDe(conta)}
              chip={chipDe(conta)}
              onEditar={leitura ? undefined : () => editor.abrir(conta)}
            >
              <Detalhes conta={conta} mostrada={mostradas.has(conta.id)} onAlternar={() => alternar(conta.id)} />
            </LinhaRegistro>
          ))}
        </ListaRegistros>
      )}

      {!leitura && (
        <BotaoAnotar ref={editor.anotar} onClick={() => editor.abrir(CONTA_NOVA)}>
          {textoDaTela("con-anotar")}
        </BotaoAnotar>
      )}

      {editor.editando && (
        <EditorConta
          conta={editor.editando}
          painel={painel}
          servicos={servicos}
          onFechar={editor.fechar}
          reserva={editor.reserva}
          onPainel={editor.aoPainel}
        />
      )}
    </div>
  );
}

// What the family needs under an account: the password on request, its access notes only
// beside a shown password, the cost and the instructions. Access notes alone show nothing,
// so they draw no box.
function Detalhes({ conta, mostrada, onAlternar }) {
  const { senha, acesso, custo, instrucoes } = conta;
  if (senha === "" && custo === "" && instrucoes === "") return null;
  return (
    <div className="conta-detalhes">
      {senha !== "" && (
        <p className="conta-senha">
          <span className="muted">{textoDaTela("con-senha")}</span>{" "}
          {mostrada ? <span className="segredo">{senha}</span> : <span aria-hidden="true">{BOLINHAS}</span>}{" "}
          <button type="button" className="link" aria-pressed={mostrada} onClick={onAlternar}>
            {textoDaTela(mostrada ? "con-esconder" : "con-mostrar")}
          </button>
        </p>
      )}
      {senha !== "" && mostrada && acesso !== "" && (
        <p>
          <span className="muted">{textoDaTela("con-acesso")}</span>{" "}
          <bdi className="linhas" dir={direcaoDe(acesso)}>{acesso}</bdi>
        </p>
      )}
      {custo !== "" && (
        <p>
          <span className="muted">{textoDaTela("con-custo")}</span> {isolado(custo)}
        </p>
      )}
      {instrucoes !== "" && (
        <p className="linhas" dir={direcaoDe(instrucoes)}>
          {instrucoes}
        </p>
      )}
    </div>
  );
}
