import { memo, useState } from "react";
import { User } from "lucide-react";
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

const PESSOA_NOVA = { id: "", nome: "", relacao: "", contato: "", guardiao: false, notas: "" };
const pessoasDe = (inv) => inv.pessoas;
// A row's height before it is drawn: a name line and a small line, which long notes wrap.
const estimarPessoa = (p) => 64 + 18 * Math.floor((p.relacao.length + p.contato.length + p.notas.length) / 100);

export default function TelaPessoas({ painel, onPainel }) {
  const editor = usarEditando(painel, onPainel, pessoasDe);
  const { inv, leitura } = painel;
  const pessoas = usarRegistrosEstaveis(inv.pessoas);

  return (
    <div className="tela registros pessoas">
      <CabecalhoTela
        painel={painel}
        eyebrow={textoDaTela("nav-pessoas")}
        titulo={textoDaTela("pes-titulo")}
        lead={textoDaTela("pes-lead")}
      />

      {pessoas.length === 0 ? (
        <p className="vazio">{textoDaTela("pes-ninguem")}</p>
      ) : (
        <ListaRegistros itens={pessoas} estimar={estimarPessoa} alvo={editor.salvo}>
          {(p, indice) => <LinhaPessoa pessoa={p} indice={indice} onEditar={leitura ? undefined : editor.abrir} />}
        </ListaRegistros>
      )}

      {!leitura && (
        <BotaoAnotar ref={editor.anotar} onClick={() => editor.abrir(PESSOA_NOVA)}>
          {textoDaTela("pes-anotar")}
        </BotaoAnotar>
      )}

      {editor.editando && (
        <EditorPessoa
          pessoa={editor.editando}
          onFechar={editor.fechar}
          reserva={editor.reserva}
          onPainel={editor.aoPainel}
        />
      )}
    </div>
  );
}

const LinhaPessoa = memo(function LinhaPessoa({ pessoa: p, indice, onEditar }) {
  return (
    <LinhaRegistro
      id={p.id}
      indice={indice}
      icone={User}
      titulo={isolado(p.nome)}
      sub={juntar([p.relacao, p.contato, p.notas])}
      chip={p.guardiao && <span className="chip brand">{textoDaTela("pes-guardiao")}</span>}
      onEditar={onEditar && (() => onEditar(p))}
    />
  );
});

function EditorPessoa({ pessoa, onFechar, onPainel, reserva }) {
  const [p, setP] = useState(pessoa);
  const edicao = usarEdicao({ salvar: comandos.salvarPessoa, apagar: comandos.apagarPessoa, aoPainel: onPainel });
  const mudar = (campo) => (e) => setP((atual) => ({ ...atual, [campo]: e.target.value }));
  return (
    <Modal
      titulo={pessoa.id === "" ? textoDaTela("pes-nova") : pessoa.nome}
      icone={User}
      onFechar={onFechar}
      reserva={reserva}
      rodape={<RodapeEditor id={pessoa.id} edicao={edicao} registro={p} podeSalvar={p.nome.trim() !== ""} />}
    >
      <div className="formulario">
        <Campo id="pes-nome" label={textoDaTela("pes-nome")}>
          <input id="pes-nome" type="text" value={p.nome} onChange={mudar("nome")} autoFocus />
        </Campo>
        <div className="grade-2">
          <Campo id="pes-relacao" label={textoDaTela("pes-relacao")}>
            <input
              id="pes-relacao"
              type="text"
              value={p.relacao}
              placeholder={textoDaTela("pes-relacao-dica")}
              onChange={mudar("relacao")}
            />
          </Campo>
          <Campo id="pes-contato" label={textoDaTela("pes-contato")}>
            <input id="pes-contato" type="text" value={p.contato} onChange={mudar("contato")} />
          </Campo>
        </div>
        <Campo id="pes-notas" label={textoDaTela("notas")}>
          <textarea id="pes-notas" rows={2} value={p.notas} onChange={mudar("notas")} />
        </Campo>
        <label className="marcar">
          <input
            type="checkbox"
            checked={p.guardiao}
            onChange={(e) => setP((atual) => ({ ...atual, guardiao: e.target.checked }))}
          />
          {textoDaTela("pes-guardiao-check")}
        </label>
        <ErroDoEditor erro={edicao.erro} />
      </div>
    </Modal>
  );
}
