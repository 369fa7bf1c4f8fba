// What the views of text programs share: the editor control in the child
// frame, the edit, bookmark and line-number commands, the frame's one
// insert/overwrite state, the caret's row and column in the status bar, the
// context menu, and the requests of the find sheet. The IL and data-block
// views add their language, their menus and their printing.
#pragma once
#include <memory>

#include "app/childframe/WorkspaceView.h"
#include "editors/text/TextFinder.h"

class CZRDTextCtrl;
class CWindowMessageEvent;
class wxMenu;

class CTextBaseView : public CWorkspaceView {
 public:
  CTextBaseView();
  ~CTextBaseView() override;

  // Jumps from the output window select line `a`.
  void GoToPosition(int a, int b, int c, int d) override;
  void OnActivateView(bool activate, wxView* activeView, wxView* deactiveView) override;

  // A request of the find sheet (EnumFindRequest), with the sheet's values.
  void HandleFindRequest(int request);
  // Row and column text of the status pane.
  wxString GetCaretPaneText() const;
  // The menu shown on a right click.
  virtual wxMenu* BuildContextMenu() = 0;

 protected:
  // The subclass's control joins the view: commands, status pane, menus.
  void AttachEditor(CZRDTextCtrl* editor);
  CZRDTextCtrl* GetTextCtrl() const { return m_textCtrl; }
  // A protected program: its text is neither copied nor bookmarked.
  virtual bool IsTextProtected() const { return false; }
  // Keys of the language (help); true when handled.
  virtual bool HandleLanguageKey(const wxKeyEvent&) { return false; }
  virtual void PrintText(bool preview) {}
  virtual bool CanPrint() const { return false; }
  virtual void OnCommand(wxCommandEvent& event);
  virtual void OnUpdateCommand(wxUpdateUIEvent& event);

 private:
  void OnFindRequest(CWindowMessageEvent& event);
  void OnContextMenu(wxContextMenuEvent& event);
  void OnKeyDown(wxKeyEvent& event);
  void SyncOverwrite();
  void ShowCaretPosition();
  void MoveSheetOffSelection(wxWindow* sheet);
  void UpdateDocumentTitle();

  CZRDTextCtrl* m_textCtrl = nullptr;
  std::unique_ptr<CTextFinder> m_finder;
};
