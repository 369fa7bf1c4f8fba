// The global variable table's document: it shows the table the project
// loaded into the data centre (the file is not read again) and saves it
// through the data centre, whose guards keep a table that was never loaded
// from being written over its file.
#pragma once
#include "app/docbase/MDIDocBase.h"

class CGVTWorkspaceView;

class CGVTDoc : public CMDIDocBase {
 public:
  bool OnNewDocument() override { return true; }
  bool OnOpenDocument(const wxString& path) override;
  bool SetMonitorMode(int mode) override;
  bool SetOnlineEditMode(int mode) override;
  // The table is not edited while monitoring, nor while editing online.
  bool IsEditLocked() override;

 protected:
  bool DoSaveDocument(const wxString& path) override;

 private:
  CGVTWorkspaceView* GetGVTView() const;

  wxDECLARE_DYNAMIC_CLASS(CGVTDoc);
};
