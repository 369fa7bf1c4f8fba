// The logic behind one page of the system block sheet. The page window moves
// values between its controls and this object; the sheet first asks every
// shown page to Check, and only when all pass has them Commit, so a refusal
// writes nothing.
#pragma once
#include "platform/datamodel/sysblock/SysBlockInfo.h"
#include "sysblock/logic/PageRefusal.h"

class ISysBlockPageLogic {
 public:
  virtual ~ISysBlockPageLogic() = default;
  // Takes the page's slice of the record (when the page is first shown).
  virtual void Load(const tagSysBlockInfo& info) = 0;
  // The page's "Default value" button; pages without one do nothing.
  virtual void SetDefaults() {}
  virtual PageCheck Check() const { return std::nullopt; }
  // Writes the page's slice; called only after every shown page passed Check.
  virtual void Commit(tagSysBlockInfo& info) const = 0;
};
