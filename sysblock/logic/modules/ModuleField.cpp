/*
 * Checks and converts the number texts of the module dialogs, both by truncating toward zero, so a
 * text that passes the check stores the value that was checked.
 */
#include "sysblock/logic/modules/ModuleField.h"

#include <cmath>

#include "platform/datamodel/NumberText.h"

PageCheck g_fCheckModuleField(wxString& text, int low, int high, int focusId) {
  text.Trim(true).Trim(false);
  if (text.empty()) return std::nullopt;
  double value = 0;
  if (IsNumberString(text, value)) {
    // With bounds 1 to 256, "256.9" counts as 256 and passes, while "0.9" counts as 0 and is
    // refused.
    const double whole = std::trunc(value);
    if (whole >= low && whole <= high) return std::nullopt;
  }
  return tagPageRefusal{kMsgModuleFieldBounds, {low, high}, focusId};
}

int g_fModuleFieldValue(const wxString& text) {
  double value = 0;
  if (!IsNumberString(wxString(text).Trim(true).Trim(false), value)) return 0;
  const double whole = std::trunc(value);
  // Checked fields lie within their bounds; this only keeps a stray text defined.
  if (whole < -2147483647.0 || whole > 2147483647.0) return 0;
  return static_cast<int>(whole);
}
