import { useRef, useState } from "react";

// The id of the record a save or delete of `editado` left in `depois`: the record itself
// when it is still there, the one new id after a new record's save, else null (deleted).
function idDepois(editado, antes, depois) {
  if (editado.id !== "") return depois.some((r) => r.id === editado.id) ? editado.id : null;
  const velhos = new Set(antes.map((r) => r.id));
  return depois.find((r) => !velhos.has(r.id))?.id ?? null;
}

// The edit button of the row that shows record `id`, when that row is drawn. Rows carry
// their record's id in `data-id`; the edit button is the first button of its row.
function botaoDaLinha(id) {
  for (const linha of document.querySelectorAll("[data-id]")) {
    if (linha.dataset.id === id) return linha.querySelector("button");
  }
  return null;
}

// Which record a screen's editor works on: a copy taken when it opens, dropped when it
// closes, and closed by the fresh panel of a save or delete. `lista` names the records in
// the panel's `inv`. When the button that opened the editor is gone (its row deleted, a
// suggestion used up), `reserva` gives the saved record's row, else the add button
// (`anotar`, a ref for the screen's add button).
export default function usarEditando({ painel, onPainel, lista }) {
  const [editando, setEditando] = useState(null);
  const salvo = useRef(null);
  const anotar = useRef(null);
  return {
    editando,
    anotar,
    abrir: (registro) => {
      salvo.current = null;
      setEditando({ ...registro });
    },
    fechar: () => setEditando(null),
    aoPainel: (novo) => {
      salvo.current = idDepois(editando, painel.inv[lista], novo.inv[lista]);
      onPainel(novo);
      setEditando(null);
    },
    reserva: () => (salvo.current !== null && botaoDaLinha(salvo.current)) || anotar.current,
  };
}
