// The view of the project's data block: the data-block editor control with
// the shared text view commands, context menu 263, and printing. The view
// does not open when the editor's settings text cannot be read.
#pragma once
#include <functional>

#include "editors/text/DBDoc.h"
#include "editors/text/TextBaseView.h"

class CDBTextCtrl;
struct tagDBEditorSettings;

class CDBView : public CTextBaseView, public IDBViewLink {
 public:
  CDBView();
  ~CDBView() override;

  int GetViewKind() const override { return 4; }
  bool OnCreate(wxDocument* doc, long flags) override;

  CDBTextCtrl* GetEditor() const { return m_editor; }
  CDBDoc* GetDBDoc() const;
  // Builds the editor inside `parent` (the child frame, or a test window);
  // null when the settings text cannot be read.
  wxWindow* CreateEditor(wxWindow* parent);
  wxMenu* BuildContextMenu() override;

  void PrintPreview() override { PrintText(true); }
  void Print() override { PrintText(false); }

  // Where the settings text comes from (tests inject a failing reader).
  std::function<bool(int id, wxString& text)> readSetting;

 protected:
  wxWindow* CreateViewWindow(wxWindow* parent) override { return CreateEditor(parent); }
  void PrintText(bool preview) override;
  bool CanPrint() const override { return m_editor != nullptr; }

 private:
  bool ReadSettings(tagDBEditorSettings* settings) const;

  CDBTextCtrl* m_editor = nullptr;
};
