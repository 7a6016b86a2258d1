import { memo, useCallback, useMemo, useState } from "react";
import { KeyRound, TriangleAlert } from "lucide-react";
import { textoDaTela } from "../textos.js";
import BotaoAnotar from "./BotaoAnotar.jsx";
import CabecalhoTela from "./CabecalhoTela.jsx";
import EditorConta, { CONTA_NOVA } from "./EditorConta.jsx";
import LinhaRegistro from "./LinhaRegistro.jsx";
import ListaRegistros from "./ListaRegistros.jsx";
import { direcaoDe, isolado, juntar } from "./juntar.js";
import usarEditando from "./usarEditando.js";
import { nomesPorId } from "./pessoas.js";
import usarRegistrosEstaveis from "./usarRegistrosEstaveis.js";

const TODAS = "todas";
const BOLINHAS = "••••••••";
const contasDe = (inv) => inv.contas;

// The categories the accounts use, in the order in which they first occur.
function categoriasEmUso(contas) {
  return [...new Set(contas.map((c) => c.categoria))];
}

// A row's height before it is drawn: the name lines, and the details block with a line for
// the password and the cost and about one for every 110 characters of instructions.
function estimarConta({ senha, custo, instrucoes }) {
  const partes = (senha !== "") + (custo !== "") + (instrucoes !== "");
  const linhas = (senha !== "") + (custo !== "") + Math.ceil(instrucoes.length / 110);
  return partes === 0 ? 65 : 87 + 20 * linhas + 4 * partes;
}

export default function TelaContas({ painel, servicos, onPainel }) {
  const editor = usarEditando(painel, onPainel, contasDe);
  const [mostradas, setMostradas] = useState(() => new Set());
  const [filtro, setFiltro] = useState(TODAS);
  const { inv, leitura } = painel;
  const contas = usarRegistrosEstaveis(inv.contas);

  const pessoas = useMemo(() => nomesPorId(inv.pessoas), [inv.pessoas]);
  const categorias = useMemo(() => categoriasEmUso(contas), [contas]);
  const visiveis = useMemo(
    () => (filtro === TODAS ? contas : contas.filter((c) => c.categoria === filtro)),
    [contas, filtro],
  );

  const alternar = useCallback((id) => {
    setMostradas((atual) => {
      const nova = new Set(atual);
      if (!nova.delete(id)) nova.add(id);
      return nova;
    });
  }, []);

  return (
    <div className="tela registros contas">
      <CabecalhoTela
        painel={painel}
        eyebrow={textoDaTela("nav-contas")}
        titulo={textoDaTela(leitura ? "con-titulo-leitura" : "con-titulo")}
        lead={textoDaTela("con-lead")}
      />

      <div className="filtros" role="group" aria-label={textoDaTela("con-tipo")}>
        {[TODAS, ...categorias].map((cat) => (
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
        <ListaRegistros itens={visiveis} estimar={estimarConta} alvo={editor.salvo}>
          {(conta, indice) => (
            <LinhaConta
              conta={conta}
              indice={indice}
              cuida={conta.responsavel === null ? undefined : pessoas.get(conta.responsavel)}
              mostrada={mostradas.has(conta.id)}
              onEditar={leitura ? undefined : editor.abrir}
              onAlternar={alternar}
            />
          )}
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

// One account's row, drawn again only when its account, its place, the name of the person
// who takes care of it or its shown password changes.
const LinhaConta = memo(function LinhaConta({ conta, indice, cuida, mostrada, onEditar, onAlternar }) {
  const decidir = conta.destino === "decidir";
  return (
    <LinhaRegistro
      id={conta.id}
      indice={indice}
      icone={decidir ? TriangleAlert : KeyRound}
      aviso={decidir}
      titulo={isolado(conta.servico)}
      sub={juntar([
        textoDaTela(`categoria-${conta.categoria}`),
        conta.login,
        cuida === undefined ? null : textoDaTela("con-cuida", { nome: cuida }),
      ])}
      chip={
        <span className={decidir ? "chip warn" : "chip brand"}>{textoDaTela(`destino-${conta.destino}`)}</span>
      }
      onEditar={onEditar && (() => onEditar(conta))}
    >
      <Detalhes conta={conta} mostrada={mostrada} onAlternar={() => onAlternar(conta.id)} />
    </LinhaRegistro>
  );
});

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
