// Making, opening and resealing a vault's two sealed boxes: the vault key under the
// password and the content under the vault key. Nothing here touches the disk. Vault keys
// travel in `Chave` and decrypted content in wiping buffers. Thread-compatible.
#pragma once

#include <cstdint>
#include <string_view>

#include "legado/cofre_json.h"
#include "legado/cripto.h"
#include "legado/erro.h"
#include "legado/registros.h"

namespace legado {

// A vault just made, with its key in the clear.
struct CofreNovo {
  Cofre cofre;
  Chave chave;
};

// A vault opened with its password: the content and the vault key.
struct CofreAberto {
  Inventario inventario;
  Chave chave;
};

// A new vault: `senha_curta` {10} before anything is drawn when `senha` is too short;
// otherwise a random id and vault key, the label trimmed, the content sealed once
// (`edicao` 1, `alterado` = `hoje`), no kit.
Resultado<CofreNovo> novo_cofre(std::string_view rotulo, std::string_view senha,
                                const Inventario& conteudo, std::int64_t hoje);

// `arquivo_invalido` ("motivo-edicao-maxima") when `edicao` is already at its largest value
// (only a hand-edited file holds it): one more save would wrap it to 0 and make an older
// family copy look current.
Resultado<void> conferir_proxima_edicao(const Cofre& cofre);

// Seals `conteudo` into `cofre.conteudo` under `chave`, adds one to `edicao` and sets
// `alterado` = `dia`. The JSON text is wiped before release. Fails only as
// conferir_proxima_edicao fails, before anything is changed.
[[nodiscard]] Resultado<void> selar_inventario(Cofre& cofre, const Chave& chave,
                                               const Inventario& conteudo, std::int64_t dia);

// Opens and reads the content. abrir_selado's errors unchanged; content that is not an
// Inventario gives `arquivo_invalido` "{text} at line {} column {}". The decrypted text is
// wiped on every path; `chave` is neither changed nor wiped; `cofre` is not changed.
Resultado<Inventario> abrir_inventario(const Cofre& cofre, const Chave& chave);

// Opens the vault with its password: derivar_chave's and abrir_selado's errors, then
// `arquivo_invalido` ("motivo-chave-tamanho") when the box does not hold 32 bytes, then
// abrir_inventario's errors. The derived key and every opened buffer are wiped.
Resultado<CofreAberto> abrir_com_senha(const Cofre& cofre, std::string_view senha);

// Puts a new password block (fresh salt, default parameters, same vault key) on `cofre`.
// `senha_curta` {10} or selar_com_senha's error leave `cofre` unchanged. Content, edition,
// day and kit never change.
Resultado<void> aplicar_senha(Cofre& cofre, const Chave& chave, std::string_view nova_senha);

}  // namespace legado
