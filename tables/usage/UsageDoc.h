// The element usage table's document: it shows what the project's cross
// reference uses; it reads and writes no file, and nothing in it is edited.
#pragma once
#include "app/docbase/MDIDocBase.h"

class CCRTUsageDoc : public CMDIDocBase {
 public:
  bool OnNewDocument() override { return true; }
  bool OnOpenDocument(const wxString&) override {
    Modify(false);
    return true;
  }
  bool CanSave() override { return false; }
  bool IsEditLocked() override { return true; }

 protected:
  bool DoSaveDocument(const wxString&) override { return true; }

 private:
  wxDECLARE_DYNAMIC_CLASS(CCRTUsageDoc);
};
