// The HX5E model the benchmarks measure against, loaded from the program
// folder they run in.
#pragma once
#include <cstdio>

#include "platform/query/IHardwareQueryer.h"
#include "platform/query/IInstructionQueryer.h"
#include "platform/query/IQueryerCreater.h"

// False (with a line on the error output) when the model library is missing.
inline bool g_fLoadBenchModel(IHardwareQueryer*& hardware, IInstructionQueryer*& instructions) {
  hardware = nullptr;
  instructions = nullptr;
  if (IQueryerCreater().CreateZRDQueryer("HX5E.so", hardware, instructions)) return true;
  std::fprintf(stderr, "cannot load the HX5E model library (run from the program folder)\n");
  return false;
}
