"""Vault files as a flipped bit or a careless paste leaves them, in the real window: a day
number beyond a Date's reach in a header, a label and owner name of 5,000 characters, and a
header whose label and kit id are unbroken runs of any length.

Run by CTest like test_janela.py, with the shared harness of janela_comum.py.
"""
import json
import os
import re
import sys
import tempfile
import time
import unittest

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree
sys.path.insert(0, os.path.dirname(__file__))
from janela_comum import ELEMENTO, SENHA, ComProgramas, Programa  # noqa: E402
import webdriver  # noqa: E402

DONO = {"nome": "Ana Souza", "pais": "br"}


def arquivo_do_cofre(pasta, id_):
    return os.path.join(pasta, "config", "Vorlen System", "Vorlen Devevi", "cofres", id_ + ".legado")


def trocar_no_cabecalho(caminho, trocas):
    """Rewrites header fields outside the sealed data, as a flipped bit or a hand edit would."""
    with open(caminho, encoding="utf-8") as f:
        texto = f.read()
    for campo, valor in trocas.items():
        texto, n = re.subn(rf'"{campo}": (-?\d+|null)', f'"{campo}": {valor}', texto, count=1)
        assert n == 1, campo
    with open(caminho, "w", encoding="utf-8") as f:
        f.write(texto)


def trocar_texto_no_cabecalho(caminho, rotulo, kit):
    """Puts texts of any length in the header, where the sealed data does not reach."""
    with open(caminho, encoding="utf-8") as f:
        cofre = json.load(f)
    cofre["rotulo"] = rotulo
    cofre["kit"].update(kit)
    with open(caminho, "w", encoding="utf-8") as f:
        json.dump(cofre, f, ensure_ascii=False, indent=2)


# Where an element lies in the window, and the window's size.
RETANGULO = """
    const r = document.querySelector(arguments[0]).getBoundingClientRect();
    return {esquerda: r.left, direita: r.right, topo: r.top, base: r.bottom,
            largura: window.innerWidth, altura: window.innerHeight};"""


class ArquivosHostis(ComProgramas):
    prefixo = "vorlen-hostis-"

    def linha_do_cofre(self, p, rotulo):
        return p.esperar("""
            return [...document.querySelectorAll('.cofre-b')]
              .find((b) => b.textContent.includes(arguments[0])) || null""", rotulo)[ELEMENTO]

    def abrir(self, p, rotulo):
        p.s.comando("POST", f"/element/{self.linha_do_cofre(p, rotulo)}/click", {})
        p.digitar("Senha", SENHA)
        p.clicar("Abrir")
        p.esperar("return document.querySelector('.rail-label')?.textContent === arguments[0]", rotulo)

    def normal_e_com_kit(self, rotulo):
        """A folder with a vault "Cofre normal" and one labelled `rotulo` with a kit, the
        program closed; returns the folder and the path of the vault with the kit."""
        pasta = tempfile.mkdtemp(prefix=self.prefixo)
        self.pastas.append(pasta)
        p = Programa(pasta)
        p.comando("criar_cofre", {"rotulo": "Cofre normal", "dono": DONO, "senha": SENHA})
        p.comando("trancar")
        com_kit = p.comando("criar_cofre", {"rotulo": rotulo, "dono": DONO, "senha": SENHA})
        p.comando("novo_kit", {"senha": SENHA, "minimo": 2, "total": 3})
        p.comando("trancar")
        p.fechar()
        return pasta, arquivo_do_cofre(pasta, com_kit["id"])

    def test_dia_fora_do_alcance_de_um_date(self):
        # Before, the entrance threw while drawing this vault's row: the whole window stayed
        # empty at every start, the title bar and its close button included.
        pasta, virado = self.normal_e_com_kit("Cofre virado")
        trocar_no_cabecalho(virado,
                            {"alterado": 100000001, "criado": 100000001, "copia": 1, "copia_em": -100000001})

        p = Programa(pasta)
        self.programas.append(p)
        p.esperar("return document.querySelectorAll('.cofre-b').length === 2")
        self.assertEqual(p.s.executar(
            "return [...document.querySelectorAll('.titlebar .janela-btn')].map((b) => b.getAttribute('aria-label'))"),
            ["Minimizar", "Maximizar", "Fechar"])
        linhas = p.textos(".cofre-b")
        self.assertIn("Cofre virado", linhas[1])
        self.assertIn("mudado em 14/09/275760 · kit", linhas[1])
        p.esperar("return document.fonts.status === 'loaded'")
        p.foto("hostil-entrada")

        self.abrir(p, "Cofre virado")
        self.assertIn("mudado em 14/09/275760", p.texto(".progresso-linha"))
        p.ir("kit")
        self.assertEqual(p.texto(".alert p"),
                         "Feito em 14/09/275760. Última cópia para a família em 19/04/-271821. "
                         "O cofre mudou depois dela: salve uma cópia nova.")
        p.foto("hostil-kit")

        p.clicar("Trancar")
        self.abrir(p, "Cofre normal")
        p.esperar("return document.querySelector('.stage .inicio') !== null")

        pids = p.s.pids_do_programa()
        try:
            p.s.clicar('.titlebar button[aria-label="Fechar"]')
        except webdriver.Erro:
            pass  # the window may be gone before the click is answered
        limite = time.time() + 20
        while time.time() < limite and any(webdriver._vivo(pid) for pid in pids):
            time.sleep(0.1)
        self.assertFalse(any(webdriver._vivo(pid) for pid in pids))

    def dentro_da_janela(self, p, css, inteiro=True):
        r = p.s.executar(RETANGULO, css)
        self.assertGreaterEqual(r["esquerda"], 0, css)
        self.assertLessEqual(r["direita"], r["largura"], css)
        self.assertLess(r["topo"], r["altura"], css)
        if inteiro:
            self.assertLessEqual(r["base"], r["altura"], css)

    def test_rotulo_e_kit_sem_quebra_de_qualquer_tamanho(self):
        # Before, the entrance's card was pushed right past the window's edge (its password
        # field and buttons out of reach), the rail's entries lay 64,000 px down below the
        # label, the kit's state ran off the window, and the delete dialog's buttons lay
        # 37,000 px down under its title.
        pasta, longo = self.normal_e_com_kit("Cofre longo")
        rotulo = "\u202e" + "LegadoDaFamiliaSouza" * 5000
        trocar_texto_no_cabecalho(longo, rotulo,
                                  {"id": "K" * 10000, "minimo": 255, "total": 0})

        p = Programa(pasta)
        self.programas.append(p)
        p.esperar("return document.querySelectorAll('.cofre-b').length === 2")
        p.esperar("return document.fonts.status === 'loaded'")
        for css in (".entrada", ".cofre-b:last-child", "#ent-senha", ".entrada-botoes .btn", ".entrada-links"):
            self.dentro_da_janela(p, css)
        p.foto("hostil-texto-entrada")

        p.s.clicar(".cofre-b:last-child")
        p.clicar("Esqueci a senha")
        p.esperar("return document.querySelector('.entrada.larga') !== null")
        # The lead names the kit, here in 3,000 px of text: the stage scrolls to the fields.
        for css in (".entrada", ".cartao-in"):
            self.dentro_da_janela(p, css, inteiro=False)
        self.assertLess(p.s.executar(RETANGULO, ".entrada .eyebrow")["base"] -
                        p.s.executar(RETANGULO, ".entrada .eyebrow")["topo"], 60)
        p.foto("hostil-texto-esqueci")

        p.clicar("Meus cofres")
        self.abrir(p, rotulo)
        for css in (".rail .nav-b:first-child", ".rail .nav-b:last-child"):
            self.dentro_da_janela(p, css)
        p.ir("kit")
        self.dentro_da_janela(p, ".alert", inteiro=False)
        self.assertLessEqual(p.s.executar("return document.querySelector('.alert h2').scrollWidth"),
                             p.s.executar("return document.querySelector('.alert h2').clientWidth"))
        p.foto("hostil-texto-kit")

        # The dialog's title names the vault: its buttons stay in the window.
        p.ir("ajustes")
        p.clicar("Apagar este cofre deste computador")
        self.dentro_da_janela(p, ".modal-rodape")
        p.foto("hostil-texto-apagar")

    def test_rotulo_e_nome_de_cinco_mil_caracteres(self):
        # Before, the suggested file name passed the shell's bound for dialog texts: the copy
        # and the guide failed with "message too large" before their dialogs opened.
        saida = tempfile.mkdtemp(prefix="vorlen-saida-")
        self.pastas.append(saida)
        copia = os.path.join(saida, "copia.legado")
        guia = os.path.join(saida, "guia.html")
        p = self.programa(dialogos=[copia, guia])
        rotulo = ("Legado da família Souza " * 209)[:5000]
        nome = "Ana Maria " * 499 + "Anas"
        p.comando("criar_cofre", {"rotulo": rotulo, "dono": {"nome": nome, "pais": "br"}, "senha": SENHA})
        p.comando("novo_kit", {"senha": SENHA, "minimo": 2, "total": 3})
        p.recarregar()
        p.ir("kit")
        p.clicar("Salvar a cópia para a família")
        p.esperar("return document.querySelector('.ok-box')?.textContent === arguments[0]", f"Cópia salva em {copia}.")
        p.ir("guia")
        p.clicar("Salvar o guia")
        p.esperar("return document.querySelector('.ok-box')?.textContent === arguments[0]", f"Guia salvo em {guia}.")

        sugeridos = [linha.split("\t")[2] for linha in p.linhas(p.registro)]
        self.assertEqual(sugeridos, [rotulo[:238] + ".legado", "Guia para a família - " + nome[:227] + ".html"])
        self.assertEqual([len(s.encode()) for s in sugeridos], [255, 255])
        self.assertTrue(os.path.isfile(copia))
        self.assertTrue(os.path.isfile(guia))


if __name__ == "__main__":
    unittest.main()
