import { useEffect, useRef, useState } from "react";
import { FolderOpen, HeartHandshake, KeyRound, Lock, LockOpen, Plus, ShieldCheck, Upload } from "lucide-react";
import * as comandos from "../comandos.js";
import { mostrarDia, paisPadrao, textoDaTela } from "../textos.js";
import Botao from "../componentes/Botao.jsx";
import CaixaErro from "../componentes/CaixaErro.jsx";
import Campo from "../componentes/Campo.jsx";
import CampoSenha from "../componentes/CampoSenha.jsx";
import CamposCartoes from "../componentes/CamposCartoes.jsx";
import Icone from "../componentes/Icone.jsx";
import { branco } from "./juntar.js";
import "./TelaEntrada.css";

// The page counts UTF-16 units; the back end counts code points and has the last word.
export const SENHA_MINIMA = 10;

const CARTOES_VAZIOS = ["", ""];
const COM_CARTOES = new Set(["familia", "esqueci"]);

const LINKS = [
  { modo: "abrir", chave: "ent-meus-cofres", icone: Lock },
  { modo: "familia", chave: "ent-link-familia", icone: HeartHandshake },
  { modo: "criar", chave: "ent-link-criar", icone: Plus },
  { modo: "trazer", chave: "ent-link-trazer", icone: Upload },
];

// What the page shows while no vault is open: five ways in, each ending in one command
// whose dashboard goes to `onAberto`.
export default function TelaEntrada({ paises, onAberto }) {
  const [lista, setLista] = useState(null);
  const [modo, setModo] = useState("abrir");
  const [selecionado, setSelecionado] = useState(null);
  const [senha, setSenha] = useState("");
  const [repita, setRepita] = useState("");
  const [nome, setNome] = useState("");
  const [pais, setPais] = useState(paisPadrao);
  const [rotulo, setRotulo] = useState("");
  const [arquivo, setArquivo] = useState(null);
  const [cartoes, setCartoes] = useState(CARTOES_VAZIOS);
  const [erro, setErro] = useState(null);
  const [ocupado, setOcupado] = useState(false);
  // The mode's password field (one at a time), which takes focus again once a refusal has
  // emptied it.
  const campoSenha = useRef(null);

  useEffect(() => {
    let vivo = true;
    comandos.cofres().then(
      ({ cofres }) => {
        if (!vivo) return;
        setLista(cofres);
        if (cofres.length > 0) setSelecionado(cofres[0].id);
        else setModo("criar");
      },
      () => {},
    );
    return () => {
      vivo = false;
    };
  }, []);

  const cofres = lista ?? [];
  const cofre = cofres.find((c) => c.id === selecionado) ?? null;

  function irPara(novo) {
    setModo(novo);
    setErro(null);
    setSenha("");
    setRepita("");
    setCartoes(CARTOES_VAZIOS);
    setArquivo(null);
  }

  const senhaLonga = (texto) => texto.length >= SENHA_MINIMA;
  const pode = {
    abrir: senha !== "" && cofre !== null,
    criar: !branco(nome) && senhaLonga(senha) && repita === senha,
    familia: arquivo !== null && (senha !== "" || cartoes.some((c) => !branco(c))),
    trazer: arquivo !== null && senha !== "",
    esqueci: cofre !== null && senhaLonga(senha) && repita === senha,
  };
  const habilitado = pode[modo] && !ocupado;

  function pedido() {
    switch (modo) {
      case "abrir":
        return comandos.abrirCofre(cofre.id, senha);
      case "criar":
        return comandos.criarCofre(rotulo, { nome, pais }, senha);
      case "familia":
        return comandos.abrirLegado(arquivo, cartoes, senha);
      case "trazer":
        return comandos.trazerCofre(arquivo, senha);
      default:
        return comandos.redefinirSenha(cofre.id, cartoes, senha);
    }
  }

  async function enviar() {
    if (!habilitado) return;
    setOcupado(true);
    setErro(null);
    try {
      const painel = await pedido();
      onAberto(painel);
    } catch (rejeicao) {
      setErro(comandos.normalizarErro(rejeicao));
      if (senha !== "") campoSenha.current?.focus();
    } finally {
      setOcupado(false);
      setSenha("");
    }
  }

  async function escolherArquivo() {
    try {
      const caminho = await comandos.escolherLegado();
      if (caminho !== null) setArquivo(caminho);
    } catch {
      // A dialog that fails changes nothing, like a cancelled one.
    }
  }

  const botaoPrincipal = (chave, icone) => (
    <Botao
      classe="btn primario grande"
      icone={icone}
      ocupado={ocupado}
      disabled={!pode[modo]}
      onClick={enviar}
    >
      {textoDaTela(chave)}
    </Botao>
  );

  return (
    <section className={COM_CARTOES.has(modo) ? "entrada cartao larga" : "entrada cartao"}
      aria-labelledby="entrada-titulo">
      {modo === "abrir" && cofres.length > 0 && (
        <div className="formulario">
          <header>
            <p className="eyebrow">{textoDaTela("ent-trancado")}</p>
            <h1 id="entrada-titulo">{textoDaTela("ent-abra-com-senha")}</h1>
          </header>
          <div className="cofres" role="group" aria-labelledby="entrada-titulo">
            {cofres.map((c) => (
              <button
                key={c.id}
                type="button"
                className={c.id === selecionado ? "cofre-b on" : "cofre-b"}
                aria-pressed={c.id === selecionado}
                onClick={() => setSelecionado(c.id)}
              >
                <span className="ladrilho">
                  <Icone icone={Lock} />
                </span>
                <span className="cofre-txt">
                  <b className="legenda-curta">
                    <bdi>{c.rotulo}</bdi>
                  </b>
                  <small className="legenda-curta">
                    {textoDaTela("ent-mudado-em", { data: mostrarDia(c.alterado) })}
                    {" · "}
                    {c.kit
                      ? textoDaTela("ent-kit", { kit: String(c.kit.id), minimo: c.kit.minimo, total: c.kit.total })
                      : textoDaTela("ent-sem-kit")}
                  </small>
                </span>
              </button>
            ))}
          </div>
          <Campo id="ent-senha" label={textoDaTela("senha")}>
            <CampoSenha id="ent-senha" ref={campoSenha} value={senha} onChange={setSenha} autoFocus onEnter={enviar} />
          </Campo>
          <CaixaErro erro={erro} />
          <div className="entrada-botoes">
            {botaoPrincipal("abrir", LockOpen)}
            {cofre?.kit && (
              <button type="button" className="btn btn-leve" onClick={() => irPara("esqueci")}>
                {textoDaTela("ent-esqueci")}
              </button>
            )}
          </div>
        </div>
      )}

      {modo === "criar" && (
        <div className="formulario">
          <header>
            <p className="eyebrow">{textoDaTela(cofres.length > 0 ? "ent-novo-cofre" : "ent-para-comecar")}</p>
            <h1 id="entrada-titulo">{textoDaTela("ent-criar-titulo")}</h1>
            <p className="lead">{textoDaTela("ent-criar-lead")}</p>
          </header>
          <Campo id="ent-nome" label={textoDaTela("ent-seu-nome")}>
            <input id="ent-nome" type="text" value={nome} onChange={(e) => setNome(e.target.value)} autoFocus
              autoComplete="off" />
          </Campo>
          <Campo id="ent-pais" label={textoDaTela("onde-mora")} ajuda={textoDaTela("onde-mora-ajuda")}>
            <select id="ent-pais" value={pais} onChange={(e) => setPais(e.target.value)}>
              {paises.map(([codigo, nomeDoPais]) => (
                <option key={codigo} value={codigo}>
                  {nomeDoPais}
                </option>
              ))}
            </select>
          </Campo>
          <Campo id="ent-rotulo" label={textoDaTela("ent-nome-cofre")} ajuda={textoDaTela("ent-nome-cofre-ajuda")}>
            <input
              id="ent-rotulo"
              type="text"
              value={rotulo}
              onChange={(e) => setRotulo(e.target.value)}
              autoComplete="off"
              placeholder={
                branco(nome) ? textoDaTela("ent-nome-cofre-dica") : textoDaTela("rotulo-padrao", { nome: nome.trim() })
              }
            />
          </Campo>
          <div className="grade-2 senhas">
            <Campo id="ent-senha" label={textoDaTela("ent-senha-min", { n: SENHA_MINIMA })}>
              <CampoSenha id="ent-senha" ref={campoSenha} value={senha} onChange={setSenha} onEnter={enviar}
                placeholder={textoDaTela("ent-senha-dica")} />
            </Campo>
            <Campo id="ent-repita" label={textoDaTela("ent-repita")}>
              <CampoSenha id="ent-repita" value={repita} onChange={setRepita} onEnter={enviar} />
            </Campo>
          </div>
          {repita !== "" && repita !== senha && (
            <p className="aviso-senhas" role="status">
              {textoDaTela("ent-senhas-diferentes")}
            </p>
          )}
          <p className="entrada-nota">
            <Icone icone={ShieldCheck} tamanho={18} />
            <span>{textoDaTela("ent-nem-a-vorlen")}</span>
          </p>
          <CaixaErro erro={erro} />
          <div className="entrada-botoes">{botaoPrincipal("ent-criar", Lock)}</div>
        </div>
      )}

      {/* Keyed by the mode so that each arrival focuses the file button. */}
      {(modo === "familia" || modo === "trazer") && (
        <div className="formulario" key={modo}>
          <header>
            <p className="eyebrow">{textoDaTela(modo === "familia" ? "ent-para-familia" : "ent-outro-computador")}</p>
            <h1 id="entrada-titulo">{textoDaTela(modo === "familia" ? "ent-abrir-legado" : "ent-trazer-cofre")}</h1>
            <p className="lead">
              {textoDaTela(modo === "familia" ? "ent-abrir-legado-lead" : "ent-trazer-lead")}
            </p>
          </header>
          <div className="arquivo">
            <button type="button" className="btn" onClick={escolherArquivo} autoFocus>
              <Icone icone={FolderOpen} />
              {textoDaTela(arquivo === null ? "ent-escolher-arquivo" : "ent-trocar-arquivo")}
            </button>
            {arquivo !== null && (
              <bdi className="caminho" dir="ltr">
                {arquivo}
              </bdi>
            )}
          </div>
          {modo === "familia" && (
            <Campo id="ent-cartoes" grupo label={textoDaTela("ent-cartoes")} ajuda={textoDaTela("ent-cartoes-ajuda")}>
              <CamposCartoes cartoes={cartoes} onChange={setCartoes} />
            </Campo>
          )}
          <Campo id="ent-senha" label={textoDaTela(modo === "familia" ? "ent-ou-senha" : "ent-senha-cofre")}>
            <CampoSenha id="ent-senha" ref={campoSenha} value={senha} onChange={setSenha} onEnter={enviar} />
          </Campo>
          <CaixaErro erro={erro} />
          <div className="entrada-botoes">{botaoPrincipal("abrir", LockOpen)}</div>
        </div>
      )}

      {modo === "esqueci" && cofre && (
        <div className="formulario">
          <header>
            <p className="eyebrow">
              <span className="legenda-curta">
                <bdi>{cofre.rotulo}</bdi>
              </span>
            </p>
            <h1 id="entrada-titulo">{textoDaTela("ent-nova-senha")}</h1>
            <p className="lead">
              {textoDaTela("ent-nova-senha-lead", {
                minimo: cofre.kit ? cofre.kit.minimo : 2,
                kit: cofre.kit ? String(cofre.kit.id) : "",
              })}
            </p>
          </header>
          <CamposCartoes cartoes={cartoes} onChange={setCartoes} autoFocus />
          <div className="grade-2">
            <Campo id="ent-senha" label={textoDaTela("ent-senha-nova")}>
              <CampoSenha id="ent-senha" ref={campoSenha} value={senha} onChange={setSenha} onEnter={enviar} />
            </Campo>
            <Campo id="ent-repita" label={textoDaTela("ent-repita-curto")}>
              <CampoSenha id="ent-repita" value={repita} onChange={setRepita} onEnter={enviar} />
            </Campo>
          </div>
          <CaixaErro erro={erro} />
          <div className="entrada-botoes">{botaoPrincipal("ent-trocar-e-abrir", KeyRound)}</div>
        </div>
      )}

      <div className="entrada-links">
        {LINKS.filter((l) => l.modo !== modo && (l.modo !== "abrir" || cofres.length > 0)).map((l) => (
          <button
            key={l.modo}
            type="button"
            className="btn btn-leve pequeno"
            data-modo={l.modo}
            onClick={() => irPara(l.modo)}
          >
            <Icone icone={l.icone} />
            {textoDaTela(l.chave)}
          </button>
        ))}
      </div>
    </section>
  );
}
