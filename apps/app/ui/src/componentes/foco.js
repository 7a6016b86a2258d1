// Focus is lost when it sits on nothing, or on an element that has left the page (a dialog's
// own button that closed it, a screen drawn no more).
export function focoPerdido() {
  const ativo = document.activeElement;
  return !ativo || ativo === document.body || !ativo.isConnected;
}

// Gives focus to the heading of the screen drawn in `palco`, which the screens make
// focusable by script: where focus goes when a screen replaces what held it.
export function focarTitulo(palco) {
  palco?.querySelector("h1")?.focus();
}
