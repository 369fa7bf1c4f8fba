// The element usage table's document: it shows what the project's cross
// reference uses; nothing in it is edited.
#pragma once
#include "tables/base/NoFileDoc.h"

class CCRTUsageDoc : public CNoFileDoc {
 public:
  bool IsEditLocked() override { return true; }

 private:
  wxDECLARE_DYNAMIC_CLASS(CCRTUsageDoc);
};
