#include "editors/sfc/view/SFCPainterMonitoring.h"

#include <wx/docview.h>

#include "editors/sfc/SFCDoc.h"

namespace {
bool s_bSFCMonitoringLook = false;
}

bool g_fSetSFCMonitoringLook(bool on) {
  if (s_bSFCMonitoringLook == on) return false;
  s_bSFCMonitoringLook = on;
  if (wxDocManager* manager = wxDocManager::GetDocumentManager())
    for (wxDocument* doc : manager->GetDocumentsVector())
      if (auto* chart = dynamic_cast<CSFCDoc*>(doc); chart && chart->GetSFCView()) chart->GetSFCView()->Repaint();
  return true;
}

bool g_fIsSFCMonitoringLook() { return s_bSFCMonitoringLook; }

tagSFCElemState g_fSFCMonitorState(const CSFCElemBase& element) {
  tagSFCElemState state;
  if (!s_bSFCMonitoringLook || !element.IsStep()) return state;
  const wxString& value = element.GetDebugValue();
  state.monitored = true;
  // Wide literals: asked for every shown step on every paint, a narrow one
  // would be converted from the locale's encoding each time.
  state.active = value.IsSameAs(wxS("ON"), false) || value == wxS("1");
  state.forced = element.IsForced();
  return state;
}
