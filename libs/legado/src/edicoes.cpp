// Adding, changing and removing the records of a vault's content by id.
#include <algorithm>
#include <charconv>
#include <limits>

#include "legado/idioma.h"
#include "legado/registros.h"
#include "legado/texto.h"

namespace legado {
namespace {

// Every check that can refuse runs before the content is touched, so a refused save leaves
// it exactly as it was.
template <class Registro>
Resultado<Registro> guardar(std::vector<Registro>& lista, std::uint64_t& n, char prefixo,
                            Registro registro) {
  if (registro.id.empty()) {
    if (n == std::numeric_limits<std::uint64_t>::max()) {
      // Only a hand-edited counter gets here; wrapping around would hand out old numbers.
      return std::unexpected(ArquivoInvalido{traduzir_chave("motivo-cofre-cheio")});
    }
    char numero[24];
    const auto fim = std::to_chars(numero, numero + sizeof numero, n + 1).ptr;
    registro.id.reserve(1 + static_cast<std::size_t>(fim - numero));
    registro.id.push_back(prefixo);
    registro.id.append(numero, fim);
    lista.push_back(registro);
    ++n;
    return registro;
  }
  const auto achado = std::ranges::find(lista, registro.id, &Registro::id);
  if (achado == lista.end()) return std::unexpected(NaoExiste{std::move(registro.id)});
  Registro copia = registro;
  *achado = std::move(copia);  // a move cannot fail half-way
  return registro;
}

template <class Registro>
void apagar(std::vector<Registro>& lista, std::string_view id) {
  std::erase_if(lista, [&](const Registro& r) { return r.id == id; });
}

bool e_pessoa(const std::vector<Pessoa>& pessoas, std::string_view id) {
  return std::ranges::any_of(pessoas, [&](const Pessoa& p) { return p.id == id; });
}

// The required name, trimmed in place; false when nothing is left.
bool aparar_nome(std::string& nome) {
  const std::string_view aparado = aparar(nome);
  if (aparado.size() != nome.size()) nome = std::string(aparado);
  return !nome.empty();
}

}  // namespace

Resultado<Conta> Inventario::salvar_conta(Conta conta, std::span<const std::string> servicos) {
  if (!aparar_nome(conta.servico)) return std::unexpected(Vazio{});
  if (conta.responsavel && (conta.responsavel->empty() || !e_pessoa(pessoas, *conta.responsavel))) {
    conta.responsavel.reset();
  }
  if (conta.catalogo && std::ranges::find(servicos, *conta.catalogo) == servicos.end()) {
    conta.catalogo.reset();
  }
  return guardar(contas, n, 'c', std::move(conta));
}

Resultado<Documento> Inventario::salvar_documento(Documento documento) {
  if (!aparar_nome(documento.nome)) return std::unexpected(Vazio{});
  return guardar(documentos, n, 'd', std::move(documento));
}

Resultado<Pessoa> Inventario::salvar_pessoa(Pessoa pessoa) {
  if (!aparar_nome(pessoa.nome)) return std::unexpected(Vazio{});
  return guardar(pessoas, n, 'p', std::move(pessoa));
}

Resultado<Mensagem> Inventario::salvar_mensagem(Mensagem mensagem) {
  if (em_branco(mensagem.texto)) return std::unexpected(Vazio{});
  if (!mensagem.para.empty() && !e_pessoa(pessoas, mensagem.para)) mensagem.para.clear();
  return guardar(mensagens, n, 'm', std::move(mensagem));
}

void Inventario::apagar_conta(std::string_view id) { apagar(contas, id); }

void Inventario::apagar_documento(std::string_view id) { apagar(documentos, id); }

void Inventario::apagar_mensagem(std::string_view id) { apagar(mensagens, id); }

void Inventario::apagar_pessoa(std::string_view id) {
  apagar(pessoas, id);
  // References go even when no such person was there: nothing may point at a missing one.
  for (Conta& conta : contas) {
    if (conta.responsavel && *conta.responsavel == id) conta.responsavel.reset();
  }
  for (Mensagem& mensagem : mensagens) {
    if (mensagem.para == id) mensagem.para.clear();
  }
}

}  // namespace legado
