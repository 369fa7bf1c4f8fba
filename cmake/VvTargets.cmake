# Helpers that every subsystem folder uses to declare its targets.
#
#   vv_library(name [SHARED] [GUI] SOURCES ... DEPS ...)
#       A library of the project. GUI libraries get the full toolkit and its
#       precompiled header; the others get wxBase only.
#   vv_test(name [GUI] SOURCES ... DEPS ...)
#       A GoogleTest program registered with ctest. GUI tests need a display
#       (the test script runs ctest under Xvfb).
#   vv_embed_files(target VAR name FILES ...)
#       Generates a source that holds each file's bytes as a constant array.

set(VV_PCH_BASE ${CMAKE_SOURCE_DIR}/cmake/pch_base.h)

# Sources per batch of a target (0: the whole target in one batch, which
# shows every pair of clashing file-local names at once).
set(VV_UNITY_BATCH_SIZE 8 CACHE STRING "Sources compiled together in one batch")

# Test programs are built at -O1 where the build optimises more: their code
# is checks rather than work, and they build a fifth sooner. A build at -O0
# or -O1 keeps its own level.
string(TOUPPER "${CMAKE_BUILD_TYPE}" _vv_config)
if("${CMAKE_CXX_FLAGS_${_vv_config}}" MATCHES "-O[23s]")
  set(VV_TEST_OPTIMIZATION -O1)
endif()
set(VV_PCH_GUI ${CMAKE_SOURCE_DIR}/cmake/pch_gui.h)

# The toolkit headers are precompiled once per kind of target (headless or
# window code, library or test) in a small anchor library, and every target
# of that kind reuses it. This needs identical compile flags everywhere,
# hence -fPIC for executables too (see the top-level CMakeLists).
function(_vv_pch_anchor kind gui test)
  set(anchor vv_pch_${kind})
  if(TARGET ${anchor})
    return()
  endif()
  set(src ${CMAKE_BINARY_DIR}/pch/${kind}.cpp)
  file(WRITE ${src} "// Anchor of the shared precompiled header.\n")
  add_library(${anchor} STATIC ${src})
  if(gui)
    target_link_libraries(${anchor} PRIVATE vv_wx_gui)
    target_precompile_headers(${anchor} PRIVATE "$<$<COMPILE_LANGUAGE:CXX>:${VV_PCH_GUI}>")
  else()
    target_link_libraries(${anchor} PRIVATE vv_wx_base)
    target_precompile_headers(${anchor} PRIVATE "$<$<COMPILE_LANGUAGE:CXX>:${VV_PCH_BASE}>")
  endif()
  if(test)
    target_link_libraries(${anchor} PRIVATE GTest::gtest)
    target_compile_options(${anchor} PRIVATE ${VV_TEST_OPTIMIZATION})
  endif()
endfunction()

function(_vv_apply_common target gui)
  _vv_apply_common_kind(${target} "${gui}" FALSE)
endfunction()

function(_vv_apply_common_kind target gui test)
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
  if(gui)
    set(kind gui)
    target_link_libraries(${target} PRIVATE vv_wx_gui)
  else()
    set(kind base)
    target_link_libraries(${target} PRIVATE vv_wx_base)
  endif()
  if(test)
    string(APPEND kind _test)
    target_compile_options(${target} PRIVATE ${VV_TEST_OPTIMIZATION})
  endif()
  _vv_pch_anchor(${kind} "${gui}" "${test}")
  target_precompile_headers(${target} REUSE_FROM vv_pch_${kind})
endfunction()

function(vv_library name)
  cmake_parse_arguments(ARG "SHARED;GUI;MODULE" "" "SOURCES;DEPS" ${ARGN})
  if(ARG_SHARED)
    add_library(${name} SHARED ${ARG_SOURCES})
  elseif(ARG_MODULE)
    add_library(${name} MODULE ${ARG_SOURCES})
  else()
    add_library(${name} STATIC ${ARG_SOURCES})
  endif()
  _vv_apply_common(${name} "${ARG_GUI}")
  # Sources are compiled in batches of eight (see vv_test): names local to a
  # source file must be unique in their library.
  set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${VV_UNITY_BATCH_SIZE})
  if(ARG_DEPS)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  endif()
endfunction()

# SCREENSHOTS: the program copies windows from the shared test display, so it
# runs alone; another program's window could otherwise lie on top.
# CLIPBOARD: the program uses the display's system clipboard, which one
# program at a time may own.
function(vv_test name)
  cmake_parse_arguments(ARG "GUI;SCREENSHOTS;CLIPBOARD" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  # Test sources are compiled in batches of eight: most of a test file's
  # compile time is the headers and fixtures it shares with its neighbours.
  # File-local helpers in tests therefore need names unique in their program.
  set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${VV_UNITY_BATCH_SIZE})
  _vv_apply_common_kind(${name} "${ARG_GUI}" TRUE)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest Threads::Threads)
  if(ARG_GUI)
    target_link_libraries(${name} PRIVATE vv_guitestmain)
  else()
    target_link_libraries(${name} PRIVATE vv_testmain)
  endif()
  add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
  if(NOT ARG_GUI)
    # Headless programs carry a label, so a pass can build and run only them.
    set_property(GLOBAL APPEND PROPERTY VV_HEADLESS_TEST_TARGETS ${name})
    set_tests_properties(${name} PROPERTIES LABELS headless)
  endif()
  set_tests_properties(${name} PROPERTIES TIMEOUT 300 ENVIRONMENT "VARNIX_TEST=1")
  if(ARG_SCREENSHOTS)
    set_tests_properties(${name} PROPERTIES RUN_SERIAL TRUE)
  endif()
  if(ARG_CLIPBOARD)
    set_tests_properties(${name} PROPERTIES RESOURCE_LOCK system_clipboard)
  endif()
endfunction()

function(vv_embed_files target)
  cmake_parse_arguments(ARG "" "NAME" "FILES" ${ARGN})
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${ARG_NAME}_embedded.cpp)
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -DOUT=${out} -DNAME=${ARG_NAME} "-DFILES=${ARG_FILES}"
            -P ${CMAKE_SOURCE_DIR}/cmake/EmbedFiles.cmake
    DEPENDS ${ARG_FILES} ${CMAKE_SOURCE_DIR}/cmake/EmbedFiles.cmake
    VERBATIM)
  # The generated arrays have the same names in every such source.
  set_source_files_properties(${out} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  target_sources(${target} PRIVATE ${out})
endfunction()
