import { Pencil } from "lucide-react";
import { textoDaTela } from "../textos.js";
import Icone from "../componentes/Icone.jsx";
import "./registros.css";

// One record in a screen's list: icon, name, a small line, an optional chip and, for the
// owner, the edit button, which comes first among the row's buttons. `children` go under
// the small line (an account's details, a message's text). The row carries the record's
// `id` in `data-id`, where focus finds a saved record again.
export default function LinhaRegistro({ id, icone, aviso = false, titulo, sub, chip, onEditar, children }) {
  return (
    <li className="registro" data-id={id}>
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
