"""The keyboard alone, through real X key events sent to the window (xdotool), as a person
without a mouse meets the program: create a vault, add accounts through the editor, make the
kit and save the family copy, lock, a wrong password, open again, and open the family copy
with two cards. After each dialog closes, focus is on its opener or on the element the
screen decides, never on the page's body; when a vault opens, or the new cards are put
away, the screen that takes their place has it on its heading.

Run by CTest like test_janela.py, with the shared harness of janela_comum.py.
"""
import os
import shutil
import subprocess
import sys
import time
import unittest

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree
sys.path.insert(0, os.path.dirname(__file__))
from janela_comum import SENHA, ComProgramas  # noqa: E402

# What has focus, as far as the test needs to tell: null for the page's body.
FOCO = """
const a = document.activeElement;
if (!a || a === document.body) return null;
return { tag: a.tagName, id: a.id, texto: a.textContent.trim(), rotulo: a.getAttribute('aria-label'),
         valor: a.value ?? null, dialogo: a.closest('[role=dialog]') !== null,
         linha: a.closest('[data-id]')?.dataset.id ?? null };
"""


class Teclado:
    """Real key events to the program's window, which holds the X input focus."""

    def __init__(self, programa):
        if shutil.which("xdotool") is None:
            raise AssertionError("xdotool is missing: scripts/setup installs it")
        self.p = programa
        achadas = subprocess.run(["xdotool", "search", "--sync", "--name", "^Vorlen Devevi$"],
                                 capture_output=True, text=True, timeout=30, check=True).stdout.split()
        self.janela = achadas[0]
        # Sent to a window without the input focus, xdotool falls back to synthetic events,
        # which the web view ignores; with the focus it sends real ones (XTEST).
        subprocess.run(["xdotool", "windowfocus", "--sync", self.janela], check=True, timeout=30,
                       stderr=subprocess.DEVNULL)

    def tecla(self, *nomes):
        subprocess.run(["xdotool", "key", "--window", self.janela, *nomes], check=True, timeout=30,
                       stderr=subprocess.DEVNULL)

    def foco(self):
        return self.p.s.executar(FOCO)

    def digitar(self, texto):
        """Types into the focused field, which must be empty, and waits until it holds `texto`."""
        subprocess.run(["xdotool", "type", "--window", self.janela, "--delay", "8", texto], check=True,
                       timeout=60, stderr=subprocess.DEVNULL)
        self.p.esperar("return document.activeElement?.value === arguments[0]", texto, segundos=10)

    def tab_ate(self, condicao, *args, voltar=False, maximo=40):
        """Tab (or Shift+Tab) until the focused element meets `condicao`, a script body that
        receives it as `a`; fails after `maximo` keys."""
        teste = "const a = document.activeElement; const [b, c] = arguments; return !!(" + condicao + ");"
        for _ in range(maximo):
            antes = self.foco()
            self.tecla("shift+Tab" if voltar else "Tab")
            limite = time.time() + 2
            while self.foco() == antes and time.time() < limite:
                time.sleep(0.02)
            if self.p.s.executar(teste, *args):
                return self.foco()
        raise AssertionError(f"never focused: {condicao} {args}; last: {self.foco()}")


class SoTeclado(ComProgramas):
    prefixo = "vorlen-teclado-"

    def esperar_foco(self, t, condicao, *args):
        """Waits until focus meets `condicao` (a script body on `a`); fails naming the focus."""
        teste = "const a = document.activeElement; const [b, c] = arguments; return !!(" + condicao + ");"
        try:
            self.p.esperar(teste, *args, segundos=10)
        except AssertionError:
            self.fail(f"focus is not on {condicao} {args}: {t.foco()}")

    def test_criar_anotar_trancar_abrir_e_familia(self):
        self.p = p = self.programa()
        # The file dialogs read their answers when they open: the copy is saved, then picked.
        copia = os.path.join(p.pasta, "copia da familia.legado")
        with open(p.respostas, "w", encoding="utf-8") as f:
            f.write(f"{copia}\n{copia}\n")
        t = Teclado(p)

        # Create: the entrance opens on the name, and Enter in a password field submits.
        p.esperar("return document.querySelector('.entrada') !== null")
        self.esperar_foco(t, "a.id === 'ent-nome'")
        t.digitar("Ana Souza")
        t.tab_ate("a.id === 'ent-senha'")
        t.digitar(SENHA)
        t.tab_ate("a.id === 'ent-repita'")
        t.digitar(SENHA)
        t.tecla("Return")
        p.esperar("return document.querySelector('.inicio') !== null")
        self.esperar_foco(t, "a.matches('.inicio h1')")

        # Two accounts through the editor; the add button gets focus back after each save.
        t.tab_ate("a.matches('.rail .nav-b') && a.textContent.startsWith(b)", "Contas")
        t.tecla("Return")
        p.esperar("return document.querySelector('.stage .contas') !== null")
        anotar = "a.matches('.btn.primario') && a.textContent === 'Anotar uma conta'"
        for servico in ("Gmail", "Banco"):
            t.tab_ate(anotar)
            t.tecla("Return")
            self.esperar_foco(t, "a.id === 'conta-categoria'")
            t.tab_ate("a.id === 'conta-servico'")
            t.digitar(servico)
            t.tab_ate("a.textContent === 'Salvar' && a.closest('[role=dialog]')")
            t.tecla("Return")
            p.esperar("return document.querySelector('[role=dialog]') === null")
            self.esperar_foco(t, anotar)
        p.foto("teclado-contas-foco-anotar")
        ids = [c["id"] for c in p.comando("painel")["inv"]["contas"]]
        self.assertEqual(len(ids), 2)

        # Cancel gives focus back to the row's edit button; after a delete, the row is gone
        # and the add button takes it.
        t.tab_ate("a.closest('[data-id]')?.dataset.id === b", ids[1], voltar=True)
        t.tecla("Return")
        self.esperar_foco(t, "a.id === 'conta-categoria'")
        t.tab_ate("a.textContent === 'Cancelar'")
        t.tecla("Return")
        p.esperar("return document.querySelector('[role=dialog]') === null")
        self.esperar_foco(t, "a.closest('[data-id]')?.dataset.id === b && a.getAttribute('aria-label') === 'Editar'",
                          ids[1])
        t.tecla("Return")
        self.esperar_foco(t, "a.id === 'conta-categoria'")
        t.tab_ate("a.textContent === 'Apagar'")
        t.tecla("Return")
        p.esperar("return document.querySelector('[role=dialog]') === null")
        self.esperar_foco(t, anotar)
        self.assertEqual([c["servico"] for c in p.comando("painel")["inv"]["contas"]], ["Gmail"])

        # The kit dialog hands focus to the new cards; the family copy is saved from its button.
        t.tab_ate("a.matches('.rail .nav-b') && a.textContent.startsWith(b)", "Kit da família", voltar=True)
        t.tecla("Return")
        p.esperar("return document.querySelector('.stage .kit') !== null")
        t.tab_ate("a.textContent === 'Montar o kit'")
        t.tecla("Return")
        self.esperar_foco(t, "a.id === 'kit-senha'")
        t.digitar(SENHA)
        t.tecla("Return")
        p.esperar("return document.querySelectorAll('.cartao-cod').length === 3", segundos=30)
        self.esperar_foco(t, "a.matches('.kit-novos h2')")
        cartoes = [c.replace(" ", "-") for c in p.textos(".cartao-cod")]
        t.tab_ate("a.textContent === 'Salvar a cópia para a família'")
        t.tecla("Return")
        p.esperar("return document.querySelector('.kit-retorno .ok-box')?.textContent.includes('Cópia salva')")
        self.assertTrue(os.path.isfile(copia))
        # Disabled while the copy is saved, the button lost focus to the page's body a frame
        # later; it has it back once the save is answered.
        self.esperar_foco(t, "a.textContent === 'Salvar a cópia para a família'")
        # Putting the cards away takes their buttons with them: the kit's heading has focus.
        t.tab_ate("a.textContent === 'Já imprimi'", voltar=True)
        t.tecla("Return")
        p.esperar("return document.querySelector('.cartao-cod') === null")
        self.esperar_foco(t, "a.matches('.kit h1')")
        p.foto("teclado-kit-foco-no-titulo")

        # Lock; a wrong password sent by the button leaves focus in the emptied field.
        t.tab_ate("a.matches('.tb-trancar')", voltar=True, maximo=60)
        t.tecla("Return")
        p.esperar("return document.querySelector('.cofre-b') !== null")
        self.esperar_foco(t, "a.id === 'ent-senha'")
        t.digitar("outra senha qualquer")
        t.tab_ate("a.textContent === 'Abrir'")
        t.tecla("Return")
        p.esperar("return document.querySelector('.erro-box') !== null")
        self.esperar_foco(t, "a.id === 'ent-senha' && a.value === ''")
        p.foto("teclado-entrada-senha-errada")
        t.digitar(SENHA)
        t.tecla("Return")
        p.esperar("return document.querySelector('.inicio') !== null")
        self.esperar_foco(t, "a.matches('.inicio h1')")
        self.assertEqual(len(p.comando("painel")["inv"]["contas"]), 1)

        # The family copy with two of the three cards: the mode's link hides itself, and
        # focus lands on the file button, then on each card in turn.
        t.tab_ate("a.matches('.tb-trancar')", maximo=60)
        t.tecla("Return")
        p.esperar("return document.querySelector('.cofre-b') !== null")
        self.esperar_foco(t, "a.id === 'ent-senha'")
        t.tab_ate("a.dataset.modo === 'familia'")
        t.tecla("Return")
        self.esperar_foco(t, "a.closest('.arquivo') && a.tagName === 'BUTTON'")
        t.tecla("Return")
        p.esperar("return document.querySelector('.arquivo .caminho')?.textContent === arguments[0]", copia)
        self.esperar_foco(t, "a.closest('.arquivo') && a.tagName === 'BUTTON'")
        t.tab_ate("a.getAttribute('aria-label') === 'Cartão 1'")
        t.digitar(cartoes[0])
        t.tab_ate("a.getAttribute('aria-label') === 'Cartão 2'")
        t.digitar(cartoes[2])
        p.foto("teclado-entrada-familia-cartoes")
        t.tab_ate("a.textContent === 'Abrir'")
        t.tecla("Return")
        p.esperar("return document.querySelector('.leitura-bar') !== null", segundos=30)
        self.assertEqual(p.texto(".inicio h1"), "O que Ana deixou para vocês")
        self.esperar_foco(t, "a.matches('.inicio h1')")
        p.foto("teclado-familia-aberta-foco-no-titulo")


if __name__ == "__main__":
    unittest.main(verbosity=2)
