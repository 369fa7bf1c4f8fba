// The cross-reference table's document: it shows the project's cross
// reference, which the data centre holds and the application saves; it
// reads and writes no file, and nothing in it is edited.
#pragma once
#include "app/docbase/MDIDocBase.h"

class CCrossRefTblDoc : public CMDIDocBase {
 public:
  bool OnNewDocument() override;
  bool OnOpenDocument(const wxString& path) override;
  bool CanSave() override { return false; }
  bool IsEditLocked() override { return true; }
  void SetAddressingWay(int way) override;

 protected:
  bool DoSaveDocument(const wxString&) override { return true; }

 private:
  wxDECLARE_DYNAMIC_CLASS(CCrossRefTblDoc);
};
