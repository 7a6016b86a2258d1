import { afterEach } from "vitest";
import { cleanup } from "@testing-library/react";

// jsdom has no media queries; tests set `window.__escuro` to pretend a dark preference.
window.matchMedia = (consulta) => ({
  matches: consulta.includes("dark") && window.__escuro === true,
  media: consulta,
  addEventListener() {},
  removeEventListener() {},
});

afterEach(() => {
  cleanup();
  window.localStorage.clear();
  delete window.webkit;
  delete window.__escuro;
});
