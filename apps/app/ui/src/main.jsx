import { StrictMode } from "react";
import { createRoot } from "react-dom/client";
import "./fontes.css";
import "./estilo.css";
import App from "./App.jsx";

createRoot(document.getElementById("raiz")).render(
  <StrictMode>
    <App />
  </StrictMode>,
);
