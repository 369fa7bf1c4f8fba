// The simulated controller the fuzz targets feed: an HX5E opened once from
// the model library in the program folder's Config folder.
#pragma once
#include <wx/init.h>

#include <cstdio>
#include <cstdlib>

#include "platform/base/ProgramPaths.h"
#include "platform/link/sim/engine/SimController.h"
#include "platform/query/HardwareQueryer.h"
#include "platform/query/IHardwareQueryer.h"
#include "platform/query/ModelCatalog.h"

inline CSimController& g_fFuzzController() {
  static wxInitializer toolkit;
  static IHardwareQueryer* hardware =
      g_fNewHardwareQueryer(CModelCatalog::Instance().Hardware(g_fGetConfigPath(), "HX5E.so"));
  static CSimController* plc = [] {
    auto* c = new CSimController;
    if (!hardware || !c->Open(hardware, 12, 1, 100)) {
      std::fprintf(stderr, "no HX5E model library in %s\n", g_fGetConfigPath().utf8_str().data());
      std::abort();
    }
    return c;
  }();
  return *plc;
}
