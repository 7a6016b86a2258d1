import { memo, useMemo, useState } from "react";
import { Check, MessageCircle } from "lucide-react";
import * as comandos from "../comandos.js";
import { textoDaTela } from "../textos.js";
import Botao from "../componentes/Botao.jsx";
import CaixaErro from "../componentes/CaixaErro.jsx";
import Campo from "../componentes/Campo.jsx";
import Modal from "../componentes/Modal.jsx";
import usarAcao from "../componentes/usarAcao.js";
import BotaoAnotar from "./BotaoAnotar.jsx";
import CabecalhoTela from "./CabecalhoTela.jsx";
import ErroDoEditor from "./ErroDoEditor.jsx";
import LinhaRegistro from "./LinhaRegistro.jsx";
import ListaRegistros from "./ListaRegistros.jsx";
import RodapeEditor from "./RodapeEditor.jsx";
import { direcaoDe, isolado } from "./juntar.js";
import usarEdicao from "./usarEdicao.js";
import usarEditando from "./usarEditando.js";
import { nomesPorId } from "./pessoas.js";
import usarRegistrosEstaveis from "./usarRegistrosEstaveis.js";

const MENSAGEM_NOVA = { id: "", para: "", titulo: "", texto: "" };
const mensagensDe = (inv) => inv.mensagens;
export const CORTE = 120;

// The first `CORTE` UTF-16 units, one fewer when the cut would split a surrogate pair
// (a lone high surrogate is drawn as a replacement mark).
export function cortar(texto) {
  if (texto.length <= CORTE) return texto;
  const ultimo = texto.charCodeAt(CORTE - 1);
  return texto.slice(0, ultimo >= 0xd800 && ultimo <= 0xdbff ? CORTE - 1 : CORTE);
}

export default function TelaMensagens({ painel, onPainel }) {
  const editor = usarEditando(painel, onPainel, mensagensDe);
  const [erro, setErro] = useState(null);
  const { inv, leitura } = painel;
  const mensagens = usarRegistrosEstaveis(inv.mensagens);
  const pessoas = useMemo(() => nomesPorId(inv.pessoas), [inv.pessoas]);
  // A row's height before it is drawn: the heading and about a line for every 125
  // characters of the text shown.
  const estimar = (m) => 67 + 20 * Math.ceil((leitura ? m.texto.length : Math.min(m.texto.length, CORTE)) / 125);

  return (
    <div className="tela registros mensagens">
      <CabecalhoTela
        painel={painel}
        eyebrow={textoDaTela("nav-mensagens")}
        titulo={textoDaTela("msg-titulo")}
        lead={textoDaTela("msg-lead")}
      />

      <Desejos painel={painel} onPainel={onPainel} onErro={setErro} />

      <h2 className="registros-secao">{textoDaTela("msg-mensagens")}</h2>
      {mensagens.length === 0 ? (
        <p className="vazio">{textoDaTela("msg-nenhuma")}</p>
      ) : (
        <ListaRegistros itens={mensagens} estimar={estimar} alvo={editor.salvo}>
          {(m, indice) => (
            <LinhaMensagem
              mensagem={m}
              indice={indice}
              para={pessoas.get(m.para)}
              inteira={leitura}
              onEditar={leitura ? undefined : editor.abrir}
            />
          )}
        </ListaRegistros>
      )}

      {!leitura && (
        <BotaoAnotar ref={editor.anotar} onClick={() => editor.abrir(MENSAGEM_NOVA)}>
          {textoDaTela("msg-escrever")}
        </BotaoAnotar>
      )}

      <CaixaErro erro={erro} />

      {editor.editando && (
        <EditorMensagem
          mensagem={editor.editando}
          pessoas={inv.pessoas}
          onFechar={editor.fechar}
          reserva={editor.reserva}
          onErro={setErro}
          onPainel={(novo) => {
            setErro(null);
            editor.aoPainel(novo);
          }}
        />
      )}
    </div>
  );
}

// One message's row: to whom (everybody when `para` names nobody of the vault), its title,
// and its text, whole or cut.
const LinhaMensagem = memo(function LinhaMensagem({ mensagem: m, indice, para, inteira, onEditar }) {
  const cortado = inteira ? m.texto : cortar(m.texto);
  return (
    <LinhaRegistro
      id={m.id}
      indice={indice}
      icone={MessageCircle}
      titulo={
        <>
          {isolado(para ?? textoDaTela("msg-para-todos"))}
          {m.titulo !== "" && (
            <>
              {" · "}
              {isolado(m.titulo)}
            </>
          )}
        </>
      }
      onEditar={onEditar && (() => onEditar(m))}
    >
      <p className={cortado === m.texto ? "linhas msg-texto" : "linhas msg-texto cortado"} dir={direcaoDe(m.texto)}>
        {cortado}
      </p>
    </LinhaRegistro>
  );
});

// The wishes text: taken from the panel once, saved with the owner as the panel has it.
function Desejos({ painel, onPainel, onErro }) {
  const [texto, setTexto] = useState(painel.inv.desejos);
  const [salvo, setSalvo] = useState(false);
  const [ocupado, executar] = usarAcao();
  const { leitura } = painel;

  function salvar() {
    onErro(null);
    executar(async () => {
      try {
        onPainel(await comandos.salvarDono(painel.inv.dono, texto));
        setSalvo(true);
      } catch (rejeicao) {
        onErro(comandos.normalizarErro(rejeicao));
      }
    });
  }

  return (
    <section className="cartao desejos">
      <Campo id="msg-desejos" label={textoDaTela("msg-desejos")}>
        <textarea
          id="msg-desejos"
          rows={6}
          value={texto}
          readOnly={leitura}
          onChange={(e) => {
            setTexto(e.target.value);
            setSalvo(false);
          }}
        />
      </Campo>
      {!leitura && (
        <div className="botoes">
          <Botao icone={Check} ocupado={ocupado} disabled={texto === painel.inv.desejos} onClick={salvar}>
            {textoDaTela("salvar")}
          </Botao>
          {salvo && (
            <span className="salvo" role="status">
              {textoDaTela("salvo")}
            </span>
          )}
        </div>
      )}
    </section>
  );
}

function EditorMensagem({ mensagem, pessoas, onFechar, onErro, onPainel, reserva }) {
  const [m, setM] = useState(mensagem);
  const edicao = usarEdicao({
    salvar: comandos.salvarMensagem,
    apagar: comandos.apagarMensagem,
    aoPainel: onPainel,
    aoErro: onErro,
  });
  const mudar = (campo) => (e) => setM((atual) => ({ ...atual, [campo]: e.target.value }));
  return (
    <Modal
      largo
      titulo={textoDaTela("msg-mensagem")}
      icone={MessageCircle}
      onFechar={onFechar}
      reserva={reserva}
      rodape={<RodapeEditor id={mensagem.id} edicao={edicao} registro={m} podeSalvar={m.texto.trim() !== ""} />}
    >
      <div className="formulario">
        <div className="grade-2">
          <Campo id="msg-para" label={textoDaTela("msg-para")}>
            <select id="msg-para" value={m.para} onChange={mudar("para")}>
              <option value="">{textoDaTela("msg-para-todos")}</option>
              {pessoas.map((p) => (
                <option key={p.id} value={p.id}>
                  {p.nome}
                </option>
              ))}
            </select>
          </Campo>
          <Campo id="msg-titulo" label={textoDaTela("msg-titulo-campo")}>
            <input id="msg-titulo" type="text" value={m.titulo} onChange={mudar("titulo")} />
          </Campo>
        </div>
        <Campo id="msg-texto" label={textoDaTela("msg-texto")}>
          <textarea id="msg-texto" rows={12} value={m.texto} onChange={mudar("texto")} autoFocus />
        </Campo>
        <ErroDoEditor erro={edicao.erro} />
      </div>
    </Modal>
  );
}
