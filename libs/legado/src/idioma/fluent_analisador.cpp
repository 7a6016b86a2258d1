// Parser of the Fluent syntax 1.0. It works on bytes: identifiers and every token are
// ASCII, and the text between them is copied as it stands. A defective entry is recorded
// as an error and skipped up to the next line that can start an entry, as Fluent's junk.
#include <algorithm>
#include <charconv>
#include <limits>
#include <string>

#include "legado/fluent.h"

namespace legado::fluent {
namespace {

// Deeper expressions are refused, so that neither the parser nor the formatter can run
// out of stack on a hostile text.
constexpr int profundidade_maxima = 32;

// Thrown to abandon the entry being parsed. posicao is the byte offset that registrar turns into a
// line and a column.
struct Falha {
  std::size_t posicao;
  std::string mensagem;
};

// ASCII-only classes: bytes of UTF-8 sequences are never letters, digits or identifier characters.
bool letra(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool digito(char c) { return c >= '0' && c <= '9'; }
bool hexa(char c) { return digito(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
bool de_identificador(char c) { return letra(c) || digito(c) || c == '_' || c == '-'; }

std::string aspas(std::string_view s) {
  std::string r = "\"";
  r += s;
  r += '"';
  return r;
}

// Encodes one code point of at most 0x10FFFF as UTF-8, in 1 to 4 bytes. For example, 0xE9 gives
// 0xC3 (0xC0 | 0xE9 >> 6) followed by 0xA9 (0x80 | 0x29).
void escrever_utf8(std::string& saida, std::uint32_t cp) {
  if (cp < 0x80) {
    saida += static_cast<char>(cp);
  } else if (cp < 0x800) {
    saida += static_cast<char>(0xC0 | (cp >> 6));
    saida += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    saida += static_cast<char>(0xE0 | (cp >> 12));
    saida += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    saida += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    saida += static_cast<char>(0xF0 | (cp >> 18));
    saida += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    saida += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    saida += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// A raw piece of a pattern before the indentation rules: text, a placeable, or the line
// breaks and indentation that open a continuation line.
struct Peca {
  enum class Tipo { texto, placeable, recuo } tipo;
  std::string texto;                 // texto; recuo: the line breaks ("\n" each)
  std::size_t recuo = 0;             // recuo: spaces of indentation
  std::unique_ptr<Expressao> expressao;
};

// Single-use: executar consumes r_, so each call to analisar builds a fresh Analisador.
class Analisador {
 public:
  explicit Analisador(std::string_view s) : s_(s) {}

  // Each pass skips blank lines and then reads one entry. When an entry throws Falha, the error is
  // recorded and the junk is skipped, so parsing goes on with the entries that follow.
  Recurso executar() {
    while (i_ < s_.size()) {
      pular_linhas_em_branco();
      if (i_ >= s_.size()) break;
      const std::size_t inicio = i_;
      try {
        entrada();
      } catch (const Falha& falha) {
        registrar(falha);
        pular_lixo(inicio, falha.posicao);
      }
    }
    // A comment at the very end of the text is still pending here, so it is flushed before the
    // result is returned.
    juntar_comentario();
    return std::move(r_);
  }

 private:
  std::string_view s_;
  // Byte offset into s_. Every reading step advances it, and a lookahead works on a local copy
  // instead.
  std::size_t i_ = 0;
  int profundidade_ = 0;
  Recurso r_;
  std::optional<Comentario> comentario_;  // lines of the comment being read

  // Reads past the end as '\0', so lookaheads need no bound check of their own.
  char atual() const { return i_ < s_.size() ? s_[i_] : '\0'; }
  char em(std::size_t j) const { return j < s_.size() ? s_[j] : '\0'; }
  bool fim() const { return i_ >= s_.size(); }

  [[noreturn]] void falhar(std::string mensagem) const { throw Falha{i_, std::move(mensagem)}; }
  [[noreturn]] void falhar_em(std::size_t pos, std::string mensagem) const {
    throw Falha{pos, std::move(mensagem)};
  }

  void registrar(const Falha& falha) {
    ErroDeSintaxe e;
    const std::size_t pos = std::min(falha.posicao, s_.size());
    e.linha = 1 + static_cast<std::size_t>(std::count(s_.begin(), s_.begin() + pos, '\n'));
    // The search starts at pos - 1, so a '\n' at pos itself stays part of the line being reported.
    const auto quebra = s_.rfind('\n', pos == 0 ? 0 : pos - 1);
    const std::size_t inicio_da_linha =
        (pos == 0 || quebra == std::string_view::npos) ? 0 : quebra + 1;
    e.coluna = pos - inicio_da_linha + 1;
    e.mensagem = falha.mensagem;
    r_.erros.push_back(std::move(e));
  }

  // Length of the line end at `j` ("\n" or "\r\n"), 0 when there is none.
  std::size_t fim_de_linha_em(std::size_t j) const {
    if (em(j) == '\n') return 1;
    if (em(j) == '\r' && em(j + 1) == '\n') return 2;
    return 0;
  }
  bool no_fim_de_linha() const { return fim_de_linha_em(i_) > 0; }

  // blank_block: lines holding nothing but spaces.
  void pular_linhas_em_branco() {
    // Consumes only whole lines made of spaces. On a line with content, i_ stays at its first
    // column, so an indented entry then fails in entrada.
    for (;;) {
      std::size_t j = i_;
      while (em(j) == ' ') ++j;
      const std::size_t n = fim_de_linha_em(j);
      if (n == 0) {
        // Spaces that run to the end of the text are consumed too, so executar sees the end.
        if (j >= s_.size()) i_ = j;
        return;
      }
      i_ = j + n;
    }
  }

  void pular_espacos() {
    while (atual() == ' ') ++i_;
  }

  // blank: spaces and line ends.
  void pular_branco() {
    for (;;) {
      if (atual() == ' ') {
        ++i_;
      } else if (const auto n = fim_de_linha_em(i_)) {
        i_ += n;
      } else {
        return;
      }
    }
  }

  // Where the next non-blank character is, without moving.
  std::size_t espiar_branco() const {
    std::size_t j = i_;
    for (;;) {
      if (em(j) == ' ') {
        ++j;
      } else if (const auto n = fim_de_linha_em(j)) {
        j += n;
      } else {
        return j;
      }
    }
  }

  void esperar(char c) {
    if (atual() != c) falhar(std::string("esperado ") + aspas(std::string(1, c)));
    ++i_;
  }

  void esperar_fim_de_linha() {
    if (fim()) return;
    const auto n = fim_de_linha_em(i_);
    if (n == 0) falhar("esperado o fim da linha");
    i_ += n;
  }

  // Skips junk: from the line of the error to the next line that can start an entry.
  // Always moves past `inicio`.
  void pular_lixo(std::size_t inicio, std::size_t erro) {
    // The resume point is never before the entry's start. Scanning begins at the start of the
    // error's line, or at inicio when the entry began later on that line.
    const std::size_t pos = std::min(std::max(erro, inicio), s_.size());
    const auto anterior = pos == 0 ? std::string_view::npos : s_.rfind('\n', pos - 1);
    std::size_t k = (anterior == std::string_view::npos || anterior < inicio) ? inicio
                                                                              : anterior + 1;
    for (;;) {
      const auto quebra = s_.find('\n', k);
      if (quebra == std::string_view::npos) {
        i_ = s_.size();
        return;
      }
      const char c = em(quebra + 1);
      // Only a line starting with a letter, "-" or "#" may begin a new entry. Indented, blank and
      // other lines stay in the junk.
      if (letra(c) || c == '-' || c == '#') {
        i_ = quebra + 1;
        return;
      }
      k = quebra + 1;
    }
  }

  // Comment lines do not flush the pending comment, because the next line may extend it.
  void entrada() {
    if (atual() == '#') {
      comentario();
      return;
    }
    // Flushes any pending comment as its own entry, placed before the message that follows it.
    juntar_comentario();
    if (atual() == '-' || letra(atual())) {
      mensagem();
      return;
    }
    falhar("esperado o início de uma mensagem, termo ou comentário");
  }

  void juntar_comentario() {
    if (comentario_) {
      r_.entradas.emplace_back(std::move(*comentario_));
      comentario_.reset();
    }
  }

  // Counts up to four "#" so that a fourth one can be refused. The text after "# " runs to the end
  // of the line; a bare "#" line adds an empty line.
  void comentario() {
    int nivel = 0;
    while (atual() == '#' && nivel < 4) {
      ++nivel;
      ++i_;
    }
    if (nivel > 3) falhar("comentário com mais de três \"#\"");
    std::string texto;
    if (!fim() && !no_fim_de_linha()) {
      if (atual() != ' ') falhar("esperado um espaço depois de \"#\"");
      ++i_;
      const std::size_t inicio = i_;
      while (!fim() && !no_fim_de_linha()) ++i_;
      texto.assign(s_.substr(inicio, i_ - inicio));
    }
    esperar_fim_de_linha();
    // Consecutive lines of the same level join with '\n', so "# a" followed by "# b" gives one
    // comment "a\nb". A different level starts a new comment.
    if (comentario_ && comentario_->nivel == nivel) {
      comentario_->texto += '\n';
      comentario_->texto += texto;
    } else {
      juntar_comentario();
      comentario_ = Comentario{nivel, std::move(texto)};
    }
    // A comment ends at a blank line or at anything but a comment of its level.
    if (fim_de_linha_em(i_) || em(i_) != '#') juntar_comentario();
  }

  // Must start with an ASCII letter. After that, letters, digits, "_" and "-" are taken.
  std::string identificador() {
    if (!letra(atual())) falhar("esperado um identificador");
    const std::size_t inicio = i_;
    while (de_identificador(atual())) ++i_;
    return std::string(s_.substr(inicio, i_ - inicio));
  }

  std::size_t linha_de(std::size_t pos) const {
    return 1 + static_cast<std::size_t>(std::count(s_.begin(), s_.begin() + pos, '\n'));
  }

  // Reads "-"? id "=" value attributes. The line recorded is the line of the message's first byte.
  void mensagem() {
    Mensagem m;
    m.linha = linha_de(i_);
    if (atual() == '-') {
      m.termo = true;
      ++i_;
    }
    m.id = identificador();
    pular_espacos();
    esperar('=');
    pular_espacos();
    m.valor = padrao_opcional();
    // Attributes are only looked for once the value has stopped at a line end, and they may come
    // after blank lines.
    while (inicio_de_atributo()) {
      pular_branco();
      ++i_;  // the "."
      Atributo a;
      a.nome = identificador();
      pular_espacos();
      esperar('=');
      pular_espacos();
      auto valor = padrao_opcional();
      if (!valor) falhar("o atributo " + aspas(a.nome) + " não tem valor");
      a.valor = std::move(*valor);
      m.atributos.push_back(std::move(a));
    }
    // A term needs a value even when it has attributes. A message needs a value, attributes or
    // both.
    if (m.termo && !m.valor) falhar("o termo " + aspas("-" + m.id) + " não tem valor");
    if (!m.valor && m.atributos.empty()) {
      falhar("a mensagem " + aspas(m.id) + " não tem valor nem atributos");
    }
    esperar_fim_de_linha();
    r_.entradas.emplace_back(std::move(m));
  }

  // True only at a line end whose next non-blank byte, perhaps several lines on, is ".".
  bool inicio_de_atributo() const {
    if (!fim_de_linha_em(i_)) return false;
    return em(espiar_branco()) == '.';
  }

  // The pattern that starts here, or none when there is nothing but blank before the end
  // of the entry.
  std::optional<Padrao> padrao_opcional() {
    // The loop gathers raw pieces, and the second loop applies the common indentation and merges
    // text. recuo_comum starts at the maximum so that the first continuation line sets it.
    std::vector<Peca> pecas;
    std::size_t recuo_comum = std::numeric_limits<std::size_t>::max();
    bool comeca_em_bloco = false;
    for (;;) {
      const char c = atual();
      if (fim()) break;
      if (fim_de_linha_em(i_)) {
        // A continuation line: a placeable at any indentation, or text indented by at
        // least one space whose first character cannot start a variant or attribute.
        std::size_t j = i_;
        std::size_t quebras = 0;
        std::size_t recuo = 0;
        // Walks over every line end in a row, counting the breaks. recuo keeps only the
        // indentation of the last line, so blank lines in between add breaks but no indentation.
        for (;;) {
          const auto n = fim_de_linha_em(j);
          if (n == 0) break;
          j += n;
          ++quebras;
          recuo = 0;
          while (em(j) == ' ') {
            ++j;
            ++recuo;
          }
        }
        const char primeiro = em(j);
        // Text at column 0 ends the pattern, while a "{" continues it at any indentation. Lines
        // starting with "[", "*", "." or "}" are left for variants, attributes or the closing
        // brace.
        const bool continua =
            j < s_.size() &&
            (primeiro == '{' ||
             (recuo > 0 && primeiro != '[' && primeiro != '*' && primeiro != '.' &&
              primeiro != '}'));
        if (!continua) break;
        if (pecas.empty()) comeca_em_bloco = true;
        // When the value begins on a continuation line, its leading breaks are dropped. For "k =\n
        // hello\n    world", the first recuo piece is empty, the second is "\n", and recuo_comum
        // is 4, so the result is "hello\nworld".
        Peca p{Peca::Tipo::recuo, std::string(comeca_em_bloco && pecas.empty() ? 0 : quebras, '\n'),
               recuo, nullptr};
        // A placeable line with less indentation also lowers the common indentation for every
        // line.
        recuo_comum = std::min(recuo_comum, recuo);
        pecas.push_back(std::move(p));
        i_ = j;
        continue;
      }
      if (c == '{') {
        pecas.push_back(Peca{Peca::Tipo::placeable, {}, 0, placeable()});
        continue;
      }
      if (c == '}') falhar("chave \"}\" sem a \"{\" que a abre");
      const std::size_t inicio = i_;
      while (!fim() && atual() != '{' && atual() != '}' && !fim_de_linha_em(i_)) ++i_;
      pecas.push_back(Peca{Peca::Tipo::texto, std::string(s_.substr(inicio, i_ - inicio)), 0,
                           nullptr});
    }
    if (pecas.empty()) return std::nullopt;
    // Trailing spaces are trimmed only from the text at the very end of the pattern. Spaces before
    // a line break inside the pattern are kept.
    if (pecas.back().tipo == Peca::Tipo::texto) {
      auto& t = pecas.back().texto;
      while (!t.empty() && t.back() == ' ') t.pop_back();
    }
    Padrao padrao;
    for (auto& p : pecas) {
      if (p.tipo == Peca::Tipo::placeable) {
        padrao.elementos.push_back(Elemento{{}, std::move(p.expressao)});
        continue;
      }
      std::string texto = std::move(p.texto);
      // Keeps only the indentation beyond the common one, so a line indented 6 when the common
      // value is 4 keeps 2 spaces.
      if (p.tipo == Peca::Tipo::recuo) texto.append(p.recuo - recuo_comum, ' ');
      if (texto.empty()) continue;
      // Adjacent text and indentation pieces merge into one text element. Each placeable gets its
      // own element, marked by a non-null expressao.
      if (!padrao.elementos.empty() && !padrao.elementos.back().expressao) {
        padrao.elementos.back().texto += texto;
      } else {
        padrao.elementos.push_back(Elemento{std::move(texto), nullptr});
      }
    }
    if (padrao.elementos.empty()) return std::nullopt;
    return padrao;
  }

  // RAII depth counter. When the limit is passed, the constructor undoes its own increment before
  // throwing, because the destructor does not run for an object whose constructor threw.
  struct Profundo {
    explicit Profundo(Analisador& a) : a_(a) {
      if (++a_.profundidade_ > profundidade_maxima) {
        --a_.profundidade_;
        a_.falhar("expressões aninhadas demais");
      }
    }
    ~Profundo() { --a_.profundidade_; }
    Analisador& a_;
  };

  std::unique_ptr<Expressao> placeable() {
    bool aninhado = false;
    return placeable(aninhado);
  }

  // "{" blank? (select | inline) blank? "}". `aninhado` tells the caller that the
  // expression came from a placeable, which cannot select.
  std::unique_ptr<Expressao> placeable(bool& veio_de_placeable) {
    // placeable and expressao_em_linha each hold a guard, so each level of directly nested braces
    // costs two. From depth 0, 16 nested braces fit and the 17th is refused.
    Profundo guarda(*this);
    esperar('{');
    pular_branco();
    bool aninhado = false;
    const std::size_t pos = i_;
    auto expressao = expressao_em_linha(aninhado);
    pular_branco();
    // "->" may follow the expression after blank lines. The variants must then start on a new
    // line, which variantes checks.
    if (atual() == '-' && em(i_ + 1) == '>') {
      validar_seletor(*expressao, aninhado, pos);
      i_ += 2;
      pular_espacos();
      auto selecao = std::make_unique<Expressao>();
      selecao->tipo = Expressao::Tipo::selecao;
      selecao->seletor = std::move(expressao);
      variantes(*selecao);
      pular_branco();
      esperar('}');
      veio_de_placeable = true;
      return selecao;
    }
    // A term attribute is accepted only as a selector, so it is refused here, where the expression
    // is a plain placeable.
    if (expressao->tipo == Expressao::Tipo::termo && !expressao->atributo.empty()) {
      falhar_em(pos, "atributos de termos não podem ser usados como placeable");
    }
    esperar('}');
    veio_de_placeable = true;
    return expressao;
  }

  // Text, number, variable, function call and term attribute pass. A nested placeable, a
  // selection, message references, message attributes and bare terms are refused, with the error
  // placed at the selector's start.
  void validar_seletor(const Expressao& e, bool aninhado, std::size_t pos) const {
    if (aninhado || e.tipo == Expressao::Tipo::selecao) {
      falhar_em(pos, "o seletor deve ser uma expressão simples");
    }
    if (e.tipo == Expressao::Tipo::mensagem) {
      falhar_em(pos, e.atributo.empty()
                         ? "referências a mensagens não podem ser usadas como seletor"
                         : "atributos de mensagens não podem ser usados como seletor");
    }
    if (e.tipo == Expressao::Tipo::termo && e.atributo.empty()) {
      falhar_em(pos, "termos não podem ser usados como seletor");
    }
  }

  // Each variant must start on a new line, perhaps after blank lines, with "*" or "[".
  void variantes(Expressao& selecao) {
    if (!fim_de_linha_em(i_)) falhar("esperada uma linha nova depois de \"->\"");
    bool tem_padrao = false;
    for (;;) {
      if (!fim_de_linha_em(i_)) break;
      const std::size_t j = espiar_branco();
      const bool padrao = em(j) == '*';
      if (!padrao && em(j) != '[') break;
      i_ = j;
      if (padrao) {
        if (tem_padrao) falhar("mais de uma variante padrão");
        tem_padrao = true;
        // The default is stored as an index into variantes, taken before the push, so it points at
        // this variant.
        selecao.padrao = selecao.variantes.size();
        ++i_;
      }
      Variante v = chave_de_variante();
      pular_espacos();
      auto valor = padrao_opcional();
      if (!valor) falhar("a variante não tem valor");
      v.valor = std::move(*valor);
      selecao.variantes.push_back(std::move(v));
    }
    if (selecao.variantes.empty()) falhar("esperada ao menos uma variante depois de \"->\"");
    if (!tem_padrao) falhar("falta a variante padrão (\"*[...]\")");
    // The closing "}" must be on a later line than the last variant. A "}" on the same line stops
    // that variant's pattern here without a line end, so this check fails.
    if (!fim_de_linha_em(i_)) falhar("esperada uma linha nova depois da última variante");
  }

  Variante chave_de_variante() {
    esperar('[');
    pular_branco();
    Variante v;
    // A key is numeric when it starts with a digit, or with "-" followed by a digit. Otherwise it
    // must be an identifier.
    if (digito(atual()) || (atual() == '-' && digito(em(i_ + 1)))) {
      v.numerica = true;
      v.numero = numero();
    } else if (letra(atual())) {
      v.chave = identificador();
    } else {
      falhar("esperado um número ou um identificador como chave");
    }
    pular_branco();
    esperar(']');
    return v;
  }

  // Keeps a normalized text and a double. Leading zeros of the integer part are dropped but one
  // digit is kept, so "007.50" becomes "7.50" with precisao 2, and "-0" stays "-0".
  Numero numero() {
    const std::size_t inicio = i_;
    Numero n;
    if (atual() == '-') {
      n.texto += '-';
      ++i_;
    }
    if (!digito(atual())) falhar("esperado um número");
    const std::size_t inteiro = i_;
    while (digito(atual())) ++i_;
    std::size_t zeros = inteiro;
    while (zeros + 1 < i_ && s_[zeros] == '0') ++zeros;
    n.texto += s_.substr(zeros, i_ - zeros);
    if (atual() == '.') {
      ++i_;
      if (!digito(atual())) falhar("esperado um dígito depois de \".\"");
      const std::size_t fracao = i_;
      while (digito(atual())) ++i_;
      // The count of fraction digits is capped at 100.
      n.precisao = static_cast<int>(std::min<std::size_t>(i_ - fracao, 100));
      n.texto += '.';
      n.texto += s_.substr(fracao, i_ - fracao);
    }
    const auto fonte = s_.substr(inicio, i_ - inicio);
    // Parses the original source text, including the sign. A value too large for double becomes
    // infinity of the matching sign.
    const auto r = std::from_chars(fonte.data(), fonte.data() + fonte.size(), n.valor);
    if (r.ec == std::errc::result_out_of_range) {
      n.valor = (fonte[0] == '-' ? -1 : 1) * std::numeric_limits<double>::infinity();
    }
    return n;
  }

  std::unique_ptr<Expressao> expressao_em_linha(bool& aninhado) {
    Profundo guarda(*this);
    auto e = std::make_unique<Expressao>();
    const char c = atual();
    if (c == '"') {
      e->tipo = Expressao::Tipo::texto;
      e->nome = texto_entre_aspas();
      return e;
    }
    // This check must come before the term check, so that "-5" is read as a number and not as a
    // term named from "5".
    if (digito(c) || (c == '-' && digito(em(i_ + 1)))) {
      e->tipo = Expressao::Tipo::numero;
      e->numero = numero();
      return e;
    }
    // A nested placeable marks aninhado. validar_seletor and argumentos use it to refuse nested
    // placeables as selectors and as argument names.
    if (c == '{') {
      aninhado = true;
      bool ignorado = false;
      return placeable(ignorado);
    }
    if (c == '$') {
      ++i_;
      e->tipo = Expressao::Tipo::variavel;
      e->nome = identificador();
      return e;
    }
    if (c == '-') {
      ++i_;
      e->tipo = Expressao::Tipo::termo;
      e->nome = identificador();
      if (atual() == '.') {
        ++i_;
        e->atributo = identificador();
      }
      // Call arguments may open after blank lines. A term with arguments keeps tipo termo and
      // carries them.
      if (em(espiar_branco()) == '(') {
        pular_branco();
        argumentos(*e);
      }
      return e;
    }
    if (letra(c)) {
      const std::size_t pos = i_;
      e->nome = identificador();
      if (atual() == '.') {
        ++i_;
        e->tipo = Expressao::Tipo::mensagem;
        e->atributo = identificador();
        return e;
      }
      // A name followed by "(" is a function call only if it is written in capitals, for example
      // "NUMBER" or "DATE-TIME".
      if (em(espiar_branco()) == '(') {
        if (!funcao_valida(e->nome)) {
          falhar_em(pos, "o nome da função deve ter só maiúsculas, dígitos, \"_\" e \"-\"");
        }
        pular_branco();
        e->tipo = Expressao::Tipo::funcao;
        argumentos(*e);
        return e;
      }
      e->tipo = Expressao::Tipo::mensagem;
      return e;
    }
    falhar("esperada uma expressão");
  }

  // The first character must be A–Z. After it, capitals, digits, "_" and "-" are allowed.
  static bool funcao_valida(std::string_view nome) {
    if (nome.empty() || !(nome[0] >= 'A' && nome[0] <= 'Z')) return false;
    return std::all_of(nome.begin(), nome.end(), [](char c) {
      return (c >= 'A' && c <= 'Z') || digito(c) || c == '_' || c == '-';
    });
  }

  // An empty list "()" is accepted. A comma right before ")" is also accepted, since after the
  // comma the loop sees ")" and returns.
  void argumentos(Expressao& e) {
    esperar('(');
    pular_branco();
    bool houve_nomeado = false;
    for (;;) {
      if (atual() == ')') {
        ++i_;
        return;
      }
      const std::size_t pos = i_;
      bool aninhado = false;
      auto valor = expressao_em_linha(aninhado);
      Argumento a;
      // An argument is named when a bare message reference, not in braces and without an
      // attribute, is followed by ":", perhaps after blank lines.
      if (!aninhado && valor->tipo == Expressao::Tipo::mensagem && valor->atributo.empty() &&
          em(espiar_branco()) == ':') {
        pular_branco();
        ++i_;
        pular_branco();
        a.nome = std::move(valor->nome);
        // A named argument's value must be a quoted text or a number literal. Variables and
        // references are refused.
        if (atual() != '"' && !digito(atual()) && !(atual() == '-' && digito(em(i_ + 1)))) {
          falhar("o argumento nomeado precisa de um texto entre aspas ou de um número");
        }
        bool ignorado = false;
        a.valor = expressao_em_linha(ignorado);
        // Duplicates are found by a linear scan of the arguments read so far. The error points at
        // the start of the repeated argument.
        for (const auto& outro : e.argumentos) {
          if (outro.nome == a.nome) falhar_em(pos, "argumento nomeado repetido: " + a.nome);
        }
        houve_nomeado = true;
      } else {
        if (houve_nomeado) {
          falhar_em(pos, "argumentos posicionais não podem vir depois dos nomeados");
        }
        a.valor = std::move(valor);
      }
      e.argumentos.push_back(std::move(a));
      pular_branco();
      // After each argument only "," or ")" may follow, perhaps after blank lines.
      if (atual() == ',') {
        ++i_;
        pular_branco();
      } else if (atual() != ')') {
        falhar("esperado \",\" ou \")\"");
      }
    }
  }

  std::string texto_entre_aspas() {
    esperar('"');
    std::string valor;
    for (;;) {
      if (fim() || no_fim_de_linha()) falhar("texto entre aspas sem a aspa que o fecha");
      const char c = atual();
      if (c == '"') {
        ++i_;
        return valor;
      }
      if (c != '\\') {
        valor += c;
        ++i_;
        continue;
      }
      const char e = em(i_ + 1);
      if (e == '"' || e == '\\') {
        valor += e;
        i_ += 2;
        continue;
      }
      if (e == 'u' || e == 'U') {
        const std::size_t digitos = e == 'u' ? 4 : 6;
        std::uint32_t cp = 0;
        for (std::size_t k = 0; k < digitos; ++k) {
          const char h = em(i_ + 2 + k);
          if (!hexa(h)) falhar("sequência de escape Unicode inválida");
          cp = cp * 16 + static_cast<std::uint32_t>(digito(h) ? h - '0' : (h | 0x20) - 'a' + 10);
        }
        // Six digits can reach 0xFFFFFF, so values beyond the Unicode range are refused.
        if (cp > 0x10FFFF) falhar("sequência de escape Unicode inválida");
        // A lone surrogate cannot be written as UTF-8: U+FFFD stands for it.
        if (cp >= 0xD800 && cp <= 0xDFFF) cp = 0xFFFD;
        escrever_utf8(valor, cp);
        i_ += 2 + digitos;
        continue;
      }
      falhar("sequência de escape desconhecida");
    }
  }
};

}  // namespace

// Syntax errors do not stop parsing. They land in the result's erros, next to the entries that did
// parse.
Recurso analisar(std::string_view texto) { return Analisador(texto).executar(); }

// Joins the errors with "; ", each as "linha L, coluna C: mensagem". An empty list gives an empty
// string.
std::string descrever_erros(const std::vector<ErroDeSintaxe>& erros) {
  std::string r;
  for (const auto& e : erros) {
    if (!r.empty()) r += "; ";
    char buf[24];
    r += "linha ";
    r.append(buf, std::to_chars(buf, buf + sizeof buf, e.linha).ptr);
    r += ", coluna ";
    r.append(buf, std::to_chars(buf, buf + sizeof buf, e.coluna).ptr);
    r += ": ";
    r += e.mensagem;
  }
  return r;
}

}  // namespace legado::fluent
