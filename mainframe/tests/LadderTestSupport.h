// Test support for ladder windows in a frame: placing checked instructions
// as the user does, and letting the toolkit lay out what is pending.
#pragma once
#include <gtest/gtest.h>
#include <wx/app.h>

#include "app/services/AppServices.h"
#include "editors/ld/LDDoc.h"
#include "platform/compiler/CheckResult.h"
#include "platform/compiler/ICompileExecuter.h"

// Checks the IL line and places it at (row, column).
inline testing::AssertionResult PlaceLadderLine(CAppServices& app, CLDDoc& doc, const wxString& line, int row,
                                                int column) {
  tagCheckResult result;
  if (!app.GetILVerifier()->Verify(line, &result, 0)) return testing::AssertionFailure() << "refused: " << line;
  doc.SetCursorCell(row, column);
  if (!doc.InsertElement(&result, nullptr, false, false)) return testing::AssertionFailure() << "not placed: " << line;
  return testing::AssertionSuccess();
}

// Pending events, sizes and paints are handled.
inline void SettleWindows() {
  for (int i = 0; i < 5; ++i) {
    wxTheApp->ProcessPendingEvents();
    wxTheApp->Yield(true);
  }
}
