// Shows that the comparison can fail: the reference gets a copy of the texts in which one
// Brazilian Portuguese message was changed, and comparar.mjs must report exactly that
// message. Takes the same options as comparar.mjs.
import { spawnSync } from "node:child_process";
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

const argv = process.argv.slice(2);
const i = argv.indexOf("--locales");
const pasta = mkdtempSync(join(tmpdir(), "fluent-ref-"));
try {
  cpSync(argv[i + 1], pasta, { recursive: true });
  const arquivo = join(pasta, "pt-BR", "legado.ftl");
  const original = readFileSync(arquivo, "utf8");
  const mudado = original.replace(/^pais-br = .*$/m, "pais-br = Brasil mudado");
  if (mudado === original) throw new Error("pais-br não encontrado no texto pt-BR");
  writeFileSync(arquivo, mudado);
  argv[i + 1] = pasta;
  const comparar = join(dirname(fileURLToPath(import.meta.url)), "comparar.mjs");
  const r = spawnSync(process.execPath, [comparar, ...argv], { encoding: "utf8" });
  const diferencas = r.stdout.split("\n").filter((l) => l.startsWith("diferente: "));
  const esperado = diferencas.length > 0 && diferencas.every((l) => l.includes(" pais-br "));
  if (r.status === 1 && esperado) {
    console.log(`a comparação acusou a mudança: ${diferencas.length} diferença(s) em pais-br`);
    console.log("1 passed, 0 failed");
    process.exit(0);
  }
  console.log(r.stdout, r.stderr);
  console.log("a comparação não acusou só a mudança feita em pais-br");
  console.log("0 passed, 1 failed");
  process.exit(1);
} finally {
  rmSync(pasta, { recursive: true, force: true });
}
