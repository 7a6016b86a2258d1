// A labelled control with an optional help line between label and control.
export default function Campo({ id, label, ajuda, children }) {
  return (
    <div className="campo">
      <label htmlFor={id}>{label}</label>
      {ajuda && <p className="ajuda" id={`${id}-ajuda`}>{ajuda}</p>}
      {children}
    </div>
  );
}
