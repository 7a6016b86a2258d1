// The built-in message texts of the nine languages agree with each other: same keys in the
// same order and groups, same arguments per key, placeables in one written form, and the
// Arabic isolation marks around every placeable and nowhere else. Read with a small
// line-based reader, independent of the Fluent engine.
#include <algorithm>
#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "legado/embutidos.h"
#include "legado/idioma.h"

namespace legado {
namespace {

// UTF-8 of U+2068 and U+2069. They are matched as byte substrings, never decoded.
constexpr std::string_view abre_isolamento = "\u2068";
constexpr std::string_view fecha_isolamento = "\u2069";

// One "key = text" line. argumentos gathers the names of its well-formed placeables, and linha is
// its 1-based line number, used in defect reports.
struct Mensagem {
  std::string chave;
  std::string texto;
  std::set<std::string> argumentos;
  int linha = 0;
};

// One text as the line reader sees it. `defeitos` holds every line that breaks the
// format, with its number, so that a failure names the place to fix.
struct Texto {
  int comentarios_iniciais = 0;
  std::vector<std::string> grupos;
  std::vector<std::size_t> inicio_dos_grupos;  // index of each group's first message
  std::vector<Mensagem> mensagens;
  std::vector<std::string> defeitos;
  // Counted over the raw bytes, so a mark in a comment or group name also counts and breaks the
  // equality checked in conferir.
  std::size_t isolamentos_abertos = 0;
  std::size_t isolamentos_fechados = 0;
  // Every well-formed placeable of every message, in any language.
  std::size_t placeables = 0;
};

// Keys take only lower-case ASCII letters and digits between hyphens.
bool letra_de_chave(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

// Lower-case words of letters and digits joined by single "-".
bool chave_valida(std::string_view chave) {
  // With the first and last characters not '-', chave[i + 1] at any '-' is still inside the key.
  if (chave.empty() || chave.front() == '-' || chave.back() == '-') return false;
  for (std::size_t i = 0; i < chave.size(); ++i) {
    if (chave[i] == '-') {
      if (chave[i + 1] == '-') return false;
    } else if (!letra_de_chave(chave[i])) {
      return false;
    }
  }
  return true;
}

// Argument names take lower-case letters and '_', with no digits, so placeables never add digit
// runs.
bool letra_de_argumento(char c) { return (c >= 'a' && c <= 'z') || c == '_'; }

// Counts non-overlapping matches: each search resumes past the previous match.
std::size_t contar(std::string_view texto, std::string_view parte) {
  std::size_t n = 0;
  for (auto pos = texto.find(parte); pos != std::string_view::npos;
       pos = texto.find(parte, pos + parte.size())) {
    ++n;
  }
  return n;
}

// Reads the placeables of one message value; every one must be written "{ $name }".
void ler_placeables(Mensagem& m, bool arabe, Texto& t) {
  const std::string_view v = m.texto;
  // Prefixes the defect with the message's line and key.
  const auto defeito = [&](std::string_view o_que) {
    t.defeitos.push_back("line " + std::to_string(m.linha) + " (" + m.chave + "): " +
                         std::string(o_que));
  };
  for (std::size_t i = 0; i < v.size(); ++i) {
    // A well-formed placeable is skipped whole at the end of the loop, so any '}' reached here
    // stands outside one.
    if (v[i] == '}') {
      defeito("'}' outside a placeable");
      continue;
    }
    if (v[i] != '{') continue;
    const std::size_t inicio = i;
    // Requires "{", exactly one space, then "$". "{$x }" and "{ x }" fail here; "{ $x}" passes
    // here and fails below for lack of " }".
    if (v.substr(i, 3) != "{ $") {
      defeito("placeable not written as { $name }");
      continue;
    }
    std::size_t j = i + 3;
    while (j < v.size() && letra_de_argumento(v[j])) ++j;
    const std::string nome(v.substr(i + 3, j - (i + 3)));
    if (nome.empty() || v.substr(j, 2) != " }") {
      defeito("placeable not written as { $name }");
      continue;
    }
    const std::size_t fim = j + 2;
    ++t.placeables;
    m.argumentos.insert(nome);
    // In Arabic, the three bytes just before "{" must be U+2068 and the three just after "}" must
    // be U+2069.
    if (arabe) {
      const bool aberto = inicio >= abre_isolamento.size() &&
                          v.substr(inicio - abre_isolamento.size(), abre_isolamento.size()) ==
                              abre_isolamento;
      const bool fechado = v.substr(fim, fecha_isolamento.size()) == fecha_isolamento;
      if (!aberto || !fechado) defeito("placeable { $" + nome + " } not enclosed in U+2068 ... U+2069");
    }
    // Moves to the placeable's last byte, so the loop's ++i lands just past it. After a defect the
    // scan goes on from the next byte, so "{ $x}" is also reported for its stray '}'.
    i = fim - 1;
  }
}

// Header comments ("# "), then groups: a blank line, "## name", one message per line.
Texto ler_texto(std::string_view bytes, bool arabe) {
  Texto t;
  // Counted before any line is read, so the totals include marks outside messages.
  t.isolamentos_abertos = contar(bytes, abre_isolamento);
  t.isolamentos_fechados = contar(bytes, fecha_isolamento);
  // The UTF-8 byte order mark.
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") t.defeitos.push_back("starts with a byte order mark");
  if (bytes.find('\r') != std::string_view::npos) t.defeitos.push_back("carriage return in the text");
  if (!bytes.empty() && bytes.back() != '\n') t.defeitos.push_back("the last line has no newline");

  int numero = 0;
  bool anterior_em_branco = false;
  std::size_t inicio = 0;
  // A final newline leaves inicio equal to the size, so no empty extra line is read. A last line
  // without one is still read, since fim falls back to the size.
  while (inicio < bytes.size()) {
    auto fim = bytes.find('\n', inicio);
    if (fim == std::string_view::npos) fim = bytes.size();
    const std::string_view linha = bytes.substr(inicio, fim - inicio);
    inicio = fim + 1;
    ++numero;
    const auto defeito = [&](std::string_view o_que) {
      t.defeitos.push_back("line " + std::to_string(numero) + ": " + std::string(o_que));
    };
    const bool em_branco = linha.empty();
    if (em_branco) {
      // A blank line is only allowed once a header comment, group or message has been read.
      if (t.mensagens.empty() && t.grupos.empty() && t.comentarios_iniciais == 0) {
        defeito("blank line before the header comments");
      }
      if (anterior_em_branco) defeito("two blank lines in a row");
    } else if (linha.substr(0, 3) == "## ") {
      if (!anterior_em_branco) defeito("group line not preceded by a blank line");
      // The last group's start index equals the message count only when no message followed its
      // "## " line.
      if (!t.grupos.empty() && t.inicio_dos_grupos.back() == t.mensagens.size()) {
        defeito("the previous group has no messages");
      }
      // "## " alone, or a name starting with a space, counts as no name.
      if (linha.size() == 3 || linha[3] == ' ') defeito("group without a name");
      t.grupos.emplace_back(linha.substr(3));
      t.inicio_dos_grupos.push_back(t.mensagens.size());
    } else if (linha.substr(0, 2) == "# " || linha == "#") {
      if (!t.grupos.empty() || numero != t.comentarios_iniciais + 1) {
        defeito("comment outside the header");
      }
      ++t.comentarios_iniciais;
    } else if (linha.front() == '#') {
      defeito("comment is neither \"# \" nor \"## \"");
    } else {
      // The first " = " splits the line, so the text itself may contain " = ".
      const auto igual = linha.find(" = ");
      if (igual == std::string_view::npos) {
        defeito("not a \"key = text\" line");
      } else if (t.grupos.empty()) {
        defeito("message before the first group");
      } else if (anterior_em_branco) {
        defeito("blank line inside a group");
      } else {
        Mensagem m;
        m.chave = std::string(linha.substr(0, igual));
        m.texto = std::string(linha.substr(igual + 3));
        m.linha = numero;
        if (!chave_valida(m.chave)) defeito("bad key [" + m.chave + "]");
        if (m.texto.empty() || m.texto.front() == ' ' || m.texto.back() == ' ') {
          defeito("empty text or blanks around it");
        }
        ler_placeables(m, arabe, t);
        t.mensagens.push_back(std::move(m));
      }
    }
    anterior_em_branco = em_branco;
  }
  // A text ending in "\n\n" leaves an empty last line, which is caught here.
  if (anterior_em_branco) t.defeitos.push_back("blank line at the end");
  // Empty input yields no defects at all; each caller asserts that the text is not empty.
  if (t.comentarios_iniciais == 0 && !bytes.empty()) t.defeitos.push_back("no header comments");
  return t;
}

std::string_view texto_embutido(std::string_view codigo, std::string_view arquivo) {
  const std::string nome = std::string(codigo) + "/" + std::string(arquivo);
  for (const auto& a : embutidos::locales()) {
    if (a.nome == nome) return a.conteudo;
  }
  ADD_FAILURE() << nome << " is not built in";
  return {};
}

// What a text must hold: its keys in order, their arguments, where each group starts.
struct Esperado {
  std::vector<std::string> chaves;
  std::map<std::string, std::set<std::string>> argumentos;
  std::vector<std::size_t> inicio_dos_grupos;
};

struct Chave {
  std::string chave;
  std::set<std::string> argumentos;
};

// The engine texts: 154 keys in 10 groups.
const Esperado& esperado_do_motor() {
  // Built once, on the first call. grupo records the current key count as the new group's start
  // before appending its keys.
  static const Esperado e = [] {
    Esperado e;
    const auto grupo = [&e](std::vector<Chave> chaves) {
      e.inicio_dos_grupos.push_back(e.chaves.size());
      for (auto& c : chaves) {
        e.chaves.push_back(c.chave);
        e.argumentos[c.chave] = std::move(c.argumentos);
      }
    };
    grupo({{"pais-br", {}}, {"pais-pt", {}}, {"pais-es", {}}, {"pais-fr", {}},
           {"pais-de", {}}, {"pais-it", {}}, {"pais-uk", {}}, {"pais-us", {}},
           {"pais-jp", {}}, {"pais-outro", {}}});
    grupo({{"categoria-email", {}}, {"categoria-celular", {}}, {"categoria-senhas", {}},
           {"categoria-banco", {}}, {"categoria-investimento", {}}, {"categoria-cripto", {}},
           {"categoria-nuvem", {}}, {"categoria-rede", {}}, {"categoria-assinatura", {}},
           {"categoria-compras", {}}, {"categoria-governo", {}}, {"categoria-trabalho", {}},
           {"categoria-outro", {}}});
    grupo({{"destino-decidir", {}}, {"destino-memorial", {}}, {"destino-apagar", {}},
           {"destino-transferir", {}}, {"destino-baixar", {}}, {"destino-cancelar", {}},
           {"destino-manter", {}}});
    grupo({{"aviso-revisar-primeira", {}}, {"aviso-revisar-de-novo", {"data"}},
           {"aviso-sem-kit", {}}, {"aviso-kit-desatualizado", {}},
           {"aviso-cripto", {"servico"}}, {"aviso-sem-destino", {"servico"}},
           {"aviso-recurso-oficial", {"servico", "recurso"}}});
    grupo({{"rotulo-padrao", {"nome"}}});
    grupo({{"erro-vazio", {}}, {"erro-nao-existe", {"id"}}, {"erro-disco", {"mensagem"}},
           {"erro-senha-errada", {}}, {"erro-senha-curta", {"minimo"}},
           {"erro-arquivo-invalido", {"mensagem"}}, {"erro-cartao-invalido", {"mensagem"}},
           {"erro-poucos-cartoes", {"minimo", "recebidos"}}, {"erro-trancado", {}},
           {"erro-so-leitura", {}}, {"erro-endereco-nao-permitido", {"url"}},
           {"erro-nao-e-pagina", {"caminho"}}});
    grupo({{"motivo-chave-tamanho", {}}, {"motivo-sem-kit", {}},
           {"motivo-outro-kit", {"cartao", "kit_cartao", "kit"}}, {"motivo-kit-refeito", {}},
           {"motivo-formato", {}}, {"motivo-cofre-cheio", {}}, {"motivo-edicao-maxima", {}},
           {"motivo-versao-nova", {}}, {"motivo-parametros", {}},
           {"motivo-nonce", {}}, {"motivo-quantos", {"max"}}, {"motivo-kits-diferentes", {}},
           {"motivo-tamanho-cartao", {"n"}}, {"motivo-caractere", {}},
           {"motivo-incompleto", {}}, {"motivo-conferencia", {}},
           {"motivo-cartao-versao", {}}, {"motivo-mal-formado", {}},
           {"motivo-cofre-grande", {}}, {"motivo-pasta-dos-cofres", {}},
           {"motivo-cartoes-do-kit", {"total", "n"}}, {"motivo-cartao-longo", {"max"}},
           {"motivo-nome-longo", {"max"}}, {"motivo-cartao-fora-de-ordem", {"n", "cartao"}},
           {"motivo-argumentos-longos", {"max"}}});
    // First steps: four for br, pt and es, three for every other country, then one
    // closing step.
    std::vector<Chave> passos;
    const std::pair<std::string_view, int> paises[] = {
        {"br", 4}, {"pt", 4}, {"es", 4}, {"fr", 3}, {"de", 3},
        {"it", 3}, {"uk", 3}, {"us", 3}, {"jp", 3}, {"outro", 3}};
    for (const auto& [pais, n] : paises) {
      for (int i = 1; i <= n; ++i) {
        // Gives keys such as "passo-br-1" to "passo-br-4" and "passo-fr-1" to "passo-fr-3".
        passos.push_back({"passo-" + std::string(pais) + "-" + std::to_string(i), {}});
      }
    }
    passos.push_back({"passo-depois", {}});
    grupo(std::move(passos));
    grupo({{"guia-sem-nome", {}}, {"guia-titulo-pagina", {"nome", "data"}},
           {"guia-titulo", {"nome"}}, {"guia-sub", {"app", "nome", "data"}},
           {"guia-aviso-1", {}}, {"guia-aviso-nao-testamento", {}}, {"guia-aviso-2", {}},
           {"guia-aviso-senhas", {}}, {"guia-aviso-senhas-2", {}},
           {"guia-primeiros-passos", {"pais"}}, {"guia-desejos", {}},
           {"guia-quem-chamar", {}}, {"guia-col-nome", {}}, {"guia-col-relacao", {}},
           {"guia-col-contato", {}}, {"guia-col-notas", {}}, {"guia-tem-cartao", {}},
           {"guia-contas", {}}, {"guia-col-servico", {}}, {"guia-col-o-que-fazer", {}},
           {"guia-col-detalhes", {}}, {"guia-login", {}}, {"guia-senha", {}},
           {"guia-acesso", {}}, {"guia-custo", {}}, {"guia-cuida", {"nome"}},
           {"guia-cobrancas", {}}, {"guia-cobrancas-fatura", {}}, {"guia-documentos", {}},
           {"guia-col-documento", {}}, {"guia-col-onde", {}}, {"guia-mensagens", {}},
           {"guia-para-todos", {}}, {"guia-como-abrir", {}}, {"guia-arquivo-cifrado", {}},
           {"guia-abre-com-cartoes", {"minimo", "total", "kit"}}, {"guia-abre-com-senha", {}},
           {"guia-instale", {"site"}}, {"guia-gerado", {"app", "data"}}});
    grupo({{"cartoes-titulo-pagina", {"kit", "rotulo"}},
           {"cartoes-titulo", {"n", "total", "rotulo"}},
           {"cartoes-sub", {"kit", "minimo", "data"}}, {"cartoes-para", {"nome"}},
           {"cartoes-passo-1", {}}, {"cartoes-passo-2", {"minimo", "rotulo"}},
           {"cartoes-passo-3", {"site"}}, {"cartoes-passo-4", {}}});
    return e;
  }();
  return e;
}

// The service texts: one group per catalogue service, in catalogue order.
const Esperado& esperado_dos_servicos() {
  // Each group is nome, recurso, vida-1..n, familia-1..n and an optional nota. Google, for
  // example, gets 2 + 4 + 2 + 1 = 9 keys. No service key takes arguments.
  static const Esperado e = [] {
    struct Servico {
      std::string_view id;
      int vida;
      int familia;
      bool nota;
    };
    const Servico servicos[] = {
        {"google", 4, 2, true},     {"apple", 4, 2, true},    {"facebook", 3, 2, false},
        {"instagram", 0, 2, true},  {"microsoft", 3, 3, true}, {"linkedin", 0, 2, false},
        {"whatsapp", 0, 2, true},   {"paypal", 0, 2, false},  {"bitwarden", 3, 1, false},
        {"1password", 3, 1, false}};
    Esperado e;
    for (const auto& s : servicos) {
      e.inicio_dos_grupos.push_back(e.chaves.size());
      const std::string raiz = "servico-" + std::string(s.id) + "-";
      e.chaves.push_back(raiz + "nome");
      e.chaves.push_back(raiz + "recurso");
      for (int i = 1; i <= s.vida; ++i) e.chaves.push_back(raiz + "vida-" + std::to_string(i));
      for (int i = 1; i <= s.familia; ++i) {
        e.chaves.push_back(raiz + "familia-" + std::to_string(i));
      }
      if (s.nota) e.chaves.push_back(raiz + "nota");
    }
    for (const auto& chave : e.chaves) e.argumentos[chave] = {};
    return e;
  }();
  return e;
}

// Names and facts that every language keeps as written: product and file names, the
// institutions named in the first steps and the service steps, and the numbers of
// deadlines and articles, in ASCII digits everywhere (the arguments are written that way
// in every language too). Arabic counts one and two of a thing by the noun's singular and
// dual, and says an ordinal in a word: there the word stands for the number.
struct Fixo {
  std::string_view chave;
  std::vector<std::string_view> literais;
  std::multiset<std::string> numeros;
  std::vector<std::pair<std::string, std::string_view>> em_palavras_no_arabe = {};
};

const std::vector<Fixo>& fixos() {
  // For example, "motivo-quantos" must hold exactly two runs "2", and "motivo-tamanho-cartao"
  // exactly one run "66".
  static const std::vector<Fixo> f = {
      {"motivo-versao-nova", {"Vorlen Devevi"}, {}},
      {"erro-arquivo-invalido", {"Vorlen Devevi"}, {}},
      {"guia-arquivo-cifrado", {"Vorlen Devevi", ".legado"}, {}},
      {"cartoes-passo-2", {".legado"}, {}},
      // A guardian reading a card years later needs the program's name and the file's.
      {"guia-instale", {"Vorlen Devevi"}, {}},
      {"cartoes-passo-3", {"Vorlen Devevi", ".legado"}, {}},
      {"motivo-caractere", {"(U?)"}, {}},
      {"motivo-quantos", {}, {"2", "2"}},
      {"motivo-tamanho-cartao", {}, {"66"}},
      {"passo-br-2", {"CENSEC"}, {}},
      {"passo-br-3", {}, {"2", "611"}, {{"2", "شهرين"}}},
      {"passo-br-4", {"INSS"}, {}},
      {"passo-pt-3", {}, {"3"}, {{"3", "الثالث"}}},
      {"passo-es-2", {}, {"15"}},
      {"passo-es-3", {}, {"6"}},
      {"passo-de-1", {"Standesamt"}, {}},
      {"passo-de-2", {"Nachlassgericht", "Erbschein"}, {}},
      {"passo-de-3", {"Rentenversicherung"}, {}},
      {"passo-it-2", {}, {"12"}},
      {"passo-it-3", {"INPS"}, {}},
      {"passo-uk-1", {}, {"5", "8"}},
      {"passo-uk-2", {"Tell Us Once"}, {}},
      {"passo-jp-1", {}, {"7"}},
      {"passo-jp-2", {}, {"3", "10"}},
      // The service facts that a family acts on: where to go, how long things take.
      {"servico-microsoft-vida-1", {"onedrive.com"}, {}},
      {"servico-microsoft-familia-1", {}, {"72"}},
      {"servico-microsoft-familia-2", {"Erbschein"}, {}},
      {"servico-microsoft-familia-3", {"Outlook.com", "Microsoft 365"}, {"1", "2", "365"},
       {{"1", "سنة واحدة"}, {"2", "سنتين"}}},
      {"servico-whatsapp-familia-2", {}, {"120"}},
  };
  return f;
}

// The runs of ASCII digits of a text, placeables left out.
std::multiset<std::string> numeros_de(std::string_view texto) {
  std::multiset<std::string> r;
  std::string atual;
  for (const char c : texto) {
    if (c >= '0' && c <= '9') {
      atual += c;
    } else if (!atual.empty()) {
      r.insert(atual);
      atual.clear();
    }
  }
  if (!atual.empty()) r.insert(atual);
  return r;
}

// Formats a set for failure messages, e.g. "{data nome}".
std::string juntar(const std::set<std::string>& nomes) {
  std::string r;
  for (const auto& n : nomes) r += (r.empty() ? "" : " ") + n;
  return "{" + r + "}";
}

// Keeps duplicates, so two runs of "2" print as "{2 2}".
std::string juntar(const std::multiset<std::string>& nomes) {
  std::string r;
  for (const auto& n : nomes) r += (r.empty() ? "" : " ") + n;
  return "{" + r + "}";
}

// Checks one text against its expected keys, groups and arguments, and the isolation rule.
void conferir(const Texto& t, const Esperado& e, bool arabe, std::string_view nome) {
  SCOPED_TRACE(std::string(nome));
  // Each format defect becomes its own failure, naming its line.
  for (const auto& d : t.defeitos) ADD_FAILURE() << d;

  std::vector<std::string> chaves;
  for (const auto& m : t.mensagens) chaves.push_back(m.chave);
  if (chaves != e.chaves) {
    // Locates the first differing key and reports it 1-based, or reports the end of whichever list
    // ran out first.
    const auto [a, b] = std::mismatch(chaves.begin(), chaves.end(), e.chaves.begin(), e.chaves.end());
    ADD_FAILURE() << "keys differ from the expected list at position "
                  << (a - chaves.begin() + 1) << ": found ["
                  << (a == chaves.end() ? std::string("end of text") : *a) << "], expected ["
                  << (b == e.chaves.end() ? std::string("end of list") : *b) << "] ("
                  << chaves.size() << " keys, expected " << e.chaves.size() << ")";
  }
  EXPECT_EQ(t.inicio_dos_grupos, e.inicio_dos_grupos)
      << "groups do not start at the expected keys";

  std::set<std::string> vistas;
  for (const auto& m : t.mensagens) {
    // Duplicates are reported once per extra definition, since the set already holds the key.
    if (!vistas.insert(m.chave).second) ADD_FAILURE() << m.chave << " defined twice";
    const auto it = e.argumentos.find(m.chave);
    if (it == e.argumentos.end()) continue;  // already reported with the key list
    EXPECT_EQ(m.argumentos, it->second)
        << m.chave << " (line " << m.linha << "): arguments " << juntar(m.argumentos)
        << ", expected " << juntar(it->second);
  }

  // Each well-formed Arabic placeable needs one mark on each side, so equal counts mean that no
  // mark stands outside a placeable. Other languages must have none.
  if (arabe) {
    EXPECT_EQ(t.isolamentos_abertos, t.placeables) << "U+2068 outside placeables";
    EXPECT_EQ(t.isolamentos_fechados, t.placeables) << "U+2069 outside placeables";
  } else {
    EXPECT_EQ(t.isolamentos_abertos, 0u) << "U+2068 belongs to the Arabic texts only";
    EXPECT_EQ(t.isolamentos_fechados, 0u) << "U+2069 belongs to the Arabic texts only";
  }
}

class CatalogoDoIdioma : public ::testing::TestWithParam<std::string_view> {};

// Test names may hold only letters, digits and '_', so "pt-BR" becomes "pt_BR".
std::string nome_do_teste(const ::testing::TestParamInfo<std::string_view>& info) {
  std::string r;
  for (const char c : info.param) r += (c == '-') ? '_' : c;
  return r;
}

TEST_P(CatalogoDoIdioma, TextosDoMotorTemAsChavesOsGruposEOsArgumentos) {
  const auto codigo = GetParam();
  const auto bytes = texto_embutido(codigo, "legado.ftl");
  ASSERT_FALSE(bytes.empty()) << codigo << "/legado.ftl is empty";
  const auto t = ler_texto(bytes, codigo == "ar");
  conferir(t, esperado_do_motor(), codigo == "ar", std::string(codigo) + "/legado.ftl");
}

TEST_P(CatalogoDoIdioma, NomesEFatosFicamComoEscritos) {
  const auto codigo = GetParam();
  // Messages of both files are pooled, since the fixed keys come from both.
  std::vector<Mensagem> mensagens;
  for (const auto arquivo : {"legado.ftl", "legado-servicos.ftl"}) {
    const auto bytes = texto_embutido(codigo, arquivo);
    ASSERT_FALSE(bytes.empty()) << codigo << "/" << arquivo << " is empty";
    auto t = ler_texto(bytes, codigo == "ar");
    mensagens.insert(mensagens.end(), t.mensagens.begin(), t.mensagens.end());
  }
  for (const auto& f : fixos()) {
    const auto m = std::find_if(mensagens.begin(), mensagens.end(),
                                [&f](const Mensagem& m) { return m.chave == f.chave; });
    if (m == mensagens.end()) continue;  // a missing key is reported by the key test
    auto literais = f.literais;
    auto numeros = f.numeros;
    if (codigo == "ar") {
      for (const auto& [numero, palavra] : f.em_palavras_no_arabe) {
        // Erasing through an iterator removes one occurrence only. For Arabic, "passo-br-3" then
        // expects the runs {"611"} plus the word standing for 2.
        numeros.erase(numeros.find(numero));
        literais.push_back(palavra);
      }
    }
    for (const auto literal : literais) {
      EXPECT_NE(m->texto.find(literal), std::string::npos)
          << codigo << " " << f.chave << " must keep \"" << literal << "\"";
    }
    EXPECT_EQ(numeros_de(m->texto), numeros)
        << codigo << " " << f.chave << ": numbers " << juntar(numeros_de(m->texto))
        << ", expected " << juntar(numeros);
  }
}

TEST_P(CatalogoDoIdioma, TextosDosServicosTemAsChavesEOsGrupos) {
  const auto codigo = GetParam();
  const auto bytes = texto_embutido(codigo, "legado-servicos.ftl");
  ASSERT_FALSE(bytes.empty()) << codigo << "/legado-servicos.ftl is empty";
  const auto t = ler_texto(bytes, codigo == "ar");
  conferir(t, esperado_dos_servicos(), codigo == "ar",
           std::string(codigo) + "/legado-servicos.ftl");

  // Both texts share one id space per language.
  const auto motor = ler_texto(texto_embutido(codigo, "legado.ftl"), codigo == "ar");
  std::set<std::string> do_motor;
  for (const auto& m : motor.mensagens) do_motor.insert(m.chave);
  for (const auto& m : t.mensagens) {
    EXPECT_EQ(do_motor.count(m.chave), 0u) << m.chave << " is defined in both texts";
  }
}

// The guide and the cards quote the entrance's button for opening a family copy; both
// quote it alike, as the program's own action on a digital legacy (not the legal opening
// of an estate).
TEST(BotaoCitado, GuiaECartoesCitamOMesmoBotaoEmCadaIdioma) {
  const std::pair<std::string_view, std::string_view> botoes[] = {
      {"pt-BR", "Abrir um legado"},
      {"pt-PT", "Abrir um legado"},
      {"es", "Abrir un legado digital"},
      {"fr", "Ouvrir un héritage numérique"},
      {"de", "Digitalen Nachlass öffnen"},
      {"it", "Apri un'eredità digitale"},
      {"en", "Open a legacy"},
      {"ja", "レガシーを開く"},
      {"ar", "فتح إرث"},
  };
  // Fails if a language has no entry here, so a new language must add its button text.
  ASSERT_EQ(std::size(botoes), codigos_de_idioma.size());
  for (const auto& [codigo, botao] : botoes) {
    const auto t = ler_texto(texto_embutido(codigo, "legado.ftl"), codigo == "ar");
    for (const auto chave : {"guia-instale", "cartoes-passo-3"}) {
      const auto m = std::find_if(t.mensagens.begin(), t.mensagens.end(),
                                  [&](const Mensagem& m) { return m.chave == chave; });
      ASSERT_NE(m, t.mensagens.end()) << codigo << " " << chave;
      EXPECT_NE(m->texto.find(botao), std::string::npos)
          << codigo << " " << chave << " must quote \"" << botao << "\"";
    }
  }
}

// French sets its two-part punctuation off with a no-break space, so that a printed line
// never starts with a lone ":" or "»".
TEST(CatalogoFrances, EspacoInseparavelNaPontuacaoDupla) {
  for (const auto arquivo : {"legado.ftl", "legado-servicos.ftl"}) {
    for (const auto& m : ler_texto(texto_embutido("fr", arquivo), false).mensagens) {
      // A plain space before ":", ";", "?", "!" or the closing guillemet, or after the opening
      // guillemet, is flagged.
      for (const std::string_view errado : {" :", " ;", " ?", " !", " \xC2\xBB", "\xC2\xAB "}) {
        EXPECT_EQ(m.texto.find(errado), std::string::npos)
            << arquivo << " " << m.chave << ": plain space in [" << errado << "]";
      }
    }
  }
}

// Runs each parameterized test once per language code, named through nome_do_teste.
INSTANTIATE_TEST_SUITE_P(NoveIdiomas, CatalogoDoIdioma,
                         ::testing::ValuesIn(codigos_de_idioma), nome_do_teste);

// The reader itself: each defect it must see, shown on a small text.
TEST(LeitorDeCatalogo, AcusaCadaDefeitoDeFormato) {
  struct Caso {
    std::string_view texto;
    bool arabe;
    std::string_view defeito;
  };
  // Each case is matched by a substring of the defect text, so the wording around it can change. "
  // y" has no " = ", and "-termo" and "A-b" break the key rule.
  const Caso casos[] = {
      {"# t\n\n## g\na = { $x}\n", false, "placeable not written"},
      {"# t\n\n## g\na = {$x }\n", false, "placeable not written"},
      {"# t\n\n## g\na = { x }\n", false, "placeable not written"},
      {"# t\n\n## g\na = x }\n", false, "'}' outside"},
      {"# t\n\n## g\na = \u2068{ $x }\n", true, "not enclosed"},
      {"# t\n\n## g\na = { $x }\u2069\n", true, "not enclosed"},
      {"# t\n\n## g\na = x\n  y\n", false, "not a \"key = text\""},
      {"# t\n\n## g\n-termo = x\n", false, "bad key"},
      {"# t\n\n## g\nA-b = x\n", false, "bad key"},
      {"# t\n\n## g\na = x\n## h\nb = y\n", false, "not preceded by a blank"},
      {"# t\n\n## g\na = x\n\nb = y\n", false, "blank line inside a group"},
      {"# t\na = x\n", false, "before the first group"},
      {"# t\n\n## g\n# c\na = x\n", false, "comment outside the header"},
      {"# t\n\n## g\n### c\na = x\n", false, "neither"},
      {"\n# t\n\n## g\na = x\n", false, "before the header"},
      {"\n## g\na = x\n", false, "no header comments"},
      {"# t\n\n## g\na = x", false, "no newline"},
      {"# t\r\n\n## g\na = x\n", false, "carriage return"},
  };
  // Passes if any reported defect contains the expected fragment; other defects on the same text
  // do not matter.
  for (const auto& caso : casos) {
    const auto t = ler_texto(caso.texto, caso.arabe);
    const bool achou = std::any_of(t.defeitos.begin(), t.defeitos.end(), [&](const auto& d) {
      return d.find(caso.defeito) != std::string::npos;
    });
    EXPECT_TRUE(achou) << "[" << caso.texto << "] should report: " << caso.defeito;
  }
}

TEST(LeitorDeCatalogo, LeTextoBemFormado) {
  // Group "Um" starts at message 0 and "Dois" at message 2, with three placeables, each enclosed
  // in one pair of isolation marks.
  const auto t = ler_texto(
      "# primeira\n# segunda\n\n## Um\na = x \u2068{ $nome }\u2069 y\nb-2 = z\n\n## Dois\n"
      "c = \u2068{ $n }\u2069 e \u2068{ $kit_cartao }\u2069\n",
      true);
  EXPECT_TRUE(t.defeitos.empty()) << t.defeitos.front();
  EXPECT_EQ(t.comentarios_iniciais, 2);
  EXPECT_EQ(t.grupos, (std::vector<std::string>{"Um", "Dois"}));
  EXPECT_EQ(t.inicio_dos_grupos, (std::vector<std::size_t>{0, 2}));
  ASSERT_EQ(t.mensagens.size(), 3u);
  EXPECT_EQ(t.mensagens[0].argumentos, (std::set<std::string>{"nome"}));
  EXPECT_EQ(t.mensagens[2].argumentos, (std::set<std::string>{"n", "kit_cartao"}));
  EXPECT_EQ(t.placeables, 3u);
  EXPECT_EQ(t.isolamentos_abertos, 3u);
  EXPECT_EQ(t.isolamentos_fechados, 3u);
}

}  // namespace
}  // namespace legado
