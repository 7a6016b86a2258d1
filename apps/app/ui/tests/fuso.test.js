import { describe, expect, it } from "vitest";
import { aplicarIdioma, mostrarDia } from "../src/textos.js";

// The day shown must not move with the computer's time zone; this file also runs under
// TZ=Pacific/Kiritimati (UTC+14) and TZ=America/Sao_Paulo (UTC-3).
describe("mostrarDia", () => {
  it(`gives the same day in ${process.env.TZ ?? "the default zone"}`, () => {
    // Midnight UTC of 17 December 2025 is the 17th in Kiritimati, the 16th in São Paulo.
    const local = new Date(20439 * 86400000).getDate();
    if (process.env.TZ === "Pacific/Kiritimati") expect(local).toBe(17);
    if (process.env.TZ === "America/Sao_Paulo") expect(local).toBe(16);
    aplicarIdioma("pt-BR", false);
    expect(mostrarDia(0)).toBe("01/01/1970");
    expect(mostrarDia(20439)).toBe("17/12/2025");
  });
});
