/*
 * Drives an IL view through commands, a key press, the context menu and instruction drops, then
 * checks the document's title, a monitoring table, the host's help requests and the text. The
 * fixture opens the view on the base class's document and puts that view's editor into the
 * inherited editor pointer before a test body runs.
 */
#include <gtest/gtest.h>
#include <wx/menu.h>

#include "editors/text/ILView.h"
#include "editors/text/tests/ILEditorFixture.h"

namespace {

// The fixture's document shown in an IL view.
class ILViewFixture : public ILEditorFixture {
 protected:
  ILViewFixture() {
    editor = shown.view.GetEditor();
    doc->SetTitle("MAIN");
  }
  void Command(int id) { shown.Command(id); }

  // Must stay declared above view, which is bound to a member of it.
  ViewOnDocument shown{doc.get()};
  CILView& view = shown.view;
};

TEST_F(ILViewFixture, TitleShowsChangesOfTextAndBookmarks) {
  Load("LD\t\t X0\nOUT\t\t Y0\n");
  Command(32918);  // Toggle Bookmark
  EXPECT_EQ(doc->GetTitle(), "MAIN *");
  Command(32918);
  EXPECT_EQ(doc->GetTitle(), "MAIN");
  // This bookmark belongs to the state taken as saved in the next two steps, so clearing it
  // afterwards counts as a change although the text is untouched.
  Command(32918);
  editor->SetModifyState(false);
  doc->UpdateModifiedTitle();
  Command(32990);  // Clear All Bookmarks on a saved unit
  EXPECT_EQ(doc->GetTitle(), "MAIN *");
  Command(32918);
  editor->SetModifyState(false);
  doc->UpdateModifiedTitle();
  EXPECT_EQ(doc->GetTitle(), "MAIN");
  Type("x");
  EXPECT_EQ(doc->GetTitle(), "MAIN *");
}

TEST_F(ILViewFixture, CaretLineElementsGoToTheChosenMonitoringTable) {
  Load("MOV\t\t D1 D0\n\n");
  host.monitoring = true;
  std::unique_ptr<wxMenu> menu(view.BuildContextMenu());
  ASSERT_NE(menu, nullptr);
  const int popup = menu->FindItem("Add to monitor table");
  ASSERT_NE(popup, wxNOT_FOUND);
  EXPECT_TRUE(menu->IsEnabled(popup));
  // The project's first table stands for the first command.
  Command(33074);
  // The rows are expected as D0, D1 although the line names D1 first.
  EXPECT_EQ(MonitorTableRows(33074), (std::vector<wxString>{"D0", "D1"}));
  // An empty caret line offers nothing.
  MoveTo(1);
  // The enabled state is read from a newly built menu after each change of caret or monitoring;
  // reset deletes the previous one.
  menu.reset(view.BuildContextMenu());
  EXPECT_FALSE(menu->IsEnabled(menu->FindItem("Add to monitor table")));
  // Without monitoring the edit menu shows, without the tables.
  host.monitoring = false;
  menu.reset(view.BuildContextMenu());
  EXPECT_EQ(menu->FindItem("Add to monitor table"), wxNOT_FOUND);
  EXPECT_NE(menu->FindItem(57643), nullptr);
}

TEST_F(ILViewFixture, F1AsksForHelpOnTheCaretLinesInstruction) {
  Load("  mov d0 d1\n// note\n");
  wxKeyEvent f1(wxEVT_KEY_DOWN);
  f1.m_keyCode = WXK_F1;
  editor->ProcessWindowEvent(f1);
  MoveTo(1);
  editor->ProcessWindowEvent(f1);
  // One entry after two key presses: the comment line asks for nothing, and the keyword keeps its
  // typed case.
  EXPECT_EQ(host.helpKeywords, (std::vector<wxString>{"mov"}));
}

TEST_F(ILViewFixture, ADroppedInstructionLandsUnderThePointer) {
  Load("LD\t\t X0\n\n");
  const wxPoint at = editor->ClientToScreen(editor->PointFromPosition(editor->PositionFromLine(1)));
  EXPECT_TRUE(doc->CanDropInstruction("OUT", at.x + 1, at.y + 2));
  doc->DropInstruction("OUT", at.x + 1, at.y + 2);
  EXPECT_EQ(Line(1), "OUT ");
  EXPECT_FALSE(doc->CanDropInstruction("OUT", -5000, -5000));
}

}  // namespace
