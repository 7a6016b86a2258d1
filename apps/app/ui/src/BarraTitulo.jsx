import { Languages, Lock, Minus, Moon, Square, Sun, WifiOff, X } from "lucide-react";
import { controlarJanela } from "./comandos.js";
import { idiomas, textoDaTela } from "./textos.js";
import Icone from "./componentes/Icone.jsx";
import logo from "./imagens/logo.svg";

// The window has no system frame: this bar is its drag region and holds its only controls.
export default function BarraTitulo({ idioma, onIdioma, temPainel, onTrancar, escuro, onTema }) {
  function pressionar(e) {
    if (e.button !== 0 || e.target.closest("button, select, input, a")) return;
    controlarJanela(e.detail === 2 ? "maximizar" : "arrastar").catch(() => {});
  }
  const janela = (acao) => () => controlarJanela(acao).catch(() => {});

  return (
    <header className="titlebar" onMouseDown={pressionar}>
      <div className="tb-marca">
        <img src={logo} alt="" width="20" height="20" draggable="false" />
        <span className="tb-nome">
          Vorlen <b>Devevi</b>
        </span>
      </div>
      <span className="tb-sep" aria-hidden="true" />
      <span className="tb-chip" title={textoDaTela("tb-cifrado")}>
        <Icone icone={WifiOff} tamanho={14} />
        {textoDaTela("tb-cifrado")}
      </span>
      <div className="tb-acoes">
        <label className="tb-idioma" title={textoDaTela("tb-idioma")}>
          <Icone icone={Languages} />
          <select
            aria-label={textoDaTela("tb-idioma")}
            value={idioma}
            onChange={(e) => onIdioma(e.target.value)}
          >
            {idiomas.map((i) => (
              <option key={i.codigo} value={i.codigo} lang={i.codigo}>
                {i.nome}
              </option>
            ))}
          </select>
        </label>
        {temPainel && (
          <button type="button" className="tb-btn tb-trancar" onClick={onTrancar}>
            <Icone icone={Lock} />
            {textoDaTela("tb-trancar")}
          </button>
        )}
        <button
          type="button"
          className="tb-btn tb-tema"
          aria-label={textoDaTela("tb-tema")}
          title={textoDaTela("tb-tema")}
          onClick={onTema}
        >
          <Icone icone={escuro ? Sun : Moon} />
        </button>
      </div>
      <div className="tb-janela">
        <button type="button" className="janela-btn" aria-label={textoDaTela("tb-minimizar")}
          title={textoDaTela("tb-minimizar")} onClick={janela("minimizar")}>
          <Icone icone={Minus} />
        </button>
        <button type="button" className="janela-btn" aria-label={textoDaTela("tb-maximizar")}
          title={textoDaTela("tb-maximizar")} onClick={janela("maximizar")}>
          <Icone icone={Square} tamanho={13} />
        </button>
        <button type="button" className="janela-btn fechar" aria-label={textoDaTela("fechar")}
          title={textoDaTela("fechar")} onClick={janela("fechar")}>
          <Icone icone={X} tamanho={18} />
        </button>
      </div>
    </header>
  );
}
