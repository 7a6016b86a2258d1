"""What only the real window's layout shows: a whole guardian card visible in its field at
the smallest window in every language; side-by-side fields whose controls line up; field
and chip outlines that can be found (3:1) and disabled buttons that can be read, in light
and dark; one focus ring for fields and selects, which changes at least a 2 px outline's
area of the window's pixels by 3:1; an Arabic card hint whose pattern reads left to right.
Screenshots of the family's entrance with three cards typed, of a focused card, of the
Arabic entrance in its three modes with cards or a vault, the kit with no family copy, and
an empty editor.

Run by CTest like test_janela.py, with the shared harness of janela_comum.py.
"""
import math
import os
import re
import sys
import time
import unittest

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree
sys.path.insert(0, os.path.dirname(__file__))
from janela_comum import ELEMENTO, SENHA, ComProgramas  # noqa: E402

IDIOMAS = ["pt-BR", "pt-PT", "en", "es", "fr", "de", "it", "ja", "ar"]
# The widest letters a card can hold, with its dashes: 76 characters.
PIOR_CARTAO = "-".join(["WWWWWW", "MMMMMM", "000000"] * 3 + ["WWWWWW", "MMMMMM"])
ARQUIVO = "/home/ana/Documentos/Legado de Zaviz Vodar da Daruv.legado"
DIALOGO = "return document.querySelector('[role=dialog]') !== null"

# Each card field's typed text against its room; and the entrance's height.
CAMPOS_DE_CARTAO = """
return [...document.querySelectorAll('.cartao-in')].map((e) => [e.scrollWidth, e.clientWidth]);
"""

# The top of each control, by id.
TOPOS = "return arguments[0].map((id) => document.getElementById(id).getBoundingClientRect().top)"

# A colour as [r, g, b, a]; an element's colours beside its outline: its own fill when it
# has one, and the first opaque fill behind it.
CORES = """
const rgba = (c) => {
  const m = c.match(/[\\d.]+/g).map(Number);
  return [m[0], m[1], m[2], m.length > 3 ? m[3] : 1];
};
const fundo = (e) => {
  for (let x = e; x; x = x.parentElement) {
    const c = rgba(getComputedStyle(x).backgroundColor);
    if (c[3] === 1) return c;
  }
  return [255, 255, 255, 1];
};
return [...document.querySelectorAll(arguments[0])].map((e) => {
  const s = getComputedStyle(e);
  return { nome: e.id || e.className, borda: rgba(s.borderTopColor), texto: rgba(s.color),
           dentro: fundo(e), fora: fundo(e.parentElement) };
});
"""

# A control's border box in the window's pixels, and its corner radius.
CAIXA = """
const e = arguments[0], r = e.getBoundingClientRect(), k = devicePixelRatio;
return [r.left * k, r.top * k, r.right * k, r.bottom * k, parseFloat(getComputedStyle(e).borderTopLeftRadius) * k];
"""

ANEL = """
const s = getComputedStyle(document.activeElement);
return [document.activeElement.id, s.outlineStyle, s.outlineWidth, s.boxShadow, s.borderTopColor];
"""


def luminancia(cor):
    def canal(c):
        c /= 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (canal(c) for c in cor[:3])
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contraste(cor, fundo):
    """WCAG contrast of a colour, drawn with its alpha over an opaque background, against it."""
    alfa = cor[3]
    cor = [c * alfa + f * (1 - alfa) for c, f in zip(cor[:3], fundo[:3])]
    claro, escuro = sorted((luminancia(cor), luminancia(fundo)), reverse=True)
    return (claro + 0.05) / (escuro + 0.05)


def area_de_um_contorno(caixa, espessura=2):
    """The area of an outline this thick around a rounded box: its mid line's length times
    its thickness."""
    esquerda, topo, direita, base, raio = caixa
    meio = raio + espessura / 2
    return espessura * (2 * (direita - esquerda + base - topo) - 8 * raio + 2 * math.pi * meio)


def mudados_em_volta(antes, depois, caixa, fora=8, dentro=3):
    """The pixels near a box's edge (from `fora` outside it to `dentro` inside, clear of a
    field's caret and text) whose colours before and after differ by 3:1 or more."""
    esquerda, topo, direita, base = (round(v) for v in caixa[:4])
    contados = 0
    for y in range(topo - fora, base + fora):
        for x in range(esquerda - fora, direita + fora):
            if esquerda + dentro <= x < direita - dentro and topo + dentro <= y < base - dentro:
                continue
            if contraste(depois.cor(x, y) + [1], antes.cor(x, y)) >= 3:
                contados += 1
    return contados


def primeiro_e_mais_alto(imagem, caixa):
    """The heights, in pixels, of the leftmost glyph drawn inside a field's box and of its
    tallest: columns with ink (1.5:1 against the field's own fill) run together into glyphs."""
    esquerda, topo, direita, base = (round(v) for v in caixa[:4])
    fundo = imagem.cor(esquerda + 4, (topo + base) // 2)
    glifos, atual = [], None
    for x in range(esquerda + 4, direita - 4):
        tinta = [y for y in range(topo + 4, base - 4) if contraste(imagem.cor(x, y) + [1], fundo) >= 1.5]
        if tinta:
            atual = [min(tinta), max(tinta)] if atual is None else [min(atual[0], *tinta), max(atual[1], *tinta)]
        elif atual is not None:
            glifos.append(atual[1] - atual[0] + 1)
            atual = None
    return glifos[0], max(glifos)


# The right edges of a text's glyphs and of the block it belongs to.
A_DIREITA = """
const texto = document.createRange();
texto.selectNodeContents(document.querySelector(arguments[0]));
return [texto.getBoundingClientRect().right,
        document.querySelector(arguments[0]).closest(arguments[1]).getBoundingClientRect().right];
"""


class Medidas(ComProgramas):
    prefixo = "vorlen-medidas-"

    def cofre_com_kit(self, p, nome="Ana Souza"):
        p.comando("criar_cofre", {"rotulo": "", "dono": {"nome": nome, "pais": "br"}, "senha": SENHA})
        return p.comando("novo_kit", {"senha": SENHA, "minimo": 2, "total": 3})["cartoes"]

    def modo(self, p, modo):
        """Goes to an entrance mode by its link (esqueci through the first vault's button)."""
        if modo == "esqueci":
            p.s.executar("document.querySelector('.entrada-links [data-modo=abrir]')?.click(); return 1")
            p.esperar("return document.querySelector('.cofre-b.on') !== null")
            p.s.clicar(".entrada-botoes .btn-leve")
        else:
            p.s.clicar(f".entrada-links [data-modo={modo}]")
        p.esperar("return document.querySelector('.cartao-in') !== null")

    def cartoes(self, p, textos):
        """Types the cards, adding fields until there is one for each."""
        while p.s.executar("return document.querySelectorAll('.cartao-in').length") < len(textos):
            p.s.clicar(".cartoes-campos .btn")
        campos = p.s.comando("POST", "/elements", {"using": "css selector", "value": ".cartao-in"})
        for campo, texto in zip(campos, textos):
            p.preencher(campo[ELEMENTO], texto)

    def test_cartao_inteiro_no_campo_na_janela_minima(self):
        p = self.programa()
        self.cofre_com_kit(p)
        p.comando("trancar")
        p.s.comando("POST", "/window/rect", {"width": 1024, "height": 560})
        p.recarregar()
        self.assertEqual(p.s.executar("return [innerWidth, innerHeight]"), [1024, 560])
        alturas = {}
        for idioma in IDIOMAS:
            p.idioma(idioma)
            for modo in ("familia", "esqueci"):
                self.modo(p, modo)
                self.cartoes(p, [PIOR_CARTAO] * 3)
                for largura_do_texto, largura_do_campo in p.s.executar(CAMPOS_DE_CARTAO):
                    self.assertLessEqual(largura_do_texto, largura_do_campo, f"{idioma} {modo}: card cut off")
                if modo == "familia":
                    alturas[idioma] = p.s.executar(
                        "const e = document.querySelector('.entrada'); return [e.scrollHeight, e.innerText.length]")
        # The language whose family entrance runs longest (height, then text), at the smallest window.
        maior = max(alturas, key=lambda i: tuple(alturas[i]))
        print("family entrance [height, characters]:", alturas, "longest:", maior, file=sys.stderr)
        p.idioma(maior)
        self.modo(p, "familia")
        self.cartoes(p, [PIOR_CARTAO] * 3)
        p.foto(f"medidas-entrada-familia-{maior}-minima")

    def test_entrada_da_familia_com_tres_cartoes(self):
        dono = self.programa()
        cartoes = self.cofre_com_kit(dono, "Zaviz Vodar da Daruv")
        p = self.programa(dialogos=[ARQUIVO] * 3)
        p.esperar("return document.querySelector('.entrada') !== null")
        for nome, tema, idioma in (("claro", "claro", "pt-BR"), ("escuro", "escuro", "pt-BR"), ("ar", "claro", "ar")):
            p.tema(tema)
            if idioma != "pt-BR":
                p.idioma(idioma)
            self.modo(p, "familia")
            p.s.clicar(".arquivo .btn")
            p.esperar("return document.querySelector('.arquivo .caminho') !== null")
            self.cartoes(p, cartoes)
            for largura_do_texto, largura_do_campo in p.s.executar(CAMPOS_DE_CARTAO):
                self.assertLessEqual(largura_do_texto, largura_do_campo, nome)
            p.foto(f"medidas-entrada-familia-{nome}")

    def test_campos_lado_a_lado_alinhados(self):
        p = self.programa()
        p.comando("criar_cofre", {"rotulo": "", "dono": {"nome": "Ana Souza", "pais": "br"}, "senha": SENHA})
        p.recarregar()
        p.esperar("return document.querySelector('.rail') !== null")
        # Only one field of each pair has a help line.
        pares = {"ajustes": [("aj-nome", "aj-pais")],
                 "contas": [("conta-categoria", "conta-catalogo"), ("conta-servico", "conta-login"),
                            ("conta-destino", "conta-responsavel")]}
        for largura, altura in ((1024, 560), (1280, 800)):
            p.s.comando("POST", "/window/rect", {"width": largura, "height": altura})
            for idioma in ("pt-BR", "fr", "de", "ar"):
                p.idioma(idioma)
                p.s.clicar('.rail .nav-b[data-tela="ajustes"]')
                p.esperar("return document.getElementById('aj-pais') !== null")
                for a, b in pares["ajustes"]:
                    topo_a, topo_b = p.s.executar(TOPOS, [a, b])
                    self.assertAlmostEqual(topo_a, topo_b, delta=0.5, msg=f"{idioma} {largura}: {a} {b}")
                p.s.clicar('.rail .nav-b[data-tela="contas"]')
                p.s.clicar(".contas .btn.primario")
                p.esperar(DIALOGO)
                for a, b in pares["contas"]:
                    topo_a, topo_b = p.s.executar(TOPOS, [a, b])
                    self.assertAlmostEqual(topo_a, topo_b, delta=0.5, msg=f"{idioma} {largura}: {a} {b}")
                if largura == 1024 and idioma == "fr":
                    p.foto("medidas-editor-conta-fr-minima")
                p.s.clicar("[role=dialog] .modal-topo .btn-icone")
                p.esperar("return document.querySelector('[role=dialog]') === null")

    def test_contornos_que_se_acham_e_um_anel_de_foco(self):
        p = self.programa()
        self.cofre_com_kit(p)
        for tema in ("claro", "escuro"):
            p.tema(tema)
            p.esperar("return document.querySelector('.rail') !== null")
            # The kit exists and no family copy was ever saved.
            p.s.clicar('.rail .nav-b[data-tela="kit"]')
            linha = p.esperar("return document.querySelector('.kit .alert p')?.textContent")
            if tema == "claro":
                self.assertTrue(linha.endswith("Ainda não há cópia para a família."), linha)
            p.foto(f"medidas-kit-sem-copia-{tema}")

            p.s.clicar('.rail .nav-b[data-tela="documentos"]')
            chips = p.s.executar(CORES, ".sugestao")
            self.assertGreater(len(chips), 0)
            p.s.clicar('.rail .nav-b[data-tela="contas"]')
            p.s.clicar(".contas .btn.primario")
            p.esperar(DIALOGO)
            time.sleep(0.5)  # the dialog's entrance and the focused field's ring settle
            p.foto(f"medidas-editor-vazio-{tema}")
            campos = p.s.executar(CORES, "#conta-categoria, #conta-servico, #conta-acesso")
            self.assertEqual(len(campos), 3)
            for c in campos + chips:
                # The focused select's border is the focus colour; the others' the outline's.
                if c["nome"] == "conta-categoria":
                    continue
                for lado in ("dentro", "fora"):
                    self.assertGreaterEqual(contraste(c["borda"], c[lado]), 3,
                                            f"{tema} {c['nome']}: outline against {lado} {c}")
            salvar, = p.s.executar(CORES, "[role=dialog] .modal-rodape .btn.primario:disabled")
            self.assertGreaterEqual(contraste(salvar["texto"], salvar["dentro"]), 4.5, f"{tema} {salvar}")

            # Tab from the select (focused on arrival) to the next select, then to a field.
            aneis = []
            for _ in range(2):
                ativo = p.s.comando("GET", "/element/active")[ELEMENTO]
                p.s.comando("POST", f"/element/{ativo}/value", {"text": "\ue004"})
                time.sleep(0.3)  # the ring's transition
                aneis.append(p.s.executar(ANEL))
            self.assertEqual([a[0] for a in aneis], ["conta-catalogo", "conta-servico"])
            self.assertEqual(aneis[0][1:], aneis[1][1:], "a select and a field ring alike")
            p.s.clicar("[role=dialog] .modal-topo .btn-icone")
            p.esperar("return document.querySelector('[role=dialog]') === null")

    def test_anel_de_foco_que_se_ve_nos_pixels(self):
        p = self.programa()
        self.cofre_com_kit(p)
        p.comando("trancar")
        medidas = []
        for tema in ("claro", "escuro"):
            p.tema(tema)
            p.esperar("return document.querySelector('.cofre-b') !== null")
            for modo, css, nome in (("criar", "#ent-nome", "text field"), ("criar", "#ent-pais", "select"),
                                    ("familia", ".cartao-in", "family card"), ("esqueci", ".cartao-in", "new-password card")):
                if modo == "criar":
                    p.s.executar("document.querySelector('.entrada-links [data-modo=criar]')?.click(); return 1")
                    p.esperar("return document.getElementById('ent-pais') !== null")
                else:
                    self.modo(p, modo)
                campo = {ELEMENTO: p.s.elemento(css)}
                p.s.executar("document.activeElement?.blur(); return 1")
                time.sleep(0.4)  # the ring's transition
                caixa = p.s.executar(CAIXA, campo)
                sem_foco = p.pixels()
                p.s.executar("arguments[0].focus(); return 1", campo)
                time.sleep(0.4)
                self.assertEqual(p.s.executar(CAIXA, campo), caixa, f"{tema} {nome}: focus moved the layout")
                com_foco = p.pixels()
                mudados = mudados_em_volta(sem_foco, com_foco, caixa)
                minimo = area_de_um_contorno(caixa)
                medidas.append((tema, nome, mudados, round(minimo)))
                if modo == "familia":
                    p.foto(f"medidas-foco-cartao-{tema}")
        print("pixels changed by 3:1 on focus [theme, control, changed, 2 px outline]:", medidas, file=sys.stderr)
        self.assertEqual([m for m in medidas if m[2] < m[3]], [], "fewer pixels change by 3:1 than a 2 px outline holds")

    def test_dica_do_cartao_em_arabe_da_esquerda_para_a_direita(self):
        p = self.programa()
        self.cofre_com_kit(p)
        p.comando("trancar")
        p.recarregar()
        p.idioma("ar")
        p.esperar("return document.querySelector('.cofre-b.on') !== null")
        p.foto("medidas-entrada-ar-abrir")
        # A Latin label keeps to the right of an Arabic line: before, the box that cuts a
        # label to three lines took the label's own direction and set it at the left.
        self.assertAlmostEqual(*p.s.executar(A_DIREITA, ".cofre-b.on bdi", ".cofre-txt"), delta=2)
        for modo in ("familia", "esqueci"):
            self.modo(p, modo)
            if modo == "esqueci":
                self.assertAlmostEqual(*p.s.executar(A_DIREITA, ".eyebrow bdi", ".formulario header"), delta=2)
            p.s.executar("document.activeElement?.blur(); return 1")
            # The hint "Card 1: XXXXXX-XXXXXX-..." keeps the pattern whole: read from the left,
            # it starts with an X, not with the dots that belong at its end.
            caixa = p.s.executar(CAIXA, {ELEMENTO: p.s.elemento(".cartao-in")})
            primeiro, mais_alto = primeiro_e_mais_alto(p.pixels(), caixa)
            self.assertGreater(primeiro, mais_alto / 2, f"{modo}: the hint's leftmost glyph is a dot")
            p.foto(f"medidas-entrada-ar-{modo}")


if __name__ == "__main__":
    unittest.main(verbosity=2)
