import { afterEach } from "vitest";
import { cleanup } from "@testing-library/react";

// jsdom has no media queries; tests set `window.__escuro` to pretend a dark preference.
window.matchMedia = (consulta) => ({
  matches: consulta.includes("dark") && window.__escuro === true,
  media: consulta,
  addEventListener() {},
  removeEventListener() {},
});

// jsdom lays nothing out: the stage, the page's scroller, gets the window's height, so that
// the record lists, which mount only the rows in view, mount their first rows (each row
// keeps its estimated height: nothing reports sizes here).
const alturaVisivel = Object.getOwnPropertyDescriptor(Element.prototype, "clientHeight");
Object.defineProperty(HTMLElement.prototype, "clientHeight", {
  configurable: true,
  get() {
    return this.classList.contains("stage") ? window.innerHeight : alturaVisivel.get.call(this);
  },
});

// Nor does it report sizes: an observer that never calls back.
window.ResizeObserver ??= class {
  observe() {}
  unobserve() {}
  disconnect() {}
};

afterEach(() => {
  cleanup();
  window.localStorage.clear();
  delete window.webkit;
  delete window.__escuro;
});
