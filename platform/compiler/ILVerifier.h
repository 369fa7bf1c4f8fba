// The instruction-line checker. Everything it accepts comes from the
// series' instruction set (through the data centre's instruction queryer)
// and the model's element ranges (its hardware queryer); symbols resolve
// through the data centre's global and current local variable tables.
#pragma once
#include <memory>

#include "platform/compiler/ICompileExecuter.h"
#include "platform/compiler/InstructionIndex.h"

class IInstructionQueryer;

class CILVerifier : public ICompileExecuter {
 public:
  explicit CILVerifier(CDataManageCenter* center);

  int Verify(const wxString& line, tagCheckResult* result, int flags) override;
  void Release() override { delete this; }

 private:
  ~CILVerifier() override = default;
  // The index of the centre's current instruction set, built when it changes.
  const CInstructionIndex* IndexOf(IInstructionQueryer* queryer);

  CDataManageCenter* m_center;
  IInstructionQueryer* m_indexedQueryer = nullptr;
  std::unique_ptr<CInstructionIndex> m_index;
};
