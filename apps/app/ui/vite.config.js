import { defineConfig } from "vite";

// Fixed file names: the files are built into the program, and a stable set keeps the
// embedding step simple. No inline script or module preload polyfill: the page's
// content-security policy forbids inline scripts.
export default defineConfig({
  base: "./",
  build: {
    outDir: process.env.VORLEN_UI_SAIDA || "dist",
    emptyOutDir: true,
    assetsInlineLimit: 0,
    modulePreload: { polyfill: false },
    rollupOptions: {
      output: {
        entryFileNames: "assets/[name].js",
        chunkFileNames: "assets/[name].js",
        assetFileNames: "assets/[name][extname]",
      },
    },
  },
});
