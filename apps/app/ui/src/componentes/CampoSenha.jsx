import { useState } from "react";
import { Eye, EyeOff } from "lucide-react";
import { textoDaTela } from "../textos.js";
import Icone from "./Icone.jsx";

// A password input with a show/hide button. Shown text is monospace so that look-alike
// characters can be told apart. `ref` and the description reach the input.
export default function CampoSenha({
  id,
  value,
  onChange,
  autoFocus,
  onEnter,
  placeholder,
  ref,
  "aria-describedby": descricao,
}) {
  const [visivel, setVisivel] = useState(false);
  const rotulo = textoDaTela(visivel ? "esconder" : "mostrar");
  return (
    <div className="senha-campo">
      <input
        ref={ref}
        id={id}
        type={visivel ? "text" : "password"}
        className={visivel ? "segredo" : undefined}
        value={value}
        onChange={(e) => onChange(e.target.value)}
        onKeyDown={(e) => {
          if (e.key === "Enter" && onEnter) {
            e.preventDefault();
            onEnter();
          }
        }}
        autoFocus={autoFocus}
        placeholder={placeholder}
        aria-describedby={descricao}
        autoComplete="off"
        autoCorrect="off"
        autoCapitalize="off"
        spellCheck={false}
      />
      <button
        type="button"
        className="btn-icone"
        aria-label={rotulo}
        title={rotulo}
        aria-pressed={visivel}
        onClick={() => setVisivel((v) => !v)}
      >
        <Icone icone={visivel ? EyeOff : Eye} />
      </button>
    </div>
  );
}
