// The page's clock. Automation builds let a test move it forward and run the idle check at
// once (`window.vorlenTeste`), so that the idle lock can be seen without waiting ten minutes.
let deslocamento = 0;

export function agora() {
  return Date.now() + deslocamento;
}

// Test hooks (automation builds only).
const TEST_gancho = { avancarRelogio: (ms) => { deslocamento += Number(ms) || 0; }, verificarOcioso: () => {} };
if (__AUTOMACAO__) window.vorlenTeste = TEST_gancho;

// The idle check that `vorlenTeste.verificarOcioso` runs while a vault is open.
export function TEST_definirVerificacao(verificar) {
  TEST_gancho.verificarOcioso = verificar;
}
