import { createElement } from "react";

const PRIMEIRA_FORTE = /[\p{L}]/u;
const DA_DIREITA = /[\p{Script=Arabic}\p{Script=Hebrew}\p{Script=Syriac}\p{Script=Thaana}\p{Script=Nko}]/u;

// A text is blank when nothing is left after trimming white space at both ends.
export const branco = (texto) => texto.trim() === "";

// The direction of a user's text by its first letter. A text without letters (a phone
// number, an account number, a price) reads left to right: left to the page's direction,
// "+55 11 98888-1234" would come out scrambled in Arabic.
export function direcaoDe(texto) {
  const letra = PRIMEIRA_FORTE.exec(texto);
  return letra && DA_DIREITA.test(letra[0]) ? "rtl" : "ltr";
}

// A user's text isolated from what surrounds it, in its own direction.
export function isolado(texto, key) {
  return createElement("bdi", { key, dir: typeof texto === "string" ? direcaoDe(texto) : undefined }, texto);
}

// The parts of a record's small line that are not empty, each isolated, joined with " · ".
export function juntar(partes) {
  return partes
    .filter((p) => p !== "" && p !== null && p !== undefined)
    .flatMap((p, i) => [...(i === 0 ? [] : [" · "]), isolado(p, i)]);
}
