import { useCallback, useEffect, useLayoutEffect, useRef, useState } from "react";
import { flushSync } from "react-dom";
import * as comandos from "./comandos.js";
import { agora, TEST_definirVerificacao } from "./relogio.js";
import { aplicarIdioma, guardar, idiomaInicial, lerGuardado } from "./textos.js";
import BarraTitulo from "./BarraTitulo.jsx";
import LimiteDaTela from "./LimiteDaTela.jsx";
import { focarTitulo } from "./componentes/foco.js";
import Palco from "./Palco.jsx";
import MenuLateral from "./telas/MenuLateral.jsx";
import TelaEntrada from "./telas/TelaEntrada.jsx";

// Ten minutes without mouse or key activity lock the vault; the check runs every 15 s.
export const TEMPO_OCIOSO = 600000;
const INTERVALO_OCIOSO = 15000;
const EVENTOS_DE_ATIVIDADE = ["mousemove", "keydown", "mousedown", "wheel"];

function temaGuardado() {
  const tema = lerGuardado("tema");
  return tema === "claro" || tema === "escuro" ? tema : null;
}

function sistemaEscuro() {
  return window.matchMedia?.("(prefers-color-scheme: dark)").matches === true;
}

export default function App() {
  const [tema, setTema] = useState(temaGuardado);
  const [idioma, setIdioma] = useState(() => {
    const codigo = idiomaInicial();
    aplicarIdioma(codigo, false);
    return codigo;
  });
  const [sobre, setSobre] = useState(null);
  const [servicos, setServicos] = useState([]);
  const [paises, setPaises] = useState([]);
  const [painel, setPainel] = useState(null);
  const [tela, setTela] = useState("inicio");
  // Nothing is drawn in the stage until the first `painel` has settled, so that a page
  // reloaded on an open vault goes straight home instead of flashing the entrance.
  const [iniciado, setIniciado] = useState(false);
  const ultimaAtividade = useRef(agora());
  const palco = useRef(null);

  const escuro = tema === "escuro" || (tema === null && sistemaEscuro());

  useLayoutEffect(() => {
    const raiz = document.documentElement;
    raiz.classList.toggle("dark", escuro);
    raiz.classList.toggle("light", !escuro);
  }, [escuro]);

  // The back end must be in the page's language before any command that answers with
  // texts: `definir_idioma` first, then the translated data, whatever `definir_idioma` said.
  const carregarIdioma = useCallback((codigo) => {
    const pedido = comandos.definirIdioma(codigo).catch(() => {});
    return pedido.then(() =>
      Promise.all([
        comandos.catalogo().then((c) => setServicos(c.servicos), () => {}),
        comandos.paises().then(setPaises, () => {}),
        comandos.painel().then(setPainel, () => {}),
      ]),
    );
  }, []);

  useEffect(() => {
    comandos.sobre().then(setSobre, () => {});
    carregarIdioma(idioma).then(() => setIniciado(true));
    // Only at start: a later pick sends its own language step from the selector.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, []);

  useEffect(() => {
    if (!iniciado) return;
    document.documentElement.dataset.pronto = "sim";
    if (__AUTOMACAO__) {
      requestAnimationFrame(() => comandos.marcar("pronto").catch(() => {}));
    }
  }, [iniciado]);

  function escolherIdioma(codigo) {
    // Sent before the stage is re-created, so the new screen's own commands are answered
    // in the new language.
    carregarIdioma(codigo);
    aplicarIdioma(codigo, true);
    setIdioma(codigo);
  }

  function mudarTema() {
    const novo = escuro ? "claro" : "escuro";
    guardar("tema", novo);
    setTema(novo);
  }

  const trancarTela = useCallback(() => {
    comandos.trancar().catch(() => {});
    setPainel(null);
    setTela("inicio");
  }, []);

  // The entrance that held focus is gone with the vault open: the home screen's heading
  // takes it, so that the next Tab and a screen reader start there, not at the page's body.
  const aoAberto = useCallback((novo) => {
    ultimaAtividade.current = agora();
    flushSync(() => {
      setPainel(novo);
      setTela("inicio");
    });
    focarTitulo(palco.current);
  }, []);

  const aoApagado = useCallback(() => {
    setPainel(null);
    setTela("inicio");
  }, []);

  const temPainel = painel !== null;
  useEffect(() => {
    if (!temPainel) return undefined;
    ultimaAtividade.current = agora();
    const ocioso = () => agora() - ultimaAtividade.current > TEMPO_OCIOSO;
    // Activity after a longer gap (a suspended computer waking up) locks rather than
    // restarting the count.
    const atividade = () => {
      if (ocioso()) trancarTela();
      else ultimaAtividade.current = agora();
    };
    const verificar = () => {
      if (ocioso()) trancarTela();
    };
    for (const evento of EVENTOS_DE_ATIVIDADE) {
      window.addEventListener(evento, atividade, { capture: true, passive: true });
    }
    const relogio = setInterval(verificar, INTERVALO_OCIOSO);
    if (__AUTOMACAO__) TEST_definirVerificacao(verificar);
    return () => {
      for (const evento of EVENTOS_DE_ATIVIDADE) {
        window.removeEventListener(evento, atividade, { capture: true });
      }
      clearInterval(relogio);
      if (__AUTOMACAO__) TEST_definirVerificacao(() => {});
    };
  }, [temPainel, trancarTela]);

  return (
    <div className="app">
      <BarraTitulo
        idioma={idioma}
        onIdioma={escolherIdioma}
        temPainel={temPainel}
        onTrancar={trancarTela}
        escuro={escuro}
        onTema={mudarTema}
      />
      {iniciado && (
        <div className={temPainel ? "body" : "body sem-rail"}>
          {temPainel && <MenuLateral painel={painel} tela={tela} sobre={sobre} ir={setTela} />}
          <main className="stage" key={idioma} ref={palco}>
            {temPainel ? (
              <LimiteDaTela key={tela} noCofre>
                <Palco
                  tela={tela}
                  painel={painel}
                  servicos={servicos}
                  paises={paises}
                  ir={setTela}
                  onPainel={setPainel}
                  onApagado={aoApagado}
                />
              </LimiteDaTela>
            ) : (
              <div className="tranca">
                <LimiteDaTela>
                  <TelaEntrada paises={paises} onAberto={aoAberto} />
                </LimiteDaTela>
              </div>
            )}
          </main>
        </div>
      )}
    </div>
  );
}
