// The drive page's logic: rows from the record's drive list, the checks of
// OK, and the list OK stores.
#include <gtest/gtest.h>

#include "app/testing/ScopedEnglish.h"
#include "sysblock/logic/PageRefusalText.h"
#include "sysblock/logic/SysBlockSheetLogic.h"
#include "sysblock/logic/drives/DrivePageLogic.h"
#include "sysblock/tests/RecordingSheetHost.h"
#include "sysblock/tests/SysBlockTestModel.h"

namespace {

using DriveRow = CDrivePageLogic::Row;
using DriveRefusal = tagPageRefusal;

// Gives a model with drive configuration and a record renewed after that capability is set. The
// host counts modifications over the whole test, so a test that presses OK twice sees the sum.
class DrivePage : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_english.Ok());
    t.caps.KVFConfigSupport = 1;
    record = t.Renewed();
  }
  // Shows the drive page with `rows` typed in and presses OK.
  tagSheetOutcome Confirm(const std::vector<DriveRow>& rows) {
    // Each call opens a new sheet over the shared record, and the given rows replace those loaded
    // from it.
    CSysBlockSheetLogic sheet(63835, t.Model(), record, true);
    sheet.ShowPage(0);
    dynamic_cast<CDrivePageLogic&>(sheet.Page(0)).rows = rows;
    return sheet.Confirm(host);
  }

  SysBlockTestModel t;
  tagSysBlockInfo record;
  RecordingHost host;

 private:
  ScopedEnglish m_english;
};

TEST_F(DrivePage, AnEmptyListShowsFiveRowsAndAnEmptyOkStoresAnEmptyList) {
  CDrivePageLogic page;
  page.Load(record);
  ASSERT_EQ(page.rows.size(), 5u);
  for (const DriveRow& row : page.rows) EXPECT_EQ(row, DriveRow{});
  record.kvfConfig.m_byCom1Count = 3;  // counts out of step with the items are renewed
  // A row with nothing but blanks counts as empty and is skipped, not refused for a missing
  // station number.
  ASSERT_TRUE(Confirm({DriveRow{}, DriveRow{" ", "", ""}}).accepted);
  EXPECT_TRUE(record.kvfConfig.m_items.empty());
  EXPECT_EQ(record.kvfConfig.m_byCom1Count, 0);
  EXPECT_EQ(record.kvfConfig.m_byCom2Count, 0);
}

TEST_F(DrivePage, RowsAreCheckedInOrder) {
  struct Case {
    std::vector<DriveRow> rows;
    PageCheck refusal;
    std::pair<int, int> cell;
  };
  const Case cases[] = {
      {{{"1", "QV5400", "COM1"}, {"247", "RMX", "COM1"}}, std::nullopt, {0, 0}},
      {{{}, {"0", "QV5400", "COM1"}}, DriveRefusal{63250, {2, 1, 247}, 1409}, {1, 0}},
      {{{"248", "QV5400", "COM1"}}, DriveRefusal{63250, {1, 1, 247}, 1409}, {0, 0}},
      {{{"abc", "QV5400", "COM1"}}, DriveRefusal{63250, {1, 1, 247}, 1409}, {0, 0}},
      {{{"", "QV5400", "COM1"}}, DriveRefusal{63248, {1}, 1409}, {0, 0}},
      {{{"5", "", "COM1"}}, DriveRefusal{63249, {1}, 1409}, {0, 1}},
      {{{"5", "RMX", ""}}, DriveRefusal{63261, {1}, 1409}, {0, 2}},
      // One station on both ports is two drives; twice on a port, one address.
      {{{"1", "RMX", "COM1"}, {"1", "RMX", "COM2"}}, std::nullopt, {0, 0}},
      {{{"1", "RMX", "COM1"}, {"2", "RMX", "COM1"}, {"1", "QV5800", "COM1"}},
       DriveRefusal{63262, {1, 3}, 1409}, {2, 0}},
      {{{"1", "RMX", "COM2"}, {" 01", "RMX", "COM2"}}, DriveRefusal{63262, {1, 2}, 1409}, {1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rows.size());
    CDrivePageLogic page;
    page.rows = c.rows;
    EXPECT_EQ(page.Check(), c.refusal);
    // An accepted page has no refused cell, so the {0, 0} of those cases is a filler and is not
    // compared.
    if (c.refusal) {
      EXPECT_EQ(page.RefusedCell(), c.cell);
    }
  }
  EXPECT_EQ(g_fPageRefusalText({63250, {2, 1, 247}, 1409}),
            "Line 2: the drive station no. must be a number ranging from [1 to 247]");
  EXPECT_EQ(g_fPageRefusalText({63262, {1, 3}, 1409}),
            "Module address repeated between the line 1 and the line 3, please input again.");
}

TEST_F(DrivePage, OkStoresComOneFirstWithBothCounts) {
  ASSERT_TRUE(Confirm({{"3", "QV5800", "COM2"}, {}, {"7", "QV5400", "COM1"}, {"4", "Other", "COM2"}}).accepted);
  // An item is a station number and a model code: QV5400 is 1, QV5800 is 2 and an unknown name is
  // 0. The port is not stored in the item; COM1 drives come first and the counts 1 and 2 tell
  // where COM2 begins. Within COM2 the typed order 3, 4 is kept.
  const std::vector<tagKVFConfigItem> expected = {{7, 1}, {3, 2}, {4, 0}};
  EXPECT_EQ(record.kvfConfig.m_items, expected);
  EXPECT_EQ(record.kvfConfig.m_byCom1Count, 1);
  EXPECT_EQ(record.kvfConfig.m_byCom2Count, 2);
  EXPECT_EQ(host.modified, 1);

  // Shown again: the unknown model is empty, the ports follow the counts.
  CDrivePageLogic page;
  page.Load(record);
  // Code 0 has no name to show, so the text "Other" is lost by the round trip.
  const std::vector<DriveRow> shown = {{"7", "QV5400", "COM1"}, {"3", "QV5800", "COM2"}, {"4", "", "COM2"}};
  EXPECT_EQ(page.rows, shown);
}

TEST_F(DrivePage, ThirtyOneDrivesOnAPortAreRefusedAndTheRecordKept) {
  record.kvfConfig.Assign({{9, 1}}, {});
  const tagSysBlockInfo original = record;
  std::vector<DriveRow> rows;
  // The last drive goes to COM2, which makes 30 and 1: the limit is per port, not for the list as
  // a whole.
  for (int i = 1; i <= 31; ++i) rows.push_back({wxString::Format("%d", i), "RMX", i == 31 ? "COM2" : "COM1"});
  EXPECT_TRUE(Confirm(rows).accepted);  // 30 and 1
  // The accepted OK has replaced the list, so the record is put back before the refused attempt is
  // compared with it.
  record = original;
  rows.back()[2] = "COM1";
  const tagSheetOutcome outcome = Confirm(rows);
  EXPECT_FALSE(outcome.accepted);
  EXPECT_EQ(outcome.refusal, (DriveRefusal{62806, {30}, 1409}));
  EXPECT_EQ(g_fPageRefusalText(outcome.refusal), "At most 30 drives can be connected to each serial port");
  EXPECT_TRUE(record == original);
  // The 1 comes from the accepted OK above; the refusal adds nothing.
  EXPECT_EQ(host.modified, 1);
}

TEST_F(DrivePage, ARefusedPageLeavesTheRecordAndTheModifiedFlag) {
  // Both ports hold a drive beforehand, so a partly written or emptied list would show in the
  // comparison.
  record.kvfConfig.Assign({{9, 1}}, {{10, 3}});
  const tagSysBlockInfo original = record;
  EXPECT_FALSE(Confirm({{"5", "RMX", "COM1"}, {"5", "RMX", "COM1"}}).accepted);
  EXPECT_TRUE(record == original);
  EXPECT_EQ(host.modified, 0);
}

TEST_F(DrivePage, NoMoreThanSixtyRows) {
  CDrivePageLogic page;
  page.rows.resize(59);
  page.rows[0] = {"1", "RMX", "COM1"};
  // Inserting at 0 puts an empty row there and moves the filled one to 1, bringing the total to
  // the limit of 60. After that adding and inserting are refused alike, and the row count stays as
  // it is.
  EXPECT_EQ(page.InsertRow(0), std::nullopt);
  EXPECT_EQ(page.rows[1], (DriveRow{"1", "RMX", "COM1"}));
  ASSERT_EQ(page.rows.size(), 60u);
  EXPECT_EQ(page.AddRow(), (DriveRefusal{63251, {}, 1409}));
  EXPECT_EQ(page.InsertRow(3), (DriveRefusal{63251, {}, 1409}));
  EXPECT_EQ(page.rows.size(), 60u);
  // Five rows go, from 60 to 55, and the empty row inserted at the top remains. There is room
  // again, so AddRow succeeds.
  page.DeleteRows(5, 1);
  EXPECT_EQ(page.rows.size(), 55u);
  EXPECT_EQ(page.rows[0], DriveRow{});
  EXPECT_EQ(page.AddRow(), std::nullopt);
  EXPECT_EQ(page.rows.size(), 56u);
}

}  // namespace
