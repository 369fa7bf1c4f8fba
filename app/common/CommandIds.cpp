/*
 * Puts FilterAssert in front of the current assertion handler.
 */
#include "app/common/CommandIds.h"

namespace {
wxAssertHandler_t g_next = nullptr;

void FilterAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                  const wxString& msg) {
  if (g_fIsCommandIdRangeAssert(cond, msg)) return;
  if (g_next) g_next(file, line, func, cond, msg);
}
}  // namespace

bool g_fIsCommandIdRangeAssert(const wxString& cond, const wxString& msg) {
  return msg == "invalid itemid value" && cond.Contains("0x7fff");
}

void g_fInstallCommandIdAssertFilter() {
  wxAssertHandler_t previous = wxSetAssertHandler(FilterAssert);
  // A second install gets FilterAssert back as the previous handler; storing it would make the
  // filter call itself without end.
  if (previous != FilterAssert) g_next = previous;
}
