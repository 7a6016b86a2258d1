"""A minimal WebDriver client over the standard library, for the real-window tests."""
import json
import os
import signal
import socket
import subprocess
import sys
import time
import urllib.error
import urllib.request


def porta_livre():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class Erro(Exception):
    pass


class Sessao:
    def __init__(self, binario, args=(), env=None, registro=None, tentativas=2):
        """Starts WebKitWebDriver and a session on `binario`. The driver's and the program's
        output go to the file `registro` (or nowhere). A session that does not start in time
        is started again once on a fresh driver, saying so on stderr with the first try's
        log: a rare start under a busy machine must not fail a whole journey unexplained."""
        self.registro = registro
        for tentativa in range(1, tentativas + 1):
            try:
                self._iniciar(binario, args, env)
                return
            except (OSError, Erro) as e:
                self._encerrar_driver()
                relato = f"session not started ({type(e).__name__}: {e}); log:\n{self._fim_do_registro()}"
                if tentativa == tentativas:
                    raise Erro(relato) from None
                print(f"webdriver: try {tentativa}: {relato}\nwebdriver: starting again", file=sys.stderr)

    def _iniciar(self, binario, args, env):
        self.porta = porta_livre()
        saida = open(self.registro, "ab") if self.registro else subprocess.DEVNULL
        try:
            # Its own process group, so a failed start takes the program and its web
            # processes down with the driver.
            self.driver = subprocess.Popen(
                ["WebKitWebDriver", f"--port={self.porta}"],
                env=env, stdout=saida, stderr=saida, start_new_session=True)
        finally:
            if self.registro:
                saida.close()
        self.base = f"http://127.0.0.1:{self.porta}"
        for _ in range(100):
            try:
                self._pedir("GET", "/status")
                break
            except (urllib.error.URLError, ConnectionError):
                time.sleep(0.1)
        caps = {"capabilities": {"alwaysMatch": {
            "webkitgtk:browserOptions": {"binary": binario, "args": list(args)}}}}
        self.id = self._pedir("POST", "/session", caps)["sessionId"]

    def _encerrar_driver(self):
        try:
            os.killpg(self.driver.pid, signal.SIGKILL)
        except (AttributeError, ProcessLookupError):
            return
        self.driver.wait()

    def _fim_do_registro(self, linhas=40):
        if not self.registro:
            return "(not kept)"
        try:
            with open(self.registro, encoding="utf-8", errors="replace") as f:
                return "".join(f.readlines()[-linhas:]) or "(empty)"
        except OSError:
            return "(none)"

    def _pedir(self, metodo, caminho, corpo=None):
        dados = None if corpo is None else json.dumps(corpo).encode()
        pedido = urllib.request.Request(self.base + caminho, data=dados, method=metodo,
                                        headers={"Content-Type": "application/json"})
        try:
            with urllib.request.urlopen(pedido, timeout=60) as r:
                return json.loads(r.read() or b"null").get("value")
        except urllib.error.HTTPError as e:
            raise Erro(e.read().decode(errors="replace")) from None

    def comando(self, metodo, caminho, corpo=None):
        return self._pedir(metodo, f"/session/{self.id}{caminho}", corpo)

    def executar(self, script, *args):
        return self.comando("POST", "/execute/sync", {"script": script, "args": list(args)})

    def executar_async(self, script, *args):
        return self.comando("POST", "/execute/async", {"script": script, "args": list(args)})

    def elemento(self, css):
        achado = self.comando("POST", "/element", {"using": "css selector", "value": css})
        return next(iter(achado.values()))

    def clicar(self, css):
        self.comando("POST", f"/element/{self.elemento(css)}/click", {})

    def pids_do_programa(self):
        """The processes the driver started: the program (its web processes are its own)."""
        pids = []
        for tarefa in os.listdir(f"/proc/{self.driver.pid}/task"):
            try:
                with open(f"/proc/{self.driver.pid}/task/{tarefa}/children") as f:
                    pids.extend(int(p) for p in f.read().split())
            except OSError:
                pass
        return pids

    def fechar(self):
        programa = self.pids_do_programa()
        try:
            self._pedir("DELETE", f"/session/{self.id}")
        except Exception:
            pass
        # The program holds its data folder until it has ended: a copy started on the same
        # folder before that would be refused.
        limite = time.time() + 10
        while time.time() < limite and any(_vivo(p) for p in programa):
            time.sleep(0.05)
        self.driver.terminate()
        try:
            self.driver.wait(10)
        except subprocess.TimeoutExpired:
            self.driver.kill()


def _vivo(pid):
    """True while `pid` runs (a zombie has ended)."""
    try:
        with open(f"/proc/{pid}/stat") as f:
            return f.read().rsplit(")", 1)[1].split()[0] != "Z"
    except OSError:
        return False
