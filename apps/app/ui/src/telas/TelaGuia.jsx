import { useEffect, useState } from "react";
import { Printer } from "lucide-react";
import * as comandos from "../comandos.js";
import { nomeDoIdioma, textoDaTela } from "../textos.js";
import Botao from "../componentes/Botao.jsx";
import CaixaErro from "../componentes/CaixaErro.jsx";
import usarAcao from "../componentes/usarAcao.js";
import BarraLeitura from "./BarraLeitura.jsx";
import NotaFeita from "./NotaFeita.jsx";
import "./TelaGuia.css";

// The printable family guide, with or without the passwords, and the family's first steps
// in the owner's country. The family reading a copy can save it too.
export default function TelaGuia({ painel }) {
  const pais = painel.inv.dono.pais;
  const [passos, setPassos] = useState([]);
  const [comSenhas, setComSenhas] = useState(false);
  const [nota, setNota] = useState(null);
  const [erro, setErro] = useState(null);
  const [ocupado, executar] = usarAcao();

  useEffect(() => {
    // A slower answer for the previous country must not overwrite the current one.
    let valido = true;
    comandos.primeirosPassos(pais).then(
      (lista) => valido && setPassos(lista),
      () => {},
    );
    return () => {
      valido = false;
    };
  }, [pais]);

  function salvar() {
    executar(async () => {
      try {
        const destino = await comandos.escolherDestino(
          textoDaTela("dlg-salvar-guia"),
          comandos.limparNomeArquivo(textoDaTela("guia-arquivo", { nome: painel.inv.dono.nome }), "html"),
          textoDaTela("dlg-tipo-html"),
          "html",
        );
        if (destino === null) return;
        setNota(null);
        setErro(null);
        const caminho = await comandos.salvarGuia(destino, comSenhas);
        setNota(textoDaTela("guia-salvo", { caminho }));
        comandos.abrirPagina(caminho).catch(() => {});
      } catch (e) {
        setErro(comandos.normalizarErro(e));
      }
    });
  }

  return (
    <div className="tela guia">
      <BarraLeitura painel={painel} />
      <header className="guia-topo">
        <p className="eyebrow">{textoDaTela("nav-guia")}</p>
        <h1 tabIndex={-1}>{textoDaTela("gui-titulo")}</h1>
        <p className="lead">{textoDaTela("gui-lead")}</p>
      </header>

      <section className="cartao guia-salvar">
        <label className="marcar">
          <input type="checkbox" checked={comSenhas} onChange={(e) => setComSenhas(e.target.checked)} />
          <span>{textoDaTela("gui-com-senhas")}</span>
        </label>
        <p className={comSenhas ? "nota guia-aviso-ligado" : "nota"}>{textoDaTela("gui-com-senhas-aviso")}</p>
        <p className="nota">{textoDaTela("gui-idioma", { idioma: nomeDoIdioma() })}</p>
        <div className="botoes">
          <Botao classe="btn primario grande" icone={Printer} ocupado={ocupado} onClick={salvar}>
            {textoDaTela("gui-salvar")}
          </Botao>
        </div>
        <NotaFeita texto={nota} />
        <CaixaErro erro={erro} />
      </section>

      <section className="guia-passos">
        <h2>{textoDaTela("gui-primeiros-passos")}</h2>
        <ol>
          {passos.map((passo, i) => (
            <li key={i}>{passo}</li>
          ))}
        </ol>
        <p className="nota">{textoDaTela("gui-orientacoes")}</p>
      </section>
    </div>
  );
}
