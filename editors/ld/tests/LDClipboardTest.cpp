// Copy and paste of grid rectangles through "LD Clip Format".
#include <wx/clipbrd.h>

#include <cstring>

#include "app/common/MemoryClipboard.h"
#include "editors/ld/QueryDlg.h"
#include "platform/datamodel/DataArchive.h"
#include "editors/ld/tests/LDDocFixture.h"

namespace {

const wxString kFormat = "LD Clip Format";

// Copies the bytes instead of casting the pointer, since an offset into a byte vector need not be
// aligned. The caller must make sure that four bytes exist at the offset.
int32_t Int32At(const std::vector<uint8_t>& bytes, std::size_t at) {
  int32_t v = 0;
  std::memcpy(&v, bytes.data() + at, 4);
  return v;
}

// Two rows, with OR X2 under AND X1. The branch puts down-links on the cells at 0,1 and 0,2, which
// the paste tests follow. The constructor uses EXPECT because the ASSERT macros return and cannot
// be used in a constructor. The four placements also leave four undo steps.
struct ClipLadder : LDDocFixture {
  MemoryClipboard clipboard;
  ClipLadder() {
    EXPECT_TRUE(Place("LD X0", 0, 0));
    EXPECT_TRUE(Place("AND X1", 0, 1));
    EXPECT_TRUE(Place("OUT Y0", 0, 2));
    EXPECT_TRUE(Place("OR X2", 1, 1));
  }
};

// The header is four 32-bit numbers, first row, last row, first column and last column, followed
// by the element count with its low byte first. That makes 4 * 4 + 2 = 18 bytes. Down-links belong
// to their elements and do not add to the count.
TEST_F(ClipLadder, ACopyStartsWithTheRectangleAndTheElementCount) {
  ASSERT_TRUE(doc.CopyToClipboard(0, 1, 0, 2, kFormat));
  ASSERT_EQ(clipboard.format, kFormat);
  ASSERT_GE(clipboard.bytes.size(), 18u);
  EXPECT_EQ(Int32At(clipboard.bytes, 0), 0);
  EXPECT_EQ(Int32At(clipboard.bytes, 4), 1);
  EXPECT_EQ(Int32At(clipboard.bytes, 8), 0);
  EXPECT_EQ(Int32At(clipboard.bytes, 12), 2);
  // Four elements in the 16-bit count form.
  EXPECT_EQ(clipboard.bytes[16], 4);
  EXPECT_EQ(clipboard.bytes[17], 0);
}

// Rows 0 and 1 land on rows 3 and 4 with their links intact. LD M5 lies in the target and is
// overwritten, so a single Undo has to remove the pasted cells and bring it back as well.
TEST_F(ClipLadder, CopiedRungsPasteElsewhereAndUndoGivesTheTargetBack) {
  ASSERT_TRUE(Place("LD M5", 3, 0));
  ASSERT_TRUE(doc.CopyToClipboard(0, 1, 0, 2, kFormat));
  const CellList before = Cells(*doc.GetModel());
  ASSERT_TRUE(doc.Paste(3, 0, kFormat));
  EXPECT_EQ(Cells(*doc.GetModel()),
            (CellList{"0,0 LD X0", "0,1 AND X1 v", "0,2 OUT Y0 v", "1,1 OR X2", "3,0 LD X0", "3,1 AND X1 v",
                      "3,2 OUT Y0 v", "4,1 OR X2"}));
  EXPECT_EQ(*doc.GetNetworks(), (std::vector<int>{0, 3}));
  doc.Undo();
  EXPECT_EQ(Cells(*doc.GetModel()), before);
}

TEST_F(ClipLadder, ALinkLeavingTheCopiedRowsDownwardsIsNotPasted) {
  // Only row 0 is copied, so OR X2 stays behind. The links to it would lead nowhere in the pasted
  // row, which is why the copies lose their "v" while the originals keep it.
  ASSERT_TRUE(doc.CopyToClipboard(0, 0, 0, 2, kFormat));
  ASSERT_TRUE(doc.Paste(4, 0, kFormat));
  EXPECT_EQ(Cells(*doc.GetModel()),
            (CellList{"0,0 LD X0", "0,1 AND X1 v", "0,2 OUT Y0 v", "1,1 OR X2", "4,0 LD X0", "4,1 AND X1",
                      "4,2 OUT Y0"}));
}

TEST_F(ClipLadder, ABlockWiderThanTheRoomRightOfTheCursorIsRefused) {
  ASSERT_TRUE(doc.CopyToClipboard(0, 1, 0, 2, kFormat));
  const CellList before = Cells(*doc.GetModel());
  // The block is three columns wide and does not fit when it starts one column before the last. It
  // is refused whole and not cut off at the edge.
  EXPECT_FALSE(doc.Paste(5, CLDData::nMaxCol - 1, kFormat));
  EXPECT_EQ(Warnings(), std::vector<std::string>{"Exceed the max. column limit, cannot paste"});
  EXPECT_EQ(Cells(*doc.GetModel()), before);
}

TEST_F(ClipLadder, ADamagedOrOutOfRangeStreamPastesNothing) {
  ASSERT_TRUE(doc.CopyToClipboard(0, 1, 0, 2, kFormat));
  // Each damaged stream starts from this good copy and has one defect, so no case hides another.
  // The changed bytes are the low bytes of the last column at 12 and of the count at 16.
  const std::vector<uint8_t> good = clipboard.bytes;
  std::vector<std::vector<uint8_t>> bad;
  bad.push_back({good.begin(), good.end() - 1});   // truncated
  bad.push_back({good.begin(), good.begin() + 10});  // header cut
  std::vector<uint8_t> wideRect = good;
  wideRect[12] = 40;  // last column past the grid
  bad.push_back(wideRect);
  std::vector<uint8_t> bigCount = good;
  bigCount[16] = 0xFF;  // more elements than the stream holds
  bad.push_back(bigCount);
  const CellList before = Cells(*doc.GetModel());
  for (std::size_t i = 0; i < bad.size(); ++i) {
    clipboard.bytes = bad[i];
    EXPECT_FALSE(doc.Paste(0, 0, kFormat)) << i;
    EXPECT_EQ(Cells(*doc.GetModel()), before) << i;
  }
  // The four steps come from the fixture's placements. A refused paste must not add one, or the
  // user would undo something that never happened.
  EXPECT_EQ(doc.GetHistory().GetUndoCount(), 4u);
}

TEST_F(ClipLadder, AnElementThatFailsItsCheckIsAskedAboutAndNoStopsThePaste) {
  CLDData foreign;
  // Builds the elements directly, without the check that Place runs, so that a contact with an
  // operand it cannot take gets into the stream.
  auto put = [&](int kind, int col, const char* name, const char* text) {
    auto e = CLDData::CreateCorrespondElem(kind);
    e->SetCoor(0, col);
    e->SetName(name);
    e->SetText(text);
    foreign.AddElem(e);
  };
  put(CLDElement::ELEM_NO_CONTACT, 0, "LD", "D0");  // not a contact operand
  put(CLDElement::ELEM_NO_CONTACT, 1, "AND", "X5");
  CDataArchive ar;
  // Writes row 0, columns 0 to 1, in the form that Paste reads, so the bytes can go straight to
  // the clipboard.
  foreign.PutIntoBuffer(ar, 0, 0, 0, 1);
  clipboard.format = kFormat;
  clipboard.bytes = ar.TakeBuffer();

  std::vector<wxString> asked;
  // Answers the next dialog and records its question. The cast to a reference throws if some other
  // dialog appears.
  script->QueueDialog([&](wxDialog& d) {
    auto& query = dynamic_cast<CQueryDlg&>(d);
    asked.push_back(query.GetTitle() + ": " + query.GetMessage());
    query.AnswerNo();
    return wxID_CANCEL;
  });
  const CellList before = Cells(*doc.GetModel());
  EXPECT_FALSE(doc.Paste(5, 0, kFormat));
  EXPECT_EQ(asked, (std::vector<wxString>{
                       "Element Paste Error: Failed to paste element \"LD D0\": the current program may "
                       "not support this instruction, or its operands may be wrong, continue?"}));
  // Answering no drops the whole paste, including AND X5, which has nothing wrong with it.
  EXPECT_EQ(Cells(*doc.GetModel()), before);

  // The clipboard is unchanged, so the same question comes again. Yes skips LD D0 and carries on,
  // and AND X5 keeps its own column, 1, instead of moving up into the gap.
  script->QueueDialog([&](wxDialog& d) {
    dynamic_cast<CQueryDlg&>(d).AnswerYes();
    return wxID_OK;
  });
  ASSERT_TRUE(doc.Paste(5, 0, kFormat));
  EXPECT_EQ(Cells(*doc.GetModel()).back(), "5,1 AND X5");
}

TEST_F(ClipLadder, CopyAndPasteGoThroughTheSystemClipboard) {
  // Takes the in-memory clipboard out of use, so that the copy and the paste run through the real
  // one. It is put back before the results are compared.
  g_fSetClipboard(nullptr);
  ASSERT_TRUE(doc.CopyToClipboard(0, 0, 0, 1, kFormat));
  ASSERT_TRUE(doc.Paste(6, 0, kFormat));
  g_fSetClipboard(&clipboard);
  EXPECT_EQ(Cells(*doc.GetModel()).back(), "6,1 AND X1");
}

// Lines, edges and the inverter are drawn directly, not typed: they belong
// in every kind of program, so a subprogram takes them back from the
// clipboard like any other element.
TEST_F(LDDocFixture, LinesEdgesAndInvertersPasteIntoASubprogram) {
  MemoryClipboard clipboard;
  host.files[7] = Program("SBR_1", 1);
  // Set before anything is placed, so that the elements are both drawn and pasted while the
  // document stands for the subprogram.
  doc.SetFileID(7);
  ASSERT_TRUE(Place("LD X0", 0, 0));
  ASSERT_TRUE(Place("EU", 0, 1));
  ASSERT_TRUE(Place("INV", 0, 2));
  ASSERT_TRUE(Place("ED", 0, 3));
  ASSERT_TRUE(Place("AND X1", 0, 4));
  ASSERT_TRUE(Place("OUT Y0", 0, 6));
  tagCheckResult line;  // as the horizontal line button draws it
  line.nInsClass = 3;
  line.nElemKind = CLDElement::ELEM_HLINE;
  // Column 5 was left free between AND X1 and OUT Y0 for this line.
  doc.SetCursorCell(0, 5);
  ASSERT_TRUE(doc.InsertElement(&line, nullptr, false, false));
  ASSERT_TRUE(doc.CopyToClipboard(0, 0, 0, 6, kFormat));
  ASSERT_TRUE(doc.Paste(2, 0, kFormat));
  EXPECT_EQ(Cells(*doc.GetModel()),
            (CellList{"0,0 LD X0", "0,1 EU", "0,2 INV", "0,3 ED", "0,4 AND X1", "0,5 -", "0,6 OUT Y0",
                      "2,0 LD X0", "2,1 EU", "2,2 INV", "2,3 ED", "2,4 AND X1", "2,5 -", "2,6 OUT Y0"}));
  EXPECT_EQ(Warnings(), std::vector<std::string>{});
}

}  // namespace
