import { Trash2 } from "lucide-react";
import { textoDaTela } from "../textos.js";
import Botao from "../componentes/Botao.jsx";
import CaixaErro from "../componentes/CaixaErro.jsx";
import Campo from "../componentes/Campo.jsx";
import CampoSenha from "../componentes/CampoSenha.jsx";
import Modal from "../componentes/Modal.jsx";

// Asks for the password before the vault leaves this computer. A refusal stays in the
// dialog, which stays open with what was typed.
export default function ModalApagarCofre({ rotulo, senha, campoSenha, onSenha, erro, ocupado, onApagar, onFechar }) {
  const pode = senha !== "" && !ocupado;
  return (
    <Modal
      titulo={textoDaTela("aj-apagar-titulo", { rotulo })}
      sub={textoDaTela("aj-apagar-sub")}
      icone={Trash2}
      onFechar={onFechar}
      rodape={
        <>
          <button type="button" className="btn btn-leve" onClick={onFechar}>
            {textoDaTela("cancelar")}
          </button>
          <Botao classe="btn perigo cheio" icone={Trash2} ocupado={ocupado} disabled={senha === ""} onClick={onApagar}>
            {textoDaTela("apagar")}
          </Botao>
        </>
      }
    >
      <Campo id="apagar-senha" label={textoDaTela("aj-sua-senha")}>
        <CampoSenha id="apagar-senha" ref={campoSenha} value={senha} onChange={onSenha} autoFocus onEnter={() => pode && onApagar()} />
      </Campo>
      <CaixaErro erro={erro} />
    </Modal>
  );
}
