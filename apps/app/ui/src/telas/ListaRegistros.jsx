import { createContext, Fragment, useCallback, useLayoutEffect, useMemo, useRef, useState } from "react";
import { defaultRangeExtractor, useVirtualizer } from "@tanstack/react-virtual";

// Rows mounted beyond each edge of the view, so that a short scroll finds them ready.
const ALEM_DA_VISTA = 4;
// The list's padding, which the rows' positions count from.
const MARGEM_INTERNA = 4;

// What each row of the list needs from it: the list's size, to announce, and the function
// that measures the row and puts it in its place.
export const ListaContexto = createContext({ total: 0, medir: undefined });

// One key per record, its id, the rare repeated id made unique by its occurrence; and the
// place of each key.
function chavesDe(itens) {
  const indices = new Map();
  const chaves = itens.map((item, i) => {
    let chave = item.id;
    for (let vez = 1; indices.has(chave); vez++) chave = `${item.id}#${vez}`;
    indices.set(chave, i);
    return chave;
  });
  return { chaves, indices };
}

// A row's height, from the observer that the list keeps on its mounted rows: it reports
// after the page's layout, every new row of a frame at once. Until it has, the height
// measured before or the estimate stands: reading a row's height as it mounts would lay
// the page out again for every row.
function alturaDaLinha(no, entrada, janela) {
  const caixa = entrada?.borderBoxSize?.[0];
  if (caixa) return Math.round(caixa.blockSize);
  const i = janela.indexFromElement(no);
  return janela.itemSizeCache.get(janela.options.getItemKey(i)) ?? janela.options.estimateSize(i);
}

// Where the list's content starts in the stage's scrolled content.
function inicioNoPalco(lista, palco) {
  return lista.getBoundingClientRect().top + lista.clientTop - palco.getBoundingClientRect().top -
    palco.clientTop + palco.scrollTop;
}

// A screen's list of records. A vault may hold thousands, so only the rows near the
// stage's view are mounted, each where it would be in the whole list, which keeps its full
// height: the scroll bar tells the truth. Rows are measured as they are drawn; `estimar`
// guesses the height of one not drawn yet. Always mounted besides: the first and the last
// row, and the rows around the one with the focus, so that Tab and Shift+Tab go through
// the rows in order and past either end as they would through the whole list; and the row
// of `alvo` ({id}, a new object for every save), which is brought into view.
// `children(item, indice)` draws a row: a `LinhaRegistro` under it.
export default function ListaRegistros({ itens, estimar, alvo, children }) {
  const lista = useRef(null);
  const [margem, setMargem] = useState(null);
  const [foco, setFoco] = useState(null);

  const { chaves, indices } = useMemo(() => chavesDe(itens), [itens]);
  const fixos = useMemo(() => {
    const perto = indices.get(foco);
    const doAlvo = alvo ? indices.get(alvo.id) : undefined;
    return [0, itens.length - 1, perto - 1, perto, perto + 1, doAlvo].filter((i) => i >= 0 && i < itens.length);
  }, [indices, foco, alvo, itens.length]);

  const extrair = useCallback(
    (faixa) => [...new Set([...defaultRangeExtractor(faixa), ...fixos])].sort((a, b) => a - b),
    [fixos],
  );
  const chaveDe = useCallback((i) => chaves[i], [chaves]);
  const palco = () => lista.current?.closest(".stage") ?? null;

  const janela = useVirtualizer({
    // Off until the list is in the page: the stage's scroll stays where it is.
    enabled: margem !== null,
    count: itens.length,
    getScrollElement: palco,
    initialOffset: () => palco()?.scrollTop ?? 0,
    estimateSize: (i) => estimar(itens[i]),
    getItemKey: chaveDe,
    rangeExtractor: extrair,
    overscan: ALEM_DA_VISTA,
    paddingStart: MARGEM_INTERNA,
    paddingEnd: MARGEM_INTERNA,
    measureElement: alturaDaLinha,
    scrollMargin: margem ?? 0,
    // Positions and the list's height are written straight into the page: a row that
    // moves because another grew is not drawn again.
    directDomUpdates: true,
  });

  // The list's place in the stage moves with what is above it (the chips, the wishes).
  useLayoutEffect(() => {
    const no = lista.current;
    const acima = no.parentElement;
    const medirMargem = () => {
      const p = palco();
      if (p) setMargem(inicioNoPalco(no, p));
    };
    medirMargem();
    const observador = new ResizeObserver(medirMargem);
    observador.observe(acima);
    return () => observador.disconnect();
  }, []);

  useLayoutEffect(() => {
    const i = alvo ? indices.get(alvo.id) : undefined;
    const linha = i === undefined ? undefined : janela.getMeasurements()[i];
    if (linha === undefined) return;
    // Scrolling, even to where the view already is, lays the page out at once.
    const topo = janela.getScrollOffset();
    if (linha.start < topo || linha.end > topo + janela.getSize()) janela.scrollToIndex(i, { align: "auto" });
    // Only a new target scrolls: the list changing under it must not pull the view back.
  }, [alvo, margem !== null]);

  // The row that holds the focus stays mounted, with its neighbours.
  function aoFocar(e) {
    const linha = e.target.closest("[data-index]");
    if (linha) setFoco(chaves[Number(linha.dataset.index)]);
  }

  const contexto = useMemo(() => ({ total: itens.length, medir: janela.measureElement }), [itens.length, janela]);
  const prender = useCallback(
    (no) => {
      lista.current = no;
      janela.containerRef(no);
    },
    [janela],
  );

  return (
    <ul className="cartao lista-registros" ref={prender} onFocus={aoFocar}>
      <ListaContexto.Provider value={contexto}>
        {janela.getVirtualItems().map((v) => (
          <Fragment key={v.key}>{children(itens[v.index], v.index)}</Fragment>
        ))}
      </ListaContexto.Provider>
    </ul>
  );
}
