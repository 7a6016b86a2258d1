# Turns files into a C++ source holding their bytes, so that texts and data ship inside
# the binary. embutir(<target> <group> <base folder> <files...>) adds a generated source
# to <target> that defines legado::embutidos::<group>(): the files by their path relative
# to the base folder, in the order given.
function(embutir alvo grupo base)
  set(saida "${CMAKE_CURRENT_BINARY_DIR}/embutidos_${grupo}.cpp")
  add_custom_command(
    OUTPUT "${saida}"
    COMMAND ${CMAKE_COMMAND} -DSAIDA=${saida} -DGRUPO=${grupo} -DBASE=${base}
            -DCABECALHO=legado/embutidos.h -DESPACO=legado::embutidos
            "-DARQUIVOS=${ARGN}" -P "${PROJECT_SOURCE_DIR}/cmake/gerar_embutidos.cmake"
    DEPENDS ${ARGN} "${PROJECT_SOURCE_DIR}/cmake/gerar_embutidos.cmake"
    COMMENT "Embedding ${grupo}"
    VERBATIM)
  target_sources(${alvo} PRIVATE "${saida}")
endfunction()

# embutir_pasta(<target> <group> <folder> <stamp>) embeds every file below <folder> as it
# is when <stamp> (a file written by the step that fills the folder) changes. The source
# defines legado::pagina::<group>(), declared in pagina_embutida.h of the target.
function(embutir_pasta alvo grupo pasta carimbo)
  set(saida "${CMAKE_CURRENT_BINARY_DIR}/embutidos_${grupo}.cpp")
  add_custom_command(
    OUTPUT "${saida}"
    COMMAND ${CMAKE_COMMAND} -DSAIDA=${saida} -DGRUPO=${grupo} -DPASTA=${pasta}
            -DCABECALHO=shell/pagina_embutida.h -DESPACO=legado::pagina
            -P "${PROJECT_SOURCE_DIR}/cmake/gerar_embutidos.cmake"
    DEPENDS "${carimbo}" "${PROJECT_SOURCE_DIR}/cmake/gerar_embutidos.cmake"
    COMMENT "Embedding ${grupo}"
    VERBATIM)
  target_sources(${alvo} PRIVATE "${saida}")
endfunction()
