"""Journeys through the entrance and the home screen in the real window: create, lock and
open; a family copy opened with cards; a forgotten password; Arabic and back.

Run by CTest like test_janela.py, with the shared harness of janela_comum.py.
"""
import os
import shutil
import sys
import tempfile
import time
import unittest

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree
sys.path.insert(0, os.path.dirname(__file__))
from janela_comum import ELEMENTO, SENHA, ComProgramas, Programa  # noqa: E402


class Entrada(ComProgramas):
    prefixo = "vorlen-entrada-"

    def criar_pelo_formulario(self, p, nome="Ana Souza"):
        p.digitar("Seu nome completo", nome)
        p.digitar("Senha (10+ caracteres)", SENHA)
        p.digitar("Repita a senha", SENHA)
        p.clicar("Criar o cofre")
        p.esperar("return document.querySelector('.inicio') !== null")

    def test_criar_trancar_e_abrir(self):
        p = self.programa()
        p.esperar("return document.querySelector('.entrada') !== null")
        self.assertEqual(p.texto(".entrada .eyebrow"), "Para começar")
        self.assertIsNone(p.s.executar(
            "return [...document.querySelectorAll('button')].find((b) => b.textContent === 'Meus cofres') ?? null"))
        p.foto("entrada-criar-claro")
        self.criar_pelo_formulario(p)
        self.assertEqual(p.texto(".progresso-linha strong"), "12% pronto")
        self.assertEqual(p.s.executar("return document.querySelectorAll('.advice').length"), 0)
        self.assertEqual(p.texto(".inicio .eyebrow"), "Ana Souza")
        p.foto("inicio-dono-claro")

        p.clicar("Trancar")
        p.esperar("return document.querySelector('.cofre-b') !== null")
        self.assertIn("Legado de Ana Souza", p.texto(".cofre-b"))
        p.foto("entrada-abrir-claro")
        p.digitar("Senha", "outra senha qualquer")
        p.clicar("Abrir")
        erro = p.esperar("return document.querySelector('.erro-box')?.textContent")
        self.assertEqual(erro, "Senha errada. Confira o Caps Lock e tente de novo.")
        self.assertEqual(p.valor("Senha"), "")
        p.foto("entrada-erro-claro")
        p.digitar("Senha", SENHA)
        p.clicar("Abrir")
        p.esperar("return document.querySelector('.inicio') !== null")
        # Opened by a click: the home screen's heading has focus, with no ring drawn.
        foco = p.s.executar("""
            const a = document.activeElement;
            return [a.matches('.inicio h1'), a.matches(':focus-visible'), getComputedStyle(a).outlineStyle];""")
        self.assertEqual(foco, [True, False, "none"])
        p.foto("inicio-aberto-por-clique")

    def test_familia_com_cartoes(self):
        dono = self.programa()
        painel = dono.comando("criar_cofre", {"rotulo": "", "dono": {"nome": "Zaviz Vodar da Daruv", "pais": "br"},
                                              "senha": SENHA})
        dono.comando("salvar_dono", {"dono": {"nome": "Zaviz Vodar da Daruv", "pais": "br"},
                                     "desejos": "Flores do campo.\nSem velório longo."})
        kit = dono.comando("novo_kit", {"senha": SENHA, "minimo": 2, "total": 3})
        copia = dono.comando("salvar_copia", {"destino": os.path.join(dono.pasta, "Zaviz.legado")})
        self.assertTrue(os.path.isfile(copia))
        cartoes = kit["cartoes"]

        # The family's computer: nothing of the owner's, the copy picked in the dialog twice.
        f = self.programa(dialogos=[copia, copia])
        f.esperar("return document.querySelector('.entrada') !== null")
        f.clicar("Abrir um legado (família)")
        f.clicar("Escolher o arquivo .legado")
        f.esperar("return document.querySelector('.arquivo .caminho')?.textContent === arguments[0]", copia)
        f.digitar("Cartão 1", cartoes[0])
        f.clicar("Abrir")
        erro = f.esperar("return document.querySelector('.erro-box')?.textContent")
        self.assertEqual(erro, "Este kit abre com 2 cartões; só um foi digitado certo.")
        f.foto("entrada-familia-erro-claro")

        f.digitar("Cartão 2", cartoes[2].replace("-", ""))
        f.clicar("Mais um cartão")
        f.foto("entrada-familia-claro")
        f.clicar("Abrir")
        f.esperar("return document.querySelector('.leitura-bar') !== null")
        self.assertEqual(f.s.executar("return document.querySelectorAll('.rail .nav-b').length"), 7)
        self.assertEqual(f.texto(".inicio h1"), "O que Zaviz deixou para vocês")
        self.assertIn("Sem velório longo.", f.texto(".desejos"))
        f.foto("inicio-leitura-claro")
        f.tema("escuro")
        f.foto("inicio-leitura-escuro")
        self.assertEqual(painel["id"], f.comando("painel")["id"])

    def test_esqueci_a_senha(self):
        p = self.programa()
        com_kit = p.comando("criar_cofre", {"rotulo": "Com kit", "dono": {"nome": "Ana", "pais": "br"},
                                            "senha": SENHA})
        cartoes = p.comando("novo_kit", {"senha": SENHA, "minimo": 2, "total": 3})["cartoes"]
        p.comando("criar_cofre", {"rotulo": "Sem kit", "dono": {"nome": "Ana", "pais": "br"}, "senha": SENHA})
        p.comando("trancar")
        p.s.executar("location.reload(); return 1")
        time.sleep(0.3)
        p.esperar("return document.querySelectorAll('.cofre-b').length === 2")

        sem = p.esperar("return [...document.querySelectorAll('.cofre-b')].find((b) => b.textContent.includes('Sem kit'))")
        p.s.comando("POST", f"/element/{sem[ELEMENTO]}/click", {})
        time.sleep(0.2)
        self.assertFalse(p.s.executar(
            "return [...document.querySelectorAll('button')].some((b) => b.textContent === 'Esqueci a senha')"))
        com = p.esperar("return [...document.querySelectorAll('.cofre-b')].find((b) => b.textContent.includes('Com kit'))")
        p.s.comando("POST", f"/element/{com[ELEMENTO]}/click", {})
        p.clicar("Esqueci a senha")
        p.digitar("Cartão 1", cartoes[1])
        p.digitar("Cartão 2", cartoes[2])
        nova = "outra senha bem longa"
        p.digitar("Senha nova", nova)
        p.digitar("Repita", nova)
        p.foto("entrada-esqueci-claro")
        p.clicar("Trocar a senha e abrir")
        p.esperar("return document.querySelector('.inicio') !== null")
        self.assertEqual(p.comando("painel")["id"], com_kit["id"])

        p.clicar("Trancar")
        p.esperar("return document.querySelector('.cofre-b.on') !== null")
        p.digitar("Senha", SENHA)
        p.clicar("Abrir")
        p.esperar("return document.querySelector('.erro-box') !== null")
        p.digitar("Senha", nova)
        p.clicar("Abrir")
        p.esperar("return document.querySelector('.inicio') !== null")

    def test_arabe_e_de_volta(self):
        p = self.programa()
        p.comando("criar_cofre", {"rotulo": "", "dono": {"nome": "Ana Souza", "pais": "br"}, "senha": SENHA})
        p.comando("salvar_conta", {"conta": {"id": "", "categoria": "email", "servico": "Gmail",
                                             "catalogo": "google", "destino": "decidir"}})
        p.s.executar("location.reload(); return 1")
        time.sleep(0.3)
        p.esperar("return document.querySelector('.inicio') !== null")
        aviso_pt = p.texto(".advice p")

        p.idioma("ar")
        self.assertEqual(p.s.executar("return document.documentElement.dir"), "rtl")
        p.esperar("return document.querySelector('.advice p')?.textContent !== arguments[0]", aviso_pt)
        self.assertRegex(p.texto(".advice p"), "[\u0600-\u06ff]")
        rail = p.s.executar("return document.querySelector('.rail').getBoundingClientRect().left")
        self.assertGreater(rail, 900)
        p.foto("inicio-dono-ar")
        p.s.executar("document.querySelector('.tb-trancar').click(); return 1")
        p.esperar("return document.querySelector('.cofre-b') !== null")
        p.s.executar("document.querySelector('.entrada-links [data-modo=criar]').click(); return 1")
        brasil = p.esperar("return document.querySelector('#ent-pais option[value=\"br\"]')?.textContent")
        self.assertRegex(brasil, "[\u0600-\u06ff]")
        p.foto("entrada-criar-ar")

        # The language change re-creates the entrance, back in its first mode.
        p.idioma("pt-BR")
        self.assertEqual(p.s.executar("return document.documentElement.dir"), "ltr")
        p.esperar("return document.querySelector('.cofre-b') !== null")
        p.s.executar("document.querySelector('.entrada-links [data-modo=criar]').click(); return 1")
        self.assertEqual(p.esperar(
            "return document.querySelector('#ent-pais option[value=\"br\"]')?.textContent === 'Brasil'"), True)


class Fotos(unittest.TestCase):
    """Every entrance mode in dark and in Arabic, for the artefacts."""

    def test_modos(self):
        pasta = tempfile.mkdtemp(prefix="vorlen-fotos-")
        try:
            p = Programa(pasta, dialogos=["/home/ana/Documentos/Legado de Ana Souza.legado"] * 4)
            try:
                p.comando("criar_cofre", {"rotulo": "", "dono": {"nome": "Ana Souza", "pais": "br"}, "senha": SENHA})
                p.comando("novo_kit", {"senha": SENHA, "minimo": 2, "total": 3})
                p.comando("trancar")
                for codigo, tema in (("pt-BR", "escuro"), ("ar", "claro"), ("ar", "escuro")):
                    p.s.executar("localStorage.setItem('idioma', arguments[0]); return 1", codigo)
                    p.tema(tema)
                    p.esperar("return document.querySelector('.cofre-b') !== null")
                    nome = f"{'ar' if codigo == 'ar' else 'pt'}-{tema}"
                    p.foto(f"entrada-abrir-{nome}")
                    for modo in ("esqueci", "familia", "trazer", "criar", "abrir"):
                        if modo == "esqueci":
                            p.s.executar("[...document.querySelectorAll('.entrada-botoes button')].at(-1).click(); return 1")
                        else:
                            p.s.executar("document.querySelector(`.entrada-links [data-modo=${arguments[0]}]`).click();"
                                         "return 1", modo)
                        time.sleep(0.2)
                        if modo in ("familia", "trazer"):
                            p.s.executar("document.querySelector('.arquivo button').click(); return 1")
                        if modo != "abrir":
                            p.foto(f"entrada-{modo}-{nome}")
            finally:
                p.fechar()
        finally:
            shutil.rmtree(pasta, ignore_errors=True)


if __name__ == "__main__":
    unittest.main(verbosity=2)
