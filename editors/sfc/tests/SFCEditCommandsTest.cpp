/*
 * Runs the chart's editing commands on a document without a window and compares the resulting
 * cells, cursor and warnings. A test fills the chart, places the cursor or a selection, calls
 * Execute with a command id and reads the chart back as strings of row, column, element type and
 * text. Dialogs are answered by handlers queued before the command that opens them. Elements are
 * looked up by the key row * 64 + column.
 */
#include <map>

#include "editors/sfc/dialogs/SFCEditCtrl.h"
#include "editors/sfc/dialogs/SFCInputDlg.h"
#include "editors/sfc/dialogs/SFCTransDlg.h"
#include "editors/sfc/tests/SFCLogicFixture.h"
#include "platform/datamodel/Crypter.h"

namespace {
struct SFCEditCommandsTest : SFCLogicFixture {
  SFCEditCommandsTest() {
    // The setting sits in a static store, so it is written before each test: with it off, jumps
    // and resets are inserted at once instead of opening a dialog.
    CResourceCenter::m_pSimpleDatas->Write("bShowRetJumpDlg", false);
    logic.SetCursorCell(0, 0);
  }
  CellList Chart() const { return Cells(*doc->GetSFCData()); }
  bool Enabled(int id) { return g_fSFCCommandRule(id, commands.GetState(true)).enabled; }
  // Selects the cells from (r1, c1) to (r2, c2).
  void Select(int r1, int c1, int r2, int c2) {
    // A selection is given as a rectangle, not as cells: left and top come from the first cell,
    // right and bottom from the second.
    const tagSFCRect a = g_fSFCCellToRect(logic.GetGrid(), r1, c1);
    const tagSFCRect b = g_fSFCCellToRect(logic.GetGrid(), r2, c2);
    logic.SetSelectionRect({a.left, a.top, b.right, b.bottom});
  }
};

TEST_F(SFCEditCommandsTest, InsertingIntoAnOccupiedCellReplacesItAndOneUndoRestoresIt) {
  Add({Make(SFC_ELEM_STEP, 0, 0, "S20")});
  logic.SetCursorCell(0, 0);
  commands.Execute(sfccmd::kStep);
  // The new step is S21 because its number is chosen while S20 still counts as used. Removing the
  // old step and adding the new one form one undo step.
  EXPECT_EQ(Chart(), (CellList{"0,0 1 S21"}));
  EXPECT_EQ(Cursor(), std::make_pair(1, 0));
  commands.Execute(sfccmd::kUndo);
  EXPECT_EQ(Chart(), (CellList{"0,0 1 S20"}));
}

TEST_F(SFCEditCommandsTest, EachKindInsertsItsElementAndTheCursorMovesDown) {
  for (int id : {sfccmd::kInitialStep, sfccmd::kTransition, sfccmd::kStep, sfccmd::kLadderBlock,
                 sfccmd::kLadderBlock, sfccmd::kJump, sfccmd::kReset})
    commands.Execute(id);
  // Numbers are counted per kind: the initial step starts at S0, the step at S20, the two ladder
  // blocks get LAD0 and LAD1, and jump and reset both name S0.
  EXPECT_EQ(Chart(), (CellList{"0,0 0 S0", "1,0 3", "2,0 1 S20", "3,0 2 LAD0", "4,0 2 LAD1", "5,0 4 S0",
                               "6,0 5 S0"}));
  EXPECT_EQ(Cursor(), std::make_pair(7, 0));
  // The transition holds its transition network.
  EXPECT_EQ(doc->GetSFCMap()->Find(64)->GetLDData()->GetElemCount(), 1);
}

TEST_F(SFCEditCommandsTest, TheCursorAdvancesEvenFromTheBottomOfTheShownGrid) {
  // Row 31 is the last of the 32 rows shown; the grid grows to 33 rows to hold the cursor's new
  // row 32.
  logic.SetCursorCell(31, 2);
  commands.Execute(sfccmd::kTransition);
  EXPECT_EQ(Chart(), (CellList{"31,2 3"}));
  EXPECT_EQ(Cursor(), std::make_pair(32, 2));
  EXPECT_EQ(logic.GetGrid().nRows, 33);
}

TEST_F(SFCEditCommandsTest, NoFreeStepNumberWarnsAndInsertsNothing) {
  CSFCElemList all;
  // S0 to S19 are the whole range of initial steps. They stand in column 1, so the cursor cell 0,0
  // is free and only the missing number stops the insertion.
  for (int n = 0; n < 20; ++n) all.push_back(Make(SFC_ELEM_INITIAL_STEP, n, 1, wxString::Format("S%d", n)));
  doc->AddElements(all);
  logic.SetCursorCell(0, 0);
  commands.Execute(sfccmd::kInitialStep);
  EXPECT_EQ(Warnings(), (std::vector<std::string>{"No available Initial step address"}));
  EXPECT_EQ(Chart().size(), 20u);
}

TEST_F(SFCEditCommandsTest, WithTheJumpDialogOnResetsAskWithTheJumpKindAndCancelInsertsNothing) {
  CResourceCenter::m_pSimpleDatas->Write("bShowRetJumpDlg", true);
  std::vector<int> modes;
  // The dialog opens in mode 4, the jump kind, although a reset was asked for. Cancelling leaves
  // the cursor at 0,0, which is why the jump further down lands in that cell.
  script->QueueDialog([&](wxDialog& d) {
    auto& dialog = dynamic_cast<CSFCInputDlg&>(d);
    modes.push_back(dialog.GetStepEdit()->GetMode());
    EXPECT_EQ(dialog.GetStepEdit()->GetValue(), "S0");
    return wxID_CANCEL;
  });
  commands.Execute(sfccmd::kReset);
  EXPECT_TRUE(Chart().empty());
  script->QueueDialog([&](wxDialog& d) {
    auto& dialog = dynamic_cast<CSFCInputDlg&>(d);
    dialog.GetStepEdit()->ChangeValue("S33");
    return dialog.PressOK();
  });
  commands.Execute(sfccmd::kJump);
  EXPECT_EQ(Chart(), (CellList{"0,0 4 S33"}));
  // Modify opens the reset's own kind.
  Add({Make(SFC_ELEM_RESET, 3, 0, "S5")});
  logic.SetCursorCell(3, 0);
  script->QueueDialog([&](wxDialog& d) {
    auto& dialog = dynamic_cast<CSFCInputDlg&>(d);
    modes.push_back(dialog.GetStepEdit()->GetMode());
    dialog.GetStepEdit()->ChangeValue("S6");
    return dialog.PressOK();
  });
  commands.Execute(sfccmd::kModify);
  EXPECT_EQ(modes, (std::vector<int>{4, 5}));
  EXPECT_EQ(Chart(), (CellList{"0,0 4 S33", "3,0 5 S6"}));
}

TEST_F(SFCEditCommandsTest, TheBranchToolsBuildTheirFootprintAndMoveTheCursorTwoRowsDown) {
  // Cursor cell 2,1 is the upper left corner of a two by two footprint. The parallel tools fill
  // three cells, as they have a single transition before the branch or after the merge. Entry i
  // belongs to entry i of the line table below.
  const struct {
    int id;
    CellList cells;
  } cases[] = {
      {sfccmd::kSelectBranch, {"2,1 6", "2,2 6", "3,1 3", "3,2 3"}},
      {sfccmd::kSelectMerge, {"2,1 3", "2,2 3", "3,1 6", "3,2 6"}},
      {sfccmd::kParallelBranch, {"2,1 3", "3,1 6", "3,2 6"}},
      {sfccmd::kParallelMerge, {"2,1 6", "2,2 6", "3,1 3"}},
  };
  // Each line's connections: Up, Down, Left, Right, Parallel.
  const std::map<int, std::string> lines[] = {
      {{2 * 64 + 1, "UDR"}, {2 * 64 + 2, "DL"}},
      {{3 * 64 + 2, "UL"}, {3 * 64 + 1, "UDR"}},
      {{3 * 64 + 1, "UDRP"}, {3 * 64 + 2, "DLP"}},
      {{2 * 64 + 1, "UDRP"}, {2 * 64 + 2, "ULP"}},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    // The elements are gathered in a list first, so the map is not walked while the deletion
    // changes it.
    CSFCElemList everything;
    for (const auto& [key, element] : *doc->GetSFCMap()) everything.push_back(element);
    doc->DeleteElements(everything);
    logic.SetCursorCell(2, 1);
    commands.Execute(cases[i].id);
    EXPECT_EQ(Chart(), cases[i].cells) << cases[i].id;
    EXPECT_EQ(Cursor(), std::make_pair(4, 1)) << cases[i].id;
    for (const auto& [key, expected] : lines[i]) {
      auto* line = dynamic_cast<CSFCLine*>(doc->GetSFCMap()->Find(key).get());
      ASSERT_NE(line, nullptr) << cases[i].id;
      std::string shown;
      if (line->IsUpConnect()) shown += "U";
      if (line->IsDownConnect()) shown += "D";
      if (line->IsLeftConnect()) shown += "L";
      if (line->IsRightConnect()) shown += "R";
      if (line->IsParallel()) shown += "P";
      EXPECT_EQ(shown, expected) << cases[i].id << " at " << key;
    }
  }
}

TEST_F(SFCEditCommandsTest, TheBranchToolsNeedTheirFarCellInsideTheChart) {
  // Rows end at 9999 and columns at 63. The branch also needs the column to its right, so 62
  // passes and 63 fails. Downwards the select branch stops one row earlier than the others: at
  // 9998 it is refused while the other three are still allowed.
  const struct {
    int row, col;
    bool selectBranch, others;
  } cases[] = {
      {0, 0, true, true}, {9997, 0, true, true}, {9998, 0, false, true}, {9999, 0, false, false},
      {0, 62, true, true}, {0, 63, false, false},
  };
  for (const auto& c : cases) {
    tagSFCCommandState state;
    state.canEdit = true;
    state.cursorRow = c.row;
    state.cursorCol = c.col;
    EXPECT_EQ(g_fSFCCommandRule(sfccmd::kSelectBranch, state).enabled, c.selectBranch) << c.row << "," << c.col;
    for (int id : {sfccmd::kSelectMerge, sfccmd::kParallelBranch, sfccmd::kParallelMerge})
      EXPECT_EQ(g_fSFCCommandRule(id, state).enabled, c.others) << id << " " << c.row << "," << c.col;
    state.canEdit = false;
    EXPECT_FALSE(g_fSFCCommandRule(sfccmd::kSelectBranch, state).enabled);
  }
}

TEST_F(SFCEditCommandsTest, DeleteRowTakesEveryRowOfTheSelectionAsOneStep) {
  CSFCElemList column;
  for (int row = 0; row < 5; ++row) column.push_back(Make(SFC_ELEM_STEP, row, 0, wxString::Format("S%d", 20 + row)));
  doc->AddElements(column);
  // Whole rows go, whatever the selected columns hold: without rows 1 to 3, S24 moves up from row
  // 4 to row 1.
  Select(1, 0, 3, 2);
  commands.Execute(sfccmd::kDeleteRow);
  EXPECT_EQ(Chart(), (CellList{"0,0 1 S20", "1,0 1 S24"}));
  commands.Execute(sfccmd::kUndo);
  EXPECT_EQ(Chart().size(), 5u);
  // With the cursor cell selected, the cursor row goes.
  logic.SetCursorCell(4, 0);
  commands.Execute(sfccmd::kDeleteRow);
  EXPECT_EQ(Chart(), (CellList{"0,0 1 S20", "1,0 1 S21", "2,0 1 S22", "3,0 1 S23"}));
}

TEST_F(SFCEditCommandsTest, ATransitionIsModifiedByEnterAndDoubleClickButNotByTheMenu) {
  Add({Make(SFC_ELEM_TRANSITION, 0, 0)});
  logic.SetCursorCell(0, 0);
  EXPECT_FALSE(Enabled(sfccmd::kModify));
  commands.Execute(sfccmd::kModify);
  EXPECT_TRUE(script->DialogTitles().empty());
  script->QueueDialog([](wxDialog& d) {
    dynamic_cast<CSFCTransDlg&>(d).GetEdit()->ChangeValue("X1 and X2");
    return wxID_OK;
  });
  // Called directly, this opens the dialog that Execute refused to open. The entered text is
  // stored as the transition's comment.
  commands.ModifySelected();
  EXPECT_EQ(doc->GetSFCMap()->Find(0)->GetComment(), "X1 and X2");
  commands.Execute(sfccmd::kUndo);
  EXPECT_EQ(doc->GetSFCMap()->Find(0)->GetComment(), "");
}

TEST_F(SFCEditCommandsTest, WhileMonitoringCopyStaysAndEditingCommandsGo) {
  Add({Make(SFC_ELEM_STEP, 0, 0, "S20")});
  logic.SetCursorCell(0, 0);
  // Copying first puts a chart piece on the clipboard, so the refused paste below is due to
  // monitoring and not to an empty clipboard.
  commands.Copy();
  host.monitoring = true;
  for (auto [id, on] : {std::pair{sfccmd::kCopy, true}, {sfccmd::kCut, false}, {sfccmd::kPaste, false},
                        {sfccmd::kDelete, false}, {sfccmd::kStep, false}, {sfccmd::kSelectAll, true}})
    EXPECT_EQ(Enabled(id), on) << id;
  // Execute obeys the same rule as the enabled state, so the disabled delete leaves the step in
  // place.
  commands.Execute(sfccmd::kDelete);
  EXPECT_EQ(Chart().size(), 1u);
  host.onlineEditing = true;
  EXPECT_TRUE(Enabled(sfccmd::kPaste));
}

TEST_F(SFCEditCommandsTest, ABranchCopiedAndPastedKeepsItsShapeAtTheCursor) {
  logic.SetCursorCell(1, 1);
  commands.Execute(sfccmd::kSelectBranch);
  // The four cells from 1,1 to 2,2 are copied. Pasted at 5,3 they shift by four rows and two
  // columns, so 2,2 becomes 6,4.
  Select(1, 1, 2, 2);
  commands.Execute(sfccmd::kCopy);
  EXPECT_EQ(clipboard.format, "SFC Clip Format");
  logic.SetCursorCell(5, 3);
  commands.Execute(sfccmd::kPaste);
  EXPECT_EQ(Chart(), (CellList{"1,1 6", "1,2 6", "2,1 3", "2,2 3", "5,3 6", "5,4 6", "6,3 3", "6,4 3"}));
  // The pasted piece is the selection; what was selected before lost its mark.
  EXPECT_EQ(logic.GetSelection().size(), 4u);
  EXPECT_FALSE(doc->GetSFCMap()->Find(1 * 64 + 1)->IsSelected());
  EXPECT_TRUE(doc->GetSFCMap()->Find(5 * 64 + 3)->IsSelected());
  // Cut takes the piece, one undo puts it back.
  commands.Execute(sfccmd::kCut);
  EXPECT_EQ(Chart().size(), 4u);
  commands.Execute(sfccmd::kUndo);
  EXPECT_EQ(Chart().size(), 8u);
}

TEST_F(SFCEditCommandsTest, APasteBeyondTheLastRowOrColumnIsRefusedBeforeAnythingChanges) {
  // Three rows pasted at row 9998 would need row 10000, one past the last.
  CSFCElemList rows{Make(SFC_ELEM_STEP, 0, 0, "S20"), Make(SFC_ELEM_TRANSITION, 1, 0), Make(SFC_ELEM_STEP, 2, 0, "S21")};
  clipboard.SetData("SFC Clip Format", rows.ToClipBytes());
  Add({Make(SFC_ELEM_STEP, 9999, 63, "S30")});
  logic.UpdateGrid();
  logic.SetCursorCell(9998, 0);
  commands.Execute(sfccmd::kPaste);
  // Two columns pasted at column 63 would need column 64, which does not exist.
  CSFCElemList wide{Make(SFC_ELEM_STEP, 0, 0, "S20"), Make(SFC_ELEM_STEP, 0, 1, "S21")};
  clipboard.SetData("SFC Clip Format", wide.ToClipBytes());
  logic.SetCursorCell(0, 63);
  commands.Paste();
  EXPECT_EQ(Warnings(), (std::vector<std::string>{"Exceed the max. row limit, cannot paste",
                                                  "Exceed the max. column limit, cannot paste"}));
  EXPECT_EQ(Chart(), (CellList{"9999,63 1 S30"}));
}

TEST_F(SFCEditCommandsTest, ABlockLandsByItsUpperLeftCornerWhicheverElementStandsThere) {
  // The lowest row and the lowest column belong to different elements.
  CSFCElemList block{Make(SFC_ELEM_STEP, 5, 3, "S20"), Make(SFC_ELEM_JUMP, 6, 2, "S20")};
  clipboard.SetData("SFC Clip Format", block.ToClipBytes());
  logic.SetCursorCell(0, 0);
  commands.Paste();
  EXPECT_EQ(Chart(), (CellList{"0,1 1 S20", "1,0 4 S20"}));
}

TEST_F(SFCEditCommandsTest, ADamagedOrForeignClipPastesNothingAndSaysSo) {
  CSFCElemList piece{Make(SFC_ELEM_STEP, 0, 0, "S20"), Make(SFC_ELEM_STEP, 1, 0, "S21")};
  std::vector<uint8_t> truncated = piece.ToClipBytes();
  // Three missing bytes make a clip that breaks off inside its data; the other case has the right
  // format name but unrelated content.
  truncated.resize(truncated.size() - 3);
  const std::vector<uint8_t> foreign{'h', 'e', 'l', 'l', 'o', 0, 0, 0};
  for (const auto& bytes : {truncated, foreign}) {
    script.emplace();
    clipboard.SetData("SFC Clip Format", bytes);
    commands.Paste();
    EXPECT_EQ(Warnings(), (std::vector<std::string>{"Operation failed"}));
    EXPECT_TRUE(Chart().empty());
  }
}
}  // namespace

namespace {
TEST_F(SFCEditCommandsTest, AProtectedChartTakesNoElementFromTheInstructionTree) {
  wxString verifier, error;
  ASSERT_TRUE(CCrypter::MakeVerifier("secret", &verifier, &error)) << error;
  ASSERT_TRUE(doc->GetSFCData()->SetPassword(verifier));
  ASSERT_TRUE(doc->IsEncrypted());
  // The kinds go straight to RunInsertCommand and not through Execute, so this way in has to
  // refuse a protected chart as well.
  for (int kind = 0; kind <= 5; ++kind) commands.RunInsertCommand(kind);
  EXPECT_TRUE(Chart().empty());
  EXPECT_FALSE(Enabled(sfccmd::kStep));
  EXPECT_TRUE(Enabled(sfccmd::kChartEnd));
}
}  // namespace
