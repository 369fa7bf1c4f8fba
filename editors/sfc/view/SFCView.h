// The chart view: the chart document's grid in a zooming, scrolling canvas
// inside the child frame, with the cursor, selection, printing and the
// instruction tree's inserts and drops. The behaviour lives in
// CSFCViewLogic; this class ties it to the document, the canvas and the
// main frame.
#pragma once
#include <memory>

#include "app/childframe/WorkspaceView.h"
#include "editors/sfc/SFCViewLink.h"
#include "editors/sfc/view/SFCEditCommands.h"
#include "editors/sfc/view/SFCViewLogic.h"

class CSFCCanvas;
class CSFCDoc;
class CSFCViewOnline;
class CWindowMessageEvent;

class CSFCView : public CWorkspaceView, public ISFCViewLink, public ISFCViewSurface {
 public:
  CSFCView();
  ~CSFCView() override;

  bool OnCreate(wxDocument* doc, long flags) override;
  bool OnClose(bool deleteWindow) override;
  void OnUpdate(wxView* sender, wxObject* hint) override;
  void OnActivateView(bool activate, wxView* activeView, wxView* deactiveView) override;
  int GetViewKind() const override { return 2; }
  // The cursor to the element's cell (row, column); a ladder position (both
  // not negative) opens its ladder with the cursor there.
  void GoToPosition(int row, int column, int ladderRow, int ladderColumn) override;

  CSFCDoc* GetSFCDoc() const;
  CSFCViewLogic* GetLogic() const { return m_logic.get(); }
  CSFCEditCommands* GetCommands() const { return m_commands.get(); }
  // Menu 206 over the chart.
  wxMenu* BuildContextMenu() const;
  // The element text under a client point ("*" added for an empty
  // network), at most 79 characters; empty for a protected chart.
  wxString GetTipText(const wxPoint& client) const;
  CSFCCanvas* GetCanvas() const { return m_canvas; }
  int GetZoomPercent() const { return m_nZoomPercent; }
  void UpdateScrollSizes();
  // The elements of the last paint.
  CSFCElemMap& GetVisibleElems() { return m_visibleElems; }
  // Looks the elements of the visible area up again when the chart changed
  // or another area shows; a monitoring tick's paint keeps them.
  void UpdateVisibleElems();

  // ISFCViewLink
  void InsertElementOfKind(int kind) override;
  void DropElementAt(int screenX, int screenY, int kind) override;
  bool CanDropAt(int screenX, int screenY) override;
  void ApplyZoomSetting() override;
  void Refresh() override;
  void ShowCell(int row, int column) override;
  void Print() override;
  void PrintPreview() override;
  CSFCElemMap* GetVisibleElemMap() override { return &m_visibleElems; }
  int GetMonitorMode() const override { return m_nMonitorMode; }
  // Monitoring on (1) or off (0): the look of every chart follows.
  void SetMonitorMode(int mode) override;
  CSFCViewOnline* GetOnline() const { return m_online.get(); }

  // ISFCViewSurface
  tagSFCViewport GetViewport() const override;
  void ScrollTo(const wxPoint& scroll) override;
  void Repaint() override;
  void RepaintCells(const std::vector<tagSFCCoordinate>& cells) override;
  void RunInsertCommand(int kind) override;
  void CursorMoved(int row, int column) override;

 protected:
  wxWindow* CreateViewWindow(wxWindow* parent) override;

 private:
  void OnCommand(wxCommandEvent& event);
  void OnFindRequest(CWindowMessageEvent& event);
  void OnUpdateCommand(wxUpdateUIEvent& event);
  void SetZoomPercent(int percent);
  wxPoint ScreenToCanvas(int x, int y) const;

  std::unique_ptr<CSFCViewLogic> m_logic;
  std::unique_ptr<CSFCEditCommands> m_commands;
  CSFCCanvas* m_canvas = nullptr;
  CSFCElemMap m_visibleElems;
  tagSFCRect m_visibleArea;
  bool m_bVisibleElemsStale = true;
  int m_nZoomPercent = 100;
  int m_nMonitorMode = 0;
  std::unique_ptr<CSFCViewOnline> m_online;
};
