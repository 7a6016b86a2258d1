"""The real program in a real window under a virtual X server, driven through WebDriver.

Run by CTest with the program's path in VORLEN_BINARIO and a folder for artefacts in
VORLEN_ARTEFATOS; each test gets fresh XDG folders, so nothing of the user's is touched.
"""
import base64
import os
import shutil
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(__file__))
import webdriver  # noqa: E402

BINARIO = os.environ["VORLEN_BINARIO"]
ARTEFATOS = os.environ.get("VORLEN_ARTEFATOS", tempfile.gettempdir())

# Calls one message of the bridge and hands back {ok, valor} of the envelope, or the
# rejection's text when the bridge itself failed.
PONTE = """
const fim = arguments[arguments.length - 1];
window.webkit.messageHandlers.vorlen.postMessage(arguments[0])
  .then((v) => fim(v), (e) => fim({ falhou: String(e) }));
"""


class JanelaReal(unittest.TestCase):
    def setUp(self):
        self.pasta = tempfile.mkdtemp(prefix="vorlen-janela-")
        env = dict(os.environ)
        env["XDG_CONFIG_HOME"] = os.path.join(self.pasta, "config")
        env["XDG_DATA_HOME"] = os.path.join(self.pasta, "data")
        env.pop("APPDATA", None)
        self.s = webdriver.Sessao(BINARIO, ["--automacao"], env=env)
        self.esperar(lambda: self.s.executar(
            "return document.getElementById('versao')?.dataset.respondido === 'sim'"))

    def tearDown(self):
        self.s.fechar()
        shutil.rmtree(self.pasta, ignore_errors=True)

    def esperar(self, condicao, segundos=20):
        limite = time.time() + segundos
        while time.time() < limite:
            if condicao():
                return
            time.sleep(0.1)
        self.fail("condition not met in time")

    def comando(self, nome, args=None):
        return self.s.executar_async(PONTE, {"tipo": "comando", "nome": nome, "args": args or {}})

    def test_pagina_vem_do_proprio_programa(self):
        self.assertEqual(self.s.comando("GET", "/url"), "vorlen://app/index.html")
        self.assertEqual(self.s.comando("GET", "/title"), "Vorlen Devevi")

    def test_sobre_respondido_pela_ponte(self):
        self.assertEqual(self.s.executar("return document.getElementById('versao').textContent"),
                         "0.1.1")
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
        resultado = self.s.executar_async("""
            const fim = arguments[arguments.length - 1];
            const img = new Image();
            img.onload = () => fim("carregou");
            img.onerror = () => fim("bloqueado");
            img.src = "https://example.com/imagem.png";
            setTimeout(() => fim("sem resposta"), 5000);
        """)
        self.assertEqual(resultado, "bloqueado")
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

    def test_captura_de_tela(self):
        png = base64.b64decode(self.s.comando("GET", "/screenshot"))
        self.assertTrue(png.startswith(b"\x89PNG"))
        os.makedirs(ARTEFATOS, exist_ok=True)
        with open(os.path.join(ARTEFATOS, "janela.png"), "wb") as f:
            f.write(png)


if __name__ == "__main__":
    unittest.main(verbosity=2)
