import { useRef, useState } from "react";
import { Check, KeyRound, Trash2 } from "lucide-react";
import * as comandos from "../comandos.js";
import { textoDaTela } from "../textos.js";
import Botao from "../componentes/Botao.jsx";
import CaixaErro from "../componentes/CaixaErro.jsx";
import Campo from "../componentes/Campo.jsx";
import CampoSenha from "../componentes/CampoSenha.jsx";
import Icone from "../componentes/Icone.jsx";
import usarAcao from "../componentes/usarAcao.js";
import ModalApagarCofre from "./ModalApagarCofre.jsx";
import NotaFeita from "./NotaFeita.jsx";
import "./TelaAjustes.css";

// Counted as the page counts text (UTF-16 units); the back end has the last word.
const SENHA_MINIMA = 10;

// The owner's name and country, the password, and deleting the vault from this computer.
export default function TelaAjustes({ painel, paises, onPainel, onApagado }) {
  // Taken once: a fresh panel from elsewhere must not overwrite what is being typed.
  const [dono, setDono] = useState(() => ({ nome: painel.inv.dono.nome, pais: painel.inv.dono.pais }));
  const [atual, setAtual] = useState("");
  const [nova, setNova] = useState("");
  const [nota, setNota] = useState(null);
  const [erro, setErro] = useState(null);
  const [apagando, setApagando] = useState(false);
  const [senhaApagar, setSenhaApagar] = useState("");
  const [salvando, executarSalvar] = usarAcao();
  const [trocando, executarTroca] = usarAcao();
  const [excluindo, executarExclusao] = usarAcao();

  const campoAtual = useRef(null);
  const campoApagar = useRef(null);

  // Every action starts from a clean slate and turns a refusal into the error. A refused
  // password keeps what was typed, selected and focused, so that retyping replaces it: the
  // button that sent it was disabled in flight and has lost the focus.
  function agir(executar, acao, campoDaSenha) {
    executar(async () => {
      setNota(null);
      setErro(null);
      try {
        await acao();
      } catch (e) {
        setErro(comandos.normalizarErro(e));
        campoDaSenha?.current?.focus();
        campoDaSenha?.current?.select();
      }
    });
  }

  function salvarDono() {
    agir(executarSalvar, async () => {
      onPainel(await comandos.salvarDono({ nome: dono.nome, pais: dono.pais }, painel.inv.desejos));
      setNota(textoDaTela("salvo"));
    });
  }

  const podeTrocar = atual !== "" && nova.length >= SENHA_MINIMA;

  function trocarSenha() {
    agir(executarTroca, async () => {
      await comandos.trocarSenha(atual, nova);
      setAtual("");
      setNova("");
      setNota(textoDaTela("aj-senha-trocada"));
    }, campoAtual);
  }

  function abrirApagar() {
    setNota(null);
    setErro(null);
    setSenhaApagar("");
    setApagando(true);
  }

  function apagarCofre() {
    if (senhaApagar === "") return;
    agir(executarExclusao, async () => {
      await comandos.apagarCofre(senhaApagar);
      onApagado();
    }, campoApagar);
  }

  return (
    <div className="tela ajustes">
      <header className="aj-topo">
        <p className="eyebrow">{textoDaTela("nav-ajustes")}</p>
        <h1 tabIndex={-1}>
          <bdi>{painel.rotulo}</bdi>
        </h1>
      </header>

      <section className="cartao aj-bloco">
        <div className="grade-2">
          <Campo id="aj-nome" label={textoDaTela("aj-seu-nome")}>
            <input
              id="aj-nome"
              type="text"
              value={dono.nome}
              onChange={(e) => setDono({ ...dono, nome: e.target.value })}
              autoComplete="off"
            />
          </Campo>
          <Campo id="aj-pais" label={textoDaTela("onde-mora")} ajuda={textoDaTela("onde-mora-ajuda")}>
            <select
              id="aj-pais"
              value={dono.pais}
              onChange={(e) => setDono({ ...dono, pais: e.target.value })}
            >
              {paises.map(([codigo, nome]) => (
                <option key={codigo} value={codigo}>
                  {nome}
                </option>
              ))}
            </select>
          </Campo>
        </div>
        <div className="botoes">
          <Botao icone={Check} ocupado={salvando} onClick={salvarDono}>
            {textoDaTela("salvar")}
          </Botao>
        </div>
      </section>

      <section className="cartao aj-bloco">
        <h2>{textoDaTela("aj-trocar-senha")}</h2>
        <div className="grade-2">
          <Campo id="aj-atual" label={textoDaTela("aj-senha-atual")}>
            <CampoSenha id="aj-atual" ref={campoAtual} value={atual} onChange={setAtual} />
          </Campo>
          <Campo id="aj-nova" label={textoDaTela("aj-senha-nova", { n: SENHA_MINIMA })}>
            <CampoSenha id="aj-nova" value={nova} onChange={setNova} />
          </Campo>
        </div>
        <p className="nota">{textoDaTela("aj-cartoes-valem")}</p>
        <div className="botoes">
          <Botao icone={KeyRound} ocupado={trocando} disabled={!podeTrocar} onClick={trocarSenha}>
            {textoDaTela("aj-trocar")}
          </Botao>
        </div>
      </section>

      <NotaFeita texto={nota} />
      <CaixaErro erro={erro} />

      <div className="aj-apagar">
        <button type="button" className="btn btn-leve perigo" onClick={abrirApagar}>
          <Icone icone={Trash2} />
          {textoDaTela("aj-apagar-cofre")}
        </button>
      </div>

      {apagando && (
        <ModalApagarCofre
          rotulo={painel.rotulo}
          senha={senhaApagar}
          campoSenha={campoApagar}
          onSenha={setSenhaApagar}
          erro={erro}
          ocupado={excluindo}
          onApagar={apagarCofre}
          onFechar={() => setApagando(false)}
        />
      )}
    </div>
  );
}
