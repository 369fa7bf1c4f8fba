// The data-block line checker: a line is an address (D or R) followed by
// the values stored from it on, and an optional "//" comment. A line of
// values alone continues the block above it. Values are whole numbers that
// fit a 16-bit register; the block must end inside the register range.
#pragma once
#include "platform/compiler/ICompileExecuter.h"

class CDBVerifier : public ICompileExecuter {
 public:
  // The highest D and R numbers of the model; -1 when it has none.
  CDBVerifier(int highestD, int highestR) : m_highestD(highestD), m_highestR(highestR) {}

  int Verify(const wxString& line, tagCheckResult* result, int flags) override;
  bool Execute() override { return false; }
  void Release() override { delete this; }

 private:
  ~CDBVerifier() override = default;

  int m_highestD;
  int m_highestR;
};
