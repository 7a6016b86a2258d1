import { Component, createRef } from "react";
import { RotateCcw, TriangleAlert } from "lucide-react";
import { textoDaTela } from "./textos.js";
import Icone from "./componentes/Icone.jsx";
import { focarTitulo, focoPerdido } from "./componentes/foco.js";
import "./LimiteDaTela.css";

// Holds a fault while one screen is drawn, so that it takes only that screen down: the title
// bar, and in an open vault the rail, stay usable. The page keys it by the screen, so moving
// to another screen starts afresh; "try again" draws the same screen anew (the entrance then
// lists the vaults again). `noCofre` says which ways on there are.
export default class LimiteDaTela extends Component {
  state = { falha: null };
  cartao = createRef();
  botao = createRef();
  // Where the screen is drawn, kept by "try again" to find the heading of the screen it drew.
  palco = null;

  static getDerivedStateFromError(falha) {
    return { falha };
  }

  // Whatever replaces what held focus takes it, as a screen that opens does: "try again" when
  // the screen failed (again), else the heading of the screen drawn anew.
  componentDidMount() {
    this.componentDidUpdate(null, this.state);
  }

  componentDidUpdate(_, antes) {
    if (!focoPerdido()) return;
    if (this.state.falha !== null) this.botao.current?.focus();
    else if (antes.falha !== null) focarTitulo(this.palco);
  }

  tentarDeNovo = () => {
    this.palco = this.cartao.current?.parentElement ?? null;
    this.setState({ falha: null });
  };

  render() {
    const { falha } = this.state;
    if (falha === null) return this.props.children;
    const mensagem = String(falha?.message ?? falha);
    return (
      <div className="tela falha-tela" ref={this.cartao}>
        <section className="cartao">
          <div className="erro-box" role="alert">
            <Icone icone={TriangleAlert} tamanho={18} />
            <span>{textoDaTela("err-tela", { mensagem })}</span>
          </div>
          <p className="muted">{textoDaTela(this.props.noCofre ? "err-tela-cofre" : "err-tela-entrada")}</p>
          <button type="button" className="btn" ref={this.botao} onClick={this.tentarDeNovo}>
            <Icone icone={RotateCcw} />
            {textoDaTela("tentar-de-novo")}
          </button>
        </section>
      </div>
    );
  }
}
