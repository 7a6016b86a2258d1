# Turns files into a C++ source holding their bytes, so that texts, data and the page ship
# inside the binary. The generated source defines <namespace>::<group>(): the files by
# their path relative to the base folder, in the order given.

# embutir(<target> <group> <base folder> <files...>): legado::embutidos::<group>(), declared
# in legado/embutidos.h, for files of the source tree.
function(embutir alvo grupo base)
  embutir_em(${alvo} ${grupo} ${base} legado/embutidos.h legado::embutidos "" ${ARGN})
endfunction()

# embutir_pagina(<target> <group> <base folder> <stamp> <files...>): legado::pagina::<group>(),
# declared in shell/pagina_embutida.h of the target, for files that the step which writes
# <stamp> builds.
function(embutir_pagina alvo grupo base carimbo)
  embutir_em(${alvo} ${grupo} ${base} shell/pagina_embutida.h legado::pagina "${carimbo}" ${ARGN})
endfunction()

function(embutir_em alvo grupo base cabecalho espaco dependencias)
  set(saida "${CMAKE_CURRENT_BINARY_DIR}/embutidos_${grupo}.cpp")
  add_custom_command(
    OUTPUT "${saida}"
    COMMAND ${CMAKE_COMMAND} -DSAIDA=${saida} -DGRUPO=${grupo} -DBASE=${base}
            -DCABECALHO=${cabecalho} -DESPACO=${espaco}
            "-DARQUIVOS=${ARGN}" -P "${PROJECT_SOURCE_DIR}/cmake/gerar_embutidos.cmake"
    DEPENDS ${dependencias} ${ARGN} "${PROJECT_SOURCE_DIR}/cmake/gerar_embutidos.cmake"
    COMMENT "Embedding ${grupo}"
    VERBATIM)
  target_sources(${alvo} PRIVATE "${saida}")
endfunction()
