/*
 * Feeds one set of monitored values to two displays, the grid rows and the path graph, and keeps
 * the view's mode in step with the document host. A refresh reads the path once, spreads it over
 * seven arrays by field and hands both forms to the panel. Activation compares the host's
 * monitoring state with the stored mode and marks the document's watch list dirty whether or not
 * the mode changed.
 */
#include "tables/trajectory/TrajectoryView.h"

#include "app/docbase/DocumentHost.h"
#include "app/docbase/MDIDocBase.h"
#include "controls/pathgraph/PathGraphCtrl.h"
#include "platform/datamodel/ResourceCenter.h"
#include "platform/datamodel/SoftAddr.h"

CElemGraphicMonView::CElemGraphicMonView() {
  // No context menu in this window.
  Bind(wxEVT_CONTEXT_MENU, [](wxContextMenuEvent&) {});
}

wxWindow* CElemGraphicMonView::CreatePanel(wxWindow* parent) {
  m_panel = new CTrajectoryPanel(parent);
  m_panel->Bind(wxEVT_CONTEXT_MENU, [](wxContextMenuEvent&) {});
  return m_panel;
}

bool CElemGraphicMonView::UpdateFromValues(const CSoftAddrMap& values) {
  const CForceTable* forced = g_fDocumentHost().GetForceTable();
  const tagTrajectory path =
      g_fReadTrajectory([&](int reg) { return g_fTrajectoryRegisterValue(values, forced, reg); });
  for (int i = 0; i < kTrajectorySegments; ++i) {
    const tagTrajectorySegment& s = path.segments[i];
    // This order is shared with m_arrays and the DrawGraph arguments, so the three change
    // together: m_arrays[2][3] is the start X of the fourth segment.
    const int32_t fields[] = {s.centreX, s.centreY, s.startX, s.startY, s.endX, s.endY, s.type};
    for (int a = 0; a < 7; ++a) m_arrays[a][i] = fields[a];
  }
  if (m_panel) {
    m_panel->ShowRows(g_fTrajectoryRows(path));
    m_panel->GetGraph()->DrawGraph(m_arrays[0].data(), m_arrays[1].data(), m_arrays[2].data(),
                                   m_arrays[3].data(), m_arrays[4].data(), m_arrays[5].data(),
                                   m_arrays[6].data(), kTrajectorySegments, path.executed, false);
  }
  return path.error == 0;
}

void CElemGraphicMonView::SetMonitorMode(int mode) {
  if (auto* doc = dynamic_cast<CMDIDocBase*>(GetDocument())) doc->SetWatchListDirty(true);
  m_monitorMode = mode;
  // Stays 0 when the mode is not 1 or there is no settings object to read from.
  int colour = 0;
  if (mode == 1 && CResourceCenter::m_pSimpleDatas) CResourceCenter::m_pSimpleDatas->Read("clrLDWatchElem", &colour);
  if (m_panel) m_panel->SetNumberColour(mode == 1 ? static_cast<uint32_t>(colour) : 0);
}

void CElemGraphicMonView::OnActivateView(bool activate, wxView* activeView, wxView* deactiveView) {
  if (activate) {
    const int monitoring = g_fDocumentHost().IsMonitoring() ? 1 : 0;
    // SetMonitorMode marks the watch list itself; the else branch covers an activation without a
    // mode change.
    if (m_monitorMode != monitoring) SetMonitorMode(monitoring);
    else if (auto* doc = dynamic_cast<CMDIDocBase*>(GetDocument())) doc->SetWatchListDirty(true);
    m_onlineEditMode = g_fDocumentHost().IsOnlineEditing() ? 1 : 0;
  }
  CWorkspaceView::OnActivateView(activate, activeView, deactiveView);
}
