# -DVV_FUZZ=ON (clang only) builds the fuzz targets of fuzz/: every object
# is instrumented for libFuzzer's coverage, with AddressSanitizer and
# UndefinedBehaviorSanitizer, and the targets link libFuzzer's main. Off by
# default; the CI does not run them (fuzz/README.md).
option(VV_FUZZ "Build the libFuzzer targets in fuzz/ (clang)" OFF)
if(VV_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "VV_FUZZ needs clang: configure with CC=clang CXX=clang++")
  endif()
  set(_vv_fuzz -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
               -fno-omit-frame-pointer)
  add_compile_options(${_vv_fuzz})
  # The sanitizers' runtime as a shared library: the model libraries are
  # linked with every symbol resolved, and the runtime must be one for the
  # program and them.
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libclang_rt.asan-x86_64.so
                  OUTPUT_VARIABLE _vv_asan_runtime OUTPUT_STRIP_TRAILING_WHITESPACE)
  get_filename_component(_vv_asan_dir ${_vv_asan_runtime} DIRECTORY)
  add_link_options(-fsanitize=address,undefined -shared-libasan -Wl,-rpath,${_vv_asan_dir})
endif()
