/*
 * Checks two ways in which an instruction from the tree reaches the ladder: by name at the cursor,
 * and by a drop at a document point. The view logic is driven directly with scripted dialogs, and
 * the results are read from the model, the cursor, the selection and the recorded entries.
 */
#include "editors/ld/view/tests/LDViewLogicFixture.h"

using Cell = std::pair<int, int>;

TEST_F(LDViewLogicTest, AnInstructionFromTheTreeOpensItsDialogOrPlacesItsElement) {
  logic().SetCursorCell(0, 0, true);
  EXPECT_TRUE(logic().InsertInstructionByName("ld", nullptr, true));
  EXPECT_TRUE(logic().InsertInstructionByName("mov", nullptr, true));
  EXPECT_TRUE(logic().InsertInstructionByName("ld<>", nullptr, true));
  EXPECT_TRUE(logic().InsertInstructionByName("call", nullptr, true));
  // The script cancels each dialog.
  EXPECT_EQ(script->DialogTitles(), (std::vector<wxString>{"Normally open contact", "Apply instruction",
                                                           "Comparison contact", "CALL"}));
  EXPECT_TRUE(surface.entries.empty());

  // Edges have nothing to ask: placed at once.
  EXPECT_TRUE(logic().InsertInstructionByName("EU", nullptr, true));
  const SmartPtr<CLDElement> edge = doc.GetModel()->GetElemByCoor(0, 0);
  ASSERT_TRUE(edge);
  EXPECT_EQ(edge->GetType(), CLDElement::ELEM_RISING_FLOW);

  // Not while the program is locked for monitoring.
  host.monitoring = true;
  logic().SetMonitoring(1);
  logic().SetCursorCell(3, 0, true);
  logic().InsertInstructionByName("EU", nullptr, true);
  EXPECT_FALSE(doc.GetModel()->GetElemByCoor(3, 0));
}

TEST_F(LDViewLogicTest, ADropIsAllowedOnlyOnAnEditableCell) {
  EXPECT_TRUE(logic().CanDropInstructionAt("LD", CellPoint(2, 3)));
  EXPECT_EQ(Cursor(), Cell(2, 3));
  // Cell (2, 3) in fixture units: x = 40 margin + 3 × 100, y = 2 × 60, one cell of 100 × 60.
  // Asking about a drop has already moved the cursor and the selection under the pointer.
  EXPECT_EQ(logic().GetSelection(), wxRect(40 + 300, 120, 100, 60));
  EXPECT_FALSE(logic().CanDropInstructionAt("LD", MarginPoint(2)));
  EXPECT_FALSE(logic().CanDropInstructionAt("NOSUCH", CellPoint(2, 3)));

  ASSERT_TRUE(Place("MOV D0 D1", 4, 0));
  EXPECT_FALSE(logic().CanDropInstructionAt("LD", CellPoint(4, 1)));  // inside the box

  logic().SetCursorCell(6, 0, false);
  ASSERT_TRUE(doc.InsertBlockComment("note", nullptr, false));
  // The comment was inserted at column 0, yet column 2 refuses the drop as well: a block comment
  // claims its whole row.
  EXPECT_FALSE(logic().CanDropInstructionAt("LD", CellPoint(6, 2)));

  // A drop places through the same openings as a double-click in the tree.
  wxPoint point = CellPoint(8, 1);
  logic().InsertInstructionByName("out", &point, false);
  EXPECT_EQ(Cursor(), Cell(8, 1));
  EXPECT_EQ(script->DialogTitles(), (std::vector<wxString>{"Coil"}));
}
