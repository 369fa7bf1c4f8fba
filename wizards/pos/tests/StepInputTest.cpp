/*
 * Drives the segment page's logic without a window. A scripted user supplies the answers and
 * records the warnings, while the tests fill the page's text fields, move between segments and
 * look at the steps stored in the configuration. Enter has to run before the first move, and again
 * when steps are put into the configuration from outside. A refused segment leaves a warning,
 * stores nothing and keeps the page where it is.
 */
#include <gtest/gtest.h>
#include <wx/defs.h>

#include "platform/base/InterfaceLanguage.h"
#include "wizards/pos/StepInput.h"

namespace {

// Answers are set before the call that asks for them. Warn appends to both lists, so the same
// index in warnings and warnedFields belongs to one warning. The drawn values stay -1 until
// DrawPath has been called.
struct ScriptedUser : IStepInputUser {
  std::vector<wxString> warnings;
  std::vector<int> warnedFields;
  std::vector<wxString> corrections;
  int correctionAnswer = -1;
  int yesNoCancel = wxID_YES;
  bool okCancel = true;
  int drawnCount = -1, drawnCurrent = -1;
  void Warn(const wxString& text, int field) override {
    warnings.push_back(text);
    warnedFields.push_back(field);
  }
  int ChooseCorrection(const wxString& text) override {
    corrections.push_back(text);
    return correctionAnswer;
  }
  int AskYesNoCancel(const wxString&) override { return yesNoCancel; }
  bool AskOkCancel(const wxString&) override { return okCancel; }
  void FieldsChanged() override {}
  void DrawPath(const std::vector<int>*, int count, int current) override {
    drawnCount = count;
    drawnCurrent = current;
  }
};

struct StepEntry : ::testing::Test {
  tagPOSConfigData config;
  ScriptedUser user;
  // The page works on the addresses of config and user, so both are declared before it and
  // destroyed after it.
  CStepInput page{&config, &user};
  void SetUp() override {
    g_fSetInterfaceLanguage(1033);
    config.m_nDStart = config.m_nMStart = 2000;
    config.m_nDAddrMax = config.m_nMAddrMax = 7999;
    page.Enter();
  }
  void TearDown() override { g_fSetInterfaceLanguage(2052); }
  // Sets the type and the end only; speeds and the other fields keep what the page last put there.
  void Line(int x, int y) {
    page.fields.type = 1;
    page.fields.endX = wxString::Format("%d", x);
    page.fields.endY = wxString::Format("%d", y);
  }
  // With mode 0, (px, py) is the centre; with mode 1 it is a point the arc passes through.
  void Arc(int type, int mode, int px, int py, int x, int y) {
    page.fields.type = type;
    page.fields.centreMode = mode;
    page.fields.pointX = wxString::Format("%d", px);
    page.fields.pointY = wxString::Format("%d", py);
    page.fields.endX = wxString::Format("%d", x);
    page.fields.endY = wxString::Format("%d", y);
  }
};

}  // namespace

TEST_F(StepEntry, AnEndOffTheArcOffersTwoPointsAndIsNotYetAccepted) {
  // The start (0, 0) and the centre (1000, 0) give a radius of 1000. The end lies (1000, 500) from
  // the centre, a length of about 1118. Scaled back to 1000 that is (894, 447), which gives (1894,
  // 447) on the near side and (106, -447) on the opposite side.
  Arc(3, 0, 1000, 0, 2000, 500);
  user.correctionAnswer = 1;  // "The Second"
  page.MoveNext();
  ASSERT_EQ(user.corrections.size(), 1u);
  EXPECT_EQ(user.corrections[0],
            "Center(1000, 0)  Beginning(0, 0)  End(2000, 500)\nThe end point does not exist on "
            "the specified arc. Please choose one from the following two options, or input "
            "again\n[End(X) = 1894, End(Y) = 447]\n[End(X) = 106, End(Y) = -447]");
  EXPECT_EQ(page.fields.endX, "106");
  EXPECT_EQ(page.fields.endY, "-447");
  EXPECT_EQ(page.Current(), 1);
  EXPECT_TRUE(config.m_mapStep.empty());
  page.MoveNext();  // the corrected end lies on the arc
  EXPECT_EQ(page.Current(), 2);
  EXPECT_EQ(config.m_mapStep.at(1)->m_nEndX, 106);
}

TEST_F(StepEntry, APassThroughArcStoresItsCentreAndItsPoint) {
  // The circle through (0, 0), (1000, 1000) and (2000, 0) has its centre at (1000, 0). The step
  // keeps this computed centre in m_nPointX and m_nPointY, and the point passed through in
  // m_nCenterX and m_nCenterY.
  Arc(2, 1, 1000, 1000, 2000, 0);
  page.MoveNext();
  ASSERT_TRUE(user.warnings.empty()) << user.warnings[0];
  const tagPOSStepData& s = *config.m_mapStep.at(1);
  EXPECT_EQ(s.m_nPointX, 1000);
  EXPECT_EQ(s.m_nPointY, 0);
  EXPECT_EQ(s.m_nCenterX, 1000);
  EXPECT_EQ(s.m_nCenterY, 1000);
  // After an arc, Next prepares a line that keeps the speeds.
  EXPECT_EQ(page.fields.type, 1);
  EXPECT_EQ(page.fields.maxSpeed, "150000");
  EXPECT_EQ(page.fields.endX, "0");
}

TEST_F(StepEntry, ArcsThatCannotBe) {
  struct Case {
    int mode, px, py, x, y;
  } cases[] = {{0, 0, 0, 100, 100}, {1, 500, 500, 1000, 1000}};  // centre at the start; collinear
  for (const Case& c : cases) {
    user.warnings.clear();
    Arc(3, c.mode, c.px, c.py, c.x, c.y);
    page.MoveNext();
    EXPECT_EQ(user.warnings,
              (std::vector<wxString>{"The input data cannot generate an arc. Please input again."}));
    // Staying on segment 1 also keeps the start at (0, 0), which is what puts the second case's
    // three points on one line.
    EXPECT_EQ(page.Current(), 1);
  }
}

TEST_F(StepEntry, NumberFieldsAreRefusedNamingTheirCaption) {
  struct Case {
    int field;
    const char* text;
    const char* message;
  } cases[] = {
      {STEP_END_X, " 10", "End(X) contains illegal character. Please input again."},
      {STEP_END_X, "", "End(X) is null. Please input an integer"},
      {STEP_END_Y, "1-0", "End(Y) is invalid. Please input again"},
      {STEP_END_Y, "-", "End(Y) is invalid. Please input again"},
      {STEP_INIT_SPEED, "-5", "Initial speed(Hz) should be a positive figure. Please input again."},
      {STEP_ACC_TIME, "99999999999", "Acc./Dec. time (ms) is invalid. Please input again"},
  };
  for (const Case& c : cases) {
    // Fresh default fields for each case leave exactly one bad field, so the single warning must
    // come from it. The last case, 99999999999, has digits only but does not fit 32 bits.
    tagStepFields good;
    page.fields = good;
    page.fields.Text(c.field) = c.text;
    user.warnings.clear();
    user.warnedFields.clear();
    page.MoveNext();
    ASSERT_EQ(user.warnings.size(), 1u) << c.text;
    EXPECT_EQ(user.warnings[0], c.message);
    EXPECT_EQ(user.warnedFields[0], c.field);
  }
  EXPECT_TRUE(config.m_mapStep.empty());
}

TEST_F(StepEntry, TheLastSegmentIs256) {
  // The last round stores segment 256 but cannot move on, hence the one warning. At 12 D words a
  // line the path takes 3072 words, D2000 to D5071, so the address limit does not interfere.
  for (int k = 1; k <= 256; ++k) {
    Line(k, 0);
    page.MoveNext();
  }
  EXPECT_EQ(page.Current(), 256);
  EXPECT_EQ(page.Total(), 256);
  EXPECT_EQ(user.warnings, (std::vector<wxString>{"Max. step number [256] reached."}));
  EXPECT_EQ(config.m_mapStep.size(), 256u);
}

TEST_F(StepEntry, EndOnTwoOfFiveAnsweredNoKeepsTwo) {
  for (int k = 1; k <= 5; ++k) {
    Line(k * 10, 0);
    page.MoveNext();
  }
  bool first = false;
  // Five moves leave the page on a new segment 6, and four steps back lead to 2. Answering No then
  // drops segments 3 to 5, which were already stored.
  for (int k = 0; k < 4; ++k) ASSERT_TRUE(page.MovePrevious(&first));  // back to segment 2
  ASSERT_EQ(page.Current(), 2);
  user.yesNoCancel = wxID_NO;
  EXPECT_TRUE(page.FinishInput());
  EXPECT_EQ(config.m_mapStep.size(), 2u);
  EXPECT_EQ(page.Total(), 2);
  EXPECT_EQ(user.drawnCount, 2);
}

TEST_F(StepEntry, DeleteOnTheFirstSegmentEmptiesThePath) {
  Line(10, 0);
  page.MoveNext();
  Line(20, 0);
  page.MoveNext();
  bool first = false;
  while (page.Current() > 1) ASSERT_TRUE(page.MovePrevious(&first));
  // On segment 1 Delete removes both stored segments, not just the first. Total still counts the
  // segment being entered, so it is 1 with an empty map.
  page.Delete();
  EXPECT_TRUE(config.m_mapStep.empty());
  EXPECT_EQ(page.Current(), 1);
  EXPECT_EQ(page.Total(), 1);
  EXPECT_EQ(page.fields.endX, "0");
}

TEST_F(StepEntry, ElementRangesAreCheckedDFirst) {
  // Twelve words from D7990 would end at D8001, past 7999. The address is changed after Enter and
  // still counts, so the page reads it from the configuration at each check.
  config.m_nDStart = 7990;  // a line needs 12 words
  config.m_nMStart = 7999;
  Line(10, 0);
  page.MoveNext();
  EXPECT_EQ(user.warnings, (std::vector<wxString>{
                               "D element address number reached max address number [7999]. "
                               "Please input the starting address again."}));
  EXPECT_EQ(page.Current(), 1);
  config.m_nDStart = 2000;
  user.warnings.clear();
  page.MoveNext();  // M7999 holds the first flag
  Line(20, 0);
  page.MoveNext();  // the second needs M8000
  EXPECT_EQ(user.warnings, (std::vector<wxString>{
                               "M element address number reached max address number [7999]. "
                               "Please input the starting address again."}));
}

TEST_F(StepEntry, AReadBackPassThroughArcGetsItsCentreOnEntry) {
  // Both coordinate pairs at the end hold the pass-through point (1000, 1000), and no centre is
  // present yet. Enter works it out from the start (0, 0), that point and the end (2000, 0), and
  // puts (1000, 0) into the first pair.
  config.m_mapStep[1] = new tagPOSStepData{0, 2, 1, 100, 0, 0, 0, 0, 2000, 0, 1000, 1000, 1000, 1000};
  page.Enter();
  EXPECT_EQ(config.m_mapStep[1]->m_nPointX, 1000);
  EXPECT_EQ(config.m_mapStep[1]->m_nPointY, 0);
  EXPECT_EQ(page.fields.pointY, "1000") << "the page shows the pass-through point";
  EXPECT_EQ(page.Total(), 1);
  EXPECT_EQ(user.drawnCount, 1);
}
