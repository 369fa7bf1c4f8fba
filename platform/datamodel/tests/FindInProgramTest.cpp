// Find in project: ladder cells and IL lines listed on the find page.
#include <gtest/gtest.h>

#include "platform/base/InterfaceLanguage.h"
#include "platform/datamodel/ErrorCenter.h"
#include "platform/datamodel/ILData.h"
#include "platform/datamodel/ladder/LDData.h"

namespace {

// Copies the whole find page out of the centre, sized by its count and read by index, so the lines
// can be compared in order.
std::vector<tagErrorMessage> FindPage() {
  std::vector<tagErrorMessage> lines(CErrorCenter::GetMessageCount(PAGE_FIND));
  for (size_t i = 0; i < lines.size(); ++i) CErrorCenter::GetMessageA(static_cast<int>(i), PAGE_FIND, lines[i]);
  return lines;
}

TEST(FindInProgram, ILLinesHoldingTheTextAreListedWithTheirLine) {
  g_fSetInterfaceLanguage(1033);
  CILData il;
  il.SetText("LD\t\t X0\nOUT\t\t Y0 // x0 out\nLD\t\t X01\n\nMOV\t\t D0 D1");
  const struct {
    const char* text;
    bool matchCase, wholeWord;
    std::vector<int> lines;
  } cases[] = {
      {"X0", false, false, {0, 1, 2}},
      {"X0", true, false, {0, 2}},
      {"x0", false, true, {0, 1}},
      {"D0", true, true, {4}},
      {"", false, false, {}},
  };
  for (const auto& c : cases) {
    // FindInProg adds its lines to the page, so the previous results must go before the next
    // search.
    CErrorCenter::Destroy();
    EXPECT_EQ(il.FindInProg("/p/POUS/MAIN.IL", c.text, c.matchCase, c.wholeWord), static_cast<int>(c.lines.size()))
        << c.text;
    std::vector<int> lines;
    for (const tagErrorMessage& m : FindPage()) {
      EXPECT_EQ(m.nLocateKind, 3);
      EXPECT_EQ(m.strFilePath, "/p/POUS/MAIN.IL");
      lines.push_back(m.nLine);
    }
    EXPECT_EQ(lines, c.lines) << c.text;
  }
  CErrorCenter::Destroy();
  il.FindInProg("/p/POUS/MAIN.IL", "Y0", false, false);
  ASSERT_EQ(FindPage().size(), 1u);
  EXPECT_EQ(FindPage()[0].strText, "MAIN.IL: line 2: OUT\t\t Y0 // x0 out");
}

TEST(FindInProgram, LadderCellsHoldingTheTextAreListedWithTheirCell) {
  g_fSetInterfaceLanguage(1033);
  CErrorCenter::Destroy();
  CLDData ladder;
  for (const auto& [kind, row, col, text] :
       {std::tuple{CLDElement::ELEM_NO_CONTACT, 0, 0, "X0"}, std::tuple{CLDElement::ELEM_COIL, 0, 3, "Y0"},
        std::tuple{CLDElement::ELEM_NO_CONTACT, 2, 1, "X0"}}) {
    SmartPtr<CLDElement> e = CLDData::CreateCorrespondElem(kind);
    e->SetCoor(row, col);
    e->SetText(text);
    ASSERT_TRUE(ladder.AddElem(e));
  }
  // The return value is the number of cells found, and the lower-case text matches because case is
  // ignored.
  EXPECT_EQ(ladder.FindInProg("/p/POUS/SBR.LD", "x0", false, true), 2);
  const std::vector<tagErrorMessage> lines = FindPage();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1].nLocateKind, 0);
  // The record keeps row and column from 0 for locating the cell, while the text below shows them
  // from 1.
  EXPECT_EQ(lines[1].nLDRow, 2);
  EXPECT_EQ(lines[1].nLDCol, 1);
  EXPECT_TRUE(lines[1].strText.StartsWith("SBR.LD: row 3, column 2: ")) << lines[1].strText;
  CErrorCenter::Destroy();
}

}  // namespace
