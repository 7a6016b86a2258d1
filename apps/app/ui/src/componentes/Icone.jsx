// One line icon, square and never shrinking in a flex row. An icon is hidden from screen
// readers unless it carries meaning of its own, which `rotulo` then says.
export default function Icone({ icone: Forma, tamanho = 16, style, traco = 2, className, rotulo }) {
  const leitura = rotulo ? { role: "img", "aria-label": rotulo } : { "aria-hidden": "true" };
  return (
    <Forma
      size={tamanho}
      strokeWidth={traco}
      className={className ? `icone ${className}` : "icone"}
      style={style}
      {...leitura}
      focusable="false"
    />
  );
}
