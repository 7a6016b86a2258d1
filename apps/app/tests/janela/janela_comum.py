"""What the real-window journeys share: one running program on folders of its own (fresh
XDG folders, scripted answers for its file dialogs, a stand-in `xdg-open` that only logs
what it was asked to open), driven through WebDriver like a person would.

The program is in VORLEN_BINARIO; screenshots go to VORLEN_ARTEFATOS.
"""
import base64
import os
import shutil
import struct
import sys
import tempfile
import time
import unittest
import zlib

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree
sys.path.insert(0, os.path.dirname(__file__))
import webdriver  # noqa: E402

BINARIO = os.environ["VORLEN_BINARIO"]
ARTEFATOS = os.environ.get("VORLEN_ARTEFATOS", tempfile.gettempdir())
RAIZ = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", "..", ".."))
ELEMENTO = "element-6066-11e4-a52e-4f735466cecf"

PONTE = """
const fim = arguments[arguments.length - 1];
window.webkit.messageHandlers.vorlen.postMessage(arguments[0])
  .then((v) => fim(JSON.parse(v)), (e) => fim({ falhou: String(e) }));
"""

SENHA = "uma senha bem comprida"


class Programa:
    """One running program on its own folders, driven through WebDriver."""

    def __init__(self, pasta, dialogos=(), ambiente=None):
        """Starts the program on `pasta`'s folders (so a second start finds the first one's
        local storage). `ambiente`: environment variables to add, None removing one."""
        self.pasta = pasta
        bin_ = os.path.join(pasta, "bin")
        os.makedirs(bin_, exist_ok=True)
        self.aberturas = os.path.join(pasta, "xdg-open.log")
        abridor = os.path.join(bin_, "xdg-open")
        with open(abridor, "w") as f:
            f.write(f'#!/bin/sh\nprintf "%s\\n" "$*" >> "{self.aberturas}"\n')
        os.chmod(abridor, 0o755)
        self.respostas = os.path.join(pasta, "dialogos.txt")
        with open(self.respostas, "w", encoding="utf-8") as f:
            f.write("".join(linha + "\n" for linha in dialogos))
        self.registro = os.path.join(pasta, "dialogos.log")
        env = dict(os.environ)
        for nome in ("LANGUAGE", "LC_ALL", "LC_MESSAGES", "APPDATA", "GTK_THEME",
                     "VORLEN_LEGACY_IDIOMA"):
            env.pop(nome, None)
        env.update(XDG_CONFIG_HOME=os.path.join(pasta, "config"), XDG_DATA_HOME=os.path.join(pasta, "data"),
                   PATH=bin_ + os.pathsep + env.get("PATH", "/usr/bin:/bin"), LANG="pt_BR.UTF-8",
                   VORLEN_TESTE_DIALOGOS=self.respostas, VORLEN_TESTE_DIALOGOS_LOG=self.registro)
        for nome, valor in (ambiente or {}).items():
            if valor is None:
                env.pop(nome, None)
            else:
                env[nome] = valor
        self.env = env  # what the program was started with, for another copy beside it
        self.s = webdriver.Sessao(BINARIO, ["--automacao"], env=env,
                                  registro=os.path.join(pasta, "webdriver.log"))
        self.esperar("return document.documentElement.dataset.pronto === 'sim'")

    def fechar(self):
        self.s.fechar()

    def esperar(self, script, *args, segundos=30):
        limite = time.time() + segundos
        while time.time() < limite:
            valor = self.s.executar(script, *args)
            if valor:
                return valor
            time.sleep(0.1)
        raise AssertionError("not reached in time: " + script)

    def comando(self, nome, args=None):
        resposta = self.s.executar_async(PONTE, {"tipo": "comando", "nome": nome, "args": args or {}})
        if not resposta.get("ok"):
            raise AssertionError(f"{nome} refused: {resposta}")
        return resposta["valor"]

    def recarregar(self):
        self.s.executar("location.reload(); return 1")
        time.sleep(0.3)
        self.esperar("return document.documentElement.dataset.pronto === 'sim' && document.querySelector('.rail, .entrada')")

    def tema(self, tema):
        self.s.executar("localStorage.setItem('tema', arguments[0]); return 1", tema)
        self.recarregar()

    def idioma(self, codigo):
        opcao = self.s.comando("POST", "/element", {"using": "css selector",
                                                   "value": f'.titlebar select option[value="{codigo}"]'})
        self.s.comando("POST", f"/element/{opcao[ELEMENTO]}/click", {})
        self.esperar("return document.documentElement.lang === arguments[0]", codigo)

    def ir(self, classe):
        """Goes to a screen by its rail entry (the n-th entry, by the screen's own class)."""
        self.s.executar("""
            const [indice] = arguments;
            document.querySelectorAll('.rail .nav-b')[indice].click();
            return 1""", TELAS[classe])
        self.esperar("return document.querySelector('.stage .' + arguments[0]) !== null", classe)

    def botao(self, texto):
        return self.esperar("""
            const [texto] = arguments;
            return [...document.querySelectorAll('button')].find((b) =>
              b.textContent.trim() === texto || b.getAttribute('aria-label') === texto) || null;
            """, texto)[ELEMENTO]

    def clicar(self, texto):
        self.s.comando("POST", f"/element/{self.botao(texto)}/click", {})

    def campo(self, rotulo):
        return self.esperar("""
            const [rotulo] = arguments;
            const l = [...document.querySelectorAll('label')].find((l) => l.textContent.trim() === rotulo);
            return (l && (document.getElementById(l.htmlFor) || l.querySelector('input'))) ||
              document.querySelector(`input[aria-label="${rotulo}"]`);
            """, rotulo)[ELEMENTO]

    def digitar(self, rotulo, texto):
        self.preencher(self.campo(rotulo), texto)

    def preencher(self, campo, texto):
        self.s.comando("POST", f"/element/{campo}/clear", {})
        self.s.comando("POST", f"/element/{campo}/value", {"text": texto})

    def escolher(self, id_, valor):
        opcao = self.s.comando("POST", "/element", {"using": "css selector",
                                                   "value": f'#{id_} option[value="{valor}"]'})
        self.s.comando("POST", f"/element/{opcao[ELEMENTO]}/click", {})

    def escrever_em(self, css, texto):
        self.preencher(self.s.comando("POST", "/element", {"using": "css selector", "value": css})[ELEMENTO], texto)

    def valor(self, rotulo):
        return self.s.executar("return arguments[0].value", {ELEMENTO: self.campo(rotulo)})

    def texto(self, css):
        return self.s.executar("return document.querySelector(arguments[0])?.textContent ?? null", css)

    def textos(self, css):
        return self.s.executar("return [...document.querySelectorAll(arguments[0])].map((e) => e.textContent)", css)

    def abrir_dialogo_do_kit(self, total):
        self.s.executar("document.querySelector('.kit > .botoes .btn.primario').click(); return 1")
        self.esperar("return document.querySelector('[role=dialog] select') !== null")
        self.escolher("kit-total", total)

    def fazer_kit(self, total, senha=SENHA):
        """Makes a kit through the dialog, in whatever language the page is."""
        if not self.s.executar("return document.querySelector('[role=dialog]') !== null"):
            self.abrir_dialogo_do_kit(total)
        self.escrever_em("#kit-senha", senha)
        self.s.executar("document.querySelector('.modal-rodape .btn.primario').click(); return 1")
        self.esperar("return document.querySelectorAll('.kit-cartoes li').length === arguments[0]", int(total))

    def foto(self, nome):
        time.sleep(0.5)
        png = base64.b64decode(self.s.comando("GET", "/screenshot"))
        os.makedirs(ARTEFATOS, exist_ok=True)
        with open(os.path.join(ARTEFATOS, nome + ".png"), "wb") as f:
            f.write(png)

    def pixels(self):
        """What the window draws now, as an Imagem."""
        return Imagem(base64.b64decode(self.s.comando("GET", "/screenshot")))

    def linhas(self, arquivo):
        if not os.path.exists(arquivo):
            return []
        with open(arquivo, encoding="utf-8") as f:
            return f.read().splitlines()


class Imagem:
    """A screenshot's pixels: the PNG that WebDriver sends (8-bit RGB or RGBA, not
    interlaced), read here so that the tests need no imaging library."""

    def __init__(self, png):
        if png[:8] != b"\x89PNG\r\n\x1a\n":
            raise AssertionError("not a PNG")
        pos, dados = 8, []
        while pos < len(png):
            tamanho, tipo = struct.unpack(">I4s", png[pos:pos + 8])
            corpo = png[pos + 8:pos + 8 + tamanho]
            if tipo == b"IHDR":
                self.largura, self.altura, bits, cor, _, _, entrelacado = struct.unpack(">IIBBBBB", corpo)
                if bits != 8 or cor not in (2, 6) or entrelacado:
                    raise AssertionError(f"PNG form not read here: {bits} bits, colour type {cor}")
                self.bpp = 3 if cor == 2 else 4
            elif tipo == b"IDAT":
                dados.append(corpo)
            pos += 12 + tamanho
        self.linhas = self._desfiltrar(zlib.decompress(b"".join(dados)))

    def _desfiltrar(self, cru):
        bpp, n = self.bpp, self.largura * self.bpp
        linhas, acima = [], bytearray(n)
        for y in range(self.altura):
            filtro, linha = cru[y * (n + 1)], bytearray(cru[y * (n + 1) + 1:(y + 1) * (n + 1)])
            if filtro == 1:
                for i in range(bpp, n):
                    linha[i] = (linha[i] + linha[i - bpp]) & 255
            elif filtro == 2:
                for i in range(n):
                    linha[i] = (linha[i] + acima[i]) & 255
            elif filtro == 3:
                for i in range(n):
                    linha[i] = (linha[i] + ((linha[i - bpp] if i >= bpp else 0) + acima[i]) // 2) & 255
            elif filtro == 4:
                for i in range(n):
                    a = linha[i - bpp] if i >= bpp else 0
                    b, c = acima[i], acima[i - bpp] if i >= bpp else 0
                    pa, pb, pc = abs(b - c), abs(a - c), abs(a + b - 2 * c)
                    linha[i] = (linha[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
            linhas.append(linha)
            acima = linha
        return linhas

    def cor(self, x, y):
        """The [r, g, b] at a pixel."""
        i = x * self.bpp
        return list(self.linhas[y][i:i + 3])


# The rail's entries of an owner's vault, in order.
TELAS = {"inicio": 0, "contas": 1, "documentos": 2, "pessoas": 3, "mensagens": 4, "kit": 5,
         "recursos": 6, "guia": 7, "ajustes": 8}


class ComProgramas(unittest.TestCase):
    """A test that starts programs, each on fresh folders, all closed and removed after it."""

    prefixo = "vorlen-janela-"

    def setUp(self):
        self.pastas = []
        self.programas = []

    def tearDown(self):
        for p in self.programas:
            p.fechar()
        for pasta in self.pastas:
            shutil.rmtree(pasta, ignore_errors=True)

    def programa(self, dialogos=()):
        pasta = tempfile.mkdtemp(prefix=self.prefixo)
        self.pastas.append(pasta)
        p = Programa(pasta, dialogos)
        self.programas.append(p)
        return p
