import { useEffect, useRef } from "react";
import { LoaderCircle } from "lucide-react";
import Icone from "./Icone.jsx";
import { focoPerdido } from "./foco.js";

// A button that, while its command is in flight (`ocupado`), is disabled and shows the
// turning loader in place of its icon, so a second click cannot send the command twice.
// The web view takes focus from a button a frame after it is disabled: focus lost that way
// comes back when the command ends, unless something else has taken it meanwhile, so that
// the keyboard does not start again from the page's body after every slow command.
export default function Botao({
  ocupado = false,
  disabled = false,
  icone,
  classe = "btn",
  tipo = "button",
  children,
  ...resto
}) {
  const botao = useRef(null);
  const perdeuOFoco = useRef(false);
  useEffect(() => {
    if (ocupado || !perdeuOFoco.current) return;
    perdeuOFoco.current = false;
    if (focoPerdido()) botao.current?.focus();
  }, [ocupado]);

  return (
    <button
      ref={botao}
      type={tipo}
      className={classe}
      disabled={disabled || ocupado}
      aria-busy={ocupado || undefined}
      onBlur={(e) => {
        if (ocupado && e.relatedTarget === null) perdeuOFoco.current = true;
      }}
      {...resto}
    >
      {ocupado ? <Icone icone={LoaderCircle} className="girando" /> : icone && <Icone icone={icone} />}
      {children}
    </button>
  );
}
