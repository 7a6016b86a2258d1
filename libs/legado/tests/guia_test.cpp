/*
 * Checks the family guide that guia_da_familia renders from an Inventario, an optional Kit, a
 * passwords flag and a fixed day number. Fixtures build an empty vault and a full one whose
 * records reach edge cases. Whole pages are compared with stored HTML per language. Targeted tests
 * cover escaping, blank names and wishes, responsible people without names, and English date
 * order. Tests that switch language set pt-BR back at the end, because definir_idioma's choice
 * persists into later tests.
 */
#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "pagina_esperada.h"

#include "legado/guia.h"
#include "legado/idioma.h"
#include "legado/pagina.h"
#include "legado/servicos.h"

#include "secretos.h"

namespace legado {
namespace {

constexpr std::int64_t dia_19782 = 19782;  // 29/02/2024

// Kit with minimo 3 and total 5 under a fixed id, used by the full-vault cases.
Kit kit_de_3_de_5() {
  Kit kit;
  kit.id = "3F9A0C21";
  kit.minimo = 3;
  kit.total = 5;
  kit.criado = 19700;
  return kit;
}

// Smallest vault: only the owner's name and country are filled in.
Inventario cofre_novo() {
  Inventario inv;
  inv.dono.nome = "Maria da Silva";
  inv.dono.pais = Pais::br;
  return inv;
}

Conta conta(std::string id, Categoria categoria, std::string servico) {
  Conta c;
  c.id = std::move(id);
  c.categoria = categoria;
  c.servico = std::move(servico);
  return c;
}

// Padded owner name and wishes test trimming. Ids such as p9 and p99 name no person, and "Google"
// differs from the id "google" only in case. Netflix and Spotify lack login or destination, and
// several free texts span lines.
Inventario cofre_completo() {
  Inventario inv;
  inv.dono.nome = "  Maria da Silva ";
  inv.dono.pais = Pais::br;
  inv.desejos = "  Quero ser cremada.\nSem flores. ";

  Pessoa joao;
  joao.id = "p1";
  joao.nome = "João Souza";
  joao.relacao = "filho";
  joao.contato = "+55 11 99999-0000";
  joao.guardiao = true;
  joao.notas = "Mora em Campinas.\nTem a chave.";
  Pessoa ana;
  ana.id = "p2";
  ana.nome = "Ana Lima";
  ana.relacao = "irmã";
  ana.contato = "ana@exemplo.com";
  inv.pessoas = {joao, ana};

  // Vault order differs from the guide's category order on purpose.
  Conta facebook = conta("c3", Categoria::rede, "Facebook");
  facebook.catalogo = "facebook";
  facebook.destino = Destino::memorial;
  facebook.responsavel = "p1";
  facebook.login = "maria@exemplo.com";
  facebook.senha = "s3nh@-forte";
  facebook.acesso = "Código chega no celular\nCódigos de recuperação na gaveta";
  facebook.instrucoes = "Transformar em memorial.";

  Conta gmail = conta("c4", Categoria::email, "Gmail");
  gmail.catalogo = "google";
  gmail.destino = Destino::baixar;
  gmail.responsavel = "p9";  // names nobody
  gmail.login = "maria@gmail.com";
  gmail.senha = "outra senha";
  gmail.instrucoes = "Baixar as fotos\nDepois apagar";

  Conta netflix = conta("c5", Categoria::assinatura, "Netflix");
  netflix.custo = "R$ 55,90/mês";

  Conta spotify = conta("c6", Categoria::assinatura, "Spotify");
  spotify.destino = Destino::manter;

  Conta banco = conta("c7", Categoria::banco, "Banco do Brasil");
  banco.catalogo = "Google";  // not an id: ids match exactly
  banco.destino = Destino::cancelar;
  banco.responsavel = "p2";
  banco.login = "ag 1234 cc 5678-9";
  inv.contas = {facebook, gmail, netflix, spotify, banco};

  Documento certidao;
  certidao.id = "d8";
  certidao.nome = "Certidão de nascimento";
  certidao.onde = "Gaveta do escritório\nPasta azul";
  inv.documentos = {certidao};

  Mensagem para_joao;
  para_joao.id = "m9";
  para_joao.para = "p1";
  para_joao.titulo = "Para você";
  para_joao.texto = "Obrigada por tudo.\nCuide da sua mãe.";
  Mensagem para_todos;
  para_todos.id = "m10";
  para_todos.texto = "Amo vocês.";
  Mensagem para_ninguem;
  para_ninguem.id = "m11";
  para_ninguem.para = "p99";
  para_ninguem.titulo = "Recado";
  para_ninguem.texto = "Lembrem do cachorro.";
  inv.mensagens = {para_joao, para_todos, para_ninguem};
  inv.n = 11;
  return inv;
}

struct CasoDePagina {
  std::string idioma;
  bool completo;
  bool com_senhas;
  std::string fixture;
};

TEST(GuiaDaFamilia, PaginaInteiraIgualAoEsperado) {
  // Each case renders in the given language and must equal the stored file byte for byte; only one
  // full case includes passwords.
  const CasoDePagina casos[] = {
      {"pt-BR", false, false, "guia-cofre-novo.pt-BR.html"},
      {"pt-BR", true, true, "guia-completo-com-senhas.pt-BR.html"},
      {"ar", false, false, "guia-cofre-novo.ar.html"},
      {"ar", true, false, "guia-completo-sem-senhas.ar.html"},
  };
  for (const auto& caso : casos) {
    definir_idioma(caso.idioma);
    const std::string pagina =
        caso.completo ? claro(guia_da_familia(cofre_completo(), kit_de_3_de_5(), caso.com_senhas, dia_19782))
                      : claro(guia_da_familia(cofre_novo(), std::nullopt, caso.com_senhas, dia_19782));
    EXPECT_EQ(pagina, pagina_esperada(caso.fixture)) << caso.fixture;
  }
  definir_idioma("pt-BR");
}

// The page's markup, as the count of '<' and '"', must not change when every text of the
// records holds markup: each such character from the records is escaped.
TEST(GuiaDaFamilia, TextosComMarcacaoNuncaViramMarcacao) {
  // inocente swaps each markup character of perigoso for a plain one. It keeps the length, the
  // apostrophes and the line feed, so any change in the '<', '>' or '"' counts can only come from
  // unescaped record text.
  const std::string perigoso = "<b>A&B \"q\" 'a'\nZ</b>";
  const std::string inocente = "xbxA.B .q. 'a'\nZxxbx";
  auto preencher = [](const std::string& v) {
    Inventario inv = cofre_completo();
    inv.dono.nome = v;
    inv.desejos = v;
    // The listed text fields of people, accounts, documents and messages all get the same value.
    for (auto& p : inv.pessoas) p.nome = p.relacao = p.contato = p.notas = v;
    for (auto& c : inv.contas) c.servico = c.login = c.senha = c.acesso = c.instrucoes = c.custo = v;
    for (auto& d : inv.documentos) d.nome = d.onde = d.notas = v;
    for (auto& m : inv.mensagens) m.titulo = m.texto = v;
    return inv;
  };
  auto contar = [](const std::string& s, char c) { return std::count(s.begin(), s.end(), c); };
  for (const bool com_senhas : {false, true}) {
    const std::string com_marcas =
        claro(guia_da_familia(preencher(perigoso), kit_de_3_de_5(), com_senhas, dia_19782));
    const std::string sem_marcas =
        claro(guia_da_familia(preencher(inocente), kit_de_3_de_5(), com_senhas, dia_19782));
    EXPECT_EQ(contar(com_marcas, '<'), contar(sem_marcas, '<'));
    EXPECT_EQ(contar(com_marcas, '>'), contar(sem_marcas, '>'));
    EXPECT_EQ(contar(com_marcas, '"'), contar(sem_marcas, '"'));
    EXPECT_EQ(com_marcas.find("<b>A"), std::string::npos);
    // A name keeps its line feed as text; a free text turns it into <br>.
    EXPECT_NE(com_marcas.find("<td>&lt;b&gt;A&amp;B &quot;q&quot; 'a'\nZ&lt;/b&gt;</td>"),
              std::string::npos);
    EXPECT_NE(com_marcas.find("<p>&lt;b&gt;A&amp;B &quot;q&quot; 'a'<br>Z&lt;/b&gt;</p>"),
              std::string::npos);
  }
}

TEST(GuiaDaFamilia, NomeEmBrancoEDesejosSoDeBrancos) {
  Inventario inv = cofre_novo();
  // Spaces, a tab and a Unicode white-space character all trim away, so the title falls back to
  // the guia-sem-nome text. Wishes made only of white space drop the wishes section, and this
  // vault renders no table.
  inv.dono.nome = " \t\xE3\x80\x80 ";
  inv.desejos = " \n \n\t";
  const std::string pagina = claro(guia_da_familia(inv, std::nullopt, false, dia_19782));
  const std::string sem_nome = traduzir_chave("guia-sem-nome");
  const std::string titulo = traduzir_chave("guia-titulo", Argumentos().texto("nome", sem_nome));
  EXPECT_NE(pagina.find("<h1>" + titulo + "</h1>"), std::string::npos);
  EXPECT_EQ(pagina.find(traduzir_chave("guia-desejos")), std::string::npos);
  EXPECT_EQ(pagina.find("<table>"), std::string::npos);
}

// "cuida: " with nothing after it would tell the family nothing.
TEST(GuiaDaFamilia, ResponsavelSemNomeNaoMarcaAConta) {
  Inventario inv = cofre_completo();
  inv.pessoas[1].nome.clear();  // p2, responsible for the bank account
  const std::string pagina = claro(guia_da_familia(inv, std::nullopt, false, dia_19782));
  // Finding the guia-cuida text with an empty name right before </small> would mean the bank
  // account was labelled with nobody.
  const std::string cuida_de = traduzir_chave("guia-cuida", Argumentos().texto("nome", ""));
  EXPECT_EQ(pagina.find(cuida_de + "</small>"), std::string::npos);
  // João is still responsible for Facebook, so his label, escaped as on the page, must still
  // appear.
  EXPECT_NE(pagina.find(escapar_html(traduzir_chave(
                "guia-cuida", Argumentos().texto("nome", "João Souza")))),
            std::string::npos);
}

TEST(GuiaDaFamilia, DataEmInglesComMesPrimeiro) {
  // In English the date puts the month first, and the page's lang attribute follows the chosen
  // language.
  definir_idioma("en");
  const std::string pagina = claro(guia_da_familia(cofre_novo(), std::nullopt, false, dia_19782));
  EXPECT_TRUE(pagina.starts_with("<!doctype html><html lang=\"en\" dir=\"ltr\">"));
  EXPECT_NE(pagina.find("02/29/2024"), std::string::npos);
  EXPECT_EQ(pagina.find("29/02/2024"), std::string::npos);
  definir_idioma("pt-BR");
}

}  // namespace
}  // namespace legado
