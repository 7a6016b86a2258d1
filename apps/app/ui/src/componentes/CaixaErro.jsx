import { TriangleAlert } from "lucide-react";
import { textoDoErro } from "../comandos.js";
import Icone from "./Icone.jsx";

// A refused command in the current language's words.
export default function CaixaErro({ erro }) {
  if (!erro) return null;
  return (
    <div className="erro-box" role="alert">
      <Icone icone={TriangleAlert} tamanho={18} />
      <span>{textoDoErro(erro)}</span>
    </div>
  );
}
