/*
 * Exercises the value dialog's logic without opening a window: which rows a mode lists, how a
 * row's text is checked and converted, which cells can be edited and what OK would send. Rows come
 * from the caller's elements and the force table, and the chosen ones are gathered into a batch
 * that holds either a new element map or, on refusal, a failed row number and a message. Addresses
 * change notation on the way: rows show X and Y numbers in octal, while the force table and the
 * batch use decimal.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/datamodel/SoftAddr.h"
#include "platform/datamodel/monitor/ForceTable.h"
#include "tables/ElemValueDlgRules.h"
#include "tables/tests/ElemModelFixture.h"

namespace {
class ElemValueDlgRules : public ElemModelFixture {
 protected:
  // The set covers the cases that the listing must tell apart: a free bit, a forced bit, a
  // read-only bit, an input, an output forced under its decimal name, a word and an excluded word.
  ElemValueDlgRules() {
    forced_.AddForceAddr("M5", 1, "ON");
    forced_.AddForceAddr("Y8", 1, "OFF");  // Y10 as the user writes it
    auto add = [this](const char* name, int type, const char* value, int exclude = 0) {
      tagSoftAddr e;
      e.strElemName = name;
      e.nDataType = type;
      e.strValue = value;
      e.nExclude = exclude;
      // The key is the data type as one character followed by the name, so one address can be held
      // once for each type.
      elements_.SetAt(wxString(wxUniChar(type)) + name, e);
    };
    add("M0", 1, "OFF");
    add("M5", 1, "ON");
    add("SM0", 1, "OFF");  // read-only
    add("X0", 1, "ON");
    add("Y10", 1, "ON");
    add("D0", 2, "12");
    add("D5", 2, "7", 1);  // excluded by the caller
  }
  // Flattens a map to texts of name, value and force mark, such as "Y8=ON 1", in the map's own
  // order, so that a test can compare the whole content at once.
  static std::vector<std::string> Texts(const CSoftAddrMap& map) {
    std::vector<std::string> texts;
    for (const auto& [key, e] : map)
      texts.push_back((e->strElemName + "=" + e->strValue + wxString::Format(" %d", e->nForceMark))
                          .utf8_string());
    return texts;
  }

  CForceTable forced_;
  CSoftAddrMap elements_;
};

using Rows = std::vector<tagElemValueRow>;

// Forcing leaves out the read-only SM0 and the excluded D5, and writing also leaves out the input
// X0. An element that is already forced, like M5, stays in both lists. Bits propose the opposite
// of their current value, so M0 at OFF offers ON, while the word D0 keeps its 12.
TEST_F(ElemValueDlgRules, EachModeListsTheElementsItCanActOnAndProposesTheOppositeBit) {
  EXPECT_EQ(g_fElemValueDlgRows(ELEM_DLG_FORCE, &elements_, forced_, model_),
            (Rows{{"M0", "BOOL", "Binary", "ON", true},
                  {"M5", "BOOL", "Binary", "OFF", true},
                  {"X0", "BOOL", "Binary", "OFF", true},
                  {"Y10", "BOOL", "Binary", "OFF", true},
                  {"D0", "WORD", "Decimal", "12", true}}));
  EXPECT_EQ(g_fElemValueDlgRows(ELEM_DLG_WRITE, &elements_, forced_, model_),
            (Rows{{"M0", "BOOL", "Binary", "ON", true},
                  {"M5", "BOOL", "Binary", "OFF", true},
                  {"Y10", "BOOL", "Binary", "OFF", true},
                  {"D0", "WORD", "Decimal", "12", true}}));
  // Unforcing keeps only elements found in the force table and shows their current value
  // unflipped: Y10 is ON as in elements_, although it is forced OFF. It matches the table's Y8
  // because octal 10 is 8.
  EXPECT_EQ(g_fElemValueDlgRows(ELEM_DLG_UNFORCE, &elements_, forced_, model_),
            (Rows{{"M5", "BOOL", "Binary", "ON", true}, {"Y10", "BOOL", "Binary", "ON", true}}));
  // The forced list itself, X and Y numbered in octal.
  EXPECT_EQ(g_fElemValueDlgRows(ELEM_DLG_READ_FORCED, nullptr, forced_, model_),
            (Rows{{"M5", "BOOL", "Binary", "ON", true}, {"Y10", "BOOL", "Binary", "OFF", true}}));
  // Writing works on the caller's elements, so without them there is nothing to list, whatever the
  // force table holds.
  EXPECT_TRUE(g_fElemValueDlgRows(ELEM_DLG_WRITE, nullptr, forced_, model_).empty());
}

TEST_F(ElemValueDlgRules, AForcedInputIsOfferedForUnforcing) {
  // X0 is left out when writing, but once it is forced it must be listed here, or this dialog
  // would offer no way to release it.
  forced_.AddForceAddr("X0", 1, "ON");
  EXPECT_EQ(g_fElemValueDlgRows(ELEM_DLG_UNFORCE, &elements_, forced_, model_),
            (Rows{{"M5", "BOOL", "Binary", "ON", true},
                  {"X0", "BOOL", "Binary", "ON", true},
                  {"Y10", "BOOL", "Binary", "ON", true}}));
}

// The blank that ends the write title is part of the text; the dialog's own test compares it too.
TEST_F(ElemValueDlgRules, TitlesNameTheMode) {
  EXPECT_EQ(g_fElemValueDlgTitle(0), "Force element");
  EXPECT_EQ(g_fElemValueDlgTitle(1), "Write element value ");
  EXPECT_EQ(g_fElemValueDlgTitle(2), "Unforce");
  EXPECT_EQ(g_fElemValueDlgTitle(3), "Read all forced");
}

// Blank text, text that is no value of the type and a number out of range get different messages.
// INT reads radix forms as bits, 16 of them or sign-extended to 32: 16#ffff and 32 ones are both
// -1, but 2#10000000000000000 is 65536 and fails. For REAL, 16#c0200000 decodes to -1.25 * 2 =
// -2.5, and 16#7FC00000 is not a number, so it is refused. Accepted numbers come back trimmed and
// in decimal.
TEST_F(ElemValueDlgRules, RowValuesAreCheckedAgainstTypeAndRangeWithTheRowNamed) {
  // The limits in a message are the overlap of this range with the type's: a WORD cannot go below
  // 0, so it reports 0~100, while an INT reports -50~100.
  hardware_.valueRanges["D100"] = {-50, 100};
  const struct {
    tagElemValueRow row;
    const char* sent;     // "" when refused
    const char* message;  // "" when accepted
  } cases[] = {
      {{"D0", "WORD", "Decimal", "70000"}, "", "Row 4:Please input an integer value between 0~65535"},
      {{"D100", "WORD", "Decimal", "150"}, "", "Row 4:Please enter an integer between 0~100"},
      {{"D100", "INT", "Decimal", "-60"}, "", "Row 4:Please enter an integer between -50~100"},
      {{"D100", "INT", "Decimal", "-50"}, "-50", ""},
      {{"D0", "INT", "Decimal", "1.5"}, "", "Row 4:The type of input value is incorrect. Please re-input"},
      {{"D0", "INT", "Decimal", "1e3"}, "", "Row 4:The type of input value is incorrect. Please re-input"},
      {{"D0", "INT", "Decimal", "abc"}, "", "Row 4:The type of input value is incorrect. Please re-input"},
      {{"D0", "INT", "Binary", "2#11111111111111111111111111111111"}, "-1", ""},
      {{"D0", "INT", "Hexadecimal ", "16#ffff"}, "-1", ""},
      {{"D0", "INT", "Binary", "2#10000000000000000"}, "",
       "Row 4:Please input an integer value between -32768~32767"},
      {{"D0", "WORD", "Hexadecimal ", "16#10000"}, "",
       "Row 4:Please input an integer value between 0~65535"},
      {{"D0", "WORD", "Hexadecimal ", " 16#00FF "}, "255", ""},
      {{"D0", "DWORD", "Decimal", "-1"}, "",
       "Row 4:Please input an integer value between 0~4,294,967,295"},
      {{"D0", "DWORD", "Decimal", "4294967295"}, "4294967295", ""},
      {{"D0", "DINT", "Decimal", "2147483648"}, "",
       "Row 4:Please input an integer value between -2,147,483,648~2,147,483,647"},
      {{"D0", "DINT", "Hexadecimal ", "16#80000000"}, "-2147483648", ""},
      // The dialog shows REAL values in these forms itself: they are the float's bits.
      {{"D0", "REAL", "Hexadecimal ", "16#3F800000"}, "1", ""},
      {{"D0", "REAL", "Hexadecimal ", "16#c0200000"}, "-2.5", ""},
      {{"D0", "REAL", "Binary", "2#111111100000000000000000000000"}, "1", ""},
      {{"D0", "REAL", "Hexadecimal ", "16#7FC00000"}, "",
       "Row 4:The type of input value is incorrect. Please re-input"},
      {{"D0", "REAL", "Hexadecimal ", "16#13F800000"}, "",
       "Row 4:The type of input value is incorrect. Please re-input"},
      {{"D0", "REAL", "Hexadecimal ", "16#3G"}, "",
       "Row 4:The type of input value is incorrect. Please re-input"},
      {{"D0", "REAL", "Decimal", "1e39"}, "", "Row 4:The type of input value is incorrect. Please re-input"},
      {{"D0", "REAL", "Decimal", "1.5"}, "1.5", ""},
      {{"M0", "BOOL", "Binary", "ON"}, "ON", ""},
      {{"M0", "BOOL", "Binary", "1"}, "", "Row 4:The type of input value is incorrect. Please re-input"},
      {{"M0", "BOOL", "Binary", " "}, "", "Row 4:Input value should not be empty. Please re-input"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE((c.row.value + " " + c.row.typeName).utf8_string());
    wxString sent, message;
    // Acceptance must go with an empty message. Both outputs are compared in every case, so a
    // refused row has to leave sent empty and an accepted one has to leave message empty.
    EXPECT_EQ(g_fValidateElemValueRow(model_, 4, c.row, &sent, &message), *c.message == '\0');
    EXPECT_EQ(sent, c.sent);
    EXPECT_EQ(message, c.message);
  }
}

TEST_F(ElemValueDlgRules, ForcingPastTheBitLimitStopsOnTheRowThatPassesIt) {
  // With M5 and Y10 forced already, 127 bits are taken.
  for (int i = 0; i < 125; ++i) forced_.AddForceAddr(wxString::Format("M%d", 100 + i), 1, "ON");
  // M0 would take place 128 and M1 place 129, so row 2 is the one named. The message counts from
  // before the batch, 128 - 127 = 1, and no map is returned, so M0 is not forced either.
  const Rows rows{{"M0", "BOOL", "Binary", "ON", true}, {"M1", "BOOL", "Binary", "ON", true}};
  const tagElemValueBatch batch = g_fElemValueDlgBatch(ELEM_DLG_FORCE, rows, forced_, model_);
  EXPECT_EQ(batch.elements, nullptr);
  EXPECT_EQ(batch.failedRow, 2);
  EXPECT_EQ(batch.message, "The max. number of the bit element for force is 128 (1 elements can "
                           "still be forced), the operation is cancelled.");
}

TEST_F(ElemValueDlgRules, OkSendsTheChosenRowsWithDecimalValues) {
  // The text of D1 is unusable, but its row is not chosen, so it must not hold up the other two.
  const Rows rows{{"D0", "WORD", "Hexadecimal ", "16#FF", true},
                  {"Y10", "BOOL", "Binary", "ON", true},
                  {"D1", "WORD", "Decimal", "bad", false}};
  const tagElemValueBatch write = g_fElemValueDlgBatch(ELEM_DLG_WRITE, rows, forced_, model_);
  ASSERT_NE(write.elements, nullptr);
  // Y10 goes back to its decimal name Y8, and 16#FF becomes 255. The bit comes out before the word
  // although its row stands second, because the map orders by key and not by row.
  EXPECT_EQ(Texts(*write.elements), (std::vector<std::string>{"Y8=ON 0", "D0=255 0"}));

  const tagElemValueBatch force = g_fElemValueDlgBatch(ELEM_DLG_FORCE, rows, forced_, model_);
  ASSERT_NE(force.elements, nullptr);
  // Forcing yields the same names and values as writing; the difference is the force mark, 1
  // instead of 0.
  EXPECT_EQ(Texts(*force.elements), (std::vector<std::string>{"Y8=ON 1", "D0=255 1"}));

  Rows bad = rows;
  // Choosing the bad row refuses the whole batch, including the two good rows before it.
  bad[2].chosen = true;
  const tagElemValueBatch refused = g_fElemValueDlgBatch(ELEM_DLG_WRITE, bad, forced_, model_);
  EXPECT_EQ(refused.elements, nullptr);
  EXPECT_EQ(refused.failedRow, 3);
  EXPECT_EQ(refused.message, "Row 3:The type of input value is incorrect. Please re-input");

  // Unforce sends the names only; nothing chosen or mode 3 sends nothing.
  const Rows forcedRows{{"M5", "BOOL", "Binary", "", true}, {"Y10", "BOOL", "Binary", "", true}};
  // An empty value would be refused for a BOOL when writing, so unforcing has to pass over the
  // value check.
  const tagElemValueBatch unforce =
      g_fElemValueDlgBatch(ELEM_DLG_UNFORCE, forcedRows, forced_, model_);
  ASSERT_NE(unforce.elements, nullptr);
  EXPECT_EQ(Texts(*unforce.elements), (std::vector<std::string>{"M5= 0", "Y8= 0"}));
  Rows none = rows;
  for (auto& r : none) r.chosen = false;
  // A null map, not an empty one, stands for nothing to send, so a caller must test the pointer
  // before using it.
  EXPECT_EQ(g_fElemValueDlgBatch(ELEM_DLG_WRITE, none, forced_, model_).elements, nullptr);
  EXPECT_EQ(g_fElemValueDlgBatch(ELEM_DLG_READ_FORCED, rows, forced_, model_).elements, nullptr);
}

// An edited text is trimmed, read in whichever radix it was typed and written again in the row's
// format, so 2#1010 becomes 16#a. An INT of -1 fills 32 binary digits, a form that the row check
// accepts again as -1. Text that cannot be read, like abc, stays as typed, which leaves it for the
// check on OK to refuse.
TEST_F(ElemValueDlgRules, EditedValuesAreShownInTheRowsFormat) {
  const struct {
    const char* typed;
    const char* format;
    int type;
    const char* shown;
  } cases[] = {
      {" -1 ", "Binary", 4, "2#11111111111111111111111111111111"},
      {"16#ffff", "Decimal", 4, "-1"},
      {"12", "Hexadecimal ", 2, "16#c"},
      {"2#1010", "Hexadecimal ", 2, "16#a"},
      {"1.50", "Decimal", 32, "1.5"},
      {"abc", "Decimal", 2, "abc"},
      {"7", "Other", 2, "7"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(g_fElemValueAfterEdit(c.typed, c.format, c.type), c.shown) << c.typed;
  // Unlike the binary form, the hexadecimal form of a negative INT is cut to 16 bits.
  EXPECT_EQ(g_fElemValueInFormat("-1", "Hexadecimal ", 4), "16#ffff");
}

// A bit has Binary as its one format, so there is nothing to pick in its format cell. The value
// cell can be edited when writing but not when the forced list is merely read.
TEST_F(ElemValueDlgRules, OnlyValuesFormatsOfNonBitsAndChoicesCanBeEdited) {
  const tagElemValueRow word{"D0", "WORD", "Decimal", "1"};
  const tagElemValueRow bit{"M0", "BOOL", "Binary", "ON"};
  const struct {
    int mode;
    const tagElemValueRow* row;
    int column;
    bool editable;
  } cases[] = {
      {ELEM_DLG_WRITE, &word, ELEM_COL_ADDRESS, false}, {ELEM_DLG_WRITE, &word, ELEM_COL_TYPE, false},
      {ELEM_DLG_WRITE, &word, ELEM_COL_FORMAT, true},   {ELEM_DLG_WRITE, &bit, ELEM_COL_FORMAT, false},
      {ELEM_DLG_WRITE, &word, ELEM_COL_VALUE, true},    {ELEM_DLG_READ_FORCED, &word, ELEM_COL_VALUE, false},
      {ELEM_DLG_FORCE, &bit, ELEM_COL_CHOSEN, true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(g_fCanEditElemValueCell(c.mode, *c.row, c.column), c.editable)
        << c.mode << " " << c.column;
}
}  // namespace
