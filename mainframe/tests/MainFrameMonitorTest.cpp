/*
 * Checks how monitoring and forcing reach from the frame to the element monitor pane in the output
 * window. The frame owns the force table only while monitoring is on, so the tests switch
 * monitoring on before they fill it. Elements enter the monitor through the document host, and
 * results of writes come back to the frame as events.
 */
#include <gtest/gtest.h>
#include <wx/grid.h>

#include "app/docbase/DocumentHost.h"
#include "app/output/OutputBar.h"
#include "mainframe/tests/MainFrameFixture.h"
#include "platform/datamodel/SoftAddr.h"
#include "platform/datamodel/monitor/ForceTable.h"
#include "platform/link/ElemWriteResultEvent.h"
#include "tables/ElemMonPane.h"
#include "tables/ElemValueDlg.h"

namespace {
using MainFrameMonitor = MainFrameTest;

TEST_F(MainFrameMonitor, ElementsAddedToTheMonitorReachThePaneOnTheMonitorTab) {
  g_fDocumentHost().AddToElementMonitor("D10", 2);  // as an editor reaches it
  COutputBar* bar = frame_->GetOutputBar();
  ASSERT_TRUE(bar->ShowElemMonPage());
  auto* pane = dynamic_cast<CElemMonPane*>(bar->GetElemMonPane());
  ASSERT_NE(pane, nullptr);
  ASSERT_NE(pane->GetWindow(), nullptr);
  EXPECT_EQ(pane->GetWindow()->GetGrid()->GetCellValue(0, MON_COL_NAME), "D10");
  EXPECT_TRUE(bar->IsElemMonDirty());
  bar->HideElemMonPage();
}

TEST_F(MainFrameMonitor, TheForceTableIsTheFramesWhileMonitoring) {
  EXPECT_EQ(frame_->GetForceTable(), nullptr);
  frame_->SetMonitoring(true);
  CForceTable* table = frame_->GetForceTable();
  ASSERT_NE(table, nullptr);
  table->AddForceAddr("M0", 1, "ON");
  // The batch context has to point to the same table, so the bit added above is counted here.
  EXPECT_EQ(frame_->GetElemBatchContext().forced->GetForcedBitCount(), 1);
  frame_->SetMonitoring(false);
  EXPECT_EQ(frame_->GetForceTable(), nullptr);
}

TEST_F(MainFrameMonitor, AnUnforceResultTakesTheElementsOutOfTheTable) {
  frame_->SetMonitoring(true);
  frame_->GetForceTable()->AddForceAddr("M3", 1, "ON");
  CSoftAddrMap requested;
  tagSoftAddr e;
  e.strElemName = "M3";
  // The hex escape ends at M, which is no hex digit, so the key is the byte 1 followed by M3.
  requested.SetAt("\x01M3", e);
  CElemWriteResultEvent result(1, 218, requested, CSoftAddrMap());
  frame_->ProcessWindowEvent(result);
  EXPECT_TRUE(frame_->GetForceTable()->Entries().empty());
  frame_->SetMonitoring(false);
}

TEST_F(MainFrameMonitor, ThePanesReadAllForcedShowsTheFramesForcedElements) {
  frame_->SetMonitoring(true);
  frame_->GetForceTable()->AddForceAddr("Y9", 1, "ON");
  g_fDocumentHost().AddToElementMonitor("D10", 2);
  COutputBar* bar = frame_->GetOutputBar();
  ASSERT_TRUE(bar->ShowElemMonPage());
  auto* pane = dynamic_cast<CElemMonPane*>(bar->GetElemMonPane());
  ASSERT_NE(pane, nullptr);
  std::vector<wxString> addresses;
  // Queued before the command that opens the dialog; the rows are read while it is still open.
  ui_.QueueDialog([&](wxDialog& d) {
    for (const tagElemValueRow& row : dynamic_cast<CElemValueDlg&>(d).ReadRows()) addresses.push_back(row.address);
    return wxID_CANCEL;
  });
  pane->GetWindow()->RunCommand(32898);  // Read All Forced
  // The 9 of Y9 appears in octal: 8 + 1 is written 11.
  EXPECT_EQ(addresses, std::vector<wxString>{"Y11"});
  bar->HideElemMonPage();
  frame_->SetMonitoring(false);
}
}  // namespace
