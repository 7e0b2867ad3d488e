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

# qz_library(NAME n SOURCES ... DEPS ... PRIVATE_DEPS ...)
function(qz_library)
  cmake_parse_arguments(QZ "" "NAME" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  add_library(${QZ_NAME} SHARED ${QZ_SOURCES})
  target_include_directories(${QZ_NAME} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${QZ_NAME} PRIVATE ${QZ_WARNINGS})
  # No library's function is ever replaced from outside it, so calls inside
  # a library may be inlined and made directly rather than through the PLT.
  target_compile_options(${QZ_NAME} PRIVATE -fno-semantic-interposition)
  target_link_libraries(${QZ_NAME} PUBLIC ${QZ_DEPS} PRIVATE ${QZ_PRIVATE_DEPS})
endfunction()

# qz_test(NAME n SOURCES ... DEPS ... [LABELS ...])
function(qz_test)
  cmake_parse_arguments(QZ "" "NAME" "SOURCES;DEPS;LABELS" ${ARGN})
  add_executable(${QZ_NAME} ${QZ_SOURCES})
  target_include_directories(${QZ_NAME} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_options(${QZ_NAME} PRIVATE ${QZ_WARNINGS})
  target_link_libraries(${QZ_NAME} PRIVATE ${QZ_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  if(QZ_LABELS)
    gtest_discover_tests(${QZ_NAME} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS "${QZ_LABELS}")
  else()
    gtest_discover_tests(${QZ_NAME} DISCOVERY_TIMEOUT 60)
  endif()
endfunction()

if(QZ_PERMITIR_INDEFINIDOS)
  add_link_options(-Wl,--allow-shlib-undefined -Wl,--unresolved-symbols=ignore-all)
endif()
