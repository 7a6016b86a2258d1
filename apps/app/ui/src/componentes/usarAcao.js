import { useCallback, useRef, useState } from "react";

// Runs one async action at a time: `ocupado` is true while it is in flight, and a second
// start while busy is ignored (two quick clicks must not send a change twice).
export default function usarAcao() {
  const [ocupado, setOcupado] = useState(false);
  const emCurso = useRef(false);
  const executar = useCallback(async (acao) => {
    if (emCurso.current) return undefined;
    emCurso.current = true;
    setOcupado(true);
    try {
      return await acao();
    } finally {
      emCurso.current = false;
      setOcupado(false);
    }
  }, []);
  return [ocupado, executar];
}
