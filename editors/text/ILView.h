// The view of an IL program unit: the IL editor control with the shared
// text view commands, help on the caret line's instruction, the context
// menus with the monitoring tables, and instructions dropped from the
// instruction tree.
#pragma once
#include "editors/text/ILDoc.h"
#include "editors/text/TextBaseView.h"

class CILTextCtrl;

class CILView : public CTextBaseView, public IILViewLink {
 public:
  CILView();
  ~CILView() override;

  int GetViewKind() const override { return 0; }

  bool CanDropAt(const wxPoint& screenPoint) override;
  void PrintPreview() override { PrintText(true); }
  void Print() override { PrintText(false); }

  CILTextCtrl* GetEditor() const { return m_editor; }
  CILDoc* GetILDoc() const;
  // Builds the editor inside `parent` (the child frame, or a test window).
  wxWindow* CreateEditor(wxWindow* parent);
  // The menu shown on a right click: 264, or 305 while monitoring.
  int GetContextMenuId() const;
  // The menu shown while monitoring gets a popup with the project's
  // monitoring tables (string 62835), enabled when the caret line has elements.
  wxMenu* BuildContextMenu() override;

 protected:
  wxWindow* CreateViewWindow(wxWindow* parent) override { return CreateEditor(parent); }
  bool IsTextProtected() const override;
  bool HandleLanguageKey(const wxKeyEvent& event) override;
  void PrintText(bool preview) override;
  bool CanPrint() const override { return m_editor && !IsTextProtected(); }

 private:
  // The caret line's elements to a monitoring table (33074..33081).
  void AddCaretLineToMonitorTable(int command);

  CILTextCtrl* m_editor = nullptr;
};
