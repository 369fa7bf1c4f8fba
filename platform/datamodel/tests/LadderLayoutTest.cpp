#include <gtest/gtest.h>

#include "platform/datamodel/tests/LadderFixture.h"

namespace {
// The grid as the user sees it, one "row,column text" per element in reading
// order; "-" a horizontal line, "|" a vertical line, "+v" a down-link.
std::string Grid(const CLDData& data) {
  std::string out;
  for (const auto& [key, e] : data.GetElemMap()) {
    EXPECT_EQ(key, e->GetKey());
    if (!out.empty()) out += "; ";
    out += std::to_string(e->GetRow()) + "," + std::to_string(e->GetCol()) + " ";
    if (e->GetType() == CLDElement::ELEM_HLINE) out += "-";
    else if (e->GetType() == CLDElement::ELEM_VLINE) out += "|";
    else out += e->GetText().utf8_string();
    if (e->HasDownLink()) out += "+v";
  }
  return out;
}
}  // namespace

TEST(LadderLayout, EmptyRowsGoButARowThatAConnectionEndsInStays) {
  CLDData data;
  PutLD(data, CLDElement::ELEM_NO_CONTACT, 2, 0, "X0");
  PutLD(data, CLDElement::ELEM_COIL, 2, 1, "Y0");
  PutLD(data, CLDElement::ELEM_NO_CONTACT, 5, 0, "X1");
  PutLD(data, CLDElement::ELEM_COIL, 5, 1, "Y1")->SetDownLink(true);  // ends in empty row 6
  PutLD(data, CLDElement::ELEM_BLOCK_COMMENT, 9, 0, "note", CLDData::nMaxCol + 1);
  PutLD(data, CLDElement::ELEM_VLINE, 10, 2);
  PutLD(data, CLDElement::ELEM_NO_CONTACT, 11, 0, "X2");
  PutLD(data, CLDElement::ELEM_COIL, 11, 2, "Y2");
  data.RemoveEmptyLines();
  EXPECT_EQ(Grid(data), "0,0 X0; 0,1 Y0; 1,0 X1; 1,1 Y1+v; 3,0 note; 4,2 |; 5,0 X2; 5,2 Y2");
  EXPECT_EQ(data.GetElemByCoor(5, 2)->GetRow(), 5);

  CLDData empty;
  empty.RemoveEmptyLines();
  EXPECT_TRUE(empty.IsEmpty());
}

TEST(LadderLayout, FormatEndsEveryRungAtTheGivenColumnFillingTheGapWithLines) {
  CLDData data;
  // Two coils in parallel: the upper one carries the link to the lower.
  PutLD(data, CLDElement::ELEM_NO_CONTACT, 0, 0, "X0");
  PutLD(data, CLDElement::ELEM_COIL, 0, 1, "Y0")->SetDownLink(true);
  PutLD(data, CLDElement::ELEM_COIL, 1, 1, "Y1");
  // A box three cells wide.
  PutLD(data, CLDElement::ELEM_NO_CONTACT, 2, 0, "X2");
  PutLD(data, CLDElement::ELEM_BOX, 2, 1, "MOV D0 D1", 3);
  // A row that ends in a contact is not a finished rung.
  PutLD(data, CLDElement::ELEM_NO_CONTACT, 3, 0, "X3");
  const std::vector<int> networksBefore = data.GetNetworks();

  data.Format(5);
  EXPECT_EQ(Grid(data),
            "0,0 X0; 0,1 -+v; 0,2 -; 0,3 -; 0,4 Y0; "
            "1,1 -; 1,2 -; 1,3 -; 1,4 Y1; "
            "2,0 X2; 2,1 -; 2,2 MOV D0 D1; "
            "3,0 X3");
  EXPECT_EQ(data.GetNetworks(), networksBefore);

  // Already at or past the column: nothing moves.
  const std::string formatted = Grid(data);
  data.Format(3);
  EXPECT_EQ(Grid(data), formatted);
}

TEST(LadderLayout, FormatLeavesARowWhoseNewWiresWouldMeetAConnectionFromAbove) {
  CLDData data;
  PutLD(data, CLDElement::ELEM_NO_CONTACT, 0, 0, "X0");
  PutLD(data, CLDElement::ELEM_HLINE, 0, 1);
  PutLD(data, CLDElement::ELEM_HLINE, 0, 2);
  PutLD(data, CLDElement::ELEM_VLINE, 0, 3);
  PutLD(data, CLDElement::ELEM_NO_CONTACT, 1, 0, "X1");
  PutLD(data, CLDElement::ELEM_COIL, 1, 1, "Y1");
  data.Format(5);
  EXPECT_EQ(Grid(data), "0,0 X0; 0,1 -; 0,2 -; 0,3 |; 1,0 X1; 1,1 Y1");
}

TEST(LadderLayout, FormatColumnsAreClampedToTheGrid) {
  CLDData data;
  PutLD(data, CLDElement::ELEM_NO_CONTACT, 0, 0, "X0");
  PutLD(data, CLDElement::ELEM_COIL, 0, 1, "Y0");
  data.Format(1000);
  EXPECT_EQ(data.GetElemByCoor(0, CLDData::nMaxCol)->GetText(), "Y0");
  EXPECT_EQ(data.GetElemCount(), CLDData::nMaxCol + 1);
}
