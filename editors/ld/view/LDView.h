// The ladder view: the document's grid in a scrolling canvas inside the
// child frame, with the cursor, selection, editing commands, zoom,
// monitoring looks and printing. The behaviour lives in CLDViewLogic; this
// class ties it to the document, the canvas and the main frame.
#pragma once
#include <wx/weakref.h>

#include <memory>

#include "app/childframe/WorkspaceView.h"
#include "editors/ld/LDViewLink.h"
#include "editors/ld/entry/LDManualInputDlg.h"
#include "editors/ld/view/LDViewLogic.h"

class CLDCanvas;
class CLDDoc;
class CWindowMessageEvent;
class wxMenu;

class CLDView : public CWorkspaceView, public ILDViewLink, public ILDViewSurface {
 public:
  CLDView();
  ~CLDView() override;

  bool OnCreate(wxDocument* doc, long flags) override;
  void OnUpdate(wxView* sender, wxObject* hint) override;
  void OnActivateView(bool activate, wxView* activeView, wxView* deactiveView) override;
  int GetViewKind() const override { return 1; }
  void GoToPosition(int row, int column, int, int) override;

  CLDDoc* GetLDDoc() const;
  CLDViewLogic* GetLogic() const { return m_logic.get(); }
  CLDCanvas* GetCanvas() const { return m_canvas; }
  // The right-click menu: 209, or while monitoring 224 with the monitoring
  // tables' popup (enabled when the cursor element has a variable operand).
  int GetContextMenuId() const;
  wxMenu* BuildContextMenu() const;
  // The in-place entry box; null until first opened.
  CLDManualInputDlg* GetEntry() const { return m_entry; }
  int GetZoomPercentValue() const { return m_nZoomPercent; }

  // Grid and margin measurement, scroll sizes.
  void EnsureGridMetrics();
  void MeasureGrid();
  void UpdateLeftMargin();
  void UpdateScrollSizes();
  void EnsureRectVisible(const wxRect& rect);
  void ShowCursorPosition();

  // After a compile (`wParam` 1 one file, 2 the project) and the margin reload.
  void OnCompileFinished();
  void OnResetMargin();

  // ILDViewLink
  void GetCursorCell(int& row, int& column) const override;
  void SetCursorCell(int row, int column, bool refresh) override;
  void AdvanceCursor(int width, bool wasOutput) override;
  wxRect GetVisibleGridRect() const override { return GetVisibleDocRect(); }
  void Remeasure() override;
  void Repaint() override;
  void SetZoomPercent(int percent) override;
  void SetMonitoring(int mode) override;
  void InsertInstructionText(const wxString& name) override;
  void DropInstruction(const wxString& name, int x, int y) override;
  bool CanDropInstruction(const wxString& name, int x, int y) override;
  void Print() override;
  void PrintPreview() override;

  // ILDViewSurface
  wxRect GetVisibleDocRect() const override;
  int GetZoomPercent() const override { return m_nZoomPercent; }
  void SelectionChanged(bool scroll) override;
  void OpenEntry(EnumLDEntryMode mode, const wxString& text, int kind) override;
  bool IsEntryOpen() const override { return m_entry && m_entry->IsOpen(); }
  void CursorMoved() override { ShowCursorPosition(); }
  void CloseEntry();

 protected:
  wxWindow* CreateViewWindow(wxWindow* parent) override;

 private:
  void OnCommand(wxCommandEvent& event);
  void OnUpdateCommand(wxUpdateUIEvent& event);
  void OnWindowMessage(CWindowMessageEvent& event);
  void OnFindRequest(CWindowMessageEvent& event);
  // The child frame's local variable pane shows the reloaded list.
  void RefreshLocalVariablePane();
  // A document point for a screen point; false outside the canvas.
  bool ScreenToDoc(int x, int y, wxPoint& point) const;

  std::unique_ptr<CLDViewLogic> m_logic;
  CLDCanvas* m_canvas = nullptr;
  // The box is reused for every entry and goes with the canvas.
  wxWeakRef<CLDManualInputDlg> m_entry;
  int m_nZoomPercent = 100;
  wxString m_shownPosition;  // the status pane's text as this view last set it
};
