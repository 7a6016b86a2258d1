import TelaInicio from "./telas/TelaInicio.jsx";
import TelaContas from "./telas/TelaContas.jsx";
import TelaDocumentos from "./telas/TelaDocumentos.jsx";
import TelaPessoas from "./telas/TelaPessoas.jsx";
import TelaMensagens from "./telas/TelaMensagens.jsx";
import TelaKit from "./telas/TelaKit.jsx";
import TelaRecursos from "./telas/TelaRecursos.jsx";
import TelaGuia from "./telas/TelaGuia.jsx";
import TelaAjustes from "./telas/TelaAjustes.jsx";

// The screen of the current id, each given only what it needs.
export default function Palco({ tela, painel, servicos, paises, ir, onPainel, onApagado }) {
  switch (tela) {
    case "inicio":
      return <TelaInicio painel={painel} ir={ir} onPainel={onPainel} />;
    case "contas":
      return <TelaContas painel={painel} servicos={servicos} onPainel={onPainel} />;
    case "documentos":
      return <TelaDocumentos painel={painel} onPainel={onPainel} />;
    case "pessoas":
      return <TelaPessoas painel={painel} onPainel={onPainel} />;
    case "mensagens":
      return <TelaMensagens painel={painel} onPainel={onPainel} />;
    case "kit":
      return <TelaKit painel={painel} onPainel={onPainel} />;
    case "recursos":
      return <TelaRecursos servicos={servicos} />;
    case "guia":
      return <TelaGuia painel={painel} />;
    case "ajustes":
      return <TelaAjustes painel={painel} paises={paises} onPainel={onPainel} onApagado={onApagado} />;
    default:
      return null;
  }
}
