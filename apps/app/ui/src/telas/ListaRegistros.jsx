// Past this many rows the list lets the web view skip the rows out of sight.
const LONGA = 100;

// A screen's list of records. A long one (a vault may hold thousands) is drawn only where it
// is seen; a short one is drawn whole, so that every row is ready for the first click.
export default function ListaRegistros({ quantos, children }) {
  const classe = quantos > LONGA ? "cartao lista-registros longa" : "cartao lista-registros";
  return <ul className={classe}>{children}</ul>;
}
