import { useState } from "react";
import { ExternalLink, KeyRound } from "lucide-react";
import * as comandos from "../comandos.js";
import { textoDaTela } from "../textos.js";
import CaixaErro from "../componentes/CaixaErro.jsx";
import Campo from "../componentes/Campo.jsx";
import CampoSenha from "../componentes/CampoSenha.jsx";
import Icone from "../componentes/Icone.jsx";
import Modal from "../componentes/Modal.jsx";
import RodapeEditor from "./RodapeEditor.jsx";
import ErroDoEditor from "./ErroDoEditor.jsx";
import usarEdicao from "./usarEdicao.js";

export const ORDEM_DAS_CATEGORIAS = [
  "email", "celular", "senhas", "banco", "investimento", "cripto", "nuvem", "rede",
  "assinatura", "compras", "governo", "trabalho", "outro",
];
export const ORDEM_DOS_DESTINOS = ["decidir", "memorial", "apagar", "transferir", "baixar", "cancelar", "manter"];

export const CONTA_NOVA = {
  id: "",
  categoria: "email",
  servico: "",
  catalogo: null,
  login: "",
  senha: "",
  acesso: "",
  destino: "decidir",
  responsavel: null,
  instrucoes: "",
  custo: "",
  recurso_configurado: false,
};

const AJUDAS_PROPRIAS = new Set(["cripto", "celular", "senhas", "banco"]);

// The help line under the password field: some categories need a word of their own.
export function ajudaDaSenha(categoria) {
  return AJUDAS_PROPRIAS.has(categoria) ? `ajuda-senha-${categoria}` : "ajuda-senha";
}

// A select holds only texts: "" stands for "none" and goes back as null.
const deEscolha = (valor) => (valor === "" ? null : valor);

// "Google (Gmail, Fotos, Drive, YouTube)" becomes "Google".
function nomeCurto(nome) {
  const corte = nome.indexOf(" (");
  return corte === -1 ? nome : nome.slice(0, corte);
}

export default function EditorConta({ conta, painel, servicos, onFechar, onPainel, reserva }) {
  const [c, setC] = useState(conta);
  const edicao = usarEdicao({ salvar: comandos.salvarConta, apagar: comandos.apagarConta, aoPainel: onPainel });
  const mudar = (campo) => (valor) => setC((atual) => ({ ...atual, [campo]: valor }));
  const doEvento = (campo) => (e) => mudar(campo)(e.target.value);

  function escolherServico(id) {
    const servico = servicos.find((s) => s.id === id);
    setC((atual) => {
      if (!servico) return { ...atual, catalogo: null };
      return {
        ...atual,
        catalogo: servico.id,
        categoria: servico.categoria,
        servico: atual.servico.trim() === "" ? nomeCurto(servico.nome) : atual.servico,
      };
    });
  }

  const servicoEscolhido = servicos.find((s) => s.id === c.catalogo);
  const emVida = servicoEscolhido?.em_vida ?? null;
  const comCusto = c.categoria === "assinatura" || c.destino === "cancelar";

  return (
    <Modal
      largo
      titulo={conta.id === "" ? textoDaTela("con-nova") : conta.servico}
      sub={textoDaTela("con-nova-sub")}
      icone={KeyRound}
      onFechar={onFechar}
      reserva={reserva}
      rodape={
        <RodapeEditor
          id={conta.id}
          edicao={edicao}
          registro={c}
          podeSalvar={c.servico.trim() !== ""}
          onCancelar={onFechar}
        />
      }
    >
      <div className="formulario editor-conta">
        <div className="grade-2">
          <Campo id="conta-categoria" label={textoDaTela("con-tipo")}>
            <select id="conta-categoria" value={c.categoria} onChange={doEvento("categoria")} autoFocus>
              {ORDEM_DAS_CATEGORIAS.map((cat) => (
                <option key={cat} value={cat}>
                  {textoDaTela(`categoria-${cat}`)}
                </option>
              ))}
            </select>
          </Campo>
          <Campo id="conta-catalogo" label={textoDaTela("con-conhecido")} ajuda={textoDaTela("con-conhecido-ajuda")}>
            <select id="conta-catalogo" value={c.catalogo ?? ""} onChange={(e) => escolherServico(e.target.value)}>
              <option value="">{textoDaTela("con-nenhum")}</option>
              {servicos.map((s) => (
                <option key={s.id} value={s.id}>
                  {s.nome}
                </option>
              ))}
            </select>
          </Campo>
          <Campo id="conta-servico" label={textoDaTela("con-nome-servico")}>
            <input
              id="conta-servico"
              type="text"
              value={c.servico}
              placeholder={textoDaTela("con-nome-servico-dica")}
              onChange={doEvento("servico")}
            />
          </Campo>
          <Campo id="conta-login" label={textoDaTela("con-login")}>
            <input id="conta-login" type="text" value={c.login} onChange={doEvento("login")} spellCheck={false} />
          </Campo>
        </div>
        <Campo id="conta-senha" label={textoDaTela("con-senha-campo")} ajuda={textoDaTela(ajudaDaSenha(c.categoria))}>
          <CampoSenha id="conta-senha" value={c.senha} onChange={mudar("senha")} />
        </Campo>
        <Campo id="conta-acesso" label={textoDaTela("con-2fa")} ajuda={textoDaTela("con-2fa-ajuda")}>
          <textarea id="conta-acesso" rows={2} value={c.acesso} onChange={doEvento("acesso")} />
        </Campo>
        <div className="grade-2">
          <Campo id="conta-destino" label={textoDaTela("con-destino")}>
            <select id="conta-destino" value={c.destino} onChange={doEvento("destino")}>
              {ORDEM_DOS_DESTINOS.map((d) => (
                <option key={d} value={d}>
                  {textoDaTela(`destino-${d}`)}
                </option>
              ))}
            </select>
          </Campo>
          <Campo id="conta-responsavel" label={textoDaTela("con-quem-cuida")}>
            <select
              id="conta-responsavel"
              value={c.responsavel ?? ""}
              onChange={(e) => mudar("responsavel")(deEscolha(e.target.value))}
            >
              <option value="">{textoDaTela("con-ninguem")}</option>
              {painel.inv.pessoas.map((p) => (
                <option key={p.id} value={p.id}>
                  {p.nome}
                </option>
              ))}
            </select>
          </Campo>
        </div>
        <Campo id="conta-instrucoes" label={textoDaTela("con-instrucoes")}>
          <textarea
            id="conta-instrucoes"
            rows={3}
            value={c.instrucoes}
            placeholder={textoDaTela("con-instrucoes-dica")}
            onChange={doEvento("instrucoes")}
          />
        </Campo>
        {comCusto && (
          <Campo id="conta-custo" label={textoDaTela("con-quanto-custa")}>
            <input
              id="conta-custo"
              type="text"
              value={c.custo}
              placeholder={textoDaTela("con-quanto-custa-dica")}
              onChange={doEvento("custo")}
            />
          </Campo>
        )}
        {emVida && (
          <RecursoEmVida
            servico={servicoEscolhido}
            configurado={c.recurso_configurado}
            onConfigurado={mudar("recurso_configurado")}
          />
        )}
        <ErroDoEditor erro={edicao.erro} />
      </div>
    </Modal>
  );
}

// The catalogue service's own legacy feature, to set up while alive.
function RecursoEmVida({ servico, configurado, onConfigurado }) {
  const [erro, setErro] = useState(null);
  function abrir() {
    setErro(null);
    comandos.abrirLink(servico.em_vida.url).catch((e) => setErro(comandos.normalizarErro(e)));
  }
  return (
    <section className="recurso-em-vida">
      <b>{servico.recurso}</b>
      <ol className="passos-numerados">
        {servico.em_vida.passos.map((passo, i) => (
          <li key={i}>{passo}</li>
        ))}
      </ol>
      <div className="botoes">
        <button type="button" className="btn pequeno" onClick={abrir}>
          <Icone icone={ExternalLink} className="espelhar" />
          {textoDaTela("con-pagina-oficial")}
        </button>
        <label className="marcar">
          <input type="checkbox" checked={configurado} onChange={(e) => onConfigurado(e.target.checked)} />
          {textoDaTela("con-ja-configurei")}
        </label>
      </div>
      <CaixaErro erro={erro} />
    </section>
  );
}
