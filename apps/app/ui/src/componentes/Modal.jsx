import { useEffect, useRef, useState } from "react";
import { X } from "lucide-react";
import { textoDaTela } from "../textos.js";
import Icone from "./Icone.jsx";
import { focoPerdido } from "./foco.js";

const FOCAVEIS =
  'a[href], button:not([disabled]), input:not([disabled]), select:not([disabled]), textarea:not([disabled]), [tabindex]:not([tabindex="-1"])';

// This web view reports Shift+Tab as key "Unidentified" with code "Tab".
function ehTab(e) {
  return e.key === "Tab" || e.code === "Tab";
}

// A dialog over the whole window. It closes only by its close button or a click whose press
// and release are both on the overlay: a text selection dragged out of the card, or Escape,
// must never throw away what was typed. Tab stays inside the card. On closing, focus goes
// back to the element that had it when the dialog opened, or, when that element is gone (its
// row deleted), to what `reserva` gives; it is never taken from wherever the closing itself
// put it (the cards a new kit shows, the entrance after a deletion).
export default function Modal({ titulo, sub, icone, onFechar, rodape, largo = false, reserva, children }) {
  const cartao = useRef(null);
  const pressionouFora = useRef(false);
  // Read while the dialog is first drawn: once its effects run, autoFocus has already moved
  // focus inside it.
  const [abridor] = useState(() => document.activeElement);
  const ultimaReserva = useRef(reserva);
  useEffect(() => {
    ultimaReserva.current = reserva;
  });

  useEffect(() => {
    const no = cartao.current;
    if (no && !no.contains(document.activeElement)) {
      const primeiro = no.querySelector("[autofocus]") ?? no.querySelector(FOCAVEIS);
      (primeiro ?? no).focus();
    }
    return () => {
      if (!focoPerdido()) return;
      if (abridor && abridor !== document.body && abridor.isConnected) abridor.focus();
      if (!focoPerdido()) return;
      // The fallback (a saved row of a long list) may be drawn only by the renders that
      // this closing sets off, all done before the next microtask.
      queueMicrotask(() => {
        if (focoPerdido()) ultimaReserva.current?.()?.focus();
      });
    };
  }, [abridor]);

  function teclado(e) {
    if (e.key === "Escape") {
      e.preventDefault();
      return;
    }
    if (!ehTab(e)) return;
    const focaveis = [...cartao.current.querySelectorAll(FOCAVEIS)];
    if (focaveis.length === 0) {
      e.preventDefault();
      return;
    }
    const primeiro = focaveis[0];
    const ultimo = focaveis[focaveis.length - 1];
    if (e.shiftKey && document.activeElement === primeiro) {
      e.preventDefault();
      ultimo.focus();
    } else if (!e.shiftKey && document.activeElement === ultimo) {
      e.preventDefault();
      primeiro.focus();
    }
  }

  return (
    <div
      className="modal on"
      role="dialog"
      aria-modal="true"
      aria-label={titulo}
      onKeyDown={teclado}
      onMouseDown={(e) => {
        pressionouFora.current = e.target === e.currentTarget;
      }}
      onMouseUp={(e) => {
        const fora = pressionouFora.current && e.target === e.currentTarget;
        pressionouFora.current = false;
        if (fora) onFechar();
      }}
    >
      <div className={largo ? "modal-cartao largo" : "modal-cartao"} ref={cartao} tabIndex={-1}>
        <header className="modal-topo">
          {icone && (
            <span className="modal-icone">
              <Icone icone={icone} tamanho={20} />
            </span>
          )}
          <div className="modal-titulos">
            <h2 className="legenda-curta">{titulo}</h2>
            {sub && <p className="modal-sub">{sub}</p>}
          </div>
          <button
            type="button"
            className="btn-icone"
            aria-label={textoDaTela("fechar")}
            title={textoDaTela("fechar")}
            onClick={onFechar}
          >
            <Icone icone={X} tamanho={18} />
          </button>
        </header>
        <div className="modal-corpo">{children}</div>
        {rodape && <footer className="modal-rodape">{rodape}</footer>}
      </div>
    </div>
  );
}
