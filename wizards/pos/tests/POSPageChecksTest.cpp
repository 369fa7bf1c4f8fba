/*
 * Runs the input checks of the wizard's pages as plain functions, without a window. A check
 * returns a result whose text is the message for the user, and an empty text means that the input
 * is accepted. Messages are compared word for word, so the fixture sets English before a test and
 * language 2052 after it.
 */
#include <gtest/gtest.h>

#include "platform/base/InterfaceLanguage.h"
#include "wizards/pos/POSPageChecks.h"

namespace {
struct English : ::testing::Test {
  void SetUp() override { g_fSetInterfaceLanguage(1033); }
  void TearDown() override { g_fSetInterfaceLanguage(2052); }
};
using POSPageChecks = English;
}  // namespace

TEST_F(POSPageChecks, StartElementsMustLieInTheModelsRanges) {
  tagPOSConfigData config;
  // The limits come from the configuration and are inclusive: 7999 passes and 8000 does not.
  config.m_nDAddrMax = 7999;
  config.m_nMAddrMax = 7999;
  struct Case {
    int d, m;
    const char* text;
  } cases[] = {
      {2000, 2000, ""},
      {0, 7999, ""},
      {8000, 2000, "The start element address of D must range from [0] to [7999]"},
      {-1, 2000, "The start element address of D must range from [0] to [7999]"},
      {2000, 8000, "The start element address of M must range from [0] to [7999]"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(g_fCheckPOSStarts(c.d, c.m, config).text, c.text) << c.d << " " << c.m;
}

TEST_F(POSPageChecks, TheFourOutputsMustDiffer) {
  // The arguments are X pulse, X direction, Y pulse and Y direction.
  EXPECT_TRUE(g_fCheckPOSPorts(0, 2, 1, 3).Accepted());
  EXPECT_EQ(g_fCheckPOSPorts(0, 0, 1, 3).text,
            "The pulse port or direction is repeated, please input again");
  EXPECT_FALSE(g_fCheckPOSPorts(0, 2, 1, 0).Accepted()) << "X pulse Y0 and Y direction Y0";
}

TEST_F(POSPageChecks, SubprogramNames) {
  const std::vector<wxString> units{"MAIN", "pos_exe"};
  const wxString illegal = "Illegal \"POS subprogram\" name. Please input again.";
  struct Case {
    const char* name;
    wxString text;
  } cases[] = {
      {"POS_A", ""},
      {"POS_EXE", "Subprogram \"POS_EXE\" exists in the current project. Please input again."},
      {"A.B", illegal}, {"A B", illegal}, {"A/B", illegal}, {"A|B", illegal}, {"1POS", illegal},
      {"", "Please enter the name of the subprogram."},
  };
  // The unit list holds pos_exe, yet POS_EXE is refused: case is ignored in the comparison, and
  // the message repeats the spelling typed.
  for (const Case& c : cases) EXPECT_EQ(g_fCheckPOSName(c.name, units, false).text, c.text) << c.name;
  EXPECT_TRUE(g_fCheckPOSName("pos_exe", units, true).Accepted()) << "modify keeps its name";
}
