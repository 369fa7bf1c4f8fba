// The local variable pane's logic over an in-memory grid: the model's
// limits, program roles, editing aids, address assignment and row commands.
#include <gtest/gtest.h>

#include <array>

#include "app/common/ScriptedUserInteraction.h"
#include "app/testing/ScopedEnglish.h"
#include "platform/datamodel/tables/LVTList.h"
#include "platform/datamodel/tests/FakeHardwareQueryer.h"
#include "tables/lvt/LVTView.h"
#include "tables/tests/MemoryTableGrid.h"
#include "tables/tests/ShownMessages.h"

namespace {
const wxString kTooManyVariables = "The number of the local variables cannot exceed 64!";
const wxString kTooManyParameters =
    "The number of the definitions of the three parameters (IN, OUT, IN_OUT) cannot exceed 16, "
    "the number of the local variables cannot exceed 64";
}  // namespace

// The view works on the grid, the list and the hardware ranges held here. It is declared after
// them, so it is built last, when they already exist, and destroyed first.
class LVTPaneTest : public testing::Test {
 protected:
  LVTPaneTest() : view_(grid_) {
    view_.SetContext(&list_, nullptr, &hardware_);
    view_.FillGrid();
  }
  // Variables as name, variable type, data type, comment.
  void Load(const std::vector<std::array<const char*, 4>>& rows) {
    list_.ReleaseAll();
    list_.AddElemToEnd(static_cast<int>(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
      CLVTItem* item = list_.GetAt(static_cast<int>(i));
      item->SetValueName(rows[i][0]);
      item->SetIOTypeStr(rows[i][1]);
      item->SetDataTypeStr(rows[i][2]);
      item->SetComment(rows[i][3]);
    }
    // Addresses have to be assigned before the grid is filled, because the grid shows them. The
    // history is cleared last, so each test starts with no step to undo.
    list_.ReAssignAddress(0, &hardware_, -1);
    view_.FillGrid();
    view_.GetHistory().ClearAll();
  }
  void LoadTemps(int count) {
    // With TEMP rows alone the limit on parameters cannot come into play, which leaves the limit
    // on variables as the only one tested.
    std::vector<std::array<const char*, 4>> rows(count, {"", "TEMP", "WORD", ""});
    Load(rows);
  }
  void Type(int row, int column, const wxString& text) {
    grid_.SetCursor(row, column);
    // The edit is opened before the text changes and ended after it, the order in which the view
    // sees a user's edit.
    view_.BeginCellEdit();
    grid_.SetText(row, column, text);
    view_.AfterEdit(row, column);
  }
  std::vector<wxString> Shown() const { return g_fShownTexts(ui_); }

  ScopedEnglish english_;
  ScriptedUserInteraction ui_;
  FakeHardwareQueryer hardware_;
  MemoryTableGrid grid_{LVT_COL_COUNT};
  CLVTList list_;
  CLVTView view_;
};

TEST_F(LVTPaneTest, RowCommandsPastTheModelsLimitsAreRefusedAloud) {
  view_.SetProgramRole(kRoleSubprogram);
  // Append at 64 variables.
  LoadTemps(kMaxLocalVariables);
  view_.AppendRowCommand();
  EXPECT_EQ(list_.GetSize(), kMaxLocalVariables);
  EXPECT_EQ(grid_.GetRowCount(), kMaxLocalVariables + 1);
  // A paste that would need two more rows.
  grid_.SetCursor(kMaxLocalVariables, LVT_COL_NAME);
  std::vector<tagGridCellData> cells = {{LVT_COL_NAME, 1, "a", ""}, {LVT_COL_NAME, 2, "b", ""}};
  // The paste is refused as a whole: "a" would fit into row 64, but that name stays empty because
  // "b" has no row.
  EXPECT_FALSE(view_.PasteCells(cells));
  EXPECT_EQ(list_.GetSize(), kMaxLocalVariables);
  EXPECT_EQ(grid_.GetText(kMaxLocalVariables, LVT_COL_NAME), "");
  EXPECT_EQ(Shown(), (std::vector<wxString>{kTooManyVariables, kTooManyVariables}));

  // Insert with 16 parameters, the selection on a parameter row and on the
  // header (which stands for row 1, a parameter too).
  std::vector<std::array<const char*, 4>> parameters(kMaxLocalParameters, {"p", "IN", "BOOL", ""});
  parameters.push_back({"t", "TEMP", "WORD", ""});
  for (int row : {3, 0}) {
    Load(parameters);
    grid_.SetCursor(row, LVT_COL_NAME);
    view_.InsertRowCommand();
    EXPECT_EQ(list_.GetSize(), kMaxLocalParameters + 1) << row;
    EXPECT_EQ(list_.GetParameterCount(), kMaxLocalParameters) << row;
    // Messages pile up over the whole test, so only the latest one belongs to this round.
    EXPECT_EQ(Shown().back(), kTooManyParameters) << row;
  }
}

TEST_F(LVTPaneTest, OnlyASubprogramKeepsItsVariableTypes) {
  for (int role : {0, 1, 2}) {
    // The rows are loaded again for each role, because a role other than the subprogram's has
    // turned the types into TEMP. The role is set after loading, so the change must reach rows
    // already shown.
    Load({{"a", "IN", "BOOL", ""}, {"b", "OUT", "WORD", ""}, {"c", "TEMP", "INT", ""}});
    view_.SetProgramRole(role);
    const std::vector<wxString> expected = role == kRoleSubprogram
                                               ? std::vector<wxString>{"IN", "OUT", "TEMP"}
                                               : std::vector<wxString>{"TEMP", "TEMP", "TEMP"};
    EXPECT_EQ(grid_.Column(LVT_COL_IOTYPE), expected) << role;
  }
}

TEST_F(LVTPaneTest, TheProgramRoleDecidesWhatTypingAndClicksEdit) {
  Load({{"a", "IN", "BOOL", ""}});
  struct Case {
    int role;
    int column;
    bool typing, click;
  };
  // In role 0 typing opens no cell, while a click still opens name, data type and comment. In role
  // 1 both open the address, name and variable type, but the check column stays closed.
  const Case cases[] = {
      {0, LVT_COL_ADDRESS, false, false}, {0, LVT_COL_NAME, false, true},  {0, LVT_COL_IOTYPE, false, false},
      {0, LVT_COL_DATATYPE, false, true}, {0, LVT_COL_COMMENT, false, true}, {1, LVT_COL_ADDRESS, true, true},
      {1, LVT_COL_NAME, true, true},      {1, LVT_COL_IOTYPE, true, true},   {1, LVT_COL_CHECK, false, false},
  };
  for (const Case& c : cases) {
    view_.SetProgramRole(c.role);
    EXPECT_EQ(view_.CanTypeInCell(1, c.column), c.typing) << c.role << " " << c.column;
    EXPECT_EQ(view_.CanClickOpenEditor(1, c.column), c.click) << c.role << " " << c.column;
  }
  // Read-only (an embedded ladder, a protected program): nothing opens,
  // nothing is appended or replaced.
  view_.SetReadOnly(true);
  EXPECT_FALSE(view_.CanClickOpenEditor(1, LVT_COL_NAME));
  EXPECT_FALSE(view_.CanTypeInCell(1, LVT_COL_NAME));
  EXPECT_FALSE(view_.CanReplace());
  view_.AppendRowCommand();
  EXPECT_EQ(list_.GetSize(), 1);
}

TEST_F(LVTPaneTest, AChosenDataTypeReassignsTheAddressesAtOnce) {
  Load({{"a", "TEMP", "BOOL", ""}, {"b", "TEMP", "WORD", ""}});
  // A BOOL takes a bit address and a WORD a word address, each counted from 0. Once "a" becomes a
  // WORD it takes V0, as the first row, and pushes "b" on to V1.
  EXPECT_EQ(grid_.Column(LVT_COL_ADDRESS), (std::vector<wxString>{"LM0", "V0"}));
  view_.DataTypeChosen(1, "WORD");
  EXPECT_EQ(grid_.Column(LVT_COL_ADDRESS), (std::vector<wxString>{"V0", "V1"}));
  EXPECT_EQ(list_.GetAt(0)->GetDataTypeStr(), "WORD");
}

TEST_F(LVTPaneTest, AHeaderClickNeverSorts) {
  Load({{"b", "TEMP", "WORD", ""}, {"a", "TEMP", "WORD", ""}});
  Type(1, LVT_COL_COMMENT, "note");
  // Sorting by name would swap "b" and "a". The comment typed before gives the history a step,
  // which shows that the click does not clear it either.
  view_.SortOnColumn(LVT_COL_NAME);
  EXPECT_EQ(grid_.Column(LVT_COL_NAME), (std::vector<wxString>{"b", "a"}));
  EXPECT_TRUE(view_.CanUndo());  // the edit before it can still be undone
}

TEST_F(LVTPaneTest, ARowTheModelKeepsIsEmptiedAndUndoRestoresIt) {
  Load({{"last", "TEMP", "WORD", "kept"}});
  grid_.SetCursor(1, LVT_COL_NAME);
  view_.DeleteRowsCommand();
  // The model holds on to its only variable, so deleting the row blanks its texts instead. Undo
  // then has to put the texts back into the same row, in the grid and in the list.
  EXPECT_EQ(list_.GetSize(), 1);
  EXPECT_EQ(grid_.GetText(1, LVT_COL_NAME), "");
  EXPECT_EQ(grid_.GetText(1, LVT_COL_COMMENT), "");
  view_.Undo();
  EXPECT_EQ(grid_.GetText(1, LVT_COL_NAME), "last");
  EXPECT_EQ(grid_.GetText(1, LVT_COL_COMMENT), "kept");
  EXPECT_EQ(list_.GetAt(0)->GetValueName(), "last");
}

TEST_F(LVTPaneTest, AfterAVariableTypeChangeEveryRowKeepsItsVariableOnSave) {
  view_.SetProgramRole(kRoleSubprogram);
  Load({{"a", "TEMP", "BOOL", "first"}, {"b", "TEMP", "WORD", "second"}, {"c", "TEMP", "INT", "third"}});
  Type(3, LVT_COL_IOTYPE, "IN");  // parameters move to the top
  // Row 3 moves to row 1, and "a" and "b" slide down without changing their order.
  EXPECT_EQ(grid_.Column(LVT_COL_NAME), (std::vector<wxString>{"c", "a", "b"}));
  // Rows and variables must still match after the move. Saving by the old positions would mix them
  // up, for instance by giving the data of "c" to "a", so every field is compared and not just the
  // name.
  view_.SaveGridToData();
  const std::array<std::array<const char*, 4>, 3> expected = {
      {{"c", "IN", "INT", "third"}, {"a", "TEMP", "BOOL", "first"}, {"b", "TEMP", "WORD", "second"}}};
  for (int i = 0; i < 3; ++i) {
    const CLVTItem* item = list_.GetAt(i);
    EXPECT_EQ(item->GetValueName(), expected[i][0]) << i;
    EXPECT_EQ(item->GetIOTypeStr(), expected[i][1]) << i;
    EXPECT_EQ(item->GetDataTypeStr(), expected[i][2]) << i;
    EXPECT_EQ(item->GetComment(), expected[i][3]) << i;
  }
}
