import { useMemo, useRef } from "react";

// Counted and compared in place: a fresh panel brings thousands of records.
function iguais(a, b) {
  let campos = 0;
  for (const k in a) {
    if (a[k] !== b[k]) return false;
    campos++;
  }
  for (const k in b) if (--campos < 0 || !(k in a)) return false;
  return campos === 0;
}

// The records of a fresh panel with every record that did not change (same id, same
// fields) replaced by the object the screen already held, so that after a save only the
// rows of changed records are drawn again. Records are flat: fields are texts, numbers,
// true or false, or null.
export default function usarRegistrosEstaveis(registros) {
  const antes = useRef(new Map());
  return useMemo(() => {
    const porId = antes.current;
    const agora = new Map();
    const estaveis = registros.map((r) => {
      const velho = porId.get(r.id);
      const estavel = velho !== undefined && iguais(velho, r) ? velho : r;
      agora.set(r.id, estavel);
      return estavel;
    });
    antes.current = agora;
    return estaveis;
  }, [registros]);
}
