// The trajectory monitor's view: the form in a child frame, refreshed from
// the monitored registers while monitoring. It keeps the seven arrays the
// path graph reads at every paint alive until it hands over the next ones.
#pragma once
#include <wx/weakref.h>

#include <array>

#include "app/childframe/WorkspaceView.h"
#include "tables/trajectory/TrajectoryPanel.h"

class CSoftAddrMap;

class CElemGraphicMonView : public CWorkspaceView {
 public:
  CElemGraphicMonView();

  int GetViewKind() const override { return 11; }
  CTrajectoryPanel* GetPanel() const { return m_panel; }
  // Grid and graph from the values; false when a segment is in error.
  bool UpdateFromValues(const CSoftAddrMap& values);
  void SetMonitorMode(int mode);
  int GetMonitorMode() const { return m_monitorMode; }
  void SetOnlineEditMode(int mode) { m_onlineEditMode = mode; }
  void OnActivateView(bool activate, wxView* activeView, wxView* deactiveView) override;
  // Builds the form inside `parent` (the child frame, or a test window).
  wxWindow* CreatePanel(wxWindow* parent);

 protected:
  wxWindow* CreateViewWindow(wxWindow* parent) override { return CreatePanel(parent); }

 private:
  using Column = std::array<int, kTrajectorySegments>;
  // Centre X, centre Y, start X, start Y, end X, end Y, type.
  std::array<Column, 7> m_arrays{};
  wxWeakRef<CTrajectoryPanel> m_panel;
  int m_monitorMode = 0;
  int m_onlineEditMode = 0;
};
