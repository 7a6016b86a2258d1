import { useContext } from "react";
import { Pencil } from "lucide-react";
import { textoDaTela } from "../textos.js";
import Icone from "../componentes/Icone.jsx";
import { ListaContexto } from "./ListaRegistros.jsx";
import "./registros.css";

// One record in a screen's list: icon, name, a small line, an optional chip and, for the
// owner, the edit button, which comes first among the row's buttons. `children` go under
// the small line (an account's details, a message's text). `indice` is its place in the
// whole list, which may be mostly unmounted; `data-id` finds the row of a record.
export default function LinhaRegistro({ id, indice, icone, aviso = false, titulo, sub, chip, onEditar, children }) {
  const { total, medir } = useContext(ListaContexto);
  return (
    <li
      className="registro"
      ref={medir}
      data-index={indice}
      data-id={id}
      aria-setsize={total}
      aria-posinset={indice + 1}
    >
      <span className={aviso ? "ladrilho registro-icone aviso" : "ladrilho registro-icone"}>
        <Icone icone={icone} tamanho={17} />
      </span>
      <div className="registro-corpo">
        <div className="registro-linha">
          <div className="registro-nomes">
            <b className="registro-titulo">{titulo}</b>
            <small className="registro-sub">{sub}</small>
          </div>
          {chip}
          {onEditar && (
            <button
              type="button"
              className="btn-icone"
              aria-label={textoDaTela("editar")}
              title={textoDaTela("editar")}
              onClick={onEditar}
            >
              <Icone icone={Pencil} />
            </button>
          )}
        </div>
        {children}
      </div>
    </li>
  );
}
