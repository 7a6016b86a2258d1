"""A vault of 2,000 accounts (and 1,000 each of documents, people and messages, the vault of
scripts/medir-telas) in the real window: the accounts list mounts only the rows near the
view and announces all of them; Tab and Shift+Tab, real key events, cross the edge of the
mounted rows; the last account, scrolled to, is edited, saved and found in view; the other
lists open; screenshots of the list at its top, middle and end, light and Arabic.

Run by CTest like test_janela.py, with the vault generator in VORLEN_COFRE_GRANDE.
"""
import os
import subprocess
import sys
import tempfile
import time
import unittest

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree
sys.path.insert(0, os.path.dirname(__file__))
from janela_comum import ComProgramas, Programa  # noqa: E402

GERADOR = os.environ["VORLEN_COFRE_GRANDE"]
SENHA = "a senha do cofre grande"
CONTAS = 2000

# The mounted rows' places in the list, and the size they announce.
LUGARES = """return [...document.querySelectorAll('.stage .lista-registros > li')]
  .map((l) => [Number(l.getAttribute('aria-posinset')), Number(l.getAttribute('aria-setsize'))])"""
# A place's row wholly inside the stage's view.
A_VISTA = """const [lugar] = arguments;
const l = document.querySelector(`.stage .lista-registros > li[aria-posinset="${lugar}"]`);
if (!l) return false;
const r = l.getBoundingClientRect(), v = document.querySelector('.stage').getBoundingClientRect();
return r.height > 0 && r.top >= v.top - 1 && r.bottom <= v.bottom + 1"""
# Where the focus is: the place of its row and the button's text or label.
FOCO = """const e = document.activeElement, l = e.closest('li[aria-posinset]');
return [l ? Number(l.getAttribute('aria-posinset')) : null, e.getAttribute('aria-label') || e.textContent]"""


def rolar_ate_o_fim(p):
    """Scrolls the stage to its end until the last row is in view: rows measured on the
    way change the list's height, which the first jump only guessed."""
    limite = time.time() + 30
    while time.time() < limite:
        p.s.executar("const s = document.querySelector('.stage'); s.scrollTop = s.scrollHeight; return 1")
        time.sleep(0.2)
        if p.s.executar(A_VISTA, CONTAS):
            return
    raise AssertionError("the last account never came into view")


class ListaLonga(ComProgramas):
    prefixo = "vorlen-lista-longa-"

    def programa_com_cofre_grande(self):
        pasta = tempfile.mkdtemp(prefix=self.prefixo)
        self.pastas.append(pasta)
        dados = os.path.join(pasta, "config", "Vorlen System", "Vorlen Devevi")
        saida = subprocess.run([GERADOR, "criar", dados, SENHA], check=True, capture_output=True,
                               text=True).stdout.split()
        p = Programa(pasta)
        self.programas.append(p)
        painel = p.comando("abrir_cofre", {"id": saida[1], "senha": SENHA})
        p.recarregar()
        p.esperar("return document.querySelector('.inicio') !== null")
        return p, painel

    def ir(self, p, tela):
        p.s.clicar(f'.rail .nav-b[data-tela="{tela}"]')
        p.esperar("return document.querySelector('.stage .lista-registros > li') !== null")

    def teclas(self, p, *teclas):
        """Real X key events to the program's window, as a person's keyboard sends them."""
        janela = subprocess.run(["xdotool", "search", "--name", "Vorlen Devevi"], check=True,
                                capture_output=True, text=True).stdout.split()[-1]
        # No window manager here gives the window the keyboard: it is given by hand.
        subprocess.run(["xdotool", "windowfocus", "--sync", janela], check=True)
        for tecla in teclas:
            subprocess.run(["xdotool", "key", tecla], check=True)
            time.sleep(0.15)

    def test_ultima_conta_editada_salva_e_a_vista(self):
        p, painel = self.programa_com_cofre_grande()
        ultima = painel["inv"]["contas"][-1]
        self.ir(p, "contas")
        lugares = p.s.executar(LUGARES)
        self.assertLess(len(lugares), 40)
        self.assertEqual({total for _, total in lugares}, {CONTAS})
        self.assertEqual(lugares[0][0], 1)
        self.assertEqual(lugares[-1][0], CONTAS)
        self.assertGreater(p.s.executar("return document.querySelector('.stage').scrollHeight"), CONTAS * 50)

        rolar_ate_o_fim(p)
        p.s.clicar(f'.lista-registros > li[data-id="{ultima["id"]}"] .btn-icone')
        p.esperar("return document.querySelector('[role=dialog]') !== null")
        self.assertEqual(p.s.executar("return document.getElementById('conta-servico').value"), ultima["servico"])
        p.escrever_em("#conta-login", "ultima.conta@exemplo.com")
        p.s.clicar("[role=dialog] .modal-rodape .btn.primario")
        p.esperar("return document.querySelector('[role=dialog]') === null")
        linha = f'.lista-registros > li[data-id="{ultima["id"]}"]'
        self.assertEqual(p.esperar("return document.querySelector(arguments[0] + ' .registro-sub')?.textContent",
                                   linha).split(" · ")[1], "ultima.conta@exemplo.com")
        self.assertTrue(p.esperar(A_VISTA, CONTAS))
        salvo = p.comando("painel")["inv"]["contas"][-1]
        self.assertEqual((salvo["id"], salvo["login"]), (ultima["id"], "ultima.conta@exemplo.com"))

    def test_tab_atravessa_a_borda_das_linhas_montadas(self):
        p, _ = self.programa_com_cofre_grande()
        self.ir(p, "contas")
        # The last row of the run mounted from the top, its last button focused without
        # scrolling: the next row is not in view, and Tab must reach it.
        borda = max(lugar for lugar, _ in p.s.executar(LUGARES) if lugar < CONTAS)
        p.s.executar("""document.querySelector(`li[aria-posinset="${arguments[0]}"] .conta-senha .link`)
                          .focus({ preventScroll: true }); return 1""", borda)
        self.assertEqual(p.s.executar(FOCO), [borda, "mostrar"])
        self.teclas(p, "Tab")
        self.assertEqual(p.s.executar(FOCO), [borda + 1, "Editar"])
        self.assertTrue(p.esperar(A_VISTA, borda + 1))
        self.teclas(p, "Tab", "Tab")
        self.assertEqual(p.s.executar(FOCO), [borda + 2, "Editar"])
        self.teclas(p, "shift+Tab", "shift+Tab", "shift+Tab")
        self.assertEqual(p.s.executar(FOCO), [borda, "mostrar"])

        # From the add button back into the list: its last row.
        p.s.executar("document.querySelector('.contas > .botoes .btn.primario').focus(); return 1")
        self.teclas(p, "shift+Tab")
        self.assertEqual(p.s.executar(FOCO), [CONTAS, "mostrar"])
        self.assertTrue(p.esperar(A_VISTA, CONTAS))

    def test_fotos_da_lista(self):
        p, _ = self.programa_com_cofre_grande()
        for tela in ("documentos", "pessoas", "mensagens"):
            self.ir(p, tela)
            self.assertEqual({total for _, total in p.s.executar(LUGARES)}, {1000})
        p.foto("lista-longa-mensagens-claro")
        for variante in ("claro", "ar"):
            if variante == "ar":
                p.idioma("ar")
            self.ir(p, "contas")
            p.s.executar("document.querySelector('li[aria-posinset=\"2\"] .conta-senha .link').click(); return 1")
            p.foto(f"lista-longa-contas-inicio-{variante}")
            p.s.executar("const s = document.querySelector('.stage'); s.scrollTop = s.scrollHeight / 2; return 1")
            p.foto(f"lista-longa-contas-meio-{variante}")
            rolar_ate_o_fim(p)
            p.foto(f"lista-longa-contas-fim-{variante}")


if __name__ == "__main__":
    unittest.main(verbosity=2)
