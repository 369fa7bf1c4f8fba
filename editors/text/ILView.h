// The view of an IL program unit: the IL editor control in the child frame,
// the edit, bookmark and line-number commands, the insert/overwrite state of
// the frame, the caret's row and column in the status bar, the context
// menus, and the requests of the find sheet.
#pragma once
#include <memory>

#include "app/childframe/WorkspaceView.h"
#include "editors/text/ILDoc.h"
#include "editors/text/TextFinder.h"

class CILTextCtrl;
class wxMenu;
class CWindowMessageEvent;

class CILView : public CWorkspaceView, public IILViewLink {
 public:
  CILView();
  ~CILView() override;

  int GetViewKind() const override { return 0; }
  // Jumps from the output window select line `a`.
  void GoToPosition(int a, int b, int c, int d) override;
  void OnActivateView(bool activate, wxView* activeView, wxView* deactiveView) override;

  bool CanDropAt(const wxPoint& screenPoint) override;

  CILTextCtrl* GetEditor() const { return m_editor; }
  CILDoc* GetILDoc() const;
  // Builds the editor inside `parent` (the child frame, or a test window).
  wxWindow* CreateEditor(wxWindow* parent);
  // A request of the find sheet (EnumFindRequest), with the sheet's values.
  void HandleFindRequest(int request);
  // The menu shown on a right click: 264, or 305 while monitoring.
  int GetContextMenuId() const;
  // The menu shown while monitoring gets a popup with the project's
  // monitoring tables (string 62835), enabled when the caret line has elements.
  wxMenu* BuildContextMenu();
  // Row and column text of the status pane.
  wxString GetCaretPaneText() const;

 protected:
  wxWindow* CreateViewWindow(wxWindow* parent) override { return CreateEditor(parent); }

 private:
  void OnCommand(wxCommandEvent& event);
  void OnUpdateCommand(wxUpdateUIEvent& event);
  void OnFindRequest(CWindowMessageEvent& event);
  void OnContextMenu(wxContextMenuEvent& event);
  void OnKeyDown(wxKeyEvent& event);
  void SyncOverwrite();
  // The caret line's elements to a monitoring table (33074..33081).
  void AddCaretLineToMonitorTable(int command);
  void ShowCaretPosition();
  void MoveSheetOffSelection(wxWindow* sheet);

  CILTextCtrl* m_editor = nullptr;
  std::unique_ptr<CTextFinder> m_finder;
};
