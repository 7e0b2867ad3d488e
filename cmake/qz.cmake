# Helpers that declare every library and every test executable of the project.

set(QZ_WARNINGS -Wall -Wextra)
# GCC 12's own std::string code sets off false -Wrestrict warnings in
# optimised builds (GCC bug 105329); nothing of ours is involved.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
   AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  list(APPEND QZ_WARNINGS -Wno-restrict)
endif()
if(QZ_SANITIZERS)
  set(QZ_SAN_FLAGS -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_compile_options(${QZ_SAN_FLAGS})
  add_link_options(${QZ_SAN_FLAGS})
endif()

# qz_library(NAME n SOURCES ... DEPS ... PRIVATE_DEPS ... [EXPORTA])
#
# With EXPORTA the library is built with its symbols hidden: only what its
# export macro (<folder>/Exporta.h) marks, the namespaces of its public
# headers, is exported. Its sources are compiled once, as the object library
# n_objetos, and archived twice: the shared library n, for every other
# library, the host and the benchmarks, and the static copy n_estatico, which
# the library's own tests link to reach its internal parts (interno).
function(qz_library)
  cmake_parse_arguments(QZ "EXPORTA" "NAME" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  if(NOT QZ_EXPORTA)
    add_library(${QZ_NAME} SHARED ${QZ_SOURCES})
    target_include_directories(${QZ_NAME} PUBLIC ${PROJECT_SOURCE_DIR})
    target_compile_options(${QZ_NAME} PRIVATE ${QZ_WARNINGS} -fno-semantic-interposition)
    target_link_libraries(${QZ_NAME} PUBLIC ${QZ_DEPS} PRIVATE ${QZ_PRIVATE_DEPS})
    return()
  endif()
  add_library(${QZ_NAME}_objetos OBJECT ${QZ_SOURCES})
  target_include_directories(${QZ_NAME}_objetos PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${QZ_NAME}_objetos PRIVATE ${QZ_WARNINGS})
  target_link_libraries(${QZ_NAME}_objetos PUBLIC ${QZ_DEPS} PRIVATE ${QZ_PRIVATE_DEPS})
  # No library's function is ever replaced from outside it, so calls inside
  # a library may be inlined and made directly rather than through the PLT.
  target_compile_options(${QZ_NAME}_objetos PRIVATE -fno-semantic-interposition)
  set_target_properties(${QZ_NAME}_objetos PROPERTIES
    CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  add_library(${QZ_NAME} SHARED $<TARGET_OBJECTS:${QZ_NAME}_objetos>)
  target_include_directories(${QZ_NAME} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${QZ_NAME} PUBLIC ${QZ_DEPS} PRIVATE ${QZ_PRIVATE_DEPS})
  add_library(${QZ_NAME}_estatico STATIC $<TARGET_OBJECTS:${QZ_NAME}_objetos>)
  target_include_directories(${QZ_NAME}_estatico PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${QZ_NAME}_estatico PUBLIC ${QZ_DEPS} ${QZ_PRIVATE_DEPS})
endfunction()

# qz_test(NAME n SOURCES ... DEPS ... [LABELS ...] [LENTOS Suite.Test ...])
#
# LENTOS names the tests of the program that take over 3 seconds: they carry
# the label "lento" as well, so that a quick run can leave them out
# (ctest -LE lento).
function(qz_test)
  cmake_parse_arguments(QZ "" "NAME" "SOURCES;DEPS;LABELS;LENTOS" ${ARGN})
  add_executable(${QZ_NAME} ${QZ_SOURCES})
  target_include_directories(${QZ_NAME} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_options(${QZ_NAME} PRIVATE ${QZ_WARNINGS})
  target_link_libraries(${QZ_NAME} PRIVATE ${QZ_DEPS} qz_test_support GTest::gtest GTest::gtest_main GTest::gmock)
  if(QZ_LABELS)
    gtest_discover_tests(${QZ_NAME} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS "${QZ_LABELS}")
  else()
    gtest_discover_tests(${QZ_NAME} DISCOVERY_TIMEOUT 60)
  endif()
  if(QZ_LENTOS)
    qz_etiquetar_lentos(${QZ_NAME} "${QZ_LABELS}" ${QZ_LENTOS})
  endif()
endfunction()

# Labels the named tests of a discovered test program "lento" (besides its
# own labels). CTest reads the file after the program's discovered tests and
# passes over a name that is not among them.
function(qz_etiquetar_lentos programa etiquetas)
  set(fichero "${CMAKE_CURRENT_BINARY_DIR}/${programa}_lentos.cmake")
  list(APPEND etiquetas lento)
  set(texto "")
  foreach(prueba IN LISTS ARGN)
    string(APPEND texto "set_tests_properties(\"${prueba}\" PROPERTIES LABELS \"${etiquetas}\")\n")
  endforeach()
  file(WRITE "${fichero}" "${texto}")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${fichero}")
endfunction()

# qz_executable(NAME n SOURCES ... DEPS ...): a program of the project (the
# host, a benchmark).
function(qz_executable)
  cmake_parse_arguments(QZ "" "NAME" "SOURCES;DEPS" ${ARGN})
  add_executable(${QZ_NAME} ${QZ_SOURCES})
  target_include_directories(${QZ_NAME} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_options(${QZ_NAME} PRIVATE ${QZ_WARNINGS})
  target_link_libraries(${QZ_NAME} PRIVATE ${QZ_DEPS})
endfunction()

# qz_bench(NAME n SOURCES ... DEPS ...): a Google Benchmark program.
function(qz_bench)
  cmake_parse_arguments(QZ "" "NAME" "SOURCES;DEPS" ${ARGN})
  qz_executable(NAME ${QZ_NAME} SOURCES ${QZ_SOURCES} DEPS ${QZ_DEPS} benchmark::benchmark)
endfunction()

# qz_fuzz(NAME n SOURCES ... DEPS ...): a libFuzzer target, built like the
# project's programs with the fuzzer and the sanitizers. Needs clang; with
# another compiler it warns and builds nothing.
function(qz_fuzz)
  cmake_parse_arguments(QZ "" "NAME" "SOURCES;DEPS" ${ARGN})
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(WARNING "${QZ_NAME} needs clang; it is not built")
    return()
  endif()
  qz_executable(NAME ${QZ_NAME} SOURCES ${QZ_SOURCES} DEPS ${QZ_DEPS})
  target_compile_options(${QZ_NAME} PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_options(${QZ_NAME} PRIVATE -fsanitize=fuzzer,address,undefined)
endfunction()
