/*
 * Runs the main frame through its test fixture and checks what must follow the active document:
 * the menu bar in use, the line a jump selects, and the state of the find sheet. In each test
 * Open(0, 1, "MAIN") supplies the IL unit, and the frame or its sheet is then asked for the
 * result. Where a switch is queued, pending events are run before the result is read.
 */
#include <wx/menu.h>

#include "MainFrameFixture.h"
#include "app/find/FindReplaceDlg.h"
#include "editors/text/ILDoc.h"
#include "editors/text/ILTextCtrl.h"
#include "mainframe/CommandRules.h"

TEST_F(MainFrameTest, AnActiveILUnitShowsItsOwnMenuBar) {
  EXPECT_EQ(frame_->GetShownMenuId(), 128);
  // Command 33055 is absent from bar 128, so finding it later shows that the bar itself was
  // exchanged.
  EXPECT_EQ(frame_->GetMenuBar()->FindItem(33055), nullptr);
  auto* il = dynamic_cast<CILDoc*>(Open(0, 1, "MAIN"));
  ASSERT_NE(il, nullptr);
  wxTheApp->ProcessPendingEvents();
  EXPECT_EQ(frame_->GetShownMenuId(), 182);
  EXPECT_NE(frame_->GetMenuBar()->FindItem(33055), nullptr);
  EXPECT_NE(frame_->GetMenuBar()->FindItem(32918), nullptr);
  manager_->CloseDocuments(true);
  wxTheApp->ProcessPendingEvents();
  EXPECT_EQ(frame_->GetShownMenuId(), 128);
}

TEST_F(MainFrameTest, AJumpSelectsTheLineOfTheILUnit) {
  auto* il = dynamic_cast<CILDoc*>(Open(0, 1, "MAIN"));
  ASSERT_NE(il, nullptr);
  ASSERT_NE(il->GetEditor(), nullptr);
  il->GetEditor()->SetText("LD\t\t X0\nOUT\t\t Y0\nEND");
  // Lines count from 0: position 1 is the second line, selected without its line break.
  frame_->GoToPositionInActiveView(1, 0, 0, 0);
  EXPECT_EQ(il->GetEditor()->GetSelectedText(), "OUT\t\t Y0");
  EXPECT_EQ(il->GetEditor()->GetCurrentLine(), 1);
}

TEST_F(MainFrameTest, TheFindSheetFollowsTheActiveDocument) {
  EXPECT_FALSE(g_fIsPendingFeatureCommand(57636));
  EXPECT_FALSE(g_fIsPendingFeatureCommand(57641));
  EXPECT_FALSE(g_fIsPendingFeatureCommand(32866));
  frame_->ShowFindReplace(0);
  EXPECT_FALSE(frame_->GetFindReplaceDlg()->HasWindow());  // nothing without a document
  Open(0, 1, "MAIN");
  frame_->SetMonitoring(true);
  frame_->ShowFindReplace(1);
  ASSERT_TRUE(frame_->GetFindReplaceDlg()->HasWindow());
  EXPECT_FALSE(frame_->GetFindReplaceDlg()->IsReplaceEnabled());
  frame_->SetMonitoring(false);
  frame_->BroadcastMonitorMode(0);
  EXPECT_TRUE(frame_->GetFindReplaceDlg()->IsReplaceEnabled());
  manager_->CloseDocuments(true);
  EXPECT_FALSE(frame_->GetFindReplaceDlg()->HasWindow());
}
