import { useState } from "react";
import { ChevronDown, ExternalLink, Landmark, ShieldCheck } from "lucide-react";
import * as comandos from "../comandos.js";
import { textoDaTela } from "../textos.js";
import CaixaErro from "../componentes/CaixaErro.jsx";
import Icone from "../componentes/Icone.jsx";
import "./TelaRecursos.css";

// The catalogue's official legacy features: what to set up while alive and what the family
// asks for. The same screen for the owner and the family.
export default function TelaRecursos({ servicos }) {
  const [aberto, setAberto] = useState("google");
  const [erro, setErro] = useState(null);

  function abrirLink(url) {
    setErro(null);
    comandos.abrirLink(url).catch((e) => setErro(comandos.normalizarErro(e)));
  }

  return (
    <div className="tela recursos">
      <header className="registros-topo">
        <p className="eyebrow">{textoDaTela("nav-recursos")}</p>
        <h1 tabIndex={-1}>{textoDaTela("rec-titulo")}</h1>
        <p className="lead">{textoDaTela("rec-lead")}</p>
      </header>

      <ul className="recursos-lista">
        {servicos.map((s) => {
          const estaAberto = s.id === aberto;
          return (
            <li key={s.id} className={estaAberto ? "cartao recurso aberto" : "cartao recurso"}>
              <button
                type="button"
                className="recurso-linha"
                aria-expanded={estaAberto}
                aria-controls={`recurso-${s.id}`}
                onClick={() => {
                  setErro(null);
                  setAberto(estaAberto ? null : s.id);
                }}
              >
                <span className={s.em_vida ? "ladrilho registro-icone ok" : "ladrilho registro-icone"}>
                  <Icone icone={s.em_vida ? ShieldCheck : Landmark} tamanho={17} />
                </span>
                <span className="recurso-nomes">
                  <b>{s.nome}</b>
                  <small>{s.recurso}</small>
                </span>
                <span className={s.em_vida ? "chip ok" : "chip"}>
                  {textoDaTela(s.em_vida ? "rec-em-vida-chip" : "rec-so-familia")}
                </span>
                <Icone icone={ChevronDown} className="recurso-seta" />
              </button>
              {estaAberto && (
                <div className="recurso-corpo" id={`recurso-${s.id}`}>
                  {s.em_vida && (
                    <section>
                      <h3>{textoDaTela("rec-em-vida")}</h3>
                      <Passos passos={s.em_vida.passos} />
                    </section>
                  )}
                  <section>
                    <h3>{textoDaTela("rec-depois")}</h3>
                    <Passos passos={s.familia.passos} />
                  </section>
                  {s.nota && <p className="nota">{s.nota}</p>}
                  <div className="botoes">
                    {s.em_vida && (
                      <button type="button" className="btn" onClick={() => abrirLink(s.em_vida.url)}>
                        <Icone icone={ExternalLink} className="espelhar" />
                        {textoDaTela("rec-configurar")}
                      </button>
                    )}
                    <button type="button" className="btn btn-leve" onClick={() => abrirLink(s.familia.url)}>
                      <Icone icone={ExternalLink} className="espelhar" />
                      {textoDaTela("rec-pagina-familia")}
                    </button>
                  </div>
                  <CaixaErro erro={erro} />
                </div>
              )}
            </li>
          );
        })}
      </ul>
    </div>
  );
}

function Passos({ passos }) {
  return (
    <ol className="passos-numerados">
      {passos.map((p, i) => (
        <li key={i}>{p}</li>
      ))}
    </ol>
  );
}
