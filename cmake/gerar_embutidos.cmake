# Script mode: writes SAIDA with the bytes of every file of ARQUIVOS, named by its path
# relative to BASE.
set(corpo "")
set(tabela "")
set(i 0)
foreach(arquivo IN LISTS ARQUIVOS)
  file(READ "${arquivo}" hex HEX)
  string(LENGTH "${hex}" n)
  math(EXPR tamanho "${n} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
  file(RELATIVE_PATH nome "${BASE}" "${arquivo}")
  string(APPEND corpo "constexpr char dados_${i}[] = {${bytes} 0};\n")
  string(APPEND tabela "    {\"${nome}\", std::string_view(dados_${i}, ${tamanho})},\n")
  math(EXPR i "${i} + 1")
endforeach()
file(WRITE "${SAIDA}.novo"
"// Generated at build time; do not edit.
#include <span>
#include <string_view>
#include \"${CABECALHO}\"

namespace ${ESPACO} {
namespace {
${corpo}
constexpr Arquivo arquivos[] = {
${tabela}};
}  // namespace

std::span<const Arquivo> ${GRUPO}() { return arquivos; }
}  // namespace ${ESPACO}
")
file(COPY_FILE "${SAIDA}.novo" "${SAIDA}" ONLY_IF_DIFFERENT)
file(REMOVE "${SAIDA}.novo")
