// The cross-reference table's document: it shows the project's cross
// reference, which the data centre holds and the application saves; nothing
// in it is edited.
#pragma once
#include "tables/base/NoFileDoc.h"

class CCrossRefTblDoc : public CNoFileDoc {
 public:
  bool IsEditLocked() override { return true; }
  void SetAddressingWay(int way) override;

 private:
  wxDECLARE_DYNAMIC_CLASS(CCrossRefTblDoc);
};
