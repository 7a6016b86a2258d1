import { memo, useState } from "react";
import { FileText } from "lucide-react";
import * as comandos from "../comandos.js";
import { textoDaTela } from "../textos.js";
import Campo from "../componentes/Campo.jsx";
import Modal from "../componentes/Modal.jsx";
import BotaoAnotar from "./BotaoAnotar.jsx";
import CabecalhoTela from "./CabecalhoTela.jsx";
import ErroDoEditor from "./ErroDoEditor.jsx";
import LinhaRegistro from "./LinhaRegistro.jsx";
import ListaRegistros from "./ListaRegistros.jsx";
import RodapeEditor from "./RodapeEditor.jsx";
import { isolado, juntar } from "./juntar.js";
import usarEdicao from "./usarEdicao.js";
import usarEditando from "./usarEditando.js";
import usarRegistrosEstaveis from "./usarRegistrosEstaveis.js";

const SUGESTOES = [1, 2, 3, 4, 5, 6, 7, 8];
const novoDocumento = (nome = "") => ({ id: "", nome, onde: "", notas: "" });
const documentosDe = (inv) => inv.documentos;
// A row's height before it is drawn: a name line and a small line, which long notes wrap.
const estimarDocumento = (d) => 64 + 18 * Math.floor((d.onde.length + d.notas.length) / 100);

export default function TelaDocumentos({ painel, onPainel }) {
  const editor = usarEditando(painel, onPainel, documentosDe);
  const { inv, leitura } = painel;
  const documentos = usarRegistrosEstaveis(inv.documentos);
  const nomes = new Set(documentos.map((d) => d.nome));
  const sugestoes = SUGESTOES.map((n) => textoDaTela(`doc-sugestao-${n}`)).filter((s) => !nomes.has(s));

  return (
    <div className="tela registros documentos">
      <CabecalhoTela
        painel={painel}
        eyebrow={textoDaTela("nav-documentos")}
        titulo={textoDaTela("doc-titulo")}
        lead={textoDaTela("doc-lead")}
      />

      {documentos.length === 0 ? (
        <p className="vazio">{textoDaTela("doc-nenhum")}</p>
      ) : (
        <ListaRegistros itens={documentos} estimar={estimarDocumento} alvo={editor.salvo}>
          {(d, indice) => <LinhaDocumento documento={d} indice={indice} onEditar={leitura ? undefined : editor.abrir} />}
        </ListaRegistros>
      )}

      {!leitura && (
        <>
          <BotaoAnotar ref={editor.anotar} onClick={() => editor.abrir(novoDocumento())}>
            {textoDaTela("doc-anotar")}
          </BotaoAnotar>
          {sugestoes.length > 0 && (
            <div className="sugestoes">
              {sugestoes.map((s) => (
                <button key={s} type="button" className="sugestao" onClick={() => editor.abrir(novoDocumento(s))}>
                  <span aria-hidden="true">+</span>
                  <span>{s}</span>
                </button>
              ))}
            </div>
          )}
        </>
      )}

      {editor.editando && (
        <EditorDocumento
          documento={editor.editando}
          onFechar={editor.fechar}
          reserva={editor.reserva}
          onPainel={editor.aoPainel}
        />
      )}
    </div>
  );
}

const LinhaDocumento = memo(function LinhaDocumento({ documento: d, indice, onEditar }) {
  return (
    <LinhaRegistro
      id={d.id}
      indice={indice}
      icone={FileText}
      titulo={isolado(d.nome)}
      sub={juntar([d.onde, d.notas])}
      onEditar={onEditar && (() => onEditar(d))}
    />
  );
});

function EditorDocumento({ documento, onFechar, onPainel, reserva }) {
  const [d, setD] = useState(documento);
  const edicao = usarEdicao({ salvar: comandos.salvarDocumento, apagar: comandos.apagarDocumento, aoPainel: onPainel });
  const mudar = (campo) => (e) => setD((atual) => ({ ...atual, [campo]: e.target.value }));
  return (
    <Modal
      titulo={documento.id === "" ? textoDaTela("doc-novo") : documento.nome}
      icone={FileText}
      onFechar={onFechar}
      reserva={reserva}
      rodape={<RodapeEditor id={documento.id} edicao={edicao} registro={d} podeSalvar={d.nome.trim() !== ""} />}
    >
      <div className="formulario">
        <Campo id="doc-nome" label={textoDaTela("doc-campo-nome")}>
          <input id="doc-nome" type="text" value={d.nome} onChange={mudar("nome")} autoFocus />
        </Campo>
        <Campo id="doc-onde" label={textoDaTela("doc-campo-onde")}>
          <textarea id="doc-onde" rows={2} value={d.onde} onChange={mudar("onde")} />
        </Campo>
        <Campo id="doc-notas" label={textoDaTela("notas")}>
          <textarea id="doc-notas" rows={2} value={d.notas} onChange={mudar("notas")} />
        </Campo>
        <ErroDoEditor erro={edicao.erro} />
      </div>
    </Modal>
  );
}
