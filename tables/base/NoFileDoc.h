// The base of the documents that show what the project holds elsewhere
// (cross reference, element usage, trajectory monitor): they read and write
// no file of their own, and File > Save stays disabled over them.
#pragma once
#include "app/docbase/MDIDocBase.h"

class CNoFileDoc : public CMDIDocBase {
 public:
  bool OnNewDocument() override {
    Modify(false);
    return true;
  }
  bool OnOpenDocument(const wxString&) override {
    Modify(false);
    return true;
  }
  bool CanSave() override { return false; }

 protected:
  bool DoSaveDocument(const wxString&) override { return true; }
};
