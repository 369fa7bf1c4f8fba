// The chart model: its file (round trip, strict reading), the clip stream,
// the library form, element numbers, text matching, symbols, the grid
// geometry and the queries the editor relies on.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "platform/base/InterfaceLanguage.h"
#include "platform/base/testing/TempFolder.h"
#include "platform/datamodel/DataArchive.h"
#include "platform/datamodel/ErrorCenter.h"
#include "platform/datamodel/ladder/LDData.h"
#include "platform/datamodel/sfc/SFCData.h"
#include "platform/datamodel/tables/GVTList.h"
#include "platform/datamodel/tests/ChartFixture.h"
#include "platform/base/testing/TestFiles.h"

namespace {

// A file that cannot be opened gives an empty vector, and two of those would compare equal. The
// caller therefore asserts both saves before comparing.
std::vector<char> ReadChartBytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Places one ladder element. A refused AddElem is reported as a failure but ends only this helper,
// so the calling test goes on without the element.
void PutLadder(CLDData& ladder, int kind, int row, int col, const wxString& text) {
  SmartPtr<CLDElement> e = CLDData::CreateCorrespondElem(kind);
  e->SetCoor(row, col);
  e->SetText(text);
  ASSERT_TRUE(ladder.AddElem(e));
}

// S0 with a ladder, a transition, S20, a jump, a line, a block, locals.
void BuildSample(CSFCData& chart) {
  auto s0 = PutSFC(chart, SFC_ELEM_INITIAL_STEP, 0, 0, "S0");
  PutLadder(*s0->GetLDData(), CLDElement::ELEM_NO_CONTACT, 0, 0, "X0");
  PutLadder(*s0->GetLDData(), CLDElement::ELEM_COIL, 0, 1, "Y0");
  auto t = PutSFC(chart, SFC_ELEM_TRANSITION, 1, 0, "start");
  // InitAsTrans itself puts one element into the transition's ladder. With the X1 contact added
  // next there are two, the count the round-trip test expects.
  t->InitAsTrans();
  PutLadder(*t->GetLDData(), CLDElement::ELEM_NO_CONTACT, 0, 0, "X1");
  PutSFC(chart, SFC_ELEM_STEP, 2, 0, "S20")->SetComment("filling");
  PutSFC(chart, SFC_ELEM_JUMP, 3, 0, "S0");
  // The line goes straight into the map, so the key must be made from the same cell as the line's
  // own coordinate. Its flags join it up, down and right, with neither a left nor a parallel
  // connection.
  chart.GetSFCMap()->SetAt(CSFCElemBase::GetItemKeyByCoordinate({2, 1}, CSFCElemBase::m_lMaxCols),
                           std::make_shared<CSFCLine>(tagSFCCoordinate{2, 1}, true, true, false, true, false));
  PutSFC(chart, SFC_ELEM_LADDER_BLOCK, 0, 3, "LAD0");
  chart.GetLVTList()->AddElemToEnd(1);
  chart.GetLVTList()->GetAt(0)->SetValueName("count");
  chart.GetLVTList()->GetAt(0)->SetAddress("D10");
}

// Writes a content of its own under the chart's kind tag with a good check
// word, so that only the content reader can refuse it.
class CraftedChart : public CSFCData {
 public:
  // The default version 0x0101 is 1.1; a test passes 0x0100 to write a 1.0 file.
  explicit CraftedChart(std::vector<uint8_t> content, uint16_t version = 0x0101)
      : m_content(std::move(content)), m_version(version) {}

 protected:
  uint16_t GetCurrentVersion() const override { return m_version; }
  // Writes the given bytes whatever direction the archive has, so these objects serve only for
  // saving. The empty case is skipped because the data pointer of an empty vector may be null.
  void SerializeContent(CDataArchive& ar, uint16_t) override {
    if (!m_content.empty()) ar.WriteBytes(m_content.data(), m_content.size());
  }

 private:
  std::vector<uint8_t> m_content;
  uint16_t m_version;
};

// One chart element as it goes into the file, with no checks on its values, so that a test can
// state impossible ones. Types 0 to 3 carry a ladder and type 6 is a line with a flags byte.
struct Record {
  int32_t type, row, col;
  const char* text = "";
  // Changes only the length written in front of the ladder; the ladder bytes themselves are those
  // of a good empty ladder in either case.
  int ladderBytes = -1;  // -1: a good empty ladder for types 0-3
  int lineFlags = 0;
};

// Builds chart content field by field: addressing way, local variables, element count, then the
// records. A `count` of -1 writes the true number; any other value stands even if it disagrees
// with the records. `trailing` adds that many zero bytes after the last record.
std::vector<uint8_t> Content(std::initializer_list<Record> records, int count = -1, uint8_t way = 0,
                             int trailing = 0) {
  CDataArchive ar;
  ar.WriteUInt8(way);
  CLVTList().Serialize(ar);
  ar.WriteCount(count >= 0 ? count : static_cast<uint32_t>(records.size()));
  for (const Record& r : records) {
    ar.WriteInt32(r.type);
    ar.WriteInt32(r.row);
    ar.WriteInt32(r.col);
    ar.WriteString(r.text);
    ar.WriteString("");
    if (r.type >= 0 && r.type <= 3) {
      std::vector<uint8_t> image = CLDData().SaveToBytes();
      // If the declared length is 8, the rest of the image is still written behind it, so a reader
      // that trusts the length stops in the middle of the ladder.
      const uint32_t declared = r.ladderBytes >= 0 ? r.ladderBytes : static_cast<uint32_t>(image.size());
      ar.WriteUInt32(declared);
      ar.WriteBytes(image.data(), image.size());
    }
    if (r.type == 6) ar.WriteUInt8(static_cast<uint8_t>(r.lineFlags));
  }
  for (int i = 0; i < trailing; ++i) ar.WriteUInt8(0);
  return ar.TakeBuffer();
}

// Language and cell size are static settings shared by every chart, so each test starts from
// English messages and 72 by 22 cells. TearDown sets Chinese again and does not restore whatever
// was in force before.
class SFCModel : public testing::Test {
 protected:
  void SetUp() override {
    g_fSetInterfaceLanguage(LANGID_ENGLISH_US);
    CSFCElemBase::SetWidth(72);
    CSFCElemBase::SetHeight(22);
  }
  void TearDown() override { g_fSetInterfaceLanguage(LANGID_CHINESE_PRC); }
  TempFolder folder;
};

}  // namespace

TEST_F(SFCModel, SavingAndReloadingGivesAnEqualChartAndASecondSaveIsByteIdentical) {
  CSFCData chart;
  BuildSample(chart);
  const auto first = folder / "MAIN.SFC";
  ASSERT_TRUE(chart.SaveFile(ToWxPath(first))) << chart.GetErrorText();
  CSFCData back;
  ASSERT_TRUE(back.OpenFile(ToWxPath(first))) << back.GetErrorText();
  // The getters below look at single values in case SameChart itself overlooks one of them.
  EXPECT_TRUE(back.SameChart(chart));
  EXPECT_EQ(back.GetSFCMap()->At(1, 0)->GetLDData()->GetElemCount(), 2);
  EXPECT_EQ(back.GetSFCMap()->At(0, 0)->GetLDData()->GetElemByCoor(0, 1)->GetText(), "Y0");
  EXPECT_EQ(back.GetLVTList()->GetAt(0)->GetValueName(), "count");
  const auto* line = dynamic_cast<const CSFCLine*>(back.GetSFCMap()->At(2, 1).get());
  ASSERT_NE(line, nullptr);
  EXPECT_TRUE(line->IsUpConnect() && line->IsDownConnect() && line->IsRightConnect());
  EXPECT_FALSE(line->IsLeftConnect() || line->IsParallel());
  const auto second = folder / "COPY.SFC";
  ASSERT_TRUE(back.SaveFile(ToWxPath(second)));
  EXPECT_EQ(ReadChartBytes(first), ReadChartBytes(second));
}

TEST_F(SFCModel, TheEmptyVersion1Dot0FileOfANewUnitOpensAsAnEmptyChart) {
  // No content bytes at all under version 1.0: not even the addressing way or a count is there to
  // read.
  CraftedChart empty({}, 0x0100);
  const auto path = folder / "NEW.SFC";
  ASSERT_TRUE(empty.SaveFile(ToWxPath(path)));
  CSFCData chart;
  ASSERT_TRUE(chart.OpenFile(ToWxPath(path))) << chart.GetErrorText();
  EXPECT_TRUE(chart.GetSFCMap()->IsEmpty());
  // -1 is the answer for "no rows" and "no columns", so a loop up to and including the last row
  // does nothing on an empty chart.
  EXPECT_EQ(chart.GetSFCMap()->GetLastRow(), -1);
  EXPECT_EQ(chart.GetSFCMap()->GetLastCol(), -1);
}

TEST_F(SFCModel, DamagedContentIsRefusedWholeWithTheFileNamed) {
  // Rows and columns count from 0, so the limits themselves are the first values outside the
  // chart.
  const int maxRows = CSFCElemBase::GetMaxRows(), maxCols = CSFCElemBase::GetMaxCols();
  // Most of these contents break one rule each. In the key order case row 1 comes before row 0,
  // although the records are otherwise good. The oversized ladder claims 1 << 20 bytes, far more
  // than the file holds. The line flags 0x40 use a bit beyond the five in the 0x1F that the good
  // chart below is allowed.
  const struct {
    const char* name;
    std::vector<uint8_t> content;
  } cases[] = {
      {"truncated: two announced, one there", Content({{1, 0, 0, "S20"}}, 2)},
      {"two elements on one cell", Content({{1, 0, 0, "S20"}, {4, 0, 0, "S20"}})},
      {"elements out of key order", Content({{1, 1, 0, "S20"}, {1, 0, 0, "S21"}})},
      {"row past the chart", Content({{4, maxRows, 0, "S0"}})},
      {"column past the chart", Content({{4, 0, maxCols, "S0"}})},
      {"negative row", Content({{4, -1, 0, "S0"}})},
      {"unknown element type", Content({{7, 0, 0}})},
      {"trailing bytes", Content({{4, 0, 0, "S0"}}, -1, 0, 3)},
      {"ladder longer than the file", Content({{1, 0, 0, "S20", 1 << 20}})},
      {"ladder shorter than its bytes", Content({{1, 0, 0, "S20", 8}})},
      {"unknown line connections", Content({{6, 0, 0, "", -1, 0x40}})},
      {"text on a line", Content({{6, 0, 0, "S0"}})},
      {"unknown addressing way", Content({}, -1, 2)},
      {"count beyond the bytes", Content({}, 60000)},
  };
  // The same writer with good records is read, so each refusal is the damage's.
  CraftedChart good(Content({{1, 0, 0, "S20"}, {6, 0, 1, "", -1, 0x1F}, {4, 1, 0, "S20"}}));
  ASSERT_TRUE(good.SaveFile(ToWxPath(folder / "GOOD.SFC")));
  CSFCData goodChart;
  ASSERT_TRUE(goodChart.OpenFile(ToWxPath(folder / "GOOD.SFC"))) << goodChart.GetErrorText();
  EXPECT_EQ(goodChart.GetSFCMap()->GetCount(), 3);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto path = folder / "BAD.SFC";
    CraftedChart crafted(c.content);
    ASSERT_TRUE(crafted.SaveFile(ToWxPath(path)));
    CSFCData chart;
    // The target is a filled chart, so an empty map after the refusal means that old and new
    // elements are both gone.
    BuildSample(chart);
    EXPECT_FALSE(chart.OpenFile(ToWxPath(path)));
    EXPECT_TRUE(chart.GetErrorText().Contains(ToWxPath(path))) << chart.GetErrorText();
    EXPECT_TRUE(chart.GetSFCMap()->IsEmpty());  // never half loaded
  }
}

TEST_F(SFCModel, ClipStreamRoundTripsAndADamagedStreamGivesNothing) {
  CSFCData chart;
  BuildSample(chart);
  CSFCElemList list;
  // The map is walked in key order, so the list and the stream made from it have that order too.
  for (const auto& [key, e] : *chart.GetSFCMap()) list.push_back(e);
  const std::vector<uint8_t> bytes = list.ToClipBytes();
  const CSFCElemList back = CSFCElemList::FromClipBytes(bytes);
  // The sizes must agree before the walk below, which moves two iterators but tests only one for
  // the end.
  ASSERT_EQ(back.size(), list.size());
  auto a = list.begin();
  for (auto b = back.begin(); b != back.end(); ++a, ++b) EXPECT_TRUE((*b)->SameContent(**a));

  std::vector<uint8_t> trailing = bytes;
  trailing.push_back(0);
  const std::vector<uint8_t> cut(bytes.begin(), bytes.end() - 1);
  // Announces two elements and writes the same jump twice; both claim cell (3, 0), and one cell
  // holds one element.
  CDataArchive twice;
  twice.WriteCount(2);
  chart.GetSFCMap()->At(3, 0)->Write(twice);
  chart.GetSFCMap()->At(3, 0)->Write(twice);
  CDataArchive outside;
  outside.WriteCount(1);
  // One row past the end. CreateElem accepts such a cell, so the bounds have to be checked when
  // the stream is read.
  const tagSFCCoordinate far{CSFCElemBase::GetMaxRows(), 0};
  CSFCElemBase::CreateElem(SFC_ELEM_JUMP, &far)->Write(outside);
  for (const auto& damaged : {trailing, cut, twice.GetBuffer(), outside.GetBuffer(), std::vector<uint8_t>{}}) {
    // An empty list by itself does not tell why nothing came back, so each refusal must also give
    // a reason.
    wxString why;
    EXPECT_TRUE(CSFCElemList::FromClipBytes(damaged, &why).empty());
    EXPECT_FALSE(why.empty());
  }
}

TEST_F(SFCModel, LibraryFormRoundTripsWithItsProperties) {
  CSFCData chart;
  BuildSample(chart);
  chart.SetLibOprMod(true);
  chart.SetLibPrgProp(1, 2, "Filling sequence");
  const auto path = folder / "FILL.SFC";
  ASSERT_TRUE(chart.SaveFile(ToWxPath(path)));
  CSFCData normal;
  EXPECT_FALSE(normal.OpenFile(ToWxPath(path)));  // the other form
  CSFCData back;
  // A fresh object expects the unit form, so it has to be switched before it opens a library file.
  back.SetLibOprMod(true);
  ASSERT_TRUE(back.OpenFile(ToWxPath(path))) << back.GetErrorText();
  EXPECT_TRUE(back.SameChart(chart));
  wxString identity, description;
  uint16_t role = 0, type = 0;
  back.GetLibPrgInfo(&identity, &description, &role, &type);
  EXPECT_EQ(description, "Filling sequence");
  EXPECT_EQ(role, 1);
  EXPECT_EQ(type, 2);
}

TEST_F(SFCModel, FirstUnusedNumbersPerKind) {
  CSFCData chart;
  CGVTList globals;
  // Gives the name Idle to the address S1, so that a step called Idle can be counted under its
  // number.
  globals.InsertAt(0, std::make_unique<CGVTItem>("Idle", "S1"), false);
  PutSFC(chart, SFC_ELEM_INITIAL_STEP, 0, 0, "S0");
  PutSFC(chart, SFC_ELEM_INITIAL_STEP, 0, 1, "Idle");  // S1 by its symbol
  PutSFC(chart, SFC_ELEM_STEP, 1, 0, "S20");
  PutSFC(chart, SFC_ELEM_JUMP, 2, 0, "S21");  // a jump uses no number
  PutSFC(chart, SFC_ELEM_LADDER_BLOCK, 0, 2, "LAD0");
  PutSFC(chart, SFC_ELEM_LADDER_BLOCK, 0, 3, "lad1");
  // S0 is taken directly and S1 through the symbol, which leaves 2 as the first free initial step.
  EXPECT_EQ(chart.GetFirstUnuseID(0, &globals), 2);
  // General steps start at S20. That one is taken, and the jump to S21 does not use up 21.
  EXPECT_EQ(chart.GetFirstUnuseID(1, &globals), 21);
  // LAD0 and lad1 both count, since block names are compared without regard to case.
  EXPECT_EQ(chart.GetFirstUnuseID(2, &globals), 2);
  EXPECT_EQ(chart.GetFirstUnuseID(5, &globals), -1);
  // S2 to S19 go to rows 12 to 29, clear of the cells already used. With S0 and Idle, all twenty
  // numbers from 0 to 19 are taken, and the search reports -1 and does not run on into the general
  // steps.
  for (int n = 2; n <= 19; ++n) PutSFC(chart, SFC_ELEM_INITIAL_STEP, 10 + n, 0, wxString::Format("S%d", n));
  EXPECT_EQ(chart.GetFirstUnuseID(0, &globals), -1);
  EXPECT_EQ(chart.GetFirstBlockbyName("s20"), chart.GetSFCMap()->At(1, 0));
  EXPECT_EQ(chart.GetFirstBlockbyName("LAD1"), chart.GetSFCMap()->At(0, 3));
  EXPECT_EQ(chart.GetFirstBlockbyName("S21"), nullptr);  // only a jump names it
}

TEST_F(SFCModel, TextMatchingFollowsCaseAndWholeWordRulesAndLinesNeverMatch) {
  const tagSFCCoordinate cell{0, 0};
  // Digits and the underscore belong to a word, so S2 is not a whole word in S20, nor LAD in
  // LAD_1; a space ends one. An empty search text finds nothing.
  const struct {
    const char* text;
    const char* search;
    bool matchCase, wholeWord, expected;
  } cases[] = {
      {"S20", "s2", false, false, true},   {"S20", "s2", true, false, false},
      {"S20", "S2", false, true, false},   {"S20", "S20", false, true, true},
      {"LAD_1", "LAD", false, true, false}, {"Fill tank", "tank", false, true, true},
      {"S20", "", false, false, false},
  };
  for (const auto& c : cases) {
    const wxString text = c.text;
    auto step = CSFCElemBase::CreateElem(SFC_ELEM_STEP, &cell, &text);
    EXPECT_EQ(step->DoFind(c.search, c.matchCase, c.wholeWord), c.expected) << c.text << " / " << c.search;
  }
  CSFCLine line(cell, true, true, false, false, false);
  EXPECT_FALSE(line.DoFind("", false, false));
  // Even a line that has been given a text stays unfound.
  line.SetSoftAddr("S20");
  EXPECT_FALSE(line.DoFind("S20", false, false));
}

TEST_F(SFCModel, AddressingWaySwitchesStepTextsAndEveryLadder) {
  CSFCData chart;
  CGVTList globals;
  globals.InsertAt(0, std::make_unique<CGVTItem>("Filling", "S20"), false);
  globals.InsertAt(1, std::make_unique<CGVTItem>("Start", "X0"), false);
  auto step = PutSFC(chart, SFC_ELEM_STEP, 0, 0, "S20");
  PutLadder(*step->GetLDData(), CLDElement::ELEM_NO_CONTACT, 0, 0, "X0");
  PutSFC(chart, SFC_ELEM_RESET, 1, 0, "S20");
  PutSFC(chart, SFC_ELEM_LADDER_BLOCK, 2, 0, "S20");  // a block name is no address
  // Way 1 shows symbols. The call walks the chart and the ladders inside its elements: S20 becomes
  // Filling on the step and the reset, and X0 becomes Start in the step's ladder.
  EXPECT_TRUE(chart.SetAddressingWay(1, &globals));
  EXPECT_TRUE(chart.IsShowSymbol());
  EXPECT_EQ(step->GetSoftAddr(false, nullptr), "Filling");
  EXPECT_EQ(chart.GetSFCMap()->At(1, 0)->GetSoftAddr(false, nullptr), "Filling");
  EXPECT_EQ(chart.GetSFCMap()->At(2, 0)->GetSoftAddr(false, nullptr), "S20");
  EXPECT_EQ(step->GetLDData()->GetElemByCoor(0, 0)->GetText(), "Start");
  // With true, GetSoftAddr returns the address behind a symbol and looks it up in this static
  // list. The pointer refers to a local variable and is cleared again before that goes out of
  // scope.
  CSFCElemBase::SetGVTList(&globals);
  EXPECT_EQ(step->GetSoftAddr(true, nullptr), "S20");
  CSFCElemBase::SetGVTList(nullptr);
  EXPECT_FALSE(chart.SetAddressingWay(1, &globals));  // already symbols
  // Way 0 turns the symbols back into addresses through the same table.
  EXPECT_TRUE(chart.SetAddressingWay(0, &globals));
  EXPECT_EQ(step->GetSoftAddr(false, nullptr), "S20");
  EXPECT_EQ(step->GetLDData()->GetElemByCoor(0, 0)->GetText(), "X0");
}

TEST_F(SFCModel, GridCellSizeTakesTheDefaultForMissingZeroOrNegativeValues) {
  // Width and height are judged separately: -30 falls back to 72, while the height 5 beside it is
  // kept.
  const struct {
    long width, height;
    int expectedWidth, expectedHeight;
  } cases[] = {{-1, -1, 72, 22}, {0, 0, 72, 22}, {-30, 5, 72, 5}, {90, 30, 90, 30}};
  for (const auto& c : cases) {
    CSFCElemBase::SetWidth(c.width);
    CSFCElemBase::SetHeight(c.height);
    EXPECT_EQ(CSFCElemBase::GetWidth(), c.expectedWidth);
    EXPECT_EQ(CSFCElemBase::GetHeight(), c.expectedHeight);
  }
  // The last case left cells of 90 by 30, so the normal size is set again before the rectangle is
  // checked.
  CSFCElemBase::SetWidth(72);
  CSFCElemBase::SetHeight(22);
  const tagSFCCoordinate cell{2, 1};
  // Row 2, column 1 with a margin of 5: left is 5 + 1 * 72 = 77 and top is 5 + 2 * 22 = 49; adding
  // one cell size gives 149 and 71.
  EXPECT_EQ(CSFCElemBase::CreateElem(SFC_ELEM_STEP, &cell)->GetRect(), (tagSFCRect{77, 49, 149, 71}));
}

TEST_F(SFCModel, AreaNeighbourAndRowQueries) {
  CSFCData chart;
  auto a = PutSFC(chart, SFC_ELEM_STEP, 0, 0, "S20");
  auto b = PutSFC(chart, SFC_ELEM_TRANSITION, 1, 0);
  auto c = PutSFC(chart, SFC_ELEM_STEP, 1, 1, "S21");
  auto d = PutSFC(chart, SFC_ELEM_JUMP, 4, 2, "S20");
  CSFCElemMap* map = chart.GetSFCMap();
  EXPECT_EQ(map->GetLastRow(), 4);
  EXPECT_EQ(map->GetLastCol(), 2);
  // Exactly the cell (1, 0): its neighbours only touch its edges.
  CSFCElemList inCell;
  map->GetElemInArea(b->GetRect(), inCell);
  EXPECT_EQ(inCell, (CSFCElemList{b}));
  CSFCElemList all;
  map->GetElemInArea({0, 0, 1000, 1000}, all);
  // The result follows the map's key order, by row and then by column.
  EXPECT_EQ(all, (CSFCElemList{a, b, c, d}));
  EXPECT_EQ(chart.GetUpElem(b), a);
  EXPECT_EQ(chart.GetDownElem(a), b);
  EXPECT_EQ(chart.GetLeftElem(c), b);
  EXPECT_EQ(chart.GetLeftElem(a), nullptr);
  EXPECT_EQ(chart.GetUpElem(a), nullptr);
  // The start item is the first by row and then by column, not the first in the list: b at (1, 0)
  // comes before c at (1, 1) and d at (4, 2).
  EXPECT_EQ((CSFCElemList{d, c, b}).GetStartItem(), b);
  // Selections compare handles, not cells: a copy is another element.
  CSFCElemPtrSet selected(CSFCElemList{a, b});
  EXPECT_TRUE(selected.Find(a));
  EXPECT_FALSE(selected.Find(a->Clone()));
  EXPECT_TRUE(selected.Earse(a));
  EXPECT_FALSE(selected.Earse(a));
  EXPECT_EQ(selected.ToList(), (CSFCElemList{b}));
  EXPECT_EQ(CSFCElemList().GetStartItem(), nullptr);
  // Moved elements are found under their new cells once re-keyed.
  for (const auto& e : {b, c, d}) e->MoveDown(1);
  map->PutRightKey();
  EXPECT_EQ(map->At(2, 0), b);
  EXPECT_EQ(map->At(5, 2), d);
  EXPECT_EQ(map->At(1, 0), nullptr);
  EXPECT_FALSE(CSFCElemMap::CanBeUsed(CSFCElemBase::GetMaxRows(), 0));
  EXPECT_FALSE(CSFCElemMap::CanBeUsed(0, -1));
  EXPECT_TRUE(CSFCElemMap::CanBeUsed(CSFCElemBase::GetMaxRows() - 1, CSFCElemBase::GetMaxCols() - 1));
  // A jump ends its branch, so nothing can be joined below it, unlike a step.
  EXPECT_FALSE(d->IsDownConnectable());
  EXPECT_TRUE(a->IsDownConnectable());
}

TEST_F(SFCModel, LastColumnFollowsEveryWayElementsComeAndGo) {
  CSFCElemMap map;
  // Files a new transition under the key computed from its own cell. keyOf must give the same
  // number for the same cell, or the removals below would miss.
  const auto put = [&map](int row, int col) {
    const tagSFCCoordinate cell{row, col};
    auto element = CSFCElemBase::CreateElem(SFC_ELEM_TRANSITION, &cell);
    map.SetAt(element->GetItemKey(CSFCElemBase::m_lMaxCols), element);
    return element;
  };
  const auto keyOf = [](int row, int col) {
    return CSFCElemBase::GetItemKeyByCoordinate({row, col}, CSFCElemBase::m_lMaxCols);
  };
  put(0, 0);
  put(3, 4);
  put(7, 4);
  put(5, 2);
  EXPECT_EQ(map.GetLastCol(), 4);
  // One of two elements in the last column leaves: the column stays.
  EXPECT_TRUE(map.RemoveKey(keyOf(3, 4)));
  // A second removal finds nothing and returns false. It must not lower the column's count again,
  // because (7, 4) still holds column 4.
  EXPECT_FALSE(map.RemoveKey(keyOf(3, 4)));
  EXPECT_EQ(map.GetLastCol(), 4);
  // Replacing the element on a cell counts it once.
  put(7, 4);
  // Had the replacement been counted as a second element, column 4 would still seem occupied after
  // this removal; instead the answer drops to 2, from (5, 2).
  EXPECT_TRUE(map.RemoveKey(keyOf(7, 4)));
  EXPECT_EQ(map.GetLastCol(), 2);
  // Moved and re-keyed: the new column counts, the old one no longer.
  auto moved = map.At(5, 2);
  moved->MoveRight(6);
  // Column 2 plus 6 is 8. The re-keying has to bring the column counts up to date along with the
  // keys.
  map.PutRightKey();
  EXPECT_EQ(map.GetLastCol(), 8);
  EXPECT_TRUE(map.RemoveKey(keyOf(5, 8)));
  // Only the element at (0, 0) is left.
  EXPECT_EQ(map.GetLastCol(), 0);
  // A copy keeps its own count.
  CSFCElemMap copy = map;
  // Emptying the original must not reach the copy, which still answers 0.
  map.RemoveAll();
  EXPECT_EQ(map.GetLastCol(), -1);
  EXPECT_EQ(copy.GetLastCol(), 0);
}

TEST_F(SFCModel, FindInProjectListsElementsAndLadderCellsOnTheFindPage) {
  // The messages are kept in static state shared by the whole program. Clearing them first makes
  // the count of 2 exact, and clearing them at the end keeps them out of other tests.
  CErrorCenter::Destroy();
  CSFCData chart;
  auto step = PutSFC(chart, SFC_ELEM_STEP, 2, 1, "S20");
  PutLadder(*step->GetLDData(), CLDElement::ELEM_COIL, 0, 3, "S20");
  PutSFC(chart, SFC_ELEM_JUMP, 3, 1, "S21");
  // The step and the coil in its ladder are the two hits; the jump to S21 is none. The element is
  // reported before the cells of its ladder.
  EXPECT_EQ(chart.FindInProg("/p/POUS/MAIN.SFC", "S20", false, true), 2);
  ASSERT_EQ(CErrorCenter::GetMessageCount(PAGE_FIND), 2);
  tagErrorMessage element, cell;
  ASSERT_TRUE(CErrorCenter::GetMessageA(0, PAGE_FIND, element));
  ASSERT_TRUE(CErrorCenter::GetMessageA(1, PAGE_FIND, cell));
  EXPECT_EQ(element.strFilePath, "/p/POUS/MAIN.SFC");
  // Kind 1 leads to a chart element and kind 2 to a cell inside its ladder, where the ladder row
  // and column are filled in too.
  EXPECT_EQ(element.nLocateKind, 1);
  EXPECT_EQ(element.nSFCRow, 2);
  EXPECT_EQ(element.nSFCCol, 1);
  // The fields count from 0 but the text for the user counts from 1, so row 2, column 1 reads as
  // row 3, column 2. The ladder message does the same: column 3 becomes 4.
  EXPECT_EQ(element.strText, "MAIN.SFC: row 3, column 2: S20");
  EXPECT_EQ(cell.nLocateKind, 2);
  EXPECT_EQ(cell.nLDRow, 0);
  EXPECT_EQ(cell.nLDCol, 3);
  EXPECT_EQ(cell.strText, "MAIN.SFC: S20, ladder row 1, column 4: OUT S20");
  CErrorCenter::Destroy();
}
