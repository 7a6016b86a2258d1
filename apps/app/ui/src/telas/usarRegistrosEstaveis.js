import { useMemo, useRef } from "react";

function iguais(a, b) {
  const chaves = Object.keys(a);
  return chaves.length === Object.keys(b).length && chaves.every((k) => a[k] === b[k]);
}

// The records of a fresh panel with every record that did not change (same id, same
// fields) replaced by the object the screen already held, so that after a save only the
// rows of changed records are drawn again. Records are flat: fields are texts, numbers,
// true or false, or null.
export default function usarRegistrosEstaveis(registros) {
  const antes = useRef(new Map());
  return useMemo(() => {
    const porId = antes.current;
    const estaveis = registros.map((r) => {
      const velho = porId.get(r.id);
      return velho !== undefined && iguais(velho, r) ? velho : r;
    });
    antes.current = new Map(estaveis.map((r) => [r.id, r]));
    return estaveis;
  }, [registros]);
}
