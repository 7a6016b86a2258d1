import { useCallback, useRef, useState } from "react";

// The id of the record that a save added: the last one of `depois` that `antes` lacks.
function idNovo(antes, depois) {
  const ids = new Set(antes.map((r) => r.id));
  for (let i = depois.length - 1; i >= 0; i--) if (!ids.has(depois[i].id)) return depois[i].id;
  return null;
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
// closes, and closed by the fresh panel of a save or delete. `salvo` ({id}, a new object
// at every save) names the record that the last save wrote, none after a delete;
// `registrosDe` picks the screen's records out of an inventory. `abrir` and `fechar` stay
// the same functions for the screen's whole life. When the button that opened the editor
// is gone (its row deleted, a suggestion used up), `reserva` gives the saved record's row,
// which the list keeps drawn, else the add button (`anotar`, a ref for it).
export default function usarEditando(painel, onPainel, registrosDe) {
  const [editando, setEditando] = useState(null);
  const [salvo, setSalvo] = useState(null);
  // Read by `reserva` while the dialog closes, before a render could carry the state.
  const idSalvo = useRef(null);
  const anotar = useRef(null);
  const abrir = useCallback((registro) => {
    idSalvo.current = null;
    setEditando({ ...registro });
  }, []);
  const fechar = useCallback(() => setEditando(null), []);
  const reserva = useCallback(
    () => (idSalvo.current !== null && botaoDaLinha(idSalvo.current)) || anotar.current,
    [],
  );
  return {
    editando,
    salvo,
    anotar,
    abrir,
    fechar,
    reserva,
    aoPainel: (novo) => {
      const depois = registrosDe(novo.inv);
      const id = editando.id !== "" ? editando.id : idNovo(registrosDe(painel.inv), depois);
      const ficou = depois.some((r) => r.id === id);
      idSalvo.current = ficou ? id : null;
      onPainel(novo);
      setEditando(null);
      setSalvo(ficou ? { id } : null);
    },
  };
}
