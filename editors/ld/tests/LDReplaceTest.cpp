// Find, replace and invert on the ladder grid, and the check of the entry
// box before one element is edited into another.
#include "editors/ld/tests/LDDocFixture.h"
#include "platform/datamodel/ErrorCenter.h"

namespace {

// Whole-word cases match complete tokens; the others match text within a token. ReplaceText is
// called on the class and needs no document, so plain strings are enough here.
TEST(LDReplaceText, WholeWordsAndTextInsideTokens) {
  struct Case {
    const char* instruction;
    const char* find;
    const char* replace;
    bool matchCase, wholeWord;
    const char* result;
  };
  // Replaced text is not searched again: with "1" to "22", D11 becomes D2222. That case also shows
  // runs of spaces shrinking to one. An empty replacement leaves D0 in place instead of deleting
  // it, and the lone ANB stays although it equals the search text.
  const Case cases[] = {
      {"MOV D0 D10", "D0", "D5", true, true, "MOV D5 D10"},
      {"MOV D0 D10", "0", "5", true, false, "MOV D5 D15"},
      {"MOV d0 D10", "D0", "D5", false, true, "MOV D5 D10"},
      {"MOV d0 D10", "D0", "D5", true, true, "MOV d0 D10"},
      {"MOV  D1   D11", "1", "22", true, false, "MOV D22 D2222"},
      {"MOV D0 D1", "D0", "", true, true, "MOV D0 D1"},
      {"ANB", "ANB", "ORB", true, true, "ANB"},
      {"", "D0", "D1", true, true, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CLDDoc::ReplaceText(c.instruction, c.find, c.replace, c.matchCase, c.wholeWord).ToStdString(),
              c.result)
        << c.instruction << " / " << c.find;
}

struct ReplaceLadder : LDDocFixture {
  // EXPECT is used because the fatal ASSERT macros return from the function, which a constructor
  // does not allow.
  ReplaceLadder() {
    EXPECT_TRUE(Place("LD X0", 0, 0));
    EXPECT_TRUE(Place("MOV D0 D1", 0, 1));
    EXPECT_TRUE(Place("LDI X1", 1, 0));
    EXPECT_TRUE(Place("OUT Y0", 1, 1));
    // The error center is shared by the whole process, so messages from earlier tests or from
    // these placements would spoil the counts. The destructor clears it again for the tests that
    // follow.
    CErrorCenter::ClearAllMessage();
  }
  ~ReplaceLadder() override { CErrorCenter::ClearAllMessage(); }
};

TEST_F(ReplaceLadder, ReplacingInOneElementReportsWhatHappened) {
  // The result is 2 when the text was replaced, 0 when there was nothing to replace, and 1 when
  // the text was found but the change was refused. The second call gives 0 because X0 has already
  // become X7.
  EXPECT_EQ(doc.ReplaceInElement(0, 0, "X0", "X7", true, true, true, nullptr), 2);
  EXPECT_EQ(doc.ReplaceInElement(0, 0, "X0", "X7", true, true, true, nullptr), 0);
  // No element stands at (5,5), which counts as nothing found and not as a refusal.
  EXPECT_EQ(doc.ReplaceInElement(5, 5, "X0", "X7", true, true, true, nullptr), 0);
  EXPECT_EQ(doc.ReplaceInElement(0, 1, "MOV", "DMOV", true, true, true, nullptr), 1);
  EXPECT_EQ(Warnings(), std::vector<std::string>{"Instruction name cannot be replaced"});
  // A refused operand is one compile-page line.
  EXPECT_EQ(doc.ReplaceInElement(0, 0, "X7", "D7", true, true, true, nullptr), 1);
  // The count is one after two refusals: the instruction name was reported as a warning and the
  // operand on the compile page.
  EXPECT_EQ(CErrorCenter::GetMessageCount(PAGE_COMPILE), 1);
  EXPECT_EQ(Cells(*doc.GetModel()), (CellList{"0,0 LD X7", "0,1 MOV D0 D1", "1,0 LDI X1", "1,1 OUT Y0"}));
  // One undo reaches X0 again, so the calls that returned 0 or 1 added no history entry.
  doc.Undo();
  EXPECT_EQ(Cells(*doc.GetModel()).front(), "0,0 LD X0");
}

TEST_F(ReplaceLadder, ReplaceAllIsOneUndoableAction) {
  // MOV D0 D1 and LDI X1 contain one "1" each, which gives 2. Both changes go back with the single
  // undo below.
  EXPECT_EQ(doc.ReplaceAll("1", "3", true, false), 2);
  EXPECT_EQ(Cells(*doc.GetModel()), (CellList{"0,0 LD X0", "0,1 MOV D0 D3", "1,0 LDI X3", "1,1 OUT Y0"}));
  doc.Undo();
  EXPECT_EQ(Cells(*doc.GetModel()), (CellList{"0,0 LD X0", "0,1 MOV D0 D1", "1,0 LDI X1", "1,1 OUT Y0"}));
  // Nothing replaced: nothing runs, so the undone action stays redoable.
  EXPECT_EQ(doc.ReplaceAll("Z9", "Z8", true, false), 0);
  EXPECT_TRUE(doc.CanRedo());
}

TEST_F(ReplaceLadder, FindWalksRowByRowInBothDirections) {
  int row = -1, column = -1;
  // The first flag is the direction, true for forward. From (0,1) the search runs off the end of
  // row 0 and finds X1 at (1,0).
  EXPECT_TRUE(doc.FindText(0, 1, row, column, "X1", true, true, true));
  EXPECT_EQ(std::make_pair(row, column), std::make_pair(1, 0));
  // Backwards from (1,0) the search goes to row 0 and passes the MOV before it reaches X0.
  EXPECT_TRUE(doc.FindText(1, 0, row, column, "X0", false, true, true));
  EXPECT_EQ(std::make_pair(row, column), std::make_pair(0, 0));
  // X0 lies before the start cell and the search does not wrap around, so it fails.
  EXPECT_FALSE(doc.FindText(1, 1, row, column, "X0", true, true, true));
  // After a failure the outputs hold the end of the grid, not the position of the previous hit.
  EXPECT_EQ(std::make_pair(row, column), std::make_pair(doc.GetModel()->GetLastRow(), CLDData::nMaxCol));
}

// A model whose instruction set has edge contacts.
struct EdgeLadder : LDDocFixture {
  EdgeLadder() : LDDocFixture("HX5S") {
    EXPECT_TRUE(Place("LD X0", 0, 0));
    EXPECT_TRUE(Place("MOV D0 D1", 0, 1));
    EXPECT_TRUE(Place("LDI X1", 1, 0));
    EXPECT_TRUE(Place("OUT Y0", 1, 1));
  }
};

TEST_F(EdgeLadder, InvertingSwapsContactsIncludingEdgeContacts) {
  ASSERT_TRUE(Place("LDP X2", 2, 0));
  ASSERT_TRUE(Place("LDF X3", 3, 0));
  // LD and LDI change places, as do LDP and LDF, with their operands kept. The last pair, (0,1),
  // is the MOV box, which must come through unchanged.
  for (auto [row, column] : {std::pair{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 1}}) doc.InvertContact(row, column);
  EXPECT_EQ(Cells(*doc.GetModel()), (CellList{"0,0 LDI X0", "0,1 MOV D0 D1", "1,0 LD X1", "1,1 OUT Y0",
                                              "2,0 LDF X2", "3,0 LDP X3"}));
}

TEST_F(LDDocFixture, AnElementIsEditedOnlyIntoOneOfAFittingKind) {
  struct Case {
    const char* line;
    int oldKind;
    bool allowed;
    const char* message;
  };
  // The old kind limits what may take its place: a contact may become another contact, and a box a
  // coil. LD> D0 K1 is an input too but of a different length, so it cannot replace a plain
  // contact. A null message means that no warning may appear.
  const Case cases[] = {
      {"LD X0", CLDElement::ELEM_NC_CONTACT, true, nullptr},
      {"OUT Y0", CLDElement::ELEM_BOX, true, nullptr},
      {"LD X0", CLDElement::ELEM_HLINE, true, nullptr},
      {"OUT Y0", CLDElement::ELEM_NO_CONTACT, false,
       "The input instruction and output instruction cannot be mutually modified "},
      {"LD> D0 K1", CLDElement::ELEM_NO_CONTACT, false,
       "The input instructions of different length cannot be mutually modified "},
      {"ORB", CLDElement::ELEM_NO_CONTACT, false, "Unable to modify it as this instruction "},
  };
  for (const Case& c : cases) {
    script.emplace();
    // No element has been placed, so the verdict rests on the checked line and the old kind alone.
    const tagCheckResult result = Check(c.line);
    EXPECT_EQ(doc.CanModifyElement(&result, c.oldKind), c.allowed) << c.line;
    EXPECT_EQ(Warnings(), c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{})
        << c.line;
  }
}

}  // namespace
