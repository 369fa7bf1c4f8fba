// Element texts of a chart: find next, replace with its checks, steps made
// from a typed text and the addressing form of entered texts.
#include "editors/sfc/tests/SFCDocFixture.h"
#include "platform/datamodel/DataManageCenter.h"
#include "platform/datamodel/tables/GVTList.h"

namespace {

// The cases below rely on keys growing with the row, so that Key(9, 0) lies after the match at row
// 5, column 1.
uint32_t Key(int row, int col) { return CSFCElemBase::GetItemKeyByCoordinate({row, col}, CSFCElemBase::m_lMaxCols); }

// Three texts contain S2: the steps in rows 1 and 3 and the jump in row 5. S0 and LAD0 are there
// for a search to pass over.
struct TextChart : SFCDocFixture {
  TextChart() {
    Add({Make(SFC_ELEM_STEP, 1, 0, "S20"), Make(SFC_ELEM_LINE, 2, 0), Make(SFC_ELEM_STEP, 3, 0, "S21"),
         Make(SFC_ELEM_JUMP, 4, 0, "S0"), Make(SFC_ELEM_JUMP, 5, 1, "S22"), Make(SFC_ELEM_LADDER_BLOCK, 6, 0, "LAD0")});
    // IsModified now tells whether a test has left a change in the chart.
    doc->GetHistory().MarkSaved();
  }
};

// FindNext returns the number of all matches, 3 here, wherever the search starts, and gives the
// key of the chosen one through its first argument. The start need not be a match or even an
// occupied cell.
TEST_F(TextChart, FindNextWrapsAndStartsFromTheCursor) {
  const uint32_t first = Key(1, 0), middle = Key(3, 0), last = Key(5, 1);
  const struct {
    const char* name;
    uint32_t current;
    // Including the current cell matters only if it matches: upward from the line in row 2 the
    // search still goes on to row 1.
    bool down, includeCurrent;
    uint32_t expected;
  } cases[] = {
      {"down from a match", first, true, false, middle},
      {"down from the last match wraps", last, true, false, first},
      {"up from the first match wraps", first, false, false, last},
      {"up from a match", middle, false, false, first},
      {"include current stays", middle, false, true, middle},
      {"up from before the first match", 0, false, false, last},
      {"down from before the first match", 0, true, false, first},
      {"down from after the last match wraps", Key(9, 0), true, false, first},
      {"up from after the last match", Key(9, 0), false, false, last},
      {"down from a line between matches", Key(2, 0), true, false, middle},
      {"up from a line between matches", Key(2, 0), false, true, first},
  };
  for (const auto& c : cases) {
    uint32_t found = 12345;
    EXPECT_EQ(doc->FindNext(found, c.current, "S2", false, false, c.down, c.includeCurrent), 3) << c.name;
    EXPECT_EQ(found, c.expected) << c.name;
  }
  // With no match the count is 0 and the output keeps its old value, so a caller must look at the
  // count before using the key.
  uint32_t untouched = 777;
  EXPECT_EQ(doc->FindNext(untouched, first, "M5", false, false, true, false), 0);
  EXPECT_EQ(untouched, 777u);
  CKeySet keys;
  EXPECT_EQ(doc->FindAll("S2", keys, false, true), 0);  // whole word: no S2 alone
  EXPECT_EQ(doc->FindAll("s0", keys, true, false), 0);  // match case
  EXPECT_EQ(doc->FindAll("s0", keys, false, false), 1);
}

// The length limit of 14 applies to the text that results, not to what is typed: 13 characters put
// in for the 0 of LAD0 are refused. A step's new text must also give a step, and s25 is stored as
// S25.
TEST_F(TextChart, ReplacingChecksLengthAndTextAndRecordsOneStep) {
  const struct {
    const char* name;
    int row, col;
    const char* search;
    const char* replacement;
    bool result;
    const char* text;     // the element's text afterwards
    const char* warning;  // "" when none
  } cases[] = {
      {"14 characters", 6, 0, "LAD0", "ABCDEFGHIJKLMN", true, "ABCDEFGHIJKLMN", ""},
      {"15 characters", 6, 0, "LAD0", "ABCDEFGHIJKLMNO", false, "LAD0",
       "Use maximum length of the string if exceeding SFC element"},
      {"a result of 15", 6, 0, "0", "_ABCDEFGHIJKL", false, "LAD0",
       "Use maximum length of the string if exceeding SFC element"},
      {"a lower-case step", 1, 0, "S20", "s25", true, "S25", ""},
      {"no step", 1, 0, "S20", "X0", false, "S20", "\"X0\" does not give a step (an S element or the name of one)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    script.emplace();
    const std::size_t undoable = doc->GetHistory().GetUndoCount();
    EXPECT_EQ(doc->ReplaceText(Key(c.row, c.col), c.search, c.replacement, false, false), c.result);
    EXPECT_EQ(doc->GetSFCMap()->At(c.row, c.col)->GetSoftAddr(false, nullptr), c.text);
    EXPECT_EQ(doc->GetHistory().GetUndoCount(), undoable + (c.result ? 1 : 0));
    EXPECT_EQ(Warnings(), c.warning[0] ? std::vector<std::string>{c.warning} : std::vector<std::string>{});
    // Puts the old text back, because the next case searches for it: after the 14 letters the
    // ladder block must read LAD0 again.
    if (c.result) doc->Undo();
  }
  EXPECT_TRUE(doc->ReplaceText(Key(8, 8), "S20", "S30", false, false));  // no element there
  EXPECT_FALSE(doc->IsModified());
}

// The number in the text decides the kind of step: S19 still gives an initial step, S20 a normal
// one, and so does S-1.
TEST_F(TextChart, StepsFromTypedTextsAndEnteredTextsFollowTheAddressingForm) {
  const struct {
    const char* text;
    int type;
  } steps[] = {{"S19", SFC_ELEM_INITIAL_STEP}, {"S20", SFC_ELEM_STEP}, {"S0", SFC_ELEM_INITIAL_STEP}, {"S-1", SFC_ELEM_STEP}};
  for (const auto& s : steps) {
    auto step = doc->CreateElementFromText(s.text, "comment", {7, 2});
    EXPECT_EQ(step->GetType(), s.type) << s.text;
    EXPECT_EQ(step->GetCoordinate(), (tagSFCCoordinate{7, 2}));
    EXPECT_EQ(step->GetSoftAddr(false, nullptr), s.text);
    EXPECT_EQ(step->GetComment(), "comment");
    EXPECT_EQ(doc->GetSFCMap()->At(7, 2), nullptr);  // not yet in the chart
  }
  // From here S20 has the symbol Filling. ConvertEnteredText rewrites a text into the form being
  // shown, address or symbol, and returns whether the text changed.
  app.GetDataManageCenter()->GetGVTList()->InsertAt(0, std::make_unique<CGVTItem>("Filling", "S20"), false);
  wxString text = "Filling";
  EXPECT_TRUE(doc->ConvertEnteredText(text));
  EXPECT_EQ(text, "S20");
  EXPECT_FALSE(doc->ConvertEnteredText(text));
  CResourceCenter::m_pSimpleDatas->Write("bShowSymbol", 1);
  EXPECT_TRUE(doc->ConvertEnteredText(text));
  EXPECT_EQ(text, "Filling");
  text = "S21";
  EXPECT_FALSE(doc->ConvertEnteredText(text));
  EXPECT_EQ(text, "S21");
  EXPECT_EQ(doc->CreateElementFromText("S20", "", {0, 0})->GetSoftAddr(false, nullptr), "Filling");
}

}  // namespace
