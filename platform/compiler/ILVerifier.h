// The instruction-line checker. Everything it accepts comes from the
// series' instruction set (through the data centre's instruction queryer)
// and the model's element ranges (its hardware queryer); symbols resolve
// through the data centre's global and current local variable tables.
#pragma once
#include <memory>
#include <vector>

#include "platform/compiler/ICompileExecuter.h"
#include "platform/compiler/InstructionIndex.h"
#include "platform/compiler/LineSplitter.h"

class IInstructionQueryer;
struct tagOperandWord;
struct tagFormOutcome;

class CILVerifier : public ICompileExecuter {
 public:
  explicit CILVerifier(CDataManageCenter* center);

  int Verify(const wxString& line, tagCheckResult* result, int flags) override;
  bool Execute() override { return false; }
  void Release() override { delete this; }

 private:
  ~CILVerifier() override;
  // The index of the centre's current instruction set, built when it changes.
  const CInstructionIndex* IndexOf(IInstructionQueryer* queryer);

  CDataManageCenter* m_center;
  IInstructionQueryer* m_indexedQueryer = nullptr;
  std::unique_ptr<CInstructionIndex> m_index;
  // Working storage of Verify, kept between lines so that checking a long
  // program does not allocate for every word.
  tagSplitLine m_split;
  wxString m_mnemonic;
  wxString m_address;
  std::vector<tagOperandWord> m_words;
  std::unique_ptr<tagFormOutcome> m_bestOutcome, m_trialOutcome;
};
