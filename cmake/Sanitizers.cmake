# -DVV_SANITIZE=ON builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer (the CI's second build, see scripts/test-sanitizers).
# Undefined behaviour stops the program, so a test that hits it fails.
option(VV_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(VV_SANITIZE)
  set(_vv_sanitize -fsanitize=address,undefined -fno-sanitize-recover=undefined
                   -fno-omit-frame-pointer)
  add_compile_options(${_vv_sanitize})
  add_link_options(${_vv_sanitize})
endif()
