"""Journeys through the kit, guide and settings screens in the real window: a kit made
through its dialog, its cards page printed and its family copy opened elsewhere with the
cards read off the screen; a long guide printed without split rows; password, country and
deletion; Arabic and back; screenshots in light, dark and Arabic.

Run by CTest like test_janela.py: the program in VORLEN_BINARIO, artefacts in
VORLEN_ARTEFATOS. Every program started gets fresh XDG folders, scripted answers for its
file dialogs and a stand-in `xdg-open` that only logs what it was asked to open.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree
sys.path.insert(0, os.path.dirname(__file__))
from janela_comum import (  # noqa: E402
    ARTEFATOS, ELEMENTO, PONTE, RAIZ, SENHA, TELAS, ComProgramas, Programa)

IMPRESSAO = os.path.join(RAIZ, "libs", "legado", "tests", "impressao", "conferir_impressao.sh")
ARABE = re.compile("[\u0600-\u06ff]")


def pessoa(nome, guardiao=True):
    return {"pessoa": {"id": "", "nome": nome, "relacao": "irmã", "contato": "", "guardiao": guardiao,
                       "notas": ""}}


class Jornadas(ComProgramas):
    prefixo = "vorlen-kit-"

    def cofre(self, p, rotulo, pessoas=(), pais="br"):
        """A vault made through the bridge, then the page reloaded: it goes straight home."""
        painel = p.comando("criar_cofre", {"rotulo": rotulo, "dono": {"nome": "Ana Souza", "pais": pais},
                                           "senha": SENHA})
        for nome, guardiao in pessoas:
            p.comando("salvar_pessoa", pessoa(nome, guardiao))
        p.recarregar()
        p.esperar("return document.querySelector('.rail') !== null")
        return painel

    def test_kit_cartoes_copia_e_familia(self):
        saida = tempfile.mkdtemp(prefix="vorlen-saida-")
        self.pastas.append(saida)
        pagina = os.path.join(saida, "cartoes.html")
        copia = os.path.join(saida, "Casa RioSul.legado")
        guia_longo = os.path.join(saida, "guia.html")
        p = self.programa(dialogos=[pagina, copia, guia_longo])
        self.cofre(p, "Casa: Rio/Sul", [("Bruna Lima", True), ("Davi Souza", False), ("Caio Reis", True)])
        p.comando("salvar_conta", {"conta": {"id": "", "categoria": "email", "servico": "Correio",
                                             "login": "ana@exemplo.org", "senha": "segredo-da-ana-42"}})
        p.recarregar()
        p.ir("kit")
        self.assertFalse(p.s.executar(
            "return [...document.querySelectorAll('button')].some((b) => b.textContent === 'Salvar a cópia para a família')"))

        # Two guardians propose 2 cards; the owner asks for 3, opening with 2.
        p.clicar("Montar o kit")
        p.esperar("return document.querySelector('[role=dialog]') !== null")
        self.assertEqual(p.s.executar("return [document.querySelector('#kit-total').value,"
                                      " document.querySelector('#kit-minimo').value]"), ["2", "2"])
        p.escolher("kit-total", "3")
        p.digitar("Sua senha (para confirmar)", SENHA)
        p.clicar("Fazer os cartões")
        p.esperar("return document.querySelectorAll('.kit-cartoes li').length === 3")
        self.assertEqual(p.textos(".kit-cartao-titulo"),
                         ["Cartão 1 · para Bruna Lima", "Cartão 2 · para Caio Reis", "Cartão 3"])
        codigos = p.textos(".kit-cartoes code")
        for codigo in codigos:
            self.assertRegex(codigo, r"^([0-9A-Z]{6} ){10}[0-9A-Z]{6}$")
        # The rail already knows the kit, outdated until a family copy exists.
        p.esperar("return document.querySelector('.rail').textContent.includes('Cópia desatualizada')")

        p.clicar("Salvar os cartões para imprimir")
        nota = p.esperar("return document.querySelector('.ok-box')?.textContent")
        self.assertEqual(nota, f"Cartões salvos em {pagina}. Imprima, entregue um a cada guardião e apague o arquivo.")
        self.esperar_linha(p.aberturas, pagina)
        with open(pagina, encoding="utf-8") as f:
            html = f.read()
        self.assertEqual(html.count('<div class="c">'), 3)
        self.assertIn("Bruna Lima", html)

        p.clicar("Salvar a cópia para a família")
        p.esperar("return document.querySelector('.ok-box')?.textContent === arguments[0]",
                  f"Cópia salva em {copia}.")
        self.assertTrue(os.path.isfile(copia))
        registro = [linha.split("\t") for linha in p.linhas(p.registro)]
        self.assertEqual(registro[0][:2], ["salvar", "Salvar os cartões para imprimir"])
        self.assertRegex(registro[0][2], r"^Cartões do kit [0-9A-F]{8}\.html$")
        self.assertEqual(registro[1],
                         ["salvar", "Salvar a cópia para a família", "Casa RioSul.legado",
                          "Cofre do Vorlen Devevi", "legado"])

        p.clicar("Já imprimi")
        p.esperar("return document.querySelector('.alert.alert-ok') !== null")
        self.assertIsNone(p.texto(".kit-cartoes"))
        self.assertIn("A cópia está em dia.", p.texto(".alert"))
        self.assertIn("2 de 3 cartões", p.texto(".rail"))
        p.ir("inicio")
        self.assertNotIn("Cópia desatualizada", p.texto(".rail"))
        self.assertTrue(p.s.executar("return document.querySelectorAll('.passos .passo')[4].classList.contains('feito')"))

        # A guide long enough for several sheets, its rows marked for the print check.
        for linha in range(1, 31):
            instrucoes = "".join(f"LINHA{linha}-{k} instrucoes para a familia\n" for k in range(1, 10))
            p.comando("salvar_conta", {"conta": {"id": "", "categoria": "banco", "servico": f"Servico {linha}",
                                                 "instrucoes": instrucoes}})
        p.recarregar()
        p.ir("guia")
        p.clicar("Salvar o guia")
        p.esperar("return document.querySelector('.ok-box')?.textContent === arguments[0]",
                  f"Guia salvo em {guia_longo}.")
        self.esperar_linha(p.aberturas, guia_longo)
        self.imprimir(pagina, guia_longo)

        # The family's computer: the copy opened with two of the cards read off the screen.
        f = self.programa(dialogos=[copia, os.path.join(saida, "guia da familia.html")])
        f.esperar("return document.querySelector('.entrada') !== null")
        f.clicar("Abrir um legado (família)")
        f.clicar("Escolher o arquivo .legado")
        f.esperar("return document.querySelector('.arquivo .caminho')?.textContent === arguments[0]", copia)
        f.digitar("Cartão 1", codigos[2])
        f.digitar("Cartão 2", codigos[0])
        f.clicar("Abrir")
        f.esperar("return document.querySelector('.leitura-bar') !== null")
        self.assertEqual(f.s.executar("return document.querySelectorAll('.rail .nav-b').length"), 7)
        f.s.executar("[...document.querySelectorAll('.rail .nav-b')].at(-1).click(); return 1")
        f.esperar("return document.querySelector('.stage .guia .leitura-bar') !== null")
        f.s.comando("POST", f"/element/{f.campo('Incluir as senhas e os códigos')}/click", {})
        f.clicar("Salvar o guia")
        salvo = f.esperar("return document.querySelector('.ok-box')?.textContent")
        caminho = re.fullmatch(r"Guia salvo em (.*)\.", salvo).group(1)
        self.assertEqual(caminho, os.path.join(saida, "guia da familia.html"))
        self.esperar_linha(f.aberturas, caminho)
        with open(caminho, encoding="utf-8") as arquivo:
            guia = arquivo.read()
        self.assertIn("segredo-da-ana-42", guia)
        self.assertNotIn("LINHA1-1", guia)

    def esperar_linha(self, arquivo, linha, segundos=10):
        limite = time.time() + segundos
        while time.time() < limite:
            if os.path.exists(arquivo):
                with open(arquivo, encoding="utf-8") as f:
                    if linha in f.read().splitlines():
                        return
            time.sleep(0.1)
        self.fail(f"{linha!r} not in {arquivo}")

    def imprimir(self, cartoes, guia):
        """The existing print check on the pages the screens saved: one sheet per card, and no
        row of the guide split across two sheets."""
        gerador = os.path.join(os.path.dirname(cartoes), "copiar-paginas.sh")
        with open(gerador, "w") as f:
            f.write(f'#!/bin/sh\ncp "{cartoes}" "$1/cartoes.html"\ncp "{guia}" "$1/guia.html"\n')
        os.chmod(gerador, 0o755)
        feito = subprocess.run(["bash", IMPRESSAO, gerador], capture_output=True, text=True, timeout=240)
        if feito.returncode == 77:
            self.skipTest("print check: " + feito.stderr.strip())
        self.assertEqual(feito.returncode, 0, feito.stdout + feito.stderr)
        self.assertIn("cards page: 3 sheets for 3 cards", feito.stdout)
        self.assertIn(", 0 rows split across sheets", feito.stdout)

    def test_senha_pais_e_apagar(self):
        p = self.programa()
        painel = self.cofre(p, "Casa da Ana")
        p.ir("ajustes")
        nova = "outra senha bem comprida"
        p.digitar("Senha atual", SENHA)
        p.digitar("Senha nova (10+)", nova[:9])
        self.assertTrue(p.s.executar("return arguments[0].disabled", {ELEMENTO: p.botao("Trocar")}))
        p.digitar("Senha nova (10+)", nova)
        p.clicar("Trocar")
        p.esperar("return document.querySelector('.ok-box')?.textContent === 'Senha trocada.'")
        self.assertEqual(p.s.executar("return [...document.querySelectorAll('.ajustes input[type=password]')]"
                                      ".map((i) => i.value)"), ["", ""])

        p.clicar("Trancar")
        p.esperar("return document.querySelector('.cofre-b') !== null")
        p.digitar("Senha", SENHA)
        p.clicar("Abrir")
        erro = p.esperar("return document.querySelector('.erro-box')?.textContent")
        self.assertEqual(erro, "Senha errada. Confira o Caps Lock e tente de novo.")
        p.digitar("Senha", nova)
        p.clicar("Abrir")
        p.esperar("return document.querySelector('.rail') !== null")

        passos_br = p.comando("primeiros_passos", {"pais": "br"})
        passos_pt = p.comando("primeiros_passos", {"pais": "pt"})
        self.assertNotEqual(passos_br, passos_pt)
        p.ir("guia")
        p.esperar("return document.querySelectorAll('.guia-passos li').length > 0")
        self.assertEqual(p.textos(".guia-passos li"), passos_br)
        p.ir("ajustes")
        p.escolher("aj-pais", "pt")
        p.clicar("Salvar")
        p.esperar("return document.querySelector('.ok-box')?.textContent === 'Salvo.'")
        p.ir("guia")
        p.esperar("return document.querySelectorAll('.guia-passos li')[0]?.textContent === arguments[0]",
                  passos_pt[0])
        self.assertEqual(p.textos(".guia-passos li"), passos_pt)

        p.ir("ajustes")
        p.clicar("Apagar este cofre deste computador")
        p.esperar("return document.querySelector('[role=dialog]') !== null")
        p.digitar("Sua senha", SENHA)
        p.clicar("Apagar")
        erro = p.esperar("return document.querySelector('[role=dialog] .erro-box')?.textContent")
        self.assertEqual(erro, "Senha errada. Confira o Caps Lock e tente de novo.")
        self.assertEqual(p.s.executar("return document.querySelectorAll('.erro-box').length"), 2)
        p.digitar("Sua senha", nova)
        p.clicar("Apagar")
        p.esperar("return document.querySelector('.entrada') !== null")
        self.assertIsNone(p.texto(".cofre-b"))
        self.assertEqual(p.comando("cofres")["cofres"], [])
        arquivo = os.path.join(p.pasta, "config", "Vorlen System", "Vorlen Devevi", "cofres",
                               painel["id"] + ".legado")
        self.assertFalse(os.path.exists(arquivo))

    def test_arabe_e_de_volta(self):
        p = self.programa()
        self.cofre(p, "Casa da Ana", [("Bruna Lima", True), ("Caio Reis", True)])
        p.ir("guia")
        p.esperar("return document.querySelectorAll('.guia-passos li').length > 0")
        passos_pt = p.textos(".guia-passos li")

        p.idioma("ar")
        self.assertEqual(p.s.executar("return document.documentElement.dir"), "rtl")
        p.ir("guia")
        p.esperar("return document.querySelector('.guia-passos li')?.textContent !== arguments[0]", passos_pt[0])
        self.assertRegex(p.texto(".guia-passos li"), ARABE)
        self.assertIn("العربية", p.texto(".guia-salvar"))
        p.ir("ajustes")
        self.assertRegex(p.texto("#aj-pais option[value='br']"), ARABE)
        p.ir("kit")
        p.fazer_kit("3")
        # Mirrored page, card codes still left to right.
        rail = p.s.executar("return document.querySelector('.rail').getBoundingClientRect().left")
        self.assertGreater(rail, 900)
        self.assertEqual(p.s.executar("return getComputedStyle(document.querySelector('.cartao-cod')).direction"),
                         "ltr")
        self.assertRegex(p.texto(".kit-passo"), ARABE)

        p.idioma("pt-BR")
        self.assertEqual(p.s.executar("return document.documentElement.dir"), "ltr")
        # The language change re-created the screen: the cards are gone for good.
        self.assertIsNone(p.texto(".kit-cartoes"))
        p.ir("guia")
        p.esperar("return document.querySelector('.guia-passos li')?.textContent === arguments[0]", passos_pt[0])
        p.ir("ajustes")
        self.assertEqual(p.texto("#aj-pais option[value='br']"), "Brasil")


class Fotos(unittest.TestCase):
    """Kit (dialog, new cards, state box), guide, settings and the delete dialog in light,
    dark and Arabic, for the artefacts."""

    def test_telas(self):
        pasta = tempfile.mkdtemp(prefix="vorlen-fotos-kit-")
        destino = os.path.join(pasta, "Documentos da família Albuquerque Cavalcanti Wanderley")
        os.makedirs(destino)
        paginas = [os.path.join(destino, nome) for nome in ("cartões.html", "guia.html")]
        try:
            p = Programa(pasta, dialogos=paginas * 3)
            try:
                self.fotografar(p)
            finally:
                p.fechar()
        finally:
            shutil.rmtree(pasta, ignore_errors=True)

    def test_nove_idiomas(self):
        """The three screens in every language, for the review of the translations."""
        pasta = tempfile.mkdtemp(prefix="vorlen-idiomas-kit-")
        try:
            p = Programa(pasta)
            try:
                p.comando("criar_cofre", {"rotulo": "", "dono": {"nome": "Ana Souza", "pais": "br"},
                                          "senha": SENHA})
                for nome in ("Bruna Lima", "Caio Reis"):
                    p.comando("salvar_pessoa", pessoa(nome))
                p.comando("novo_kit", {"senha": SENHA, "minimo": 2, "total": 3})
                for codigo in ("pt-BR", "pt-PT", "en", "es", "fr", "de", "it", "ja", "ar"):
                    p.s.executar("localStorage.setItem('idioma', arguments[0]); return 1", codigo)
                    p.recarregar()
                    p.ir("kit")
                    p.foto(f"idioma-{codigo}-kit")
                    p.abrir_dialogo_do_kit("3")
                    p.foto(f"idioma-{codigo}-kit-dialogo")
                    p.ir("guia")
                    p.esperar("return document.querySelectorAll('.guia-passos li').length > 0")
                    p.foto(f"idioma-{codigo}-guia")
                    p.ir("ajustes")
                    p.foto(f"idioma-{codigo}-ajustes")
            finally:
                p.fechar()
        finally:
            shutil.rmtree(pasta, ignore_errors=True)

    def fotografar(self, p):
        p.comando("criar_cofre", {"rotulo": "Legado da família Albuquerque Cavalcanti Wanderley",
                                  "dono": {"nome": "Maria Auxiliadora de Albuquerque Cavalcanti Wanderley",
                                           "pais": "br"}, "senha": SENHA})
        for nome in ("Bruna Lima", "Maria Auxiliadora de Albuquerque Cavalcanti Wanderley Neta", "Caio Reis"):
            p.comando("salvar_pessoa", pessoa(nome))
        p.comando("novo_kit", {"senha": SENHA, "minimo": 2, "total": 3})
        for idioma, tema in (("pt-BR", "claro"), ("pt-BR", "escuro"), ("ar", "claro")):
            p.comando("salvar_copia", {"destino": os.path.join(p.pasta, "copia.legado")})
            p.s.executar("localStorage.setItem('idioma', arguments[0]); return 1", idioma)
            p.tema(tema)
            nome = f"{'ar' if idioma == 'ar' else 'pt'}-{tema}"
            p.ir("kit")
            p.foto(f"kit-estado-em-dia-{nome}")
            p.abrir_dialogo_do_kit("4")
            p.foto(f"kit-dialogo-{nome}")
            p.escrever_em("#kit-senha", "senha errada qualquer")
            p.s.executar("document.querySelector('.modal-rodape .btn.primario').click(); return 1")
            p.esperar("return document.querySelector('[role=dialog] .erro-box') !== null")
            p.foto(f"kit-dialogo-erro-{nome}")
            p.fazer_kit("4")
            p.foto(f"kit-cartoes-{nome}")
            p.s.executar("document.querySelector('.kit-novos .btn.primario').click(); return 1")
            p.esperar("return document.querySelector('.ok-box') !== null")
            p.s.executar("document.querySelector('.stage').scrollTo(0, 10000); return 1")
            p.foto(f"kit-cartoes-fim-{nome}")
            p.s.executar("document.querySelector('.kit-novos .btn-leve').click(); return 1")
            p.esperar("return document.querySelector('.alert') !== null")
            p.foto(f"kit-estado-velho-{nome}")
            p.ir("guia")
            p.esperar("return document.querySelectorAll('.guia-passos li').length > 0")
            p.foto(f"guia-{nome}")
            p.s.executar("document.querySelector('.guia-salvar input').click();"
                         "document.querySelector('.guia-salvar .btn.primario').click(); return 1")
            p.esperar("return document.querySelector('.ok-box') !== null")
            p.foto(f"guia-salvo-{nome}")
            p.ir("ajustes")
            p.foto(f"ajustes-{nome}")
            p.s.executar("document.querySelector('.aj-apagar .btn').click(); return 1")
            p.esperar("return document.querySelector('[role=dialog]') !== null")
            p.foto(f"ajustes-apagar-{nome}")
            p.escrever_em("#apagar-senha", "senha errada qualquer")
            p.s.executar("document.querySelector('.modal-rodape .btn.perigo').click(); return 1")
            p.esperar("return document.querySelector('[role=dialog] .erro-box') !== null")
            p.foto(f"ajustes-apagar-erro-{nome}")
            p.s.executar("document.querySelector('.modal-rodape .btn-leve').click(); return 1")


if __name__ == "__main__":
    unittest.main(verbosity=2)
