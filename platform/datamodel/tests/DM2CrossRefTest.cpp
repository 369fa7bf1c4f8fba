/*
 * Exercises the cross reference table, which records where program units use elements. Entries are
 * added through a helper, then edited by file name, switched between addresses and symbols,
 * condensed into a usage list and sent through the file image. The usage list keeps one record for
 * each element used and sorts it into rows of ten, while g_fUsedElements breaks a single operand
 * into the elements it touches.
 */
#include <gtest/gtest.h>

#include "platform/datamodel/crossref/CrossRefData.h"
#include "platform/datamodel/tables/GVTList.h"

namespace {

// The table takes ownership of the entry. Row and column matter only to tests that check which use
// became the jump target.
void Use(CCrossRefData& data, const wxString& file, const wxString& elem, int row = 0, int col = 0) {
  auto info = std::make_unique<CCrossRefInfo>();
  info->SetFileName(file);
  info->SetElemName(elem);
  info->SetConText("LD");
  info->m_nRow = row;
  info->m_nCol = col;
  data.Add(std::move(info));
}

// Flattens the table to file:element pairs in stored order, so one comparison covers content and
// order. Trim removes the blank left after the last pair.
wxString Names(const CCrossRefData& data) {
  wxString out;
  for (const auto& e : data.GetCrossRefArray()) out << e->GetFileName() << ":" << e->GetElemName() << " ";
  return out.Trim();
}

}  // namespace

TEST(CrossReferenceEntries, AddInOrderDeleteRenameAndProtect) {
  CCrossRefData data;
  Use(data, "MAIN.LD", "X0");
  Use(data, "SBR_1.IL", "D0");
  Use(data, "MAIN.LD", "Y0");
  EXPECT_EQ("MAIN.LD:X0 SBR_1.IL:D0 MAIN.LD:Y0", Names(data));

  data.ChangeFileName("SBR_1.IL", "PUMP.IL");
  // Protection is set under the new name, so this also shows that the rename reached the entry.
  data.CryptChange("PUMP.IL", 1);
  EXPECT_TRUE(data.GetAt(1)->m_bEncrypted);
  EXPECT_FALSE(data.GetAt(0)->m_bEncrypted);

  data.DelFromCrossRefTbl("main.ld");  // file names are exact
  EXPECT_EQ(3, data.GetSize());
  // Removes both MAIN.LD entries, at positions 0 and 2, so the PUMP.IL entry moves from index 1 to
  // index 0, where it is read below.
  data.DelFromCrossRefTbl("MAIN.LD");
  EXPECT_EQ("PUMP.IL:D0", Names(data));
  data.CryptChange("PUMP.IL", 0);
  EXPECT_FALSE(data.GetAt(0)->m_bEncrypted);
}

TEST(CrossReferenceEntries, AddressingWayFollowsTheGlobalVariables) {
  CGVTList gvt;
  gvt.InsertAt(0, std::make_unique<CGVTItem>("Start", "X0"), false);
  CCrossRefData data;
  Use(data, "MAIN.LD", "X0");
  Use(data, "MAIN.LD", "D7");
  // Way 1 shows symbols and way 0 addresses. D7 has no global variable, so it keeps its address in
  // both.
  data.SetAddressingWay(&gvt, 1);
  EXPECT_EQ("MAIN.LD:Start MAIN.LD:D7", Names(data));
  // The usage list still sees the element behind the symbol.
  const auto usage = data.GetUsageList(&gvt);
  ASSERT_EQ(2u, usage.size());
  EXPECT_EQ("X0", usage[0].elemName);
  data.SetAddressingWay(&gvt, 0);
  EXPECT_EQ("MAIN.LD:X0 MAIN.LD:D7", Names(data));
}

// Eight uses give five records: the second D105 merges with the first, and K10 and Q3 are dropped.
// D105 falls in the row labelled D100 at digit 5. Kinds come in the order X, D, SM, and numbers
// ascend within a kind.
TEST(ElementUsage, RecordsGroupedByRowLabelInKindOrder) {
  CCrossRefData data;
  Use(data, "MAIN.LD", "D105", 1, 1);
  Use(data, "MAIN.LD", "D5");
  Use(data, "MAIN.LD", "D0");
  Use(data, "MAIN.LD", "X17");
  Use(data, "SBR_1.IL", "D105", 9, 9);  // a second use: the first stays the target
  Use(data, "MAIN.LD", "SM8");
  Use(data, "MAIN.LD", "K10");  // a constant uses nothing
  Use(data, "MAIN.LD", "Q3");   // no such kind
  const auto usage = data.GetUsageList();

  struct Expected {
    const char* name;
    const char* label;
    int digit;
  };
  const Expected expected[] = {
      {"X17", "X10", 7}, {"D0", "D0", 0}, {"D5", "D0", 5}, {"D105", "D100", 5}, {"SM8", "SM0", 8}};
  ASSERT_EQ(std::size(expected), usage.size());
  for (size_t i = 0; i < usage.size(); ++i) {
    EXPECT_EQ(expected[i].name, usage[i].elemName) << i;
    EXPECT_EQ(expected[i].label, usage[i].rowLabel) << i;
    EXPECT_EQ(expected[i].digit, usage[i].digitColumn) << i;
  }
  EXPECT_EQ(17u, usage[0].number);  // X numbers as written
  // Record 3 is D105. Row 1 belongs to its first use; the later one in SBR_1.IL had row 9.
  EXPECT_EQ(1, usage[3].entry->m_nRow);
}

TEST(ElementUsage, BitGroupsAndIndexesUseEveryElementTheyTouch) {
  struct Case {
    const char* operand;
    std::vector<const char*> used;
  };
  // The digit after K counts groups of four bits, so K2X4 covers eight inputs and steps from X7 to
  // X10. An index register is listed as used itself, and the element it would shift to is not
  // worked out. An operand that cannot be read gives an empty list.
  const Case cases[] = {
      {"K1M10", {"M10", "M11", "M12", "M13"}},
      {"K2X4", {"X4", "X5", "X6", "X7", "X10", "X11", "X12", "X13"}},  // octal steps
      {"D10Z2", {"D10", "Z2"}},
      {"k1y0z1", {"Y0", "Y1", "Y2", "Y3", "Z1"}},
      {"X8", {}},   // no octal digit: not an element
      {"D10Z", {}},
      {"Start", {}},
      {"K9M0", {}},
  };
  for (const auto& c : cases) {
    const auto used = g_fUsedElements(c.operand);
    std::vector<wxString> names;
    for (const auto& [kind, number] : used) names.push_back(wxString::Format("%s%u", kind, number));
    ASSERT_EQ(c.used.size(), names.size()) << c.operand;
    for (size_t i = 0; i < names.size(); ++i) EXPECT_EQ(c.used[i], names[i]) << c.operand;
  }
}

TEST(CrossReferenceFile, RoundTripAndDamageRefused) {
  CCrossRefData data;
  Use(data, "MAIN.LD", "X0", 2, 3);
  auto chart = std::make_unique<CCrossRefInfo>();
  // The chart entry sets only its SFC position, so its ordinary row must come back as the
  // untouched default of -1.
  chart->SetElemName("S20");
  chart->SetSFCName("S20");
  chart->m_nSFCRow = 1;
  chart->m_nSFCCol = 0;
  chart->m_bEncrypted = true;
  data.Add(std::move(chart));

  CCrossRefData loaded;
  ASSERT_TRUE(loaded.LoadFromBytes(data.SaveToBytes())) << loaded.GetErrorText();
  EXPECT_TRUE(loaded == data);
  EXPECT_EQ(-1, loaded.GetAt(1)->m_nRow);

  auto image = data.SaveToBytes();
  // Flipping one bit in the middle must be noticed. The failed load also empties the table, which
  // still held two entries from the successful load.
  image[image.size() / 2] ^= 0x40;
  EXPECT_FALSE(loaded.LoadFromBytes(image));
  EXPECT_EQ(0, loaded.GetSize());
}
