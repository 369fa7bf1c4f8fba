/*
 * Decides whether the values of the wizard's pages are acceptable, without touching a control.
 * Each check returns a tagWizardRefusal: a default one means accepted, while a refusal carries the
 * message and the id of the control to focus. The pages call these before they write to the
 * configuration.
 */
#include "wizards/pto/PTOPageChecks.h"

#include "wizards/pto/PTOTexts.h"

namespace {
tagWizardRefusal Refuse(int id, int focus, std::initializer_list<wxString> values = {}) {
  return {id, g_fFillWizardText(g_fPTOText(id), values), focus, true};
}
}  // namespace

std::vector<wxString> g_fPTOPorts(const wxString& series) {
  if (series.CmpNoCase("HX5S") == 0) return {"Y0", "Y1", "Y2", "Y3"};
  return {"Y0", "Y1"};
}

int g_fPTODefaultDStart(const wxString& port) {
  if (port == "Y1") return 4000;
  if (port == "Y2") return 5000;
  if (port == "Y3") return 6000;
  return 3000;
}

tagWizardRefusal g_fCheckPTOSpeeds(uint32_t minSpeed, uint32_t maxSpeed) {
  if (minSpeed < maxSpeed) return {};
  return Refuse(9026, kPTOMaxSpeedEdit);
}

// Only a capital D counts, so " D100 " gives 100 while "d100" and "D" fail. A digit string too
// long for long long fails in the final conversion.
bool g_fParsePTODElement(const wxString& text, long long* number) {
  const wxString trimmed = wxString(text).Strip(wxString::both);
  if (trimmed.size() < 2 || trimmed[0] != 'D') return false;
  for (size_t i = 1; i < trimmed.size(); ++i)
    if (trimmed[i] < '0' || trimmed[i] > '9') return false;
  return trimmed.Mid(1).ToLongLong(number);
}

tagWizardRefusal g_fCheckPTODStart(const wxString& text, int tableSize,
                                   const tagGuideInputData& input, int* dStart) {
  const long long highest = static_cast<long long>(input.m_nDAddrMax) - tableSize;
  long long v = 0;
  // `v` is compared only after a successful parse, and *dStart is written only on acceptance, so a
  // refusal leaves the caller's value alone.
  if (g_fParsePTODElement(text, &v) && v >= input.m_nDAddrMin && v <= highest) {
    *dStart = static_cast<int>(v);
    return {};
  }
  return Refuse(13, kPTODStartEdit, {g_fWizardNumber(input.m_nDAddrMin), g_fWizardNumber(highest)});
}

tagWizardRefusal g_fCheckPTONames(const wxString& setName, const wxString& exeName,
                                  const std::vector<wxString>& unitNames) {
  return g_fCheckWizardNames(setName, exeName, unitNames, {14, 15, 16, 17, 18, kPTOSetNameEdit, kPTOExeNameEdit},
                             [](int id) { return g_fPTOText(id); });
}
