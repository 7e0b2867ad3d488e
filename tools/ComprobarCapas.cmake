# Checks that the folders of a library form a stack: a source or header of a
# folder includes only headers of its own folder, of the folders below it and
# the library's export header, never one of a folder above it or a file at the
# library's top. Tests are left out: they may reach any folder.
#
#   cmake -DCARPETA=<library folder> -DCAPAS="<bottom> ... <top>" -P ComprobarCapas.cmake
#
# The includes are spelled from the repository root, so a library in folder
# "tramites" is included as "tramites/<folder>/<file>".
if(NOT CARPETA OR NOT CAPAS)
  message(FATAL_ERROR "ComprobarCapas: give CARPETA and CAPAS")
endif()
separate_arguments(capas UNIX_COMMAND "${CAPAS}")
get_filename_component(libreria "${CARPETA}" NAME)
list(LENGTH capas cima)

# The level of an included path inside the library: a listed folder's
# position, the top for a file at the library's top (but the export
# header), -1 for what is not ruled here.
function(nivel_de ruta salida)
  set(n -1)
  if(ruta MATCHES "^([^/]+)/")
    list(FIND capas "${CMAKE_MATCH_1}" n)
  elseif(NOT ruta STREQUAL "Exporta.h")
    set(n ${cima})
  endif()
  set(${salida} ${n} PARENT_SCOPE)
endfunction()

set(faltas "")
set(indice 0)
foreach(capa IN LISTS capas)
  file(GLOB_RECURSE ficheros "${CARPETA}/${capa}/*.h" "${CARPETA}/${capa}/*.cpp")
  foreach(fichero IN LISTS ficheros)
    file(RELATIVE_PATH relativo "${CARPETA}" "${fichero}")
    if(relativo MATCHES "(^|/)tests/")
      continue()
    endif()
    file(STRINGS "${fichero}" lineas REGEX "^#include \"${libreria}/")
    foreach(linea IN LISTS lineas)
      string(REGEX REPLACE "^#include \"${libreria}/([^\"]+)\".*" "\\1" incluido "${linea}")
      nivel_de("${incluido}" n)
      if(n GREATER indice)
        string(APPEND faltas "  ${libreria}/${relativo} includes ${libreria}/${incluido}\n")
      endif()
    endforeach()
  endforeach()
  math(EXPR indice "${indice} + 1")
endforeach()

if(faltas)
  message(FATAL_ERROR "A lower folder of ${libreria} includes a higher one "
                      "(order, bottom to top: ${CAPAS}):\n${faltas}")
endif()
message(STATUS "${libreria}: the folders ${CAPAS} form a stack")
