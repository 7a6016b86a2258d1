// One line icon, square and never shrinking in a flex row.
export default function Icone({ icone: Forma, tamanho = 16, style, traco = 2, className }) {
  return (
    <Forma
      size={tamanho}
      strokeWidth={traco}
      className={className ? `icone ${className}` : "icone"}
      style={style}
      aria-hidden="true"
      focusable="false"
    />
  );
}
