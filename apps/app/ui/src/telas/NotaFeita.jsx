import { Check } from "lucide-react";
import Icone from "../componentes/Icone.jsx";

// The line that confirms the last thing done (a file saved, a password changed).
export default function NotaFeita({ texto }) {
  if (!texto) return null;
  return (
    <p className="ok-box" role="status">
      <Icone icone={Check} />
      <span>{texto}</span>
    </p>
  );
}
