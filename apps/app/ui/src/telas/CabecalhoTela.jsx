import BarraLeitura from "./BarraLeitura.jsx";

// The top of a record screen: the read-only band, the rail's title as eyebrow, heading, lead.
export default function CabecalhoTela({ painel, eyebrow, titulo, lead }) {
  return (
    <>
      <BarraLeitura painel={painel} />
      <header className="registros-topo">
        <p className="eyebrow">{eyebrow}</p>
        <h1 tabIndex={-1}>{titulo}</h1>
        <p className="lead">{lead}</p>
      </header>
    </>
  );
}
