import { LoaderCircle } from "lucide-react";
import Icone from "./Icone.jsx";

// A button that, while its command is in flight (`ocupado`), is disabled and shows the
// turning loader in place of its icon, so a second click cannot send the command twice.
export default function Botao({
  ocupado = false,
  disabled = false,
  icone,
  classe = "btn",
  tipo = "button",
  children,
  ...resto
}) {
  return (
    <button
      type={tipo}
      className={classe}
      disabled={disabled || ocupado}
      aria-busy={ocupado || undefined}
      {...resto}
    >
      {ocupado ? <Icone icone={LoaderCircle} className="girando" /> : icone && <Icone icone={icone} />}
      {children}
    </button>
  );
}
