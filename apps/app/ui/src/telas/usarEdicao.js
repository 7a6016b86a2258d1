import { useState } from "react";
import { flushSync } from "react-dom";
import { normalizarErro } from "../comandos.js";
import usarAcao from "../componentes/usarAcao.js";

// The save and delete of one editor: one command in flight at a time, the returned panel
// handed to `aoPainel` (which closes the editor), a refusal kept as the editor's error so
// that everything typed stays. `emCurso` tells which button shows the loader.
export default function usarEdicao({ salvar, apagar, aoPainel, aoErro }) {
  const [ocupado, executar] = usarAcao();
  const [emCurso, setEmCurso] = useState(null);
  const [erro, setErro] = useState(null);

  const enviar = (qual, chamada) =>
    executar(async () => {
      setEmCurso(qual);
      setErro(null);
      try {
        const painel = await chamada();
        // Drawn in the task that parsed the reply, not a task later: with a long list a
        // frame of the old page could be drawn in between.
        flushSync(() => aoPainel(painel));
      } catch (rejeicao) {
        const e = normalizarErro(rejeicao);
        setErro(e);
        aoErro?.(e);
      } finally {
        setEmCurso(null);
      }
    });

  return {
    ocupado,
    emCurso,
    erro,
    salvar: (registro) => enviar("salvar", () => salvar(registro)),
    apagar: (id) => enviar("apagar", () => apagar(id)),
  };
}
