# alvo_de_fuzz(<name> <source> LIBS <libraries...> SEEDS <folders...> [DICT <file>]
#              [OPTIONS <libFuzzer options...>])
# builds one libFuzzer target and a CTest test that runs it for a few seconds on its seeds.
# New inputs go to corpus/<name> of the build folder, findings to achados/<name>-*.
# scripts/fuzz runs the same targets for longer.
set(VORLEN_FUZZ_SEGUNDOS 5 CACHE STRING "How long the test command runs each fuzz target")

function(alvo_de_fuzz nome fonte)
  cmake_parse_arguments(A "" "DICT" "LIBS;SEEDS;OPTIONS" ${ARGN})
  add_executable(${nome} ${fonte})
  target_link_libraries(${nome} PRIVATE ${A_LIBS})
  target_link_options(${nome} PRIVATE -fsanitize=fuzzer)
  set(corpus "${CMAKE_BINARY_DIR}/corpus/${nome}")
  set(achados "${CMAKE_BINARY_DIR}/achados")
  file(MAKE_DIRECTORY "${corpus}" "${achados}")
  set(opcoes -max_total_time=${VORLEN_FUZZ_SEGUNDOS} -timeout=20 -rss_limit_mb=4096
             -print_final_stats=1 "-artifact_prefix=${achados}/${nome}-" ${A_OPTIONS})
  if(A_DICT)
    list(APPEND opcoes "-dict=${A_DICT}")
  endif()
  add_test(NAME ${nome} COMMAND ${nome} ${opcoes} "${corpus}" ${A_SEEDS})
endfunction()
