#include <gtest/gtest.h>

#include "editors/text/logic/TextPrintLayout.h"

namespace {

// Every character is 10 units wide, a Chinese one 20.
int Measure(const wxString& text) {
  int width = 0;
  for (wxUniChar c : text) width += c.GetValue() < 0x80 ? 10 : 20;
  return width;
}

TEST(TextPrintLayout, LinesAreCountedIntoPages) {
  const struct {
    int lines, perPage, pages;
  } cases[] = {{100, 50, 2}, {0, 50, 1}, {4, 50, 1}, {101, 50, 3}, {5, 0, 5}};
  for (const auto& c : cases) EXPECT_EQ(g_fPrintPageCount(c.lines, c.perPage), c.pages) << c.lines;
  // 4 header lines and 96 text lines, 50 a page: two pages.
  const std::vector<wxString> text = g_fWrapPrintText([] {
    wxString t;
    for (int i = 0; i < 96; ++i) t << "D" << i << " 1\n";
    return t;
  }(), 1000, Measure);
  EXPECT_EQ(text.size(), 96u);
  EXPECT_EQ(g_fPrintPageCount(4 + static_cast<int>(text.size()), 50), 2);
  // A page too small for one line still takes one.
  EXPECT_EQ(g_fPrintLinesPerPage(5, 40, 2), 1);
  EXPECT_EQ(g_fPrintLinesPerPage(2000, 40, 2), 48);
  EXPECT_EQ(g_fPrintLinesPerPage(100, 0), 100);
}

TEST(TextPrintLayout, TextIsCutIntoLinesThatFitThePage) {
  const struct {
    const char* text;
    int width;
    std::vector<const char*> lines;
  } cases[] = {
      {"", 100, {}},
      {"a\nb\nc\n", 100, {"a", "b", "c"}},  // a final line feed adds no line
      {"a\n\nb", 100, {"a", "", "b"}},
      {"\tx", 100, {"    x"}},
      {"abcdefghij", 40, {"abcd", "efgh", "ij"}},
      {"abc", 5, {"a", "b", "c"}},          // narrower than a character: one a piece
      {"数据块ab", 45, {"数据", "块ab"}},  // cut between characters
  };
  for (const auto& c : cases) {
    std::vector<wxString> expected;
    for (const char* l : c.lines) expected.push_back(wxString::FromUTF8(l));
    EXPECT_EQ(g_fWrapPrintText(wxString::FromUTF8(c.text), c.width, Measure), expected) << c.text;
  }
}

TEST(TextPrintLayout, ExtraLinesFillPagesAndTheTextFollowsOnTheLastOfThem) {
  // 25 lines, 10 a page (height 100, line 10), top margin 200.
  const tagExtraLinesLayout layout = g_fLayoutExtraLines(25, 100, 10, 200);
  EXPECT_EQ(layout.linesPerPage, 10);
  EXPECT_EQ(layout.pageCount, 3);
  EXPECT_EQ(layout.pageStarts, (std::vector<int>{0, 10, 20}));
  EXPECT_EQ(layout.lastPageOffset, 5 * 10 + 200);
  const tagExtraLinesLayout none = g_fLayoutExtraLines(0, 100, 10, 200);
  EXPECT_EQ(none.pageCount, 1);
  EXPECT_EQ(none.lastPageOffset, 200);
}

TEST(TextPrintLayout, TextPagesAlwaysEnd) {
  // 30 positions a page.
  EXPECT_EQ(g_fPaginateText(100, [](int, int start) { return start + 30; }), (std::vector<int>{0, 30, 60, 90}));
  EXPECT_EQ(g_fPaginateText(0, [](int, int start) { return start; }), (std::vector<int>{0}));
  // A page that takes nothing: the first (under extra lines) may, later ones move on.
  EXPECT_EQ(g_fPaginateText(3, [](int, int start) { return start; }), (std::vector<int>{0, 0, 1, 2}));
  EXPECT_EQ(g_fPaginateText(50, [](int page, int start) { return page == 1 ? 0 : start + 30; }),
            (std::vector<int>{0, 0, 30}));
}

}  // namespace
