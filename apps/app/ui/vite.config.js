import { defineConfig } from "vite";
import react from "@vitejs/plugin-react";
import { fileURLToPath } from "node:url";

const motor = fileURLToPath(new URL("../../../libs/legado/locales", import.meta.url));

// Fixed file names and a single script and style sheet: the files are built into the
// program, and its content-security policy forbids inline scripts. The automation build
// (VORLEN_UI_AUTOMACAO=1) keeps the test seams; the release page drops them as dead code.
export default defineConfig({
  base: "./",
  plugins: [react()],
  define: {
    __AUTOMACAO__: JSON.stringify(process.env.VORLEN_UI_AUTOMACAO === "1"),
  },
  resolve: {
    alias: { "@motor": motor },
  },
  server: { fs: { allow: [".", motor] } },
  build: {
    outDir: process.env.VORLEN_UI_SAIDA || "dist",
    emptyOutDir: true,
    assetsInlineLimit: 0,
    cssCodeSplit: false,
    modulePreload: false,
    rollupOptions: {
      output: {
        entryFileNames: "assets/[name].js",
        chunkFileNames: "assets/[name].js",
        assetFileNames: "assets/[name][extname]",
        inlineDynamicImports: true,
      },
    },
  },
  test: {
    environment: "jsdom",
    setupFiles: ["tests/preparar.js"],
    // CTest runs the page tests beside the C++ suites; jsdom renders slowly on a busy machine.
    testTimeout: 30000,
    // The day formats run again in a zone far ahead of UTC and one behind it.
    projects: [
      { extends: true, test: { name: "pagina", include: ["tests/**/*.test.{js,jsx}"] } },
      ...["Pacific/Kiritimati", "America/Sao_Paulo"].map((fuso) => ({
        extends: true,
        test: { name: fuso, include: ["tests/fuso.test.js"], env: { TZ: fuso } },
      })),
    ],
  },
});
