import { useState } from "react";
import { Check, Clock, HeartHandshake, Landmark, ShieldCheck, TriangleAlert } from "lucide-react";
import * as comandos from "../comandos.js";
import { mostrarDia, mostrarNumero, textoDaTela } from "../textos.js";
import Botao from "../componentes/Botao.jsx";
import CaixaErro from "../componentes/CaixaErro.jsx";
import Icone from "../componentes/Icone.jsx";
import { branco } from "./juntar.js";
import usarAcao from "../componentes/usarAcao.js";
import BarraLeitura from "./BarraLeitura.jsx";
import "./TelaInicio.css";

const LEMBRETES_VISIVEIS = 6;

const ICONE_DO_AVISO = {
  cripto: TriangleAlert,
  sem_kit: TriangleAlert,
  revisar: Clock,
  kit_desatualizado: Clock,
  sem_destino: Landmark,
  recurso_oficial: Landmark,
};

// The five steps; the page works out which are done.
function passos(painel) {
  const { contas, documentos, pessoas, mensagens, desejos } = painel.inv;
  return [
    { chave: "ini-passo-contas", sub: "ini-passo-contas-sub", tela: "contas",
      feito: contas.length > 0 && contas.every((c) => c.destino !== "decidir") },
    { chave: "ini-passo-documentos", sub: "ini-passo-documentos-sub", tela: "documentos", feito: documentos.length > 0 },
    { chave: "ini-passo-pessoas", sub: "ini-passo-pessoas-sub", tela: "pessoas", feito: pessoas.length > 0 },
    { chave: "ini-passo-recados", sub: "ini-passo-recados-sub", tela: "mensagens",
      feito: !branco(desejos) || mensagens.length > 0 },
    { chave: "ini-passo-kit", sub: "ini-passo-kit-sub", tela: "kit", feito: painel.kit !== null && !painel.kit_desatualizado },
  ];
}

function primeiroNome(nome) {
  return nome.trim().split(/\s/u)[0];
}

export default function TelaInicio({ painel, ir, onPainel }) {
  const [erro, setErro] = useState(null);
  const [revisando, revisar] = usarAcao();
  const { inv, leitura } = painel;
  const avisos = painel.avisos.slice(0, LEMBRETES_VISIVEIS);
  const ocultos = painel.avisos.length - avisos.length;

  function marcarRevisado() {
    setErro(null);
    revisar(async () => {
      try {
        onPainel(await comandos.marcarRevisado());
      } catch (rejeicao) {
        setErro(comandos.normalizarErro(rejeicao));
      }
    });
  }

  const contagens = [
    { n: inv.contas.length, texto: textoDaTela("ini-stat-contas", { n: inv.contas.length }) },
    { n: inv.documentos.length, texto: textoDaTela("ini-stat-documentos", { n: inv.documentos.length }) },
    { n: inv.pessoas.length, texto: textoDaTela("ini-stat-pessoas", { n: inv.pessoas.length }) },
  ];
  const guardioes = inv.pessoas.filter((p) => p.guardiao).length;
  contagens.push({ n: guardioes, texto: textoDaTela("ini-stat-guardioes", { n: guardioes }) });

  return (
    <div className="tela inicio">
      <BarraLeitura painel={painel} />
      <header className="inicio-topo">
        <p className="eyebrow">
          <bdi>{inv.dono.nome}</bdi>
        </p>
        <h1 tabIndex={-1}>
          {leitura ? textoDaTela("ini-titulo-leitura", { nome: primeiroNome(inv.dono.nome) }) : textoDaTela("ini-titulo")}
        </h1>
        <p className="lead">{textoDaTela(leitura ? "ini-lead-leitura" : "ini-lead")}</p>
      </header>

      {!leitura && (
        <section className="cartao progresso">
          <div className="progresso-linha">
            <strong>{textoDaTela("ini-pronto", { n: painel.progresso })}</strong>
            <span className="muted">{textoDaTela("ent-mudado-em", { data: mostrarDia(painel.alterado) })}</span>
          </div>
          <div
            className="barra"
            role="progressbar"
            aria-valuemin={0}
            aria-valuemax={100}
            aria-valuenow={painel.progresso}
            aria-label={textoDaTela("ini-pronto", { n: painel.progresso })}
          >
            <span style={{ inlineSize: `${painel.progresso}%` }} />
          </div>
        </section>
      )}

      {avisos.length > 0 && (
        <section className="avisos">
          {avisos.map((aviso, i) => (
            <div key={`${aviso.tipo}-${aviso.conta ?? ""}-${i}`} className={`advice aviso-${aviso.tipo}`}>
              <Icone icone={ICONE_DO_AVISO[aviso.tipo] ?? Clock} tamanho={18} />
              <p>{aviso.texto}</p>
              <div className="advice-botoes">
                {aviso.tipo === "revisar" && (
                  <Botao classe="btn pequeno" icone={Check} ocupado={revisando} onClick={marcarRevisado}>
                    {textoDaTela("ini-revisei")}
                  </Botao>
                )}
                {(aviso.tipo === "sem_kit" || aviso.tipo === "kit_desatualizado") && (
                  <button type="button" className="btn pequeno" onClick={() => ir("kit")}>
                    <Icone icone={HeartHandshake} />
                    {textoDaTela("ini-ver-kit")}
                  </button>
                )}
                {aviso.conta !== null && (
                  <button type="button" className="btn pequeno" onClick={() => ir("contas")}>
                    {textoDaTela("abrir")}
                  </button>
                )}
              </div>
            </div>
          ))}
          {ocultos > 0 && <p className="nota">{textoDaTela("ini-mais-lembretes", { n: ocultos })}</p>}
          <CaixaErro erro={erro} />
        </section>
      )}

      <section className="contagens">
        {contagens.map((c, i) => (
          <div key={i} className="cartao contagem">
            <strong>{mostrarNumero(c.n)}</strong>
            <span>{c.texto}</span>
          </div>
        ))}
      </section>

      {leitura && !branco(inv.desejos) && (
        <section className="cartao desejos">
          <h2>{textoDaTela("ini-desejos")}</h2>
          <p className="linhas" dir="auto">
            {inv.desejos}
          </p>
        </section>
      )}

      {!leitura && (
        <ol className="passos">
          {passos(painel).map((p, i) => (
            <li key={p.chave}>
              <button type="button" className={p.feito ? "passo feito" : "passo"} onClick={() => ir(p.tela)}>
                {/* A screen reader hears a done step as "100% done": the check alone says nothing. */}
                <span className="passo-marca">
                  {p.feito ? (
                    <Icone icone={Check} tamanho={16} traco={3} rotulo={textoDaTela("ini-pronto", { n: 100 })} />
                  ) : (
                    mostrarNumero(i + 1)
                  )}
                </span>
                <span className="passo-txt">
                  <b>{textoDaTela(p.chave)}</b>
                  <small>{textoDaTela(p.sub)}</small>
                </span>
              </button>
            </li>
          ))}
        </ol>
      )}

      <p className="fecho">
        <Icone icone={ShieldCheck} tamanho={16} />
        {textoDaTela("ini-nao-testamento")}
      </p>
    </div>
  );
}
