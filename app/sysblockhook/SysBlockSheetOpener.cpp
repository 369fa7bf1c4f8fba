#include "app/sysblockhook/SysBlockSheetOpener.h"

namespace {
// Function-local, so an opener installed during start-up never meets an
// unconstructed object.
SysBlockSheetOpener& Opener() {
  static SysBlockSheetOpener opener;
  return opener;
}
}  // namespace

void g_fSetSysBlockSheetOpener(SysBlockSheetOpener opener) { Opener() = std::move(opener); }

const SysBlockSheetOpener& g_fSysBlockSheetOpener() { return Opener(); }
