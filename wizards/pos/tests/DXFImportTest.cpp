/*
 * Checks the list of segments that a drawing fills and the user edits before it becomes wizard
 * configuration. The fixture fills the import with a line and an arc under English texts, and the
 * tests then reverse, move, reorder and accept those rows. The scripted user records warnings and
 * answers the confirmation from a flag, so a test can refuse first and agree afterwards.
 */
#include <gtest/gtest.h>
#include <wx/defs.h>

#include "platform/base/InterfaceLanguage.h"
#include "wizards/pos/DXFImport.h"

namespace {

struct Answers : IStepInputUser {
  std::vector<wxString> warnings;
  bool ok = true;
  void Warn(const wxString& text, int) override { warnings.push_back(text); }
  int ChooseCorrection(const wxString&) override { return -1; }
  int AskYesNoCancel(const wxString&) override { return wxID_YES; }
  bool AskOkCancel(const wxString&) override { return ok; }
  void FieldsChanged() override {}
  void DrawPath(const std::vector<int>*, int, int) override {}
};

struct DrawingImport : ::testing::Test {
  Answers user;
  // Takes the address of user, which is declared above it and so outlives it.
  CDXFImport import{&user};
  tagPOSConfigData drawing;
  void SetUp() override {
    g_fSetInterfaceLanguage(1033);
    // A line from (0, 0) to (100, 0), then a counter-clockwise arc around (100, 100).
    drawing.m_mapStep[0] = new tagPOSStepData{0, 1, 0, 0, 0, 0, 0, 0, 100, 0, 0, 0, 0, 0};
    drawing.m_mapStep[1] = new tagPOSStepData{0, 3, 0, 0, 0, 0, 100, 0, 200, 100, 100, 100, 100, 100};
    import.Fill(drawing);
  }
  void TearDown() override { g_fSetInterfaceLanguage(2052); }
};

}  // namespace

TEST_F(DrawingImport, ReverseTurnsAnArcAndSwapsItsEnds) {
  import.ReverseRow(1);
  // Reversed, the counter-clockwise quarter from (100, 0) to (200, 100) runs clockwise from (200,
  // 100) to (100, 0).
  const tagImportRow& r = import.rows[1];
  EXPECT_EQ(r[IC_TYPE], "Clockwise arc");
  EXPECT_EQ(r[IC_START_X], "200");
  EXPECT_EQ(r[IC_END_X], "100");
  EXPECT_EQ(r[IC_END_Y], "0");
  EXPECT_EQ(r[IC_CENTRE_X], "100") << "the centre stays";
}

TEST_F(DrawingImport, MoveShiftsTheChosenRowsAndTheirCentres) {
  import.MoveRow(1, 100, -5);
  EXPECT_EQ(import.rows[1][IC_START_X], "200");
  EXPECT_EQ(import.rows[1][IC_END_Y], "95");
  EXPECT_EQ(import.rows[1][IC_CENTRE_X], "200");
  EXPECT_EQ(import.rows[0][IC_END_X], "100") << "other rows stay";
  EXPECT_TRUE(import.MoveUp(1));
  EXPECT_EQ(import.rows[0][IC_TYPE], "Counterclockwise arc");
  EXPECT_EQ(import.rows[0][IC_NUMBER], "1") << "numbers stay";
  EXPECT_FALSE(import.MoveUp(0));
}

TEST_F(DrawingImport, OkGivesWizardSegmentsWithDefaultSpeedsAndCancelKeepsAll) {
  tagPOSConfigData config;
  // A refused confirmation must leave both the configuration and the rows as they were, since the
  // same import is accepted below.
  user.ok = false;
  EXPECT_FALSE(import.Accept(config));
  EXPECT_TRUE(config.m_mapStep.empty());
  EXPECT_EQ(import.rows.size(), 2u);
  user.ok = true;
  ASSERT_TRUE(import.Accept(config)) << (user.warnings.empty() ? wxString() : user.warnings[0]);
  ASSERT_EQ(config.m_mapStep.size(), 2u);
  for (const auto& [key, s] : config.m_mapStep) {
    EXPECT_EQ(s->m_nInitSpeed, 1000) << key;
    EXPECT_EQ(s->m_nMaxSpeed, 150000) << key;
    EXPECT_EQ(s->m_nAccTime, 100) << key;
    EXPECT_EQ(s->m_nStartX, 0) << "start points are dropped";
  }
  // The wizard's keys start at 1 and the drawing's at 0, so the arc filled under key 1 is found
  // under 2. Its centre survives although its start point does not.
  EXPECT_EQ(config.m_mapStep[2]->m_nType, 3);
  EXPECT_EQ(config.m_mapStep[2]->m_nPointY, 100);
}

TEST_F(DrawingImport, ADrawingOfThreeHundredSegmentsShows256) {
  tagPOSConfigData big;
  for (int k = 0; k < 300; ++k) big.m_mapStep[k] = new tagPOSStepData{0, 1, 0, 0, 0, 0, 0, 0, k, 0, 0, 0, 0, 0};
  import.Fill(big);
  EXPECT_EQ(import.rows.size(), 256u);
  // Comparing the whole list shows that the 44 segments over the limit give one warning together,
  // not one each.
  EXPECT_EQ(user.warnings, (std::vector<wxString>{
                               "The number of the segment has reached the upper limit [256], new "
                               "step cannot be added."}));
}
