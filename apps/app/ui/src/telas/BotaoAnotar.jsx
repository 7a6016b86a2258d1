import { Plus } from "lucide-react";
import Icone from "../componentes/Icone.jsx";

// A screen's add button.
export default function BotaoAnotar({ onClick, children }) {
  return (
    <div className="botoes">
      <button type="button" className="btn primario" onClick={onClick}>
        <Icone icone={Plus} />
        {children}
      </button>
    </div>
  );
}
