// The PID wizard's page checks as the pages run them.
#include <gtest/gtest.h>

#include "platform/base/InterfaceLanguage.h"
#include "wizards/pid/PIDPageChecks.h"

namespace {
// The interface language is process-wide, so each test sets 1033 for the English texts expected
// here and puts 2052 back afterwards, for whatever test runs next.
struct PIDPageChecks : ::testing::Test {
  void SetUp() override { g_fSetInterfaceLanguage(1033); }
  void TearDown() override { g_fSetInterfaceLanguage(2052); }
};
}  // namespace

// The parameter area covers S3 to S3+19. With 7999 as the highest D, 7980 is the last start that
// fits (7980 + 19 = 7999) and 7981 is refused. With S3 = 100 the area is 100 to 119, so S1 may be
// 99 or 120 but not 119. An area at either end of the D range leaves one free range, and the
// refusal uses the one-range text: S3 = 0 gives [20~7999], S3 = 7980 gives [0~7979].
TEST_F(PIDPageChecks, AddressesStayOutsideTheParameterAreaAndApart) {
  struct Case {
    uint32_t s3, s1, s2, d;
    // The id is the number of the refusal's text and focus the edit field at fault; both are 0
    // when the input is accepted.
    int id, focus;
    const char* text;
  } cases[] = {
      {7980, 0, 1, 2, 0, 0, ""},
      {7981, 0, 1, 2, 22, kPIDParamStartEdit,
       "\"Start address of parameter area\" range must be between  [0 ~7980]"},
      {100, 119, 1, 2, 16, kPIDTargetAddrEdit,
       "Range of \"target value address\" setting must be between [0 ~99] and [120~7999]"},
      {100, 120, 1, 2, 0, 0, ""},
      {100, 99, 1, 2, 0, 0, ""},
      {0, 19, 21, 22, 20, kPIDTargetAddrEdit,
       "Range of \"target value address\" setting must be between [20~7999]"},
      {7980, 7985, 1, 2, 20, kPIDTargetAddrEdit,
       "Range of \"target value address\" setting must be between [0~7979]"},
      {0, 8000, 21, 22, 20, kPIDTargetAddrEdit,
       "Range of \"target value address\" setting must be between [20~7999]"},
      {0, 20, 20, 20, 7, kPIDSampleAddrEdit,
       "\"Input sampling value address\" and \"address of target value\" cannot be the same"},
      {100, 20, 105, 22, 17, kPIDSampleAddrEdit,
       "Range of \"input sampling value address\" setting must be betweem [0 ~99] and [120~7999]"},
      {0, 20, 5, 22, 21, kPIDSampleAddrEdit,
       "Range of \"input sampling value address\" setting must be between [20 ~7999]"},
      {0, 20, 21, 21, 4, kPIDOutAddrEdit,
       "\"Output value address\" and \"input sampling value address\" cannot be the same"},
      {0, 20, 21, 20, 5, kPIDOutAddrEdit,
       "\"Output value address\" and \"target value address\" cannot be the same"},
      {100, 20, 21, 119, 18, kPIDOutAddrEdit,
       "\"Output value address\" range must be between [0 ~99]and [120 ~7999]"},
      {0, 20, 21, 3, 23, kPIDOutAddrEdit,
       "\"Output value address\" range must be between between [20 ~7999]"},
  };
  for (const Case& c : cases) {
    // A fresh record for each case, so a value stored by an earlier case cannot hide a missing or
    // unwanted store.
    tagPIDConfigData config;
    const tagWizardRefusal r = g_fCheckPIDAddresses(c.s3, c.s1, c.s2, c.d, 0, 7999, config);
    EXPECT_EQ(r.id, c.id) << c.s3 << " " << c.s1 << " " << c.s2 << " " << c.d;
    EXPECT_EQ(r.focus, c.focus) << c.s3 << " " << c.s1;
    EXPECT_EQ(r.text, c.text);
    // The accepted cases all use 2 as output address, which tells a stored value from the
    // untouched 0.
    EXPECT_EQ(config.m_nOutAddr, r.Accepted() ? c.d : 0u) << "stored only when accepted";
  }
}

// Both settings are written to the same two words, S3+17 and S3+18, so only one of them can be on
// at a time.
TEST_F(PIDPageChecks, OutputAlarmAndOutputLimitsExcludeEachOther) {
  EXPECT_EQ(g_fCheckPIDOutputChoices(true, true).text,
            "\"Output variation alarm\" and \"upper and lower limit of output value\" cannot be "
            "enabled simultaneously");
  EXPECT_TRUE(g_fCheckPIDOutputChoices(true, false).Accepted());
  EXPECT_TRUE(g_fCheckPIDOutputChoices(false, true).Accepted());
}

// A name is refused when it is empty, starts with a digit or contains a blank. Names are compared
// without regard to case: "pid_set" clashes with "PID_SET", and "LOOP" with the project's "Loop".
// The clash message quotes the name as typed, not as the project spells it.
TEST_F(PIDPageChecks, SubprogramNamesAreCheckedInOrder) {
  const std::vector<wxString> units{"MAIN", "Loop"};
  struct Case {
    const char* set;
    const char* exe;
    int id, focus;
    const char* text;
  } cases[] = {
      {"", "PID_EXE", 10, kPIDSetNameEdit, "Please input subprogram name generated from PID instruction"},
      {"PID_SET", "", 10, kPIDExeNameEdit, "Please input subprogram name generated from PID instruction"},
      {"1PID", "PID_EXE", 11, kPIDSetNameEdit,
       "Name of \"parameter setting subprogram\" is invalid, please input again"},
      {"PID SET", "PID_EXE", 11, kPIDSetNameEdit,
       "Name of \"parameter setting subprogram\" is invalid, please input again"},
      {"PID_SET", "9EXE", 32, kPIDExeNameEdit,
       "Name of \"executing subprogram\" is invalid, please input again"},
      {"PID_SET", "pid_set", 12, kPIDExeNameEdit,
       "\"Parameter setting subprogram\" and \"executign subprogram\" cannot share the same name, "
       "please input again"},
      {"PID_SET", "LOOP", 13, kPIDExeNameEdit,
       "Subprogram \"LOOP\" has existed in the current project, please input again"},
      {"PID_SET", "PID_EXE", 0, 0, ""},
  };
  for (const Case& c : cases) {
    const tagWizardRefusal r = g_fCheckPIDNames(c.set, c.exe, units);
    EXPECT_EQ(r.id, c.id) << c.set << " " << c.exe;
    EXPECT_EQ(r.focus, c.focus) << c.set << " " << c.exe;
    EXPECT_EQ(r.text, c.text);
  }
}
