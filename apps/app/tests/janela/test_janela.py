"""The real program in a real window under a virtual X server, driven through WebDriver:
the shell, the bridge, the automation build's seams and the page's frame (language, theme,
idle lock, close), with screenshots of the frame.

Run by CTest with the program's path in VORLEN_BINARIO and a folder for artefacts in
VORLEN_ARTEFATOS. Each test starts the program on folders of its own (janela_comum).
"""
import base64
import http.server
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from janela_comum import BINARIO, PONTE, Programa, webdriver  # noqa: E402

TELAS = os.path.join(os.path.dirname(__file__), "..", "..", "ui", "locales")
CODIGOS = ["pt-BR", "pt-PT", "en", "es", "fr", "de", "it", "ja", "ar"]

# The smallest PNG: one transparent pixel.
PNG_1X1 = base64.b64decode(
    "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNkYPhfDwAChwGA60e6kgAAAABJRU5ErkJggg==")

PRONTO = "return document.documentElement.dataset.pronto === 'sim'"

# What the frame shows: the root's language, direction and theme, the title bar's
# controls by their accessible names, and what the page keeps in local storage.
MOLDURA = """
const raiz = document.documentElement;
const seletor = document.querySelector(".titlebar select");
const botoes = [...document.querySelectorAll(".titlebar button")];
const guardado = (chave) => { try { return localStorage.getItem(chave); } catch { return "?"; } };
const caixa = (b) => { const r = b.getBoundingClientRect(); return [r.left, r.right]; };
return {
  navegador: navigator.language,
  lang: raiz.lang,
  dir: getComputedStyle(raiz).direction,
  escuro: raiz.classList.contains("dark"),
  claro: raiz.classList.contains("light"),
  preferencia_escura: matchMedia("(prefers-color-scheme: dark)").matches,
  seletor: seletor.getAttribute("aria-label"),
  opcoes: [...seletor.options].map((o) => o.value),
  idioma: seletor.value,
  botoes: botoes.map((b) => b.getAttribute("aria-label") || b.textContent.trim()),
  posicoes: botoes.map(caixa),
  largura: window.innerWidth,
  barra: document.querySelector(".titlebar").getBoundingClientRect().height,
  tema_guardado: guardado("tema"),
  idioma_guardado: guardado("idioma"),
};
"""


def texto_da_tela(codigo, chave):
    """A one-line screen text as the language's file has it."""
    with open(os.path.join(TELAS, codigo, "legado-telas.ftl"), encoding="utf-8") as f:
        for linha in f:
            if linha.startswith(chave + " = "):
                return linha[len(chave) + 3:].rstrip("\n")
    raise KeyError(chave)


class JanelaReal(unittest.TestCase):
    def setUp(self):
        self.pasta = tempfile.mkdtemp(prefix="vorlen-janela-")
        self.marcas = os.path.join(self.pasta, "marcas")
        self.p = None
        self.iniciar()

    def tearDown(self):
        if self.p:
            self.p.fechar()
        shutil.rmtree(self.pasta, ignore_errors=True)

    def iniciar(self, dialogos=(), **ambiente):
        """(Re)starts the program on this test's folders (so local storage carries over) and
        waits until the frame is drawn. The user's language is pt_BR unless `ambiente` (extra
        environment variables; None removes one) says otherwise."""
        if self.p:
            self.p.fechar()
            self.p = None
        self.p = Programa(self.pasta, dialogos, dict(ambiente, VORLEN_MARCAS=self.marcas))
        self.s = self.p.s

    def esperar(self, condicao, segundos=20):
        limite = time.time() + segundos
        while time.time() < limite:
            if condicao():
                return
            time.sleep(0.1)
        self.fail("condition not met in time")

    def comando(self, nome, args=None):
        return self.s.executar_async(PONTE, {"tipo": "comando", "nome": nome, "args": args or {}})

    def moldura(self):
        return self.s.executar(MOLDURA)

    def capturar(self, nome):
        # "pronto" comes with the frame; the screen inside it and the web fonts may follow.
        self.esperar(lambda: self.s.executar(
            "return document.fonts.status === 'loaded' &&"
            " document.querySelector('.stage')?.textContent.trim().length > 0"))
        self.s.executar_async("const fim = arguments[arguments.length - 1];"
                              " requestAnimationFrame(() => requestAnimationFrame(() => fim(null)));")
        self.p.foto(nome)

    # The shell and the bridge.

    def test_pagina_vem_do_proprio_programa(self):
        self.assertEqual(self.s.comando("GET", "/url"), "vorlen://app/index.html")
        self.assertEqual(self.s.comando("GET", "/title"), "Vorlen Devevi")

    def test_sobre_respondido_pela_ponte(self):
        resposta = self.comando("sobre")
        self.assertTrue(resposta["ok"])
        self.assertEqual(resposta["valor"]["versao"], "0.1.1")
        self.assertEqual(resposta["valor"]["senha_minima"], 10)

    def test_comando_recusado_chega_como_rejeicao(self):
        resposta = self.comando("Sobre")
        self.assertFalse(resposta["ok"])
        self.assertIn("Sobre", resposta["valor"])
        resposta = self.comando("painel")
        self.assertEqual(resposta, {"ok": False, "valor": {"erro": "trancado"}})

    def test_jornada_pela_ponte(self):
        senha = "uma senha bem longa"
        criado = self.comando("criar_cofre", {
            "rotulo": "", "dono": {"nome": "Ana", "pais": "pt"}, "senha": senha})
        self.assertTrue(criado["ok"], criado)
        painel = criado["valor"]
        self.assertEqual(painel["rotulo"], "Legado de Ana")
        arquivo = os.path.join(self.pasta, "config", "Vorlen System", "Vorlen Devevi", "cofres",
                               painel["id"] + ".legado")
        self.assertTrue(os.path.isfile(arquivo))

        conta = self.comando("salvar_conta", {"conta": {
            "id": "", "categoria": "banco", "servico": "Banco do Bairro", "senha": "1234"}})
        self.assertTrue(conta["ok"], conta)
        self.assertEqual([c["id"] for c in conta["valor"]["inv"]["contas"]], ["c1"])

        self.assertEqual(self.comando("trancar"), {"ok": True, "valor": None})
        self.assertEqual(self.comando("painel")["valor"], {"erro": "trancado"})
        errada = self.comando("abrir_cofre", {"id": painel["id"], "senha": "outra senha qualquer"})
        self.assertEqual(errada, {"ok": False, "valor": {"erro": "senha_errada"}})

        aberto = self.comando("abrir_cofre", {"id": painel["id"], "senha": senha})
        self.assertTrue(aberto["ok"], aberto)
        self.assertEqual(aberto["valor"]["inv"]["contas"][0]["servico"], "Banco do Bairro")
        lista = self.comando("cofres")["valor"]["cofres"]
        self.assertEqual([c["id"] for c in lista], [painel["id"]])

    def test_recurso_de_fora_bloqueado(self):
        # A server of the test's own on the loopback address, which would serve both an image
        # and a script: the content-security policy must keep the page from loading either
        # (without the policy both load, and this test fails).
        pedidos = []

        class Servidor(http.server.BaseHTTPRequestHandler):
            def do_GET(self):
                pedidos.append(self.path)
                corpo, tipo = ((PNG_1X1, "image/png") if self.path.endswith(".png")
                               else (b"window.__script_de_fora = true;", "text/javascript"))
                self.send_response(200)
                self.send_header("Content-Type", tipo)
                self.send_header("Content-Length", str(len(corpo)))
                self.end_headers()
                self.wfile.write(corpo)

            def log_message(self, *args):
                pass

        servidor = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Servidor)
        threading.Thread(target=servidor.serve_forever, daemon=True).start()
        self.addCleanup(servidor.shutdown)
        base = f"http://127.0.0.1:{servidor.server_address[1]}"
        resultado = self.s.executar_async("""
            const [base, fim] = [arguments[0], arguments[arguments.length - 1]];
            const img = new Promise((pronto) => {
              const i = new Image();
              i.onload = () => pronto("carregou");
              i.onerror = () => pronto("bloqueado");
              i.src = base + "/imagem.png";
            });
            const script = new Promise((pronto) => {
              const s = document.createElement("script");
              s.onload = () => pronto(window.__script_de_fora ? "rodou" : "carregou");
              s.onerror = () => pronto("bloqueado");
              s.src = base + "/script.js";
              document.head.appendChild(s);
            });
            Promise.all([img, script]).then(fim);
            setTimeout(() => fim("sem resposta"), 5000);
        """, base)
        self.assertEqual(resultado, ["bloqueado", "bloqueado"])
        self.assertEqual(pedidos, [])
        # Navigating away is refused: the web view stays on the program's page.
        self.s.executar("window.location.href = 'https://example.com/'; return null")
        time.sleep(1)
        self.assertEqual(self.s.comando("GET", "/url"), "vorlen://app/index.html")

    def test_tamanho_da_janela_e_minimo(self):
        rect = self.s.comando("GET", "/window/rect")
        self.assertEqual((rect["width"], rect["height"]), (1280, 800))
        self.s.comando("POST", "/window/rect", {"width": 600, "height": 300})
        time.sleep(0.5)
        rect = self.s.comando("GET", "/window/rect")
        self.assertGreaterEqual(rect["width"], 1024)
        self.assertGreaterEqual(rect["height"], 560)

    # The test seams of the automation build.

    def test_marca_de_pagina_pronta(self):
        # Posted on the frame after the one that set data-pronto.
        self.esperar(lambda: os.path.exists(self.marcas))
        with open(self.marcas) as f:
            linhas = f.read().splitlines()
        self.assertEqual(len(linhas), 1, linhas)
        nome, ms = linhas[0].split(" ")
        self.assertEqual(nome, "pronto")
        self.assertTrue(0 < int(ms) < 120000, ms)
        self.assertEqual(self.s.executar_async(PONTE, {"tipo": "marca", "nome": "outra"}),
                         {"ok": True, "valor": None})
        with open(self.marcas) as f:
            self.assertEqual(f.read().splitlines()[1].split(" ")[0], "outra")

    def test_dialogos_respondidos_pelo_roteiro(self):
        self.iniciar(dialogos=["/casa/copia de Ana.legado", "", "/casa/paginas/cartoes",
                               "/casa/guia.html"])
        abrir = {"tipo": "abrir_arquivo", "titulo": "Escolher", "filtro": "Legado",
                 "extensoes": ["legado"]}
        salvar = {"tipo": "salvar_arquivo", "titulo": "Salvar cartões",
                  "sugerido": "Casa RioSul.html", "filtro": "Página", "extensao": "html"}
        respostas = [self.s.executar_async(PONTE, m) for m in (abrir, salvar, salvar, salvar, abrir)]
        self.assertEqual([r["valor"] for r in respostas], [
            "/casa/copia de Ana.legado",
            None,                                  # an empty line is Cancel
            "/casa/paginas/cartoes.html",          # the save dialog adds the filter's extension
            "/casa/guia.html",
            None,                                  # no lines left: Cancel
        ])
        linhas = [linha.split("\t") for linha in self.p.linhas(self.p.registro)]
        self.assertEqual(linhas, [["abrir", "Escolher", "", "Legado", "legado"]]
                         + [["salvar", "Salvar cartões", "Casa RioSul.html", "Página", "html"]] * 3
                         + [["abrir", "Escolher", "", "Legado", "legado"]])

    def test_abridor_do_sistema_substituido(self):
        url = "https://vorlendevevi.com/ajuda"
        self.assertEqual(self.comando("abrir_link", {"url": url}), {"ok": True, "valor": None})
        self.esperar(lambda: os.path.exists(self.p.aberturas))
        with open(self.p.aberturas) as f:
            self.assertEqual(f.read(), url + "\n")

    # The frame.

    def test_moldura_em_pt_br(self):
        m = self.moldura()
        self.assertEqual((m["navegador"], m["lang"], m["dir"]), ("pt-BR", "pt-BR", "ltr"))
        self.assertEqual((m["claro"], m["escuro"]), (True, False))
        self.assertEqual(m["seletor"], "Idioma")
        self.assertEqual(m["opcoes"], CODIGOS)
        self.assertEqual(m["idioma"], "pt-BR")
        # No vault open: no lock button. The window buttons close the bar at its right end.
        self.assertEqual(m["botoes"], ["Tema claro/escuro", "Minimizar", "Maximizar", "Fechar"])
        self.assertEqual(m["posicoes"][-1][1], m["largura"])
        self.assertEqual(m["barra"], 40)
        self.assertIsNone(m["idioma_guardado"])
        self.capturar("moldura-clara")

    def test_idioma_do_sistema(self):
        # The web view is told the user's languages, so the page starts in the first one
        # it knows, without storing it (LANG=pt_BR.UTF-8: test_moldura_em_pt_br).
        self.iniciar(LANGUAGE="ar:pt_BR", LANG="C.UTF-8")
        m = self.moldura()
        self.assertEqual((m["navegador"], m["lang"], m["dir"]), ("ar", "ar", "rtl"))
        self.assertEqual(m["seletor"], texto_da_tela("ar", "tb-idioma"))
        self.assertIsNone(m["idioma_guardado"])

    def test_arabe_e_volta_guardado_entre_inicios(self):
        self.p.idioma("ar")
        m = self.moldura()
        self.assertEqual((m["lang"], m["dir"], m["idioma_guardado"]), ("ar", "rtl", "ar"))
        self.assertEqual(m["seletor"], texto_da_tela("ar", "tb-idioma"))
        self.assertEqual(m["botoes"][-3:], [texto_da_tela("ar", "tb-minimizar"),
                                            texto_da_tela("ar", "tb-maximizar"),
                                            texto_da_tela("ar", "fechar")])
        # Right to left, the bar is mirrored: close sits at the left end.
        self.assertEqual(m["posicoes"][-1][0], 0)
        self.assertLess(m["posicoes"][-1][0], m["posicoes"][-3][0])
        self.capturar("moldura-ar")

        self.iniciar()
        m = self.moldura()
        self.assertEqual((m["lang"], m["dir"], m["idioma"]), ("ar", "rtl", "ar"))

        self.p.idioma("pt-BR")
        m = self.moldura()
        self.assertEqual((m["dir"], m["seletor"], m["idioma_guardado"]), ("ltr", "Idioma", "pt-BR"))
        self.assertEqual(m["botoes"][-1], "Fechar")
        self.iniciar(LANGUAGE="ar")
        m = self.moldura()
        self.assertEqual((m["lang"], m["dir"], m["seletor"]), ("pt-BR", "ltr", "Idioma"))

    def test_tema_da_preferencia_do_botao_e_guardado(self):
        self.iniciar(GTK_THEME="Adwaita:dark")
        m = self.moldura()
        self.assertEqual((m["preferencia_escura"], m["escuro"], m["claro"]), (True, True, False))
        self.assertIsNone(m["tema_guardado"])
        self.capturar("moldura-escura")

        self.s.clicar('.titlebar button[aria-label="Tema claro/escuro"]')
        self.esperar(lambda: self.moldura()["claro"])
        self.assertEqual(self.moldura()["tema_guardado"], "claro")
        self.iniciar(GTK_THEME="Adwaita:dark")
        m = self.moldura()
        self.assertEqual((m["preferencia_escura"], m["escuro"]), (True, False))

        self.s.clicar('.titlebar button[aria-label="Tema claro/escuro"]')
        self.esperar(lambda: self.moldura()["escuro"])
        self.assertEqual(self.moldura()["tema_guardado"], "escuro")
        self.iniciar()
        m = self.moldura()
        self.assertEqual((m["preferencia_escura"], m["escuro"]), (False, True))

    def test_tranca_por_ociosidade(self):
        criado = self.comando("criar_cofre", {
            "rotulo": "", "dono": {"nome": "Ana", "pais": "br"}, "senha": "uma senha bem longa"})
        self.assertTrue(criado["ok"], criado)
        # A page reloaded on an open vault goes straight home.
        self.s.comando("POST", "/refresh", {})
        self.esperar(lambda: self.s.executar(PRONTO))
        self.assertIn("Trancar", self.moldura()["botoes"])
        self.assertTrue(self.s.executar("return !!document.querySelector('.rail')"))
        time.sleep(0.3)
        self.capturar("moldura-com-cofre")

        ocioso = "vorlenTeste.avancarRelogio(arguments[0]); vorlenTeste.verificarOcioso(); return null"
        self.s.executar(ocioso, 590000)
        time.sleep(0.3)
        self.assertIn("Trancar", self.moldura()["botoes"])
        self.s.executar(ocioso, 11000)
        self.esperar(lambda: "Trancar" not in self.moldura()["botoes"])
        self.assertFalse(self.s.executar("return !!document.querySelector('.rail')"))
        self.assertEqual(self.comando("painel"), {"ok": False, "valor": {"erro": "trancado"}})

    def test_fechar_encerra_o_programa(self):
        pids = self.s.pids_do_programa()
        self.assertTrue(pids)
        try:
            self.s.clicar('.titlebar button[aria-label="Fechar"]')
        except webdriver.Erro:
            pass  # the window may be gone before the click is answered

        def encerrado(pid):
            try:
                with open(f"/proc/{pid}/stat") as f:
                    return f.read().rsplit(")", 1)[1].split()[0] == "Z"
            except OSError:
                return True
        self.esperar(lambda: all(encerrado(p) for p in pids))


    # Hostile messages, and a second copy on the same data folder.

    def test_nome_com_nul_nao_e_outro_comando(self):
        for nome in ("sobre\u0000xyz", "\u0000sobre", "sobre\u0000"):
            resposta = self.comando(nome)
            self.assertFalse(resposta["ok"], nome)
            self.assertEqual(resposta["valor"], f"command {nome} not found")

    def test_texto_com_substituto_sozinho_recusado_inteiro(self):
        # Every text the shell reads from a message, with a lone surrogate at its start, in
        # its middle and at its end, is refused whole: nothing runs, no dialog opens, the
        # window stays as it was. Before, the shell cut the text at the surrogate: a
        # "comando\ud800lixo" was a command, "trancar\ud800xyz" locked the vault,
        # "maximizar\udc00lixo" maximised the window, a title "T\ud800" became "T".
        # (The texts are spoilt in the page: WebDriver's JSON would not carry them.)
        criado = self.comando("criar_cofre", {
            "rotulo": "", "dono": {"nome": "Ana", "pais": "br"}, "senha": "uma senha bem longa"})
        self.assertTrue(criado["ok"], criado)
        largura = self.s.executar("return window.outerWidth")
        enviar = """
            const [mensagem, campo, onde] = arguments;
            const fim = arguments[arguments.length - 1];
            const lista = Array.isArray(mensagem[campo]);
            const texto = lista ? mensagem[campo][0] : mensagem[campo];
            const estragado = [
              "\ud800" + texto, texto.slice(0, 2) + "\udc00" + texto.slice(2), texto + "\ud800",
            ][onde];
            mensagem[campo] = lista ? [estragado] : estragado;
            window.webkit.messageHandlers.vorlen.postMessage(mensagem)
              .then((v) => fim(JSON.parse(v)), (e) => fim({ falhou: String(e) }));
        """
        abrir = {"tipo": "abrir_arquivo", "titulo": "Escolher", "filtro": "Legado", "extensoes": ["legado"]}
        salvar = {"tipo": "salvar_arquivo", "titulo": "Salvar", "sugerido": "guia.html",
                  "filtro": "Página", "extensao": "html"}
        recusa = "message text is not valid Unicode"
        casos = [
            ({"tipo": "comando", "nome": "sobre", "args": {}}, "tipo", recusa),
            ({"tipo": "comando", "nome": "trancar", "args": {}}, "nome",
             "command not found: its name is not valid Unicode"),
            ({"tipo": "janela", "acao": "maximizar"}, "acao", recusa),
            ({"tipo": "marca", "nome": "pronto"}, "nome", recusa),
        ] + [(abrir, campo, recusa) for campo in ("titulo", "filtro", "extensoes")] \
          + [(salvar, campo, recusa) for campo in ("titulo", "sugerido", "filtro", "extensao")]
        for mensagem, campo, esperado in casos:
            for onde in range(3):
                self.assertEqual(self.s.executar_async(enviar, mensagem, campo, onde),
                                 {"ok": False, "valor": esperado}, (mensagem["tipo"], campo, onde))
        self.assertEqual(self.p.linhas(self.p.registro), [])
        self.assertEqual(self.s.executar("return window.outerWidth"), largura)
        self.assertTrue(self.comando("painel")["ok"])  # still open: no "trancar" ran

    def test_mensagens_da_concha_tem_limites(self):
        # Each message is built in the page, so that a sparse array keeps its claimed length.
        # (The web engine's own copy of a message costs time in proportion to that length,
        # before the shell sees it; the shell then refuses it without reading an entry.)
        enviar = """
            const fim = arguments[arguments.length - 1];
            const longo = "x".repeat(5000);
            const mensagens = [
              {tipo: "abrir_arquivo", titulo: "t", filtro: "f",
               extensoes: Object.assign([], {length: 1000000})},
              {tipo: "abrir_arquivo", titulo: "t", filtro: "f", extensoes: Array(33).fill("x")},
              {tipo: "abrir_arquivo", titulo: "t", filtro: "f", extensoes: [longo]},
              {tipo: "abrir_arquivo", titulo: "x".repeat(1 << 20), filtro: "f", extensoes: []},
              {tipo: "salvar_arquivo", titulo: "t", sugerido: longo, filtro: "f", extensao: "html"},
              {tipo: "comando", nome: longo, args: {}},
              {tipo: longo},
            ];
            window.webkit.messageHandlers.vorlen.postMessage(mensagens[arguments[0]])
              .then((v) => fim(JSON.parse(v)), (e) => fim({ falhou: String(e) }));
        """
        for i in range(7):
            self.assertEqual(self.s.executar_async(enviar, i),
                             {"ok": False, "valor": "message too large"}, i)
        self.assertTrue(self.comando("sobre")["ok"])

    def test_pagina_que_falta_deixa_a_janela_na_pagina(self):
        self.s.executar("window.location.href = 'vorlen://app/nao-existe.html'; return null")
        time.sleep(1)
        self.assertEqual(self.s.comando("GET", "/url"), "vorlen://app/index.html")
        self.assertTrue(self.s.executar(PRONTO))
        self.assertTrue(self.comando("sobre")["ok"])

    def test_processos_sem_core_e_arquivos_so_do_usuario(self):
        programa = self.s.pids_do_programa()
        self.assertTrue(programa)
        processos = list(programa)
        for pid in processos:  # grows with each one's children: every descendant
            for tarefa in os.listdir(f"/proc/{pid}/task"):
                try:
                    with open(f"/proc/{pid}/task/{tarefa}/children") as f:
                        processos.extend(int(p) for p in f.read().split())
                except OSError:
                    pass  # a thread that has just ended
        self.assertGreater(len(processos), len(programa))  # the web view's own processes
        for pid in processos:
            with open(f"/proc/{pid}/limits") as f:
                core = next(linha for linha in f if linha.startswith("Max core file size"))
            self.assertEqual(core.split()[4:6], ["0", "0"], pid)
            with open(f"/proc/{pid}/status") as f:
                umask = next(linha for linha in f if linha.startswith("Umask:"))
            self.assertEqual(umask.split()[1], "0077", pid)
        # What the web view keeps (its profile, the page's local storage) is the user's alone.
        self.s.executar("localStorage.setItem('tema', 'escuro'); return null")
        self.iniciar()
        for raiz in ("config", "data"):
            for pasta, pastas, arquivos in os.walk(os.path.join(self.pasta, raiz)):
                for nome in [pasta] + [os.path.join(pasta, a) for a in arquivos]:
                    self.assertEqual(os.lstat(nome).st_mode & 0o077, 0, nome)

    def test_copia_que_nao_pode_iniciar_encerra_sem_mudar_nada(self):
        dados = os.path.join(self.pasta, "config", "Vorlen System", "Vorlen Devevi")

        def retrato():
            vistos = {}
            for pasta, _, arquivos in os.walk(dados):
                for nome in [pasta] + [os.path.join(pasta, a) for a in arquivos]:
                    st = os.lstat(nome)
                    vistos[nome] = (st.st_mode, st.st_size, st.st_mtime_ns)
            return vistos

        antes = retrato()
        self.assertIn(os.path.join(dados, "trava"), antes)
        # The same folders, and no session bus: nothing brings the running window forward.
        env = dict(self.p.env, DBUS_SESSION_BUS_ADDRESS="unix:path=" + os.path.join(self.pasta, "sem-bus"))
        segunda = subprocess.run([BINARIO], env=env, capture_output=True, text=True, timeout=60)
        self.assertEqual(segunda.returncode, 101, segunda.stderr)
        [primeira] = self.s.pids_do_programa()
        self.assertEqual(
            segunda.stderr.splitlines()[-1],
            f"erro ao iniciar o Vorlen Devevi: the data folder {dados} is in use by another "
            f"running copy of Vorlen Devevi (process {primeira})")
        self.assertEqual(retrato(), antes)
        # A copy without a display ends the same way, before it touches any folder.
        sem_tela = dict(env, XDG_CONFIG_HOME=os.path.join(self.pasta, "sem-tela"))
        for nome in ("DISPLAY", "WAYLAND_DISPLAY"):
            sem_tela.pop(nome, None)
        cega = subprocess.run([BINARIO], env=sem_tela, capture_output=True, text=True, timeout=60)
        self.assertEqual(cega.returncode, 101, cega.stderr)
        self.assertEqual(cega.stderr.splitlines()[-1], "erro ao iniciar o Vorlen Devevi: cannot open display: ")
        self.assertFalse(os.path.exists(sem_tela["XDG_CONFIG_HOME"]))
        # A lock file that is a second name of a vault ends the start with the reason,
        # the vault untouched. (Before, the vault was emptied and the process id written in.)
        outra = os.path.join(self.pasta, "outra")
        outros_dados = os.path.join(outra, "Vorlen System", "Vorlen Devevi")
        os.makedirs(os.path.join(outros_dados, "cofres"))
        cofre = os.path.join(outros_dados, "cofres", "0123456789abcdef.legado")
        with open(cofre, "w") as f:
            f.write('{"formato": "vorlen-legacy"}')
        trava = os.path.join(outros_dados, "trava")
        os.link(cofre, trava)
        ligada = subprocess.run([BINARIO], env=dict(env, XDG_CONFIG_HOME=outra),
                                capture_output=True, text=True, timeout=60)
        self.assertEqual(ligada.returncode, 101, ligada.stderr)
        self.assertEqual(ligada.stderr.splitlines()[-1], f"erro ao iniciar o Vorlen Devevi: the lock file "
                                                          f"{trava} is not a regular file with a single link")
        with open(cofre) as f:
            self.assertEqual(f.read(), '{"formato": "vorlen-legacy"}')
        # The first copy goes on working on the folder.
        criado = self.comando("criar_cofre", {
            "rotulo": "", "dono": {"nome": "Ana", "pais": "br"}, "senha": "uma senha bem longa"})
        self.assertTrue(criado["ok"], criado)
        self.assertTrue(os.path.isfile(os.path.join(dados, "cofres", criado["valor"]["id"] + ".legado")))

if __name__ == "__main__":
    unittest.main(verbosity=2)
