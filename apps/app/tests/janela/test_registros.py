"""Journeys through the accounts, documents, people, messages and resources screens in the
real window: an account made through its editor survives a lock; a message outlives its
person; a save refused by the disk keeps every field; the resources screen opens a
catalogue address; screenshots of every screen and editor, owner and family, light, dark
and Arabic.

Run by CTest like test_janela.py: the program in VORLEN_BINARIO, artefacts in
VORLEN_ARTEFATOS, with the shared harness of janela_comum.py (fresh XDG folders, scripted
dialogs, a logging stand-in `xdg-open`).
"""
import json
import os
import re
import shutil
import sys
import tempfile
import time
import unittest

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree
sys.path.insert(0, os.path.dirname(__file__))
from janela_comum import RAIZ, SENHA, ComProgramas, Programa  # noqa: E402

SERVICOS = os.path.join(RAIZ, "libs", "legado", "dados", "servicos.json")
DIALOGO = "return document.querySelector('[role=dialog]') !== null"
SEM_DIALOGO = "return document.querySelector('[role=dialog]') === null"
ERRO_DE_DISCO = re.compile(r"^Não foi possível ler ou gravar neste computador \(.+\)\.$")


def endereco_em_vida(servico):
    with open(SERVICOS, encoding="utf-8") as f:
        return next(s for s in json.load(f)["servicos"] if s["id"] == servico)["em_vida"]["url"]


def ir(p, tela):
    """A rail entry by its screen id (the family's rail has fewer entries)."""
    p.s.clicar(f'.rail .nav-b[data-tela="{tela}"]')
    p.esperar("return document.querySelector('.stage .' + arguments[0]) !== null", tela)
    # Rows are laid out in the frame after they appear (rows out of sight never are).
    p.esperar("""const t = document.querySelector('.stage .registro-titulo');
                 return !t || t.getBoundingClientRect().width > 0""")


def salvar_no_editor(p):
    p.s.clicar("[role=dialog] .modal-rodape .btn.primario")


def valores(p, *ids):
    return p.s.executar("return arguments[0].map((id) => document.getElementById(id).value)", list(ids))


class Registros(ComProgramas):
    prefixo = "vorlen-registros-"

    def cofre(self, p):
        """A vault made through the bridge, then the page reloaded: it goes straight home."""
        painel = p.comando("criar_cofre", {"rotulo": "", "dono": {"nome": "Ana Souza", "pais": "br"},
                                           "senha": SENHA})
        p.recarregar()
        p.esperar("return document.querySelector('.inicio') !== null")
        return painel

    def pasta_dos_cofres(self, p):
        return os.path.join(p.pasta, "config", "Vorlen System", "Vorlen Devevi", "cofres")

    def inicio(self, p):
        ir(p, "inicio")
        return p.texto(".progresso-linha strong"), p.textos(".advice p")

    def test_conta_pelo_editor_sobrevive_a_tranca(self):
        p = self.programa()
        self.cofre(p)
        antes = self.inicio(p)
        ir(p, "contas")
        self.assertEqual(p.texto(".vazio"), "Nenhuma conta anotada ainda.")
        p.clicar("Anotar uma conta")
        p.esperar(DIALOGO)
        p.escolher("conta-catalogo", "google")
        self.assertEqual(valores(p, "conta-servico", "conta-categoria"), ["Google", "email"])
        self.assertIsNotNone(p.texto(".recurso-em-vida ol"))
        p.escrever_em("#conta-login", "ana.souza@gmail.com")
        p.escrever_em("#conta-senha", "cavalo-correto-42")
        salvar_no_editor(p)
        p.esperar(SEM_DIALOGO)
        self.assertEqual(p.textos(".registro-titulo"), ["Google"])

        p.clicar("Trancar")
        p.esperar("return document.querySelector('.cofre-b') !== null")
        p.digitar("Senha", SENHA)
        p.clicar("Abrir")
        p.esperar("return document.querySelector('.inicio') !== null")
        depois = self.inicio(p)
        self.assertNotEqual(depois[0], antes[0])
        self.assertNotEqual(depois[1], antes[1])
        self.assertTrue(any("Google" in aviso for aviso in depois[1]), depois[1])

        ir(p, "contas")
        self.assertEqual(p.textos(".registro-titulo"), ["Google"])
        self.assertIn("ana.souza@gmail.com", p.texto(".registro-sub"))
        self.assertIsNone(p.texto(".conta-senha .segredo"))
        self.assertIn("••••••••", p.texto(".conta-senha"))
        self.assertNotIn("cavalo-correto-42", p.s.executar("return document.body.textContent"))
        p.clicar("mostrar")
        self.assertEqual(p.esperar("return document.querySelector('.conta-senha .segredo')?.textContent"),
                         "cavalo-correto-42")

    def test_mensagem_de_pessoa_apagada_e_para_todos(self):
        p = self.programa()
        self.cofre(p)
        ir(p, "pessoas")
        p.clicar("Anotar uma pessoa")
        p.esperar(DIALOGO)
        p.escrever_em("#pes-nome", "Marina Souza")
        p.escrever_em("#pes-relacao", "Filha")
        salvar_no_editor(p)
        p.esperar(SEM_DIALOGO)
        self.assertEqual(p.textos(".registro-titulo"), ["Marina Souza"])

        ir(p, "mensagens")
        p.clicar("Escrever uma mensagem")
        p.esperar(DIALOGO)
        self.assertTrue(p.s.executar("return document.activeElement.id === 'msg-texto'"))
        marina = p.s.executar("""return [...document.querySelectorAll('#msg-para option')]
            .find((o) => o.textContent === 'Marina Souza').value""")
        p.escolher("msg-para", marina)
        p.escrever_em("#msg-texto", "Cuide do Tobias e das plantas.")
        salvar_no_editor(p)
        p.esperar(SEM_DIALOGO)
        self.assertEqual(p.textos(".registro-titulo"), ["Marina Souza"])

        ir(p, "pessoas")
        p.clicar("Editar")
        p.esperar(DIALOGO)
        p.s.clicar("[role=dialog] .modal-rodape .perigo")
        p.esperar(SEM_DIALOGO)
        self.assertEqual(p.texto(".vazio"), "Ninguém anotado ainda.")
        ir(p, "mensagens")
        self.assertEqual(p.textos(".registro-titulo"), ["Para todos"])
        self.assertEqual(p.textos(".msg-texto"), ["Cuide do Tobias e das plantas."])

    def test_disco_recusado_mantem_os_campos(self):
        p = self.programa()
        self.cofre(p)
        ir(p, "contas")
        p.clicar("Anotar uma conta")
        p.esperar(DIALOGO)
        p.escolher("conta-categoria", "banco")
        p.escrever_em("#conta-servico", "Banco do Bairro")
        p.escrever_em("#conta-login", "agência 0001, conta 12345-6")
        p.escrever_em("#conta-senha", "4321")
        p.escrever_em("#conta-instrucoes", "Ligar para o gerente antes de tudo.")
        # Running as root, a read-only folder would not refuse: a plain file in its place does.
        pasta = self.pasta_dos_cofres(p)
        shutil.rmtree(pasta)
        with open(pasta, "w") as f:
            f.write("not a folder")

        salvar_no_editor(p)
        erro = p.esperar("return document.querySelector('[role=dialog] .erro-box')?.textContent")
        self.assertRegex(erro, ERRO_DE_DISCO)
        self.assertEqual(valores(p, "conta-categoria", "conta-servico", "conta-login", "conta-senha",
                                 "conta-instrucoes"),
                         ["banco", "Banco do Bairro", "agência 0001, conta 12345-6", "4321",
                          "Ligar para o gerente antes de tudo."])
        self.assertFalse(p.s.executar("return document.querySelector('.modal-rodape .btn.primario').disabled"))
        p.foto("registros-contas-erro-disco")

        p.s.clicar("[role=dialog] .modal-topo .btn-icone")
        p.esperar(SEM_DIALOGO)
        ir(p, "mensagens")
        p.clicar("Escrever uma mensagem")
        p.esperar(DIALOGO)
        p.escrever_em("#msg-texto", "Obrigada por tudo.")
        salvar_no_editor(p)
        erro = p.esperar("return document.querySelector('[role=dialog] .erro-box')?.textContent")
        self.assertRegex(erro, ERRO_DE_DISCO)
        self.assertEqual(p.texto(".mensagens > .erro-box"), erro)
        self.assertEqual(valores(p, "msg-texto"), ["Obrigada por tudo."])
        p.foto("registros-mensagens-erro-disco")

    def test_recursos_configurar_abre_o_endereco_em_vida(self):
        p = self.programa()
        self.cofre(p)
        ir(p, "recursos")
        self.assertEqual(p.s.executar(
            "return document.querySelector('.recurso-linha[aria-expanded=true] b').textContent"),
            "Google (Gmail, Fotos, Drive, YouTube)")
        p.clicar("Configurar")
        esperado = endereco_em_vida("google")
        limite = time.time() + 20
        while time.time() < limite and esperado not in p.linhas(p.aberturas):
            time.sleep(0.1)
        self.assertEqual(p.linhas(p.aberturas), [esperado])
        self.assertIsNone(p.texto(".recursos .erro-box"))

    def test_fotos_das_telas(self):
        saida = tempfile.mkdtemp(prefix="vorlen-copia-")
        self.pastas.append(saida)
        copia = os.path.join(saida, "familia.legado")
        p = self.programa()
        self.cofre(p)
        ir(p, "contas")
        p.foto("registros-contas-vazia-claro")
        for tela in ("documentos", "pessoas", "mensagens"):
            ir(p, tela)
            p.foto(f"registros-{tela}-vazia-claro")

        cartoes = self.encher(p)
        for variante in self.variantes(p):
            self.fotografar(p, f"dono-{variante}", dono=True)

        # The family's read-only copy of the same vault.
        p.comando("salvar_copia", {"destino": copia})
        p.comando("trancar")
        p.comando("abrir_legado", {"caminho": copia, "cartoes": cartoes[:2], "senha": ""})
        p.recarregar()
        p.esperar("return document.querySelector('.leitura-bar') !== null")
        for variante in self.variantes(p):
            self.fotografar(p, f"familia-{variante}", dono=False)

    def variantes(self, p):
        """Light, dark, then Arabic in light; back to Brazilian Portuguese at the end."""
        for nome, tema, idioma in (("claro", "claro", "pt-BR"), ("escuro", "escuro", "pt-BR"), ("ar", "claro", "ar")):
            p.tema(tema)
            if idioma != "pt-BR":
                p.idioma(idioma)
            yield nome
        p.idioma("pt-BR")

    def encher(self, p):
        """People, accounts with long texts, documents, messages and wishes, and a kit."""
        ids = {}
        for nome, relacao, contato, guardiao in [
            ("Marina Souza", "Filha", "+55 11 98888-1234", True),
            ("Davi Lima", "Advogado", "davi@lima.adv.br", False),
            ("Tio Jorge", "", "", False),
            ("ليلى حداد", "صديقة", "+971 50 123 4567", True),
        ]:
            painel = p.comando("salvar_pessoa", {"pessoa": {"id": "", "nome": nome, "relacao": relacao,
                                                            "contato": contato, "guardiao": guardiao,
                                                            "notas": ""}})
            ids[nome] = painel["inv"]["pessoas"][-1]["id"]
        longo = ("Banco Cooperativo de Crédito Rural e Urbano dos Servidores Públicos do Estado "
                 "e dos Municípios Associados, agência central, conta conjunta com a Marina e "
                 "com o Davi, aberta em 1998")[:200]
        nota = " ".join(["Antes de encerrar, baixe os extratos dos últimos cinco anos e guarde-os "
                         "com os papéis do inventário."] * 20)[:2000]
        contas = [
            {"categoria": "email", "servico": "Google", "catalogo": "google", "login": "ana.souza@gmail.com",
             "senha": "cavalo-correto-42", "acesso": "Códigos de recuperação na gaveta da escrivaninha.",
             "destino": "memorial", "responsavel": ids["Marina Souza"], "instrucoes": "Baixe as fotos antes."},
            {"categoria": "banco", "servico": longo, "login": "agência 0001, conta 12345-6",
             "senha": "4321", "destino": "transferir", "responsavel": ids["Davi Lima"], "instrucoes": nota},
            {"categoria": "assinatura", "servico": "Netflix", "login": "ana.souza@gmail.com",
             "destino": "cancelar", "custo": "R$ 39,90 por mês"},
            {"categoria": "cripto", "servico": "Carteira de bitcoin", "senha": "no cofre do banco"},
            {"categoria": "rede", "servico": "إنستغرام", "catalogo": "instagram", "login": "@ana.souza",
             "destino": "memorial", "responsavel": ids["ليلى حداد"]},
        ]
        for conta in contas:
            p.comando("salvar_conta", {"conta": {"id": "", **conta}})
        for nome, onde, notas in [
            ("Testamento", "Cartório do 2º Ofício, livro 312, folha 45", ""),
            ("Apólice de seguro de vida", "Pasta azul no armário do escritório",
             "Seguradora Porto; o corretor é o Paulo, (11) 3333-4444. " * 6),
            ("عقد الشقة", "الدرج العلوي", ""),
        ]:
            p.comando("salvar_documento", {"documento": {"id": "", "nome": nome, "onde": onde, "notas": notas}})
        p.comando("salvar_mensagem", {"mensagem": {"id": "", "para": ids["Marina Souza"], "titulo": "Para você, filha",
                                                   "texto": "Minha filha querida,\n" + "obrigada por tudo. " * 30}})
        p.comando("salvar_mensagem", {"mensagem": {"id": "", "para": "", "titulo": "",
                                                   "texto": "Quero uma cerimônia simples, com música."}})
        p.comando("salvar_dono", {"dono": {"nome": "Ana Souza", "pais": "br"},
                                  "desejos": "Cremação.\nDoem meus livros à biblioteca do bairro.\nCuidem do Tobias."})
        return p.comando("novo_kit", {"senha": SENHA, "minimo": 2, "total": 3})["cartoes"]

    def fotografar(self, p, sufixo, dono):
        ir(p, "contas")
        p.s.executar("document.querySelector('.conta-senha .link')?.click(); return 1")
        p.foto(f"registros-contas-{sufixo}")
        p.s.executar("document.querySelector('.stage').scrollTop = 1e6; return 1")
        p.foto(f"registros-contas-fim-{sufixo}")
        # Rows out of sight are not drawn, so the first one is brought back before its click.
        p.s.executar("document.querySelector('.stage').scrollTop = 0; return 1")
        time.sleep(0.3)
        if dono:
            p.s.clicar(".registro .btn-icone")
            p.esperar(DIALOGO)
            p.foto(f"registros-conta-editor-{sufixo}")
            p.s.executar("document.querySelector('.modal-corpo').scrollTop = 1e6; return 1")
            p.foto(f"registros-conta-editor-fim-{sufixo}")
            p.s.clicar("[role=dialog] .modal-topo .btn-icone")
        for tela in ("documentos", "pessoas", "mensagens"):
            ir(p, tela)
            p.foto(f"registros-{tela}-{sufixo}")
            if dono:
                p.s.clicar(".registro .btn-icone")
                p.esperar(DIALOGO)
                p.foto(f"registros-{tela}-editor-{sufixo}")
                p.s.clicar("[role=dialog] .modal-topo .btn-icone")
                p.esperar(SEM_DIALOGO)
        ir(p, "recursos")
        p.foto(f"registros-recursos-{sufixo}")


if __name__ == "__main__":
    unittest.main(verbosity=2)
