import { Check, Trash2 } from "lucide-react";
import { textoDaTela } from "../textos.js";
import Botao from "../componentes/Botao.jsx";

// An editor's footer: "apagar" for a stored record (at once, without asking), an optional
// "cancelar", and "salvar", which waits for the required text.
export default function RodapeEditor({ id, edicao, registro, podeSalvar, onCancelar }) {
  return (
    <>
      {id !== "" && (
        <Botao
          classe="btn btn-leve perigo esquerda"
          icone={Trash2}
          ocupado={edicao.emCurso === "apagar"}
          disabled={edicao.ocupado}
          onClick={() => edicao.apagar(id)}
        >
          {textoDaTela("apagar")}
        </Botao>
      )}
      {onCancelar && (
        <button type="button" className="btn btn-leve" onClick={onCancelar}>
          {textoDaTela("cancelar")}
        </button>
      )}
      <Botao
        classe="btn primario"
        icone={Check}
        ocupado={edicao.emCurso === "salvar"}
        disabled={edicao.ocupado || !podeSalvar}
        onClick={() => edicao.salvar(registro)}
      >
        {textoDaTela("salvar")}
      </Botao>
    </>
  );
}
