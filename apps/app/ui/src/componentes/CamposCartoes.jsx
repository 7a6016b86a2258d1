import { Plus } from "lucide-react";
import { textoDaTela } from "../textos.js";
import Icone from "./Icone.jsx";

// One input per guardian card, and a button that adds one more. The values keep exactly
// what was typed; only the style sheet shows them in upper case. `autoFocus` focuses the
// first card.
export default function CamposCartoes({ cartoes, onChange, autoFocus = false }) {
  const mudar = (i, valor) => onChange(cartoes.map((c, j) => (j === i ? valor : c)));
  return (
    <div className="cartoes-campos">
      {cartoes.map((cartao, i) => (
        <input
          key={i}
          className="cartao-in"
          dir="ltr"
          value={cartao}
          aria-label={textoDaTela("cartao-n", { n: i + 1 })}
          placeholder={textoDaTela("cartao-n-dica", { n: i + 1 })}
          onChange={(e) => mudar(i, e.target.value)}
          autoFocus={autoFocus && i === 0}
          autoComplete="off"
          autoCorrect="off"
          autoCapitalize="off"
          spellCheck={false}
        />
      ))}
      <button type="button" className="btn btn-leve" onClick={() => onChange([...cartoes, ""])}>
        <Icone icone={Plus} />
        {textoDaTela("mais-um-cartao")}
      </button>
    </div>
  );
}
