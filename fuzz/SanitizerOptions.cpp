// The sanitizers' runtime is a shared library here (cmake/Fuzzing.cmake);
// the toolkit's libraries may be loaded before it, which is harmless for
// these programs, so its check of the load order is left out.
extern "C" const char* __asan_default_options() { return "verify_asan_link_order=0"; }
