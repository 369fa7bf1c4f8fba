// For the wizards' tests: what a plug-in's driver answers the program. The
// frame is driven by `drive` (given whether to finish); questions are the
// test's own.
#pragma once
#include <gtest/gtest.h>
#include <wx/dialog.h>

#include <functional>

#include "platform/datamodel/wizard/WizardRecords.h"
#include "wizards/common/WizardMessages.h"

using WizardInstruction = std::function<int(tagGuideInputData*, tagGuideOutputData*)>;
using WizardFrameScript = std::function<int(wxDialog& frame, bool finish)>;

// Without input 0 and nothing opens; cancelled 0 and the output untouched;
// finished 1 with two subprograms. Returns the finished output (the caller frees it).
inline tagGuideOutputData* ExpectGuideAnswers(const WizardInstruction& instruction,
                                              tagGuideInputData& input,
                                              const WizardFrameScript& drive) {
  int runs = 0;
  bool finish = false;
  g_fSetWizardModalRunner([&](wxDialog& d) {
    ++runs;
    return drive(d, finish);
  });
  auto* out = new tagGuideOutputData;
  EXPECT_EQ(instruction(nullptr, out), 0);
  EXPECT_EQ(runs, 0) << "nothing opens without input";
  EXPECT_EQ(instruction(&input, out), 0);
  EXPECT_TRUE(out->m_mapChildProgram.empty()) << "a cancelled run leaves the output untouched";
  finish = true;
  EXPECT_EQ(instruction(&input, out), 1);
  EXPECT_EQ(out->m_mapChildProgram.size(), 2u);
  g_fSetWizardModalRunner(nullptr);
  return out;
}
