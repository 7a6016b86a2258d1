// The page's clock. Automation builds let a test move it forward, so that the idle lock can
// be seen without waiting ten minutes.
let deslocamento = 0;

export function agora() {
  return Date.now() + deslocamento;
}

// Test hook (automation builds only): moves the page's clock forward by `ms`.
export function TEST_avancarRelogio(ms) {
  deslocamento += Number(ms) || 0;
}
