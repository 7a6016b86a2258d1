import { cloneElement, isValidElement } from "react";

// A labelled control with an optional help line between label and control; the help line
// is the control's description. With `grupo`, the label names a group of controls (the
// guardian cards) instead of one, and the help line describes the group.
export default function Campo({ id, label, ajuda, grupo = false, children }) {
  const idAjuda = ajuda ? `${id}-ajuda` : undefined;
  const linhaDeAjuda = ajuda && (
    <p className="ajuda" id={idAjuda}>
      {ajuda}
    </p>
  );
  if (grupo) {
    return (
      <div className="campo" role="group" aria-labelledby={`${id}-rotulo`} aria-describedby={idAjuda}>
        <span className="campo-rotulo" id={`${id}-rotulo`}>
          {label}
        </span>
        {linhaDeAjuda}
        {children}
      </div>
    );
  }
  const controle =
    idAjuda && isValidElement(children) ? cloneElement(children, { "aria-describedby": idAjuda }) : children;
  return (
    <div className="campo">
      <label htmlFor={id}>{label}</label>
      {linhaDeAjuda}
      {controle}
    </div>
  );
}
