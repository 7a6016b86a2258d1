import { HeartHandshake } from "lucide-react";
import { mostrarNumero, textoDaTela } from "../textos.js";
import Botao from "../componentes/Botao.jsx";
import CaixaErro from "../componentes/CaixaErro.jsx";
import Campo from "../componentes/Campo.jsx";
import CampoSenha from "../componentes/CampoSenha.jsx";
import Modal from "../componentes/Modal.jsx";

const CARTOES_POSSIVEIS = [2, 3, 4, 5, 6, 7, 8, 9, 10];

// How many cards, how many open, and the password that confirms it is the owner. The
// choices are held by the kit screen; a select hands over texts, so they become numbers here.
export default function ModalNovoKit({
  kitExiste,
  total,
  minimo,
  senha,
  onTotal,
  onMinimo,
  onSenha,
  erro,
  ocupado,
  onFazer,
  onFechar,
}) {
  const pode = senha !== "" && !ocupado;
  return (
    <Modal
      titulo={textoDaTela(kitExiste ? "kit-fazer-novo" : "kit-montar")}
      sub={kitExiste ? textoDaTela("kit-novo-aviso") : undefined}
      icone={HeartHandshake}
      onFechar={onFechar}
      rodape={
        <>
          <button type="button" className="btn btn-leve" onClick={onFechar}>
            {textoDaTela("cancelar")}
          </button>
          <Botao classe="btn primario" icone={HeartHandshake} ocupado={ocupado} disabled={senha === ""} onClick={onFazer}>
            {textoDaTela("kit-fazer-cartoes")}
          </Botao>
        </>
      }
    >
      <div className="grade-2">
        <Campo id="kit-total" label={textoDaTela("kit-quantos")}>
          <select id="kit-total" value={total} onChange={(e) => onTotal(Number(e.target.value))}>
            {CARTOES_POSSIVEIS.map((n) => (
              <option key={n} value={n}>
                {mostrarNumero(n)}
              </option>
            ))}
          </select>
        </Campo>
        <Campo id="kit-minimo" label={textoDaTela("kit-quantos-abrem")}>
          <select id="kit-minimo" value={minimo} onChange={(e) => onMinimo(Number(e.target.value))}>
            {CARTOES_POSSIVEIS.filter((n) => n <= total).map((n) => (
              <option key={n} value={n}>
                {mostrarNumero(n)}
              </option>
            ))}
          </select>
        </Campo>
      </div>
      <p className="nota">{textoDaTela("kit-sugestao")}</p>
      <Campo id="kit-senha" label={textoDaTela("kit-sua-senha")}>
        <CampoSenha id="kit-senha" value={senha} onChange={onSenha} autoFocus onEnter={() => pode && onFazer()} />
      </Campo>
      <CaixaErro erro={erro} />
    </Modal>
  );
}
