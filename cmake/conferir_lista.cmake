# Script mode: fails, naming the files, when the files of PASTA differ from the list in the
# file LISTA_EM (paths relative to PASTA, as a CMake list), written from the lists of
# apps/app/CMakeLists.txt. With SUBPASTAS (separated by spaces), the files are those git
# tracks or would add (untracked, not ignored) below those subfolders, so a new source
# nobody listed is caught before it is committed; without, every file below PASTA.
cmake_minimum_required(VERSION 3.25)
file(READ "${LISTA_EM}" LISTA)
if(DEFINED SUBPASTAS)
  separate_arguments(SUBPASTAS)
  execute_process(
    COMMAND git -c core.quotePath=false ls-files --cached --others --exclude-standard -- ${SUBPASTAS}
    WORKING_DIRECTORY "${PASTA}" RESULT_VARIABLE falhou OUTPUT_VARIABLE achados ERROR_QUIET)
  if(falhou)
    message("${PASTA}: not a git checkout, the list is not compared")
    return()
  endif()
  # A file removed from the disk but not yet from git is gone.
  execute_process(
    COMMAND git -c core.quotePath=false ls-files --deleted -- ${SUBPASTAS}
    WORKING_DIRECTORY "${PASTA}" OUTPUT_VARIABLE apagados)
  string(REPLACE "\n" ";" apagados "${apagados}")
else()
  execute_process(
    COMMAND find . -type f -printf "%P\n"
    WORKING_DIRECTORY "${PASTA}" RESULT_VARIABLE falhou OUTPUT_VARIABLE achados)
  if(falhou)
    message(FATAL_ERROR "cannot list ${PASTA}")
  endif()
endif()
string(REPLACE "\n" ";" achados "${achados}")
list(FILTER achados EXCLUDE REGEX "^$")
list(SORT achados)
foreach(apagado IN LISTS apagados)
  list(REMOVE_ITEM achados "${apagado}")
endforeach()

set(fora_da_lista "")
foreach(achado IN LISTS achados)
  if(NOT achado IN_LIST LISTA)
    list(APPEND fora_da_lista "${achado}")
  endif()
endforeach()
set(sem_arquivo "")
foreach(listado IN LISTS LISTA)
  if(NOT listado IN_LIST achados)
    list(APPEND sem_arquivo "${listado}")
  endif()
endforeach()
if(fora_da_lista OR sem_arquivo)
  list(JOIN fora_da_lista "\n  " fora)
  list(JOIN sem_arquivo "\n  " sem)
  message(FATAL_ERROR "${PASTA} does not match its list in apps/app/CMakeLists.txt.\n"
          "Files not listed:\n  ${fora}\nListed but absent:\n  ${sem}")
endif()
