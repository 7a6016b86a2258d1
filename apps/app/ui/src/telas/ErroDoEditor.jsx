import { useEffect, useRef } from "react";
import CaixaErro from "../componentes/CaixaErro.jsx";

// An editor's error box, brought into view when a refusal arrives: in a long editor it sits
// below the fold, and a save that seems to do nothing would be clicked again and again.
export default function ErroDoEditor({ erro }) {
  const caixa = useRef(null);
  useEffect(() => {
    if (erro) caixa.current?.scrollIntoView?.({ block: "nearest" });
  }, [erro]);
  return (
    <div ref={caixa} className="erro-do-editor">
      <CaixaErro erro={erro} />
    </div>
  );
}
