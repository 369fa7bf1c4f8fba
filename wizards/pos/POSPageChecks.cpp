/*
 * Decides whether the entries of the first page and the name page are accepted. Each check works
 * on plain values without touching a window and returns the finished message, or an empty text
 * when it accepts; showing the message is up to the page.
 */
#include "wizards/pos/POSPageChecks.h"

#include "wizards/pos/POSTexts.h"

namespace {
constexpr int kStartOutOfRange = 10039;
constexpr int kPortsRepeated = 40;
constexpr int kNameEmpty = 19;
constexpr int kNameIllegal = 20;
constexpr int kNameExists = 21;
}  // namespace

tagPOSRefusal g_fCheckPOSStarts(int dStart, int mStart, const tagPOSConfigData& config) {
  auto refuse = [](const char* kind, int low, int high) {
    wxString text = g_fPOSText(kStartOutOfRange);
    text.Replace("%s", kind);
    // Each of these calls replaces the first %d still left, so the low bound must go in before the
    // high one.
    text.Replace("%d", wxString::Format("%d", low), false);
    text.Replace("%d", wxString::Format("%d", high), false);
    return tagPOSRefusal{text};
  };
  if (dStart < config.m_nDAddrMin || dStart > config.m_nDAddrMax)
    return refuse("D", config.m_nDAddrMin, config.m_nDAddrMax);
  if (mStart < config.m_nMAddrMin || mStart > config.m_nMAddrMax)
    return refuse("M", config.m_nMAddrMin, config.m_nMAddrMax);
  return {};
}

tagPOSRefusal g_fCheckPOSPorts(int xPulse, int xDir, int yPulse, int yDir) {
  const int ports[] = {xPulse, xDir, yPulse, yDir};
  for (int i = 0; i < 4; ++i)
    for (int j = i + 1; j < 4; ++j)
      if (ports[i] == ports[j]) return {g_fPOSText(kPortsRepeated)};
  return {};
}

tagPOSRefusal g_fCheckPOSName(const wxString& name, const std::vector<wxString>& unitNames,
                              bool modify) {
  if (modify) return {};
  if (name.empty()) return {g_fPOSText(kNameEmpty)};
  // The first character may be read here because an empty name has already been refused.
  if (name.find_first_of(" \"*,./:<>?\\|") != wxString::npos || wxIsdigit(name[0]))
    return {g_fPOSText(kNameIllegal)};
  for (const wxString& unit : unitNames) {
    if (unit.CmpNoCase(name) != 0) continue;
    wxString text = g_fPOSText(kNameExists);
    text.Replace("% s", name);
    return {text};
  }
  return {};
}
