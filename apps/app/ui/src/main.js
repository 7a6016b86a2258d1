// Stand-in for the screens: the title bar with its drag region and window buttons, and
// the program's version.
import { chamar, controlarJanela } from "./comandos.js";

function botao(classe, rotulo, acao) {
  const b = document.createElement("button");
  b.className = classe;
  b.type = "button";
  b.setAttribute("aria-label", rotulo);
  b.textContent = rotulo === "minimizar" ? "\u2013" : rotulo === "maximizar" ? "\u25a1" : "\u00d7";
  b.addEventListener("click", () => controlarJanela(acao).catch(() => {}));
  return b;
}

function montar() {
  const raiz = document.getElementById("raiz");
  const barra = document.createElement("header");
  barra.className = "titlebar";
  const arrasto = document.createElement("div");
  arrasto.className = "arrasto";
  arrasto.textContent = "Vorlen Devevi";
  arrasto.addEventListener("mousedown", (e) => {
    if (e.button === 0) controlarJanela(e.detail === 2 ? "maximizar" : "arrastar").catch(() => {});
  });
  barra.append(
    arrasto,
    botao("janela-btn", "minimizar", "minimizar"),
    botao("janela-btn", "maximizar", "maximizar"),
    botao("janela-btn fechar", "fechar", "fechar"),
  );
  const palco = document.createElement("main");
  palco.className = "stage";
  const versao = document.createElement("p");
  versao.id = "versao";
  versao.textContent = "0.1.1";
  palco.append(versao);
  raiz.append(barra, palco);

  chamar("sobre")
    .then((sobre) => {
      versao.textContent = sobre.versao;
      versao.dataset.respondido = "sim";
    })
    .catch(() => {});
}

montar();
