/*
 * Manages the vault files in the vault folder and the commands that list, create, open, bring in,
 * reset, lock and delete them. The opening paths resolve a file with caminho_do_cofre, read and
 * unlock its record without taking the lock, then pass the resulting Sessao to abrir_e_responder,
 * the only place here that stores a new open vault. Deleting and locking take the lock themselves
 * and discard the open session. The corpos bodies at the end only read their named arguments and
 * turn each result into a reply.
 */
#include "cofres.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>

#include "corpos.h"
#include "legado/arquivos.h"
#include "legado/cofre_arquivo.h"
#include "legado/cofre_selado.h"
#include "legado/idioma.h"
#include "legado/kit.h"
#include "legado/texto.h"
#include "respostas.h"

namespace legado {
namespace {

// The listing filter compares against this extension and caminho_do_cofre appends it. Changing it
// renames new vaults and also hides the existing ones from the listing.
constexpr std::string_view extensao_do_cofre = "legado";

bool e_hexadecimal(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// lstat does not follow links, so a dangling symlink or a directory at the path also counts as
// present. trazer then opens that path instead of writing over it.
bool existe_algo_em(const std::string& caminho) {
  struct stat st;
  return ::lstat(caminho.c_str(), &st) == 0;
}

// A single non-blank card selects the card opening. An empty span, or one where every card is
// blank, falls back to the password.
bool algum_cartao_preenchido(std::span<const TextoSecreto> cartoes) {
  return std::any_of(cartoes.begin(), cartoes.end(),
                     [](const TextoSecreto& cartao) { return !em_branco(cartao); });
}

// Saves a vault file that did not exist. When that fails, its temporary companion is
// removed: it holds a whole copy of the vault, and no later save of the id replaces it.
Resultado<void> gravar_cofre_novo(const Cofre& cofre, const std::string& caminho) {
  auto gravado = gravar_cofre(cofre, caminho);
  if (!gravado) ::unlink(companheiro_do_cofre(caminho, "tmp").c_str());
  return gravado;
}

Resultado<Painel> criar(Estado& estado, std::string_view rotulo, const Dono& dono,
                        std::string_view senha) {
  // The name is trimmed first, so a name of only spaces is refused with Vazio before any key is
  // derived.
  const std::string nome(aparar(dono.nome));
  if (nome.empty()) return std::unexpected(Vazio{});
  const std::string rotulo_final =
      em_branco(rotulo) ? traduzir_chave("rotulo-padrao", Argumentos().texto("nome", nome))
                        : std::string(rotulo);
  Inventario conteudo;
  conteudo.dono = Dono{nome, dono.pais};
  // The same conteudo given to novo_cofre is later moved into the session, so the open inventory
  // holds just the owner with the trimmed name.
  auto novo = novo_cofre(rotulo_final, senha, conteudo, dia_de_hoje());
  if (!novo) return std::unexpected(std::move(novo.error()));
  auto caminho = caminho_do_cofre(estado, novo->cofre.id);
  if (!caminho) return std::unexpected(std::move(caminho.error()));
  if (auto gravado = gravar_cofre_novo(novo->cofre, *caminho); !gravado) {
    return std::unexpected(std::move(gravado.error()));
  }
  return abrir_e_responder(estado, Sessao{std::move(conteudo), std::move(novo->cofre),
                                          std::move(*caminho), std::move(novo->chave), false});
}

// The id is checked before any disk access, and the file is read fresh, so the session always
// starts from what is on disk.
Resultado<Painel> abrir(Estado& estado, std::string_view id, std::string_view senha) {
  auto caminho = caminho_do_cofre(estado, id);
  if (!caminho) return std::unexpected(std::move(caminho.error()));
  auto cofre = ler_cofre(*caminho);
  if (!cofre) return std::unexpected(std::move(cofre.error()));
  auto aberto = abrir_com_senha(*cofre, senha);
  if (!aberto) return std::unexpected(std::move(aberto.error()));
  return abrir_e_responder(estado, Sessao{std::move(aberto->inventario), std::move(*cofre),
                                          std::move(*caminho), std::move(aberto->chave), false});
}

// Brings a vault file in from elsewhere. When the vault folder already holds a file for
// that id, nothing is written: that local file may be newer than the one brought in, so
// it is the one opened, with the same password; the file brought in only proved the
// password right for itself.
Resultado<Painel> trazer(Estado& estado, std::string_view origem, std::string_view senha) {
  // origem may be any path and is not checked by caminho_do_cofre. The local path comes from the
  // id stored inside the file, which must still be hexadecimal.
  auto cofre = ler_cofre(origem);
  if (!cofre) return std::unexpected(std::move(cofre.error()));
  {
    auto aberto = abrir_com_senha(*cofre, senha);
    if (!aberto) return std::unexpected(std::move(aberto.error()));
    auto local = caminho_do_cofre(estado, cofre->id);
    if (!local) return std::unexpected(std::move(local.error()));
    if (!existe_algo_em(*local)) {
      if (auto gravado = gravar_cofre_novo(*cofre, *local); !gravado) {
        return std::unexpected(std::move(gravado.error()));
      }
      // The session keeps the record read back from the local file, not the one parsed from
      // origem.
      auto relido = ler_cofre(*local);
      if (!relido) return std::unexpected(std::move(relido.error()));
      return abrir_e_responder(estado, Sessao{std::move(aberto->inventario), std::move(*relido),
                                              std::move(*local), std::move(aberto->chave), false});
    }
  }  // what the file brought in opened is dropped here, its key wiped
  // The password is tried again against the local file, so a local copy with a different password
  // refuses the call even though the file brought in opened.
  return abrir(estado, cofre->id, senha);
}

// The order is lock, then Trancado, then SoLeitura, then the password, then deletion. A read-only
// copy opened from an outside path can therefore never be deleted here.
Resultado<void> apagar(Estado& estado, std::string_view senha) {
  auto guarda = estado.sessao.travar();
  if (!guarda) return std::unexpected(std::move(guarda.error()));
  std::optional<Sessao>& sessao = **guarda;
  if (!sessao) return std::unexpected(Trancado{});
  if (sessao->leitura) return std::unexpected(SoLeitura{});
  // Checked against the record held open, not the file; what the check opens is dropped
  // (its key wiped) before anything is deleted.
  if (auto conferido = abrir_com_senha(sessao->cofre, senha); !conferido) {
    return std::unexpected(std::move(conferido.error()));
  }
  // If the main file cannot be removed, the vault stays open and its companions are untouched.
  if (::unlink(sessao->caminho.c_str()) != 0) return std::unexpected(erro_de_disco());
  // The backup and, after a failed save, the temporary file each hold a whole copy of the
  // vault; they are most often absent.
  ::unlink(companheiro_do_cofre(sessao->caminho, "bak").c_str());
  ::unlink(companheiro_do_cofre(sessao->caminho, "tmp").c_str());
  // The session is dropped only after its file is gone.
  descartar_sessao(sessao);
  return {};
}

}  // namespace

// For example, "/data" and "/data/" both give "/data/cofres", while an empty pasta_dados gives the
// relative "cofres".
std::string pasta_dos_cofres(std::string_view pasta_dados) {
  std::string pasta(pasta_dados);
  if (!pasta.empty() && !pasta.ends_with('/')) pasta += '/';
  pasta += "cofres";
  return pasta;
}

std::optional<CofreListado> filtrar_arquivo_legado(std::string_view caminho) {
  if (partes_do_caminho(caminho).extensao != extensao_do_cofre) return std::nullopt;
  auto cofre = ler_cofre(caminho);
  if (!cofre) return std::nullopt;
  return CofreListado{std::string(caminho), std::move(*cofre)};
}

std::vector<CofreListado> listar_cofres(std::string_view pasta_dados) {
  std::vector<CofreListado> lista;
  const std::string pasta = pasta_dos_cofres(pasta_dados);
  // The closedir deleter closes the directory on every return. A missing or unreadable folder
  // yields an empty list.
  const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(pasta.c_str()), ::closedir);
  if (!dir) return lista;
  // readdir gives null both at the end and on a failure; either way the listing stops
  // with what it has.
  while (const dirent* entrada = ::readdir(dir.get())) {
    const std::string_view nome = entrada->d_name;
    if (nome == "." || nome == "..") continue;
    // Each candidate file is read and validated in full, so listing time grows with the size of
    // the vaults.
    if (auto achado = filtrar_arquivo_legado(pasta + '/' + std::string(nome))) {
      lista.push_back(std::move(*achado));
    }
  }
  // Bytes are compared as unsigned. For example, "Zé" sorts before "Ána" because the leading byte
  // of "Á" (0xC3) is above 'Z'.
  std::stable_sort(lista.begin(), lista.end(), [](const CofreListado& a, const CofreListado& b) {
    return std::lexicographical_compare(
        a.cofre.rotulo.begin(), a.cofre.rotulo.end(), b.cofre.rotulo.begin(), b.cofre.rotulo.end(),
        [](char x, char y) { return static_cast<unsigned char>(x) < static_cast<unsigned char>(y); });
  });
  return lista;
}

Resultado<std::string> caminho_do_cofre(const Estado& estado, std::string_view id) {
  // Any '.' or '/' fails the hex test, so "../x" is refused. Case is kept, so "AB" and "ab" name
  // different files.
  if (id.empty() || !std::all_of(id.begin(), id.end(), e_hexadecimal)) {
    return std::unexpected(NaoExiste{std::string(id)});
  }
  std::string caminho = pasta_dos_cofres(estado.pasta_dados);
  caminho += '/';
  caminho += id;
  caminho += '.';
  caminho += extensao_do_cofre;
  return caminho;
}

Resultado<Painel> abrir_e_responder(Estado& estado, Sessao nova) {
  // The dashboard is built before the lock is taken, so the lock is held only for the swap.
  Painel painel = montar_painel(nova);
  auto guarda = estado.sessao.travar();
  if (!guarda) {
    // The refused session is wrapped in an optional so it can go through descartar_sessao like any
    // other.
    std::optional<Sessao> recusada(std::move(nova));
    descartar_sessao(recusada);
    return std::unexpected(std::move(guarda.error()));
  }
  // The previous session goes through descartar_sessao before emplace, rather than just being
  // replaced by it.
  descartar_sessao(**guarda);
  (**guarda).emplace(std::move(nova));
  return painel;
}

Resultado<Painel> abrir_copia_legado(Estado& estado, std::string_view caminho,
                                     std::span<const TextoSecreto> cartoes, std::string_view senha) {
  auto cofre = ler_cofre(caminho);
  if (!cofre) return std::unexpected(std::move(cofre.error()));
  auto aberto = algum_cartao_preenchido(cartoes) ? abrir_com_cartoes(*cofre, cartoes)
                                                 : abrir_com_senha(*cofre, senha);
  if (!aberto) return std::unexpected(std::move(aberto.error()));
  // The true flag marks the session read-only, and its path is the caller's file, which may lie
  // outside the vault folder.
  return abrir_e_responder(estado, Sessao{std::move(aberto->inventario), std::move(*cofre),
                                          std::string(caminho), std::move(aberto->chave), true});
}

Resultado<Painel> redefinir_com_cartoes(Estado& estado, std::string_view id,
                                        std::span<const TextoSecreto> cartoes, std::string_view nova) {
  auto caminho = caminho_do_cofre(estado, id);
  if (!caminho) return std::unexpected(std::move(caminho.error()));
  auto cofre = ler_cofre(*caminho);
  if (!cofre) return std::unexpected(std::move(cofre.error()));
  auto aberto = abrir_com_cartoes(*cofre, cartoes);
  if (!aberto) return std::unexpected(std::move(aberto.error()));
  // The password is changed on the in-memory record and saved with gravar_cofre. If the save
  // fails, no session is installed and the open vault stays as it was.
  if (auto trocada = aplicar_senha(*cofre, aberto->chave, nova); !trocada) {
    return std::unexpected(std::move(trocada.error()));
  }
  if (auto gravado = gravar_cofre(*cofre, *caminho); !gravado) {
    return std::unexpected(std::move(gravado.error()));
  }
  return abrir_e_responder(estado, Sessao{std::move(aberto->inventario), std::move(*cofre),
                                          std::move(*caminho), std::move(aberto->chave), false});
}

namespace corpos {

// Listing never refuses: an unreadable folder answers {"cofres":[]}. alterado is written as a
// signed number.
Resposta cofres(Estado& estado, Chamada&) {
  EscritorJson j;
  j.abrir_objeto();
  j.campo("cofres").abrir_lista();
  for (const CofreListado& item : listar_cofres(estado.pasta_dados)) {
    j.abrir_objeto();
    j.campo("id").texto(item.cofre.id);
    j.campo("rotulo").texto(item.cofre.rotulo);
    j.campo("alterado").numero_com_sinal(item.cofre.alterado);
    escrever_campo_kit(j, item.cofre.kit);
    j.fechar_objeto();
  }
  j.fechar_lista();
  j.fechar_objeto();
  return {true, std::move(j).texto_secreto()};
}

Resposta criar_cofre(Estado& estado, Chamada& c) {
  std::string rotulo;
  Dono dono;
  TextoSecreto senha;
  // ler reads its name and target pairs together, and any failure refuses the call before a vault
  // is touched.
  if (auto lido = c.ler("rotulo", rotulo, "dono", dono, "senha", senha); !lido) {
    return c.recusa(lido.error());
  }
  return responder_com_painel(criar(estado, rotulo, dono, senha));
}

Resposta abrir_cofre(Estado& estado, Chamada& c) {
  std::string id;
  TextoSecreto senha;
  // The id is only checked later by caminho_do_cofre, so a malformed id answers NaoExiste rather
  // than a read refusal.
  if (auto lido = c.ler("id", id, "senha", senha); !lido) return c.recusa(lido.error());
  return responder_com_painel(abrir(estado, id, senha));
}

Resposta abrir_legado(Estado& estado, Chamada& c) {
  std::string caminho;
  std::vector<TextoSecreto> cartoes;
  TextoSecreto senha;
  if (auto lido = c.ler("caminho", caminho, "cartoes", cartoes, "senha", senha); !lido) {
    return c.recusa(lido.error());
  }
  return responder_com_painel(abrir_copia_legado(estado, caminho, cartoes, senha));
}

Resposta trazer_cofre(Estado& estado, Chamada& c) {
  std::string caminho;
  TextoSecreto senha;
  if (auto lido = c.ler("caminho", caminho, "senha", senha); !lido) return c.recusa(lido.error());
  return responder_com_painel(trazer(estado, caminho, senha));
}

Resposta redefinir_senha(Estado& estado, Chamada& c) {
  std::string id;
  std::vector<TextoSecreto> cartoes;
  TextoSecreto nova;
  if (auto lido = c.ler("id", id, "cartoes", cartoes, "nova", nova); !lido) {
    return c.recusa(lido.error());
  }
  return responder_com_painel(redefinir_com_cartoes(estado, id, cartoes, nova));
}

Resposta trancar(Estado& estado, Chamada&) {
  auto guarda = estado.sessao.travar();
  if (!guarda) return recusar(guarda.error());
  // If the lock is poisoned, the call is refused and whatever vault is open stays as it was.
  descartar_sessao(**guarda);
  return {true, "null"};
}

Resposta apagar_cofre(Estado& estado, Chamada& c) {
  TextoSecreto senha;
  if (auto lido = c.ler("senha", senha); !lido) return c.recusa(lido.error());
  // responder_nulo answers null on success and the error otherwise.
  return responder_nulo(apagar(estado, senha));
}

}  // namespace corpos
}  // namespace legado
