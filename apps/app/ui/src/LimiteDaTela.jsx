import { Component } from "react";
import { RotateCcw, TriangleAlert } from "lucide-react";
import { textoDaTela } from "./textos.js";
import Icone from "./componentes/Icone.jsx";
import "./LimiteDaTela.css";

// Holds a fault while one screen is drawn, so that it takes only that screen down: the title
// bar, and in an open vault the rail, stay usable. The page keys it by the screen, so moving
// to another screen starts afresh; "try again" draws the same screen anew (the entrance then
// lists the vaults again). `noCofre` says which ways on there are.
export default class LimiteDaTela extends Component {
  state = { falha: null };

  static getDerivedStateFromError(falha) {
    return { falha };
  }

  render() {
    const { falha } = this.state;
    if (falha === null) return this.props.children;
    const mensagem = String(falha?.message ?? falha);
    return (
      <div className="tela falha-tela">
        <section className="cartao">
          <div className="erro-box" role="alert">
            <Icone icone={TriangleAlert} tamanho={18} />
            <span>{textoDaTela("err-tela", { mensagem })}</span>
          </div>
          <p className="muted">{textoDaTela(this.props.noCofre ? "err-tela-cofre" : "err-tela-entrada")}</p>
          <button type="button" className="btn" onClick={() => this.setState({ falha: null })}>
            <Icone icone={RotateCcw} />
            {textoDaTela("tentar-de-novo")}
          </button>
        </section>
      </div>
    );
  }
}
