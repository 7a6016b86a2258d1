import { useEffect, useRef, useState } from "react";
import { flushSync } from "react-dom";
import { CircleCheck, Clock, FolderOpen, HeartHandshake, Printer } from "lucide-react";
import * as comandos from "../comandos.js";
import { idiomaAtual, localeAtual, mostrarDia, textoDaTela } from "../textos.js";
import Botao from "../componentes/Botao.jsx";
import CaixaErro from "../componentes/CaixaErro.jsx";
import Icone from "../componentes/Icone.jsx";
import usarAcao from "../componentes/usarAcao.js";
import ModalNovoKit from "./ModalNovoKit.jsx";
import NotaFeita from "./NotaFeita.jsx";
import "./TelaKit.css";

const MINIMO_DE_CARTOES = 2;
const MAXIMO_DE_CARTOES = 10;

// Guardian i goes with card i + 1, in the order of the people list.
export function guardioesDe(painel) {
  return painel.inv.pessoas.filter((p) => p.guardiao);
}

// One card per guardian, never fewer than 2 nor more than 10; 3 when nobody is chosen yet.
export function cartoesPropostos(guardioes) {
  if (guardioes.length === 0) return 3;
  return Math.min(MAXIMO_DE_CARTOES, Math.max(MINIMO_DE_CARTOES, guardioes.length));
}

// The names joined as the language lists them, each name isolated so that a name in another
// script cannot pull the separators out of order.
function ListaDeNomes({ nomes }) {
  const partes = new Intl.ListFormat(localeAtual(), { style: "long", type: "conjunction" }).formatToParts(nomes);
  return partes.map((parte, i) => (parte.type === "element" ? <bdi key={i}>{parte.value}</bdi> : parte.value));
}

// One card of a kit just made: selected whole by one click, so it can be copied in one go.
function CodigoDoCartao({ texto }) {
  function selecionar(e) {
    window.getSelection()?.selectAllChildren(e.currentTarget);
  }
  return (
    <code className="cartao-cod codigo" dir="ltr" translate="no" onClick={selecionar}>
      {texto.replaceAll("-", " ")}
    </code>
  );
}

// Japanese runs sentences on without a blank after "。".
const entreFrases = () => (idiomaAtual() === "ja" ? "" : " ");

function EstadoDoKit({ painel }) {
  const { kit, kit_desatualizado: velho } = painel;
  return (
    <section className={velho ? "alert" : "alert alert-ok"}>
      <Icone icone={velho ? Clock : CircleCheck} tamanho={22} />
      <div>
        <h2>{textoDaTela("kit-estado-titulo", { kit: kit.id, minimo: kit.minimo, total: kit.total })}</h2>
        <p>
          {textoDaTela("kit-feito-em", { data: mostrarDia(kit.criado) })}
          {entreFrases()}
          {/* With no copy ever saved there is nothing that the vault changed after. */}
          {kit.copia_em == null ? (
            textoDaTela("kit-sem-copia")
          ) : (
            <>
              {textoDaTela("kit-ultima-copia", { data: mostrarDia(kit.copia_em) })}
              {entreFrases()}
              {textoDaTela(velho ? "kit-copia-velha" : "kit-copia-em-dia")}
            </>
          )}
        </p>
      </div>
    </section>
  );
}

function Passos({ guardioes }) {
  const passos = [
    {
      titulo: textoDaTela("kit-passo-1"),
      sub:
        guardioes.length > 0 ? <ListaDeNomes nomes={guardioes.map((g) => g.nome)} /> : textoDaTela("kit-passo-1-sub"),
    },
    { titulo: textoDaTela("kit-passo-2"), sub: textoDaTela("kit-passo-2-sub") },
    { titulo: textoDaTela("kit-passo-3"), sub: textoDaTela("kit-passo-3-sub") },
    { titulo: textoDaTela("kit-passo-4"), sub: textoDaTela("kit-passo-4-sub") },
  ];
  return (
    <ol className="kit-passos">
      {passos.map((p, i) => (
        <li key={i} className="kit-passo">
          <span className="kit-passo-n" aria-hidden="true">
            {i + 1}
          </span>
          <span className="kit-passo-txt">
            <b>{p.titulo}</b>
            <span className="muted">{p.sub}</span>
          </span>
        </li>
      ))}
    </ol>
  );
}

// The kit of guardian cards: make it, copy its cards while they are shown (they are never
// shown again), save the printable cards page and the family copy.
export default function TelaKit({ painel, onPainel }) {
  const guardioes = guardioesDe(painel);
  const [total, setTotal] = useState(() => cartoesPropostos(guardioes));
  const [minimo, setMinimo] = useState(MINIMO_DE_CARTOES);
  const [senha, setSenha] = useState("");
  const [aberto, setAberto] = useState(false);
  // The `KitNovo` reply while its cards are shown; it lives only here, so leaving the
  // screen, a language change or a lock forgets the cards for good.
  const [novo, setNovo] = useState(null);
  const [nota, setNota] = useState(null);
  const [erro, setErro] = useState(null);
  const [fazendo, executarKit] = usarAcao();
  const [salvandoCartoes, executarCartoes] = usarAcao();
  const [salvandoCopia, executarCopia] = usarAcao();
  const kit = painel.kit;
  const tituloDosNovos = useRef(null);
  const titulo = useRef(null);

  // The answer to a save lands under the steps, which ten cards can push out of sight: a
  // failure nobody sees would pass for a success.
  const retorno = useRef(null);
  useEffect(() => {
    if ((nota || erro) && !aberto) retorno.current?.scrollIntoView?.({ block: "nearest" });
  }, [nota, erro, aberto]);

  // The cards take the place of the dialog: the keyboard lands on them, not back on the
  // button that opened it.
  useEffect(() => {
    if (novo) tituloDosNovos.current?.focus();
  }, [novo]);

  // The button that put the cards away goes with them: the screen's heading takes focus.
  function guardarCartoes() {
    flushSync(() => setNovo(null));
    titulo.current?.focus();
  }

  function abrirDialogo() {
    setErro(null);
    setAberto(true);
  }

  // A refusal belongs to the attempt the user has just walked away from.
  function fecharDialogo() {
    setSenha("");
    setErro(null);
    setAberto(false);
  }

  function mudarTotal(n) {
    setTotal(n);
    if (minimo > n) setMinimo(n);
  }

  function fazerKit() {
    if (senha === "") return;
    executarKit(async () => {
      setErro(null);
      try {
        const kitNovo = await comandos.novoKit(senha, minimo, total);
        setNovo(kitNovo);
        setAberto(false);
        try {
          onPainel(await comandos.painel());
        } catch (e) {
          setErro(comandos.normalizarErro(e));
        }
      } catch (e) {
        setErro(comandos.normalizarErro(e));
      } finally {
        setSenha("");
      }
    });
  }

  // The native save dialog, then `gravar` with the chosen path; a cancelled dialog changes
  // nothing on the screen.
  function salvarArquivo(executar, titulo, sugerido, tipo, extensao, gravar) {
    executar(async () => {
      try {
        const destino = await comandos.escolherDestino(titulo, sugerido, tipo, extensao);
        if (destino === null) return;
        setErro(null);
        setNota(null);
        await gravar(destino);
      } catch (e) {
        setErro(comandos.normalizarErro(e));
      }
    });
  }

  function salvarCartoes() {
    const nomes = novo.cartoes.map((_, i) => guardioes[i]?.nome ?? "");
    salvarArquivo(
      executarCartoes,
      textoDaTela("dlg-salvar-cartoes"),
      comandos.limparNomeArquivo(textoDaTela("kit-arquivo-cartoes", { kit: novo.kit.id }), "html"),
      textoDaTela("dlg-tipo-html"),
      "html",
      async (destino) => {
        const caminho = await comandos.salvarCartoes(novo.cartoes, nomes, destino);
        setNota(textoDaTela("kit-cartoes-salvos", { caminho }));
        comandos.abrirPagina(caminho).catch(() => {});
      },
    );
  }

  function salvarCopia() {
    salvarArquivo(
      executarCopia,
      textoDaTela("dlg-salvar-copia"),
      comandos.limparNomeArquivo(painel.rotulo, "legado"),
      textoDaTela("dlg-tipo-legado"),
      "legado",
      async (destino) => {
        const caminho = await comandos.salvarCopia(destino);
        setNota(textoDaTela("kit-copia-salva", { caminho }));
        onPainel(await comandos.painel());
      },
    );
  }

  return (
    <div className="tela kit">
      <header className="kit-topo">
        <p className="eyebrow">{textoDaTela("nav-kit")}</p>
        <h1 ref={titulo} tabIndex={-1}>
          {textoDaTela("kit-titulo")}
        </h1>
        <p className="lead">{textoDaTela("kit-lead")}</p>
      </header>

      {novo && (
        <section className="cartao kit-novos">
          <h2 ref={tituloDosNovos} tabIndex={-1}>
            {textoDaTela("kit-novos-titulo", { n: novo.cartoes.length, kit: novo.kit.id })}
          </h2>
          <p className="muted">{textoDaTela("kit-novos-sub")}</p>
          <ol className="kit-cartoes">
            {novo.cartoes.map((cartao, i) => {
              const rotulo = textoDaTela("cartao-n", { n: i + 1 });
              return (
                <li key={i}>
                  <p className="kit-cartao-titulo">
                    <b>{rotulo}</b>
                    {guardioes[i] && (
                      <>
                        {" · "}
                        {textoDaTela("kit-para", { nome: guardioes[i].nome })}
                      </>
                    )}
                  </p>
                  <CodigoDoCartao texto={cartao} />
                </li>
              );
            })}
          </ol>
          <div className="botoes">
            <Botao classe="btn primario" icone={Printer} ocupado={salvandoCartoes} onClick={salvarCartoes}>
              {textoDaTela("kit-salvar-cartoes")}
            </Botao>
            <button type="button" className="btn btn-leve" onClick={guardarCartoes}>
              {textoDaTela("kit-ja-imprimi")}
            </button>
          </div>
        </section>
      )}

      {kit && !novo && <EstadoDoKit painel={painel} />}

      <Passos guardioes={guardioes} />

      <div className="botoes">
        <button type="button" className="btn primario grande" onClick={abrirDialogo}>
          <Icone icone={HeartHandshake} tamanho={18} />
          {textoDaTela(kit ? "kit-fazer-novo" : "kit-montar")}
        </button>
        {kit && (
          <Botao classe="btn grande" icone={FolderOpen} ocupado={salvandoCopia} onClick={salvarCopia}>
            {textoDaTela("kit-salvar-copia")}
          </Botao>
        )}
      </div>

      <div className="kit-retorno" ref={retorno}>
        <NotaFeita texto={nota} />
        {!aberto && <CaixaErro erro={erro} />}
      </div>

      {aberto && (
        <ModalNovoKit
          kitExiste={kit !== null}
          total={total}
          minimo={minimo}
          senha={senha}
          onTotal={mudarTotal}
          onMinimo={setMinimo}
          onSenha={setSenha}
          erro={erro}
          ocupado={fazendo}
          onFazer={fazerKit}
          onFechar={fecharDialogo}
        />
      )}
    </div>
  );
}
