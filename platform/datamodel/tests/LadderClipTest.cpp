/*
 * Copies a rectangle of ladder cells into a byte stream and reads it back. PutIntoBuffer writes
 * the rectangle, the element count and then the elements; GetFromBuffer checks all of it before it
 * touches the caller's clip, so a damaged stream changes nothing. The last test searches the text
 * of single elements in the same sample diagram.
 */
#include <gtest/gtest.h>

#include "platform/datamodel/DataArchive.h"
#include "platform/datamodel/tests/LadderFixture.h"

namespace {
// LD X0 with an OR branch X1 closed by a vertical line; the coil's link and
// the line on row 1 run further down to row 2.
CLDData Sample() {
  CLDData data;
  PutLD(data, CLDElement::ELEM_NO_CONTACT, 0, 0, "X0");
  PutLD(data, CLDElement::ELEM_VLINE, 0, 1);
  PutLD(data, CLDElement::ELEM_NO_CONTACT, 1, 0, "X1");
  PutLD(data, CLDElement::ELEM_VLINE, 1, 1);
  // This link leads from row 1 down to row 2 and is cut when only rows 0 and 1 are copied.
  PutLD(data, CLDElement::ELEM_COIL, 1, 2, "Y0")->SetDownLink(true);
  PutLD(data, CLDElement::ELEM_COIL, 2, 2, "Y1");
  PutLD(data, CLDElement::ELEM_BOX, 3, 0, "MOV D0 D1", 3);
  return data;
}

// Rows r0 to r1 and columns c0 to c1, both ends included.
std::vector<uint8_t> Copy(const CLDData& data, int r0, int r1, int c0, int c1) {
  CDataArchive ar;
  data.PutIntoBuffer(ar, r0, r1, c0, c1);
  return ar.TakeBuffer();
}

std::vector<uint8_t> Int32s(std::initializer_list<int32_t> values) {
  CDataArchive ar;
  for (int32_t v : values) ar.WriteInt32(v);
  return ar.TakeBuffer();
}
}  // namespace

TEST(LadderClip, StreamStartsWithTheRectangleAndTheCountForm) {
  const std::vector<uint8_t> bytes = Copy(Sample(), 0, 1, 0, 2);
  // Four 32-bit numbers, low byte first: first row 0, last row 1, first column 0, last column 2.
  // The count follows in two bytes, so the elements begin at 4 * 4 + 2 = 18.
  const std::vector<uint8_t> header = {0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0,
                                       // X0, line (0,1), X1, Y0; the line on the last row stays out
                                       4, 0};
  ASSERT_GE(bytes.size(), header.size());
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + header.size()), header);
  // The first element: kind 0 at (0, 0).
  const std::vector<uint8_t> first = Int32s({0, 0, 0});
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 18, bytes.begin() + 30), first);
}

TEST(LadderClip, ACopiedBlockReadsBackWithoutConnectionsBelowItsLastRow) {
  CLDData data = Sample();
  const std::vector<uint8_t> bytes = Copy(data, 0, 1, 0, 2);
  CDataArchive in(bytes);
  tagLDClip clip;
  wxString why;
  ASSERT_TRUE(CLDData::GetFromBuffer(in, clip, &why)) << why;
  EXPECT_EQ(clip.nFirstRow, 0);
  EXPECT_EQ(clip.nLastRow, 1);
  EXPECT_EQ(clip.nFirstCol, 0);
  EXPECT_EQ(clip.nLastCol, 2);
  std::vector<std::string> got;
  for (const auto& e : clip.elements)
    got.push_back(std::to_string(e->GetRow()) + "," + std::to_string(e->GetCol()) + " " +
                  std::to_string(e->GetType()) + " " + e->GetText().utf8_string() +
                  (e->HasDownLink() ? "+v" : ""));
  // The expected text is row, column, kind and operand, with "+v" for a down link. Y0 has lost its
  // link and the line at (1,1) is gone, since both led out of the copied rows.
  EXPECT_EQ(got, (std::vector<std::string>{"0,0 0 X0", "0,1 8 ", "1,0 0 X1", "1,2 6 Y0"}));
  // The diagram keeps its own link.
  EXPECT_TRUE(data.GetElemByCoor(1, 2)->HasDownLink());

  // A wide element round-trips whole.
  const std::vector<uint8_t> boxBytes = Copy(data, 3, 3, 0, 0);
  CDataArchive box(boxBytes);
  ASSERT_TRUE(CLDData::GetFromBuffer(box, clip));
  ASSERT_EQ(clip.elements.size(), 1u);
  EXPECT_TRUE(clip.elements[0]->SameContent(*data.GetElemByCoor(3, 0)));
}

TEST(LadderClip, TruncatedOrOutOfRangeStreamsAreRefusedAndChangeNothing) {
  const std::vector<uint8_t> good = Copy(Sample(), 0, 3, 0, 2);
  tagLDClip kept;
  // A marker value: if it survives, the failed read has not written to the clip.
  kept.nLastRow = 77;
  // Every truncation.
  for (std::size_t size = 0; size < good.size(); ++size) {
    CDataArchive in(good.data(), size);
    tagLDClip clip = kept;
    EXPECT_FALSE(CLDData::GetFromBuffer(in, clip)) << size;
    EXPECT_EQ(clip.nLastRow, 77);
    EXPECT_TRUE(clip.elements.empty());
  }
  std::vector<uint8_t> trailing = good;
  trailing.push_back(0);

  // Builds a stream with one element, field by field in the order the reader expects, so that each
  // case can spoil a single value. The rectangle must be the 16 bytes from Int32s.
  auto withElement = [](std::vector<uint8_t> rect, int32_t kind, int32_t row, int32_t col, uint16_t width) {
    CDataArchive ar;
    ar.WriteBytes(rect.data(), rect.size());
    ar.WriteCount(1);
    ar.WriteInt32(kind);
    ar.WriteInt32(row);
    ar.WriteInt32(col);
    ar.WriteUInt16(width);
    ar.WriteUInt8(0);
    ar.WriteString("");
    ar.WriteString("Y0");
    ar.WriteString("");
    return ar.TakeBuffer();
  };
  std::vector<uint8_t> hugeCount = Int32s({0, 0, 0, 0});
  // FF FF announces a wider count in the next four bytes, here 65536 with the low byte first, but
  // no element follows it.
  hugeCount.insert(hugeCount.end(), {0xFF, 0xFF, 0x00, 0x00, 0x01, 0x00});
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  };
  // nMaxCol is the last column that exists. In the case past the grid, the element starts there,
  // inside its rectangle, but with width 2 it would need one column more.
  const Case cases[] = {
      {"trailing byte", trailing},
      {"column past the grid", withElement(Int32s({0, 0, 0, CLDData::nMaxCol + 1}), 6, 0, 0, 1)},
      {"rows reversed", withElement(Int32s({2, 1, 0, 0}), 6, 1, 0, 1)},
      {"negative row", withElement(Int32s({-1, 0, 0, 0}), 6, 0, 0, 1)},
      {"element outside the rectangle", withElement(Int32s({0, 0, 0, 1}), 6, 0, 2, 1)},
      {"element past the grid", withElement(Int32s({0, 0, 0, CLDData::nMaxCol}), 5, 0, CLDData::nMaxCol, 2)},
      {"unknown kind", withElement(Int32s({0, 0, 0, 0}), 42, 0, 0, 1)},
      {"count past the end", hugeCount},
  };
  for (const Case& c : cases) {
    CDataArchive in(c.bytes);
    tagLDClip clip = kept;
    wxString why;
    EXPECT_FALSE(CLDData::GetFromBuffer(in, clip, &why)) << c.what;
    // Every refusal has to give a reason as well.
    EXPECT_FALSE(why.empty()) << c.what;
    EXPECT_EQ(clip.nLastRow, 77) << c.what;
  }
}

TEST(LadderFind, FindMatchesInsideOrAsWholeWordsWithOrWithoutCase) {
  CLDData data = Sample();
  const SmartPtr<CLDElement> box = data.GetElemByCoor(3, 0);
  const SmartPtr<CLDElement> coil = data.GetElemByCoor(1, 2);
  struct Case {
    const char* text;
    bool matchCase, wholeWord;
    bool inBox, inCoil;
  };
  // OUT is found in the coil although its text is only Y0, so the search covers the instruction
  // name too. "MOV D0" matches across the space, "D" fails as a whole word because only D0 and D1
  // occur, and an empty text matches nothing.
  const Case cases[] = {
      {"D1", true, true, true, false},     {"d1", true, false, false, false}, {"d1", false, true, true, false},
      {"D", true, false, true, false},     {"D", true, true, false, false},   {"OUT", true, true, false, true},
      {"MOV D0", true, false, true, false}, {"", false, false, false, false},  {"Y0", false, false, false, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(box->DoFind(c.text, c.matchCase, c.wholeWord), c.inBox) << c.text;
    EXPECT_EQ(coil->DoFind(c.text, c.matchCase, c.wholeWord), c.inCoil) << c.text;
  }
}
