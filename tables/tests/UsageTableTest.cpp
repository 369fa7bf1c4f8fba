// The element usage table over an in-memory grid: rows of ten, the filter
// and its range checks, and the jump to the first use of a marked element.
#include <gtest/gtest.h>

#include <tuple>

#include "app/common/ScriptedUserInteraction.h"
#include "app/testing/ScopedEnglish.h"
#include "platform/datamodel/crossref/CrossRefData.h"
#include "platform/datamodel/tests/FakeHardwareQueryer.h"
#include "tables/tests/MemoryTableGrid.h"
#include "tables/usage/UsageTable.h"

namespace {
// Uses as element, file, IL line.
void AddUsageUses(CCrossRefData& data, const std::vector<std::tuple<const char*, const char*, int>>& uses) {
  // Each tuple becomes a record of its own, so an element named twice has two uses. Context and
  // column are the same for each record, because the tests vary only element, file and line.
  for (const auto& [elem, file, line] : uses) {
    auto e = std::make_unique<CCrossRefInfo>();
    e->SetElemName(elem);
    e->SetFileName(file);
    e->SetConText("LD");
    e->m_nRow = line;
    e->m_nCol = 3;
    data.Add(std::move(e));
  }
}

// These values index the filter as well as the arrays of shown flags and range texts, so their
// order has to match the kind order of the table. The refusal test also relies on it: T comes
// before D.
enum { kUsageX, kUsageY, kUsageM, kUsageS, kUsageC, kUsageT, kUsageD, kUsageSM, kUsageSD, kUsageZ, kUsageLM, kUsageV };

class UsageTableFixture : public testing::Test {
 protected:
  UsageTableFixture() : view_(grid_) {
    // The third number is the base in which the element's digits are written. X therefore has 256
    // points, but its last one is written X377, and the digits 8 and 9 do not occur in its names.
    hardware_.ranges["X"] = {0, 255, 8};
    hardware_.ranges["Y"] = {0, 255, 8};
    hardware_.ranges["D"] = {0, 11999, 10};
    view_.SetData(&data_, nullptr, "/p");
    // Stands in for the editor: it keeps the path and the first number of each jump and reports
    // success, which lets LocateElement return true.
    view_.onJump = [this](const wxString& path, int a, int, int, int) {
      jumps_.push_back(wxString::Format("%s:%d", path, a));
      return true;
    };
  }
  // Records add up in data_ across calls, since nothing is cleared here. The grid is filled
  // without regard to the filter.
  void Load(const std::vector<std::tuple<const char*, const char*, int>>& uses) {
    AddUsageUses(data_, uses);
    view_.FillGrid();
  }
  // Each grid row as its cells joined by "|".
  std::vector<wxString> Rows() const {
    std::vector<wxString> rows;
    // Row 0 is skipped, so Rows()[0] in the tests is grid row 1, the first row below the header.
    for (int r = 1; r < grid_.GetRowCount(); ++r) {
      wxString text;
      for (int c = 0; c < kUsageColumnCount; ++c) text += (c ? "|" : "") + grid_.cells[r][c];
      rows.push_back(text);
    }
    return rows;
  }
  // Only the given kind stays shown, with both ends of its range included. The other kinds lose
  // their shown flag but keep their ranges.
  void ShowOnly(int kind, uint16_t low, uint16_t high) {
    for (tagUsageFilterItem& item : view_.GetFilter()) item.shown = 0;
    view_.GetFilter()[kind] = {1, low, high};
    view_.FillFiltered();
  }

  // Order matters here: view_ takes grid_ in its constructor, so grid_ must be declared, and
  // thereby built, before it.
  ScopedEnglish english_;
  FakeHardwareQueryer hardware_;
  CCrossRefData data_;
  MemoryTableGrid grid_{kUsageColumnCount};
  CCRTUsageView view_;
  std::vector<wxString> jumps_;
};
}  // namespace

TEST_F(UsageTableFixture, MarksEachUsedElementUnderItsLastDigit) {
  // D105 is marked in row D100 under digit 5, and X17 in row X10 under digit 7. K4M0 spans the 16
  // bits M0 to M15, which fills row M0 and the first six digits of row M10. Digits 8 and 9 of an X
  // row read "None" because no such octal address exists.
  Load({{"D0", "A.IL", 0}, {"D105", "A.IL", 1}, {"D5", "A.IL", 2}, {"X17", "B.IL", 0}, {"K4M0", "B.IL", 1}});
  EXPECT_EQ(Rows(), (std::vector<wxString>{"X10||||||||X|None|None", "M0|X|X|X|X|X|X|X|X|X|X",
                                           "M10|X|X|X|X|X|X||||", "D0|X|||||X||||", "D100||||||X||||"}));
}

TEST_F(UsageTableFixture, FilterLeavesOutOtherKindsAndRangesAndSaysHowMany) {
  Load({{"D0", "A.IL", 0}, {"D5", "A.IL", 1}, {"D105", "A.IL", 2}});
  // D0 and D5 lie below 100 and are left out, which gives the count of 2. D105 is inside the range
  // and keeps its row.
  ShowOnly(kUsageD, 100, 199);
  const wxString left = "2 elements have been filtered";
  // The count row has an empty label and repeats its text under each of the ten digits.
  EXPECT_EQ(Rows(), (std::vector<wxString>{"D100||||||X||||", "|" + left + "|" + left + "|" + left + "|" + left +
                                                                  "|" + left + "|" + left + "|" + left + "|" + left +
                                                                  "|" + left + "|" + left}));
  // Everything shown: no count row.
  view_.GetFilter().fill(tagUsageFilterItem());
  view_.FillFiltered();
  EXPECT_EQ(Rows(), (std::vector<wxString>{"D0|X|||||X||||", "D100||||||X||||"}));
}

TEST_F(UsageTableFixture, OctalRangeOfXKeepsTheElementsAsWritten) {
  Load({{"X7", "A.IL", 0}, {"X10", "A.IL", 1}, {"X17", "A.IL", 2}, {"X20", "A.IL", 3}});
  tagUsageFilterItem& x = view_.GetFilter()[kUsageX];
  int low = 0, high = 0;
  // The ends stay as the digits the user typed, 10 and 17, and are not converted to 8 and 15. X7
  // falls below and X20 above, so two elements are counted as filtered.
  ASSERT_TRUE(g_fApplyUsageRange(&hardware_, "X", "10-17", x, &low, &high));
  view_.FillFiltered();
  EXPECT_EQ(Rows()[0], "X10|X|||||||X|None|None");
  EXPECT_EQ(Rows().size(), 2u);
  EXPECT_TRUE(Rows()[1].StartsWith("|2 elements have been filtered"));
}

TEST_F(UsageTableFixture, FullFillShowsEveryRecordWhateverTheFilter) {
  Load({{"D0", "A.IL", 0}, {"D105", "A.IL", 1}});
  ShowOnly(kUsageX, 0, 0xFFFF);
  ASSERT_EQ(Rows().size(), 1u);
  EXPECT_TRUE(Rows()[0].StartsWith("|2 elements have been filtered|"));
  // The filter still hides the D kind at this point, so the rows can come back only if the full
  // fill ignores it.
  view_.FillGrid();  // what Renew does
  EXPECT_EQ(Rows(), (std::vector<wxString>{"D0|X|||||||||", "D100||||||X||||"}));
}

TEST_F(UsageTableFixture, DoubleClickOnAMarkGoesToTheFirstUseOfThatElement) {
  Load({{"X12", "SECOND.IL", 8}, {"X12", "THIRD.IL", 9}, {"X10", "FIRST.IL", 1}, {"SM5", "FIRST.IL", 2}});
  // Column 0 holds the label, so digit n stands in column n + 1: column 3 of row X10 is X12.
  grid_.SetCursor(1, 3);  // row X10, digit 2
  EXPECT_EQ(view_.GetCellElemName(), "X12");
  EXPECT_TRUE(view_.LocateElement(1));
  grid_.SetCursor(2, 6);  // row SM0, digit 5
  EXPECT_EQ(view_.GetCellElemName(), "SM5");
  EXPECT_TRUE(view_.LocateElement(1));
  // The path is built from the project folder given to SetData, the POUS folder and the record's
  // file name. X12 has two uses, and the one in THIRD.IL must not be reached.
  EXPECT_EQ(jumps_, (std::vector<wxString>{"/p/POUS/SECOND.IL:8", "/p/POUS/FIRST.IL:2"}));
  // The label column, an empty cell and a "None" cell name nothing.
  for (const auto& [row, column] : std::vector<std::pair<int, int>>{{1, 0}, {1, 2}, {1, 9}}) {
    grid_.SetCursor(row, column);
    EXPECT_EQ(view_.GetCellElemName(), "") << row << "," << column;
    EXPECT_FALSE(view_.LocateElement(1));
  }
  // A cell that names nothing must not call the jump handler at all, so the count stays at the two
  // earlier jumps.
  EXPECT_EQ(jumps_.size(), 2u);
}

TEST_F(UsageTableFixture, RangeTextsAreCheckedAgainstTheNotationAndTheModelLimits) {
  struct Case {
    const char* kind;
    const char* text;
    bool accepted;
    uint16_t low, high;
  };
  // "8-9" fails for X because neither is an octal digit, and "0-400" because octal 400 is 256, one
  // past the limit of 255. A "*" is accepted as the full 16-bit range, whatever the model's limits
  // are.
  const Case cases[] = {
      {"D", "10", false, 0, 0},       {"D", "-10", false, 0, 0},       {"D", "10-", false, 0, 0},
      {"D", "1-2-3", false, 0, 0},    {"D", "123456-7", false, 0, 0},  {"D", "9-8", false, 0, 0},
      {"D", "", false, 0, 0},         {"D", "1 -2", false, 0, 0},      {"X", "8-9", false, 0, 0},
      {"X", "0-400", false, 0, 0},    {"D", "0-12000", false, 0, 0},   {"D", "*", true, 0, 0xFFFF},
      {"X", "0-377", true, 0, 377},   {"D", "100-199", true, 100, 199}, {"D", "0-11999", true, 0, 11999},
      {"V", "0-65535", true, 0, 65535},
  };
  // Without a range from the model there is no upper limit to check, so 0-65535 passes for V.
  hardware_.ranges.erase("V");  // a kind this model does not have
  for (const Case& c : cases) {
    // 7 and 9 are marks that no accepted case produces, so a refused text that still wrote to the
    // item would show up below.
    tagUsageFilterItem item{1, 7, 9};
    int low = -1, high = -1;
    EXPECT_EQ(g_fApplyUsageRange(&hardware_, c.kind, c.text, item, &low, &high), c.accepted)
        << c.kind << " " << c.text;
    if (c.accepted) {
      EXPECT_EQ(item.low, c.low) << c.text;
      EXPECT_EQ(item.high, c.high) << c.text;
    } else {
      EXPECT_EQ(item.low, 7) << c.text;
      EXPECT_EQ(item.high, 9) << c.text;
    }
  }
  // The limits the warning names are written as the user writes them.
  tagUsageFilterItem x;
  int low = -1, high = -1;
  // The model's limit of 255 comes back as 377, a decimal number with the octal digits, ready to
  // be printed.
  EXPECT_FALSE(g_fApplyUsageRange(&hardware_, "X", "0-400", x, &low, &high));
  EXPECT_EQ(low, 0);
  EXPECT_EQ(high, 377);
}

TEST_F(UsageTableFixture, OkChecksOnlyShownKindsAndStopsAtTheFirstRefusal) {
  std::array<int, kUsageKindCount> shown{};
  std::array<wxString, kUsageKindCount> texts;
  shown.fill(1);
  texts.fill("*");
  // A hidden kind's text is not checked, so the garbage here must not lead to a refusal.
  shown[kUsageM] = 0;
  texts[kUsageM] = "garbage";
  texts[kUsageD] = "100-199";
  UsageFilter filter;
  tagUsageFilterRefusal refusal;
  EXPECT_TRUE(g_fApplyUsageFilter(&hardware_, shown, texts, filter, &refusal));
  EXPECT_EQ(filter[kUsageM].shown, 0);
  EXPECT_EQ(filter[kUsageD].low, 100);
  EXPECT_EQ(filter[kUsageD].high, 199);

  // Kinds are taken in enum order: X is applied, T is refused because 9 is above 8, and D is never
  // reached. Changes made before the refusal are not rolled back.
  texts[kUsageX] = "0-10";
  texts[kUsageT] = "9-8";
  texts[kUsageD] = "5-6";
  EXPECT_FALSE(g_fApplyUsageFilter(&hardware_, shown, texts, filter, &refusal));
  EXPECT_EQ(refusal.kindIndex, kUsageT);
  EXPECT_EQ(refusal.high, 255);
  EXPECT_EQ(filter[kUsageX].high, 10);   // before the refusal: taken
  EXPECT_EQ(filter[kUsageD].high, 199);  // after it: as it was
  EXPECT_EQ(g_fUsageRangeText(filter[kUsageX]), "0-10");
  // Y was applied with "*" and holds the full range, which is turned back into "*" and not into
  // two numbers.
  EXPECT_EQ(g_fUsageRangeText(filter[kUsageY]), "*");
}
