import { BookOpen } from "lucide-react";
import { textoDaTela } from "../textos.js";
import Icone from "../componentes/Icone.jsx";

// The band that tells the family they are reading a copy that cannot be changed.
export default function BarraLeitura({ painel }) {
  if (!painel?.leitura) return null;
  return (
    <div className="leitura-bar" role="note">
      <Icone icone={BookOpen} tamanho={18} />
      {textoDaTela("leitura-bar")}
    </div>
  );
}
