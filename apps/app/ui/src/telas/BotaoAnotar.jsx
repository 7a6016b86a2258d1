import { Plus } from "lucide-react";
import Icone from "../componentes/Icone.jsx";

// A screen's add button; `ref` reaches the button, where focus goes back after a deletion.
export default function BotaoAnotar({ onClick, ref, children }) {
  return (
    <div className="botoes">
      <button ref={ref} type="button" className="btn primario" onClick={onClick}>
        <Icone icone={Plus} />
        {children}
      </button>
    </div>
  );
}
