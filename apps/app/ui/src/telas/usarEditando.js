import { useCallback, useState } from "react";

// The id of the record that a save added: the last one of `depois` that `antes` lacks.
function idNovo(antes, depois) {
  const ids = new Set(antes.map((r) => r.id));
  for (let i = depois.length - 1; i >= 0; i--) if (!ids.has(depois[i].id)) return depois[i].id;
  return null;
}

// Which record a screen's editor works on: a copy taken when it opens, dropped when it
// closes, and closed by the fresh panel of a save or delete. `salvo` ({id}, a new object
// at every save) names the record that the last save wrote, none after a delete;
// `registrosDe` picks the screen's records out of an inventory. `abrir` and `fechar` stay
// the same functions for the screen's whole life.
export default function usarEditando(painel, onPainel, registrosDe) {
  const [editando, setEditando] = useState(null);
  const [salvo, setSalvo] = useState(null);
  const abrir = useCallback((registro) => setEditando({ ...registro }), []);
  const fechar = useCallback(() => setEditando(null), []);
  return {
    editando,
    salvo,
    abrir,
    fechar,
    aoPainel: (novo) => {
      const depois = registrosDe(novo.inv);
      const id = editando.id !== "" ? editando.id : idNovo(registrosDe(painel.inv), depois);
      onPainel(novo);
      setEditando(null);
      setSalvo(depois.some((r) => r.id === id) ? { id } : null);
    },
  };
}
