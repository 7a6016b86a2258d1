import { createElement } from "react";

// The parts of a record's small line that are not empty, each isolated, joined with " · ".
export function juntar(partes) {
  return partes
    .filter((p) => p !== "" && p !== null && p !== undefined)
    .flatMap((p, i) => [...(i === 0 ? [] : [" · "]), createElement("bdi", { key: i }, p)]);
}
