// The documents and views of the kinds whose editors are not there yet: an
// empty document of the document base and a view that says so. They open
// and close cleanly; each editor replaces them by installing its own
// factories on its template.
#pragma once
#include "app/childframe/WorkspaceView.h"
#include "app/docbase/MDIDocBase.h"

class wxDocManager;

class CPlaceholderUnitDoc : public CMDIDocBase {
 public:
  bool OnNewDocument() override { return true; }
};

class CPlaceholderUnitView : public CWorkspaceView {
 public:
  explicit CPlaceholderUnitView(int kind) : m_nKind(kind) {}
  int GetViewKind() const override { return m_nKind; }

 protected:
  wxWindow* CreateViewWindow(wxWindow* parent) override;

 private:
  int m_nKind;
};

// Gives every document template the placeholder document and view.
void g_fInstallPlaceholderUnits(wxDocManager* manager);
