import { useState } from "react";

// Which record a screen's editor works on: a copy taken when it opens, dropped when it
// closes, and closed by the fresh panel of a save or delete.
export default function usarEditando(onPainel) {
  const [editando, setEditando] = useState(null);
  return {
    editando,
    abrir: (registro) => setEditando({ ...registro }),
    fechar: () => setEditando(null),
    aoPainel: (novo) => {
      onPainel(novo);
      setEditando(null);
    },
  };
}
