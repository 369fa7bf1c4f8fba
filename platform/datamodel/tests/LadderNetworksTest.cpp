#include <gtest/gtest.h>

#include "platform/datamodel/tests/LadderFixture.h"

namespace {
void AddVLine(CLDData& data, int row, int column) {
  PutLD(data, CLDElement::ELEM_VLINE, row, column);
  data.CombineConns(row, column);
}

void RemoveVLine(CLDData& data, int row, int column) {
  data.BranchConns(row, column);
  data.RemoveElem(row, column);
}

// Rows 0 and 1: "LD X0 - OUT Y0" and "LD X1 - OUT Y1".
CLDData TwoRungs() {
  CLDData data;
  PutLD(data, CLDElement::ELEM_NO_CONTACT, 0, 0, "X0");
  PutLD(data, CLDElement::ELEM_COIL, 0, 1, "Y0");
  PutLD(data, CLDElement::ELEM_NO_CONTACT, 1, 0, "X1");
  PutLD(data, CLDElement::ELEM_COIL, 1, 1, "Y1");
  return data;
}

std::vector<int> Rows(std::initializer_list<int> rows) { return rows; }
}  // namespace

TEST(LadderNetworks, AVerticalLineJoinsTwoRungsAndRemovingItSplitsThemAgain) {
  CLDData data = TwoRungs();
  EXPECT_EQ(data.GetNetworks(), Rows({0, 1}));
  AddVLine(data, 0, 1);
  EXPECT_EQ(data.GetNetworks(), Rows({0}));
  RemoveVLine(data, 0, 1);
  EXPECT_EQ(data.GetNetworks(), Rows({0, 1}));
}

TEST(LadderNetworks, ADownLinkOfAnElementJoinsLikeAVerticalLine) {
  CLDData data = TwoRungs();
  data.GetElemByCoor(0, 1)->SetDownLink(true);
  data.CombineConns(0, 1);
  EXPECT_EQ(data.GetNetworks(), Rows({0}));
  data.BranchConns(0, 1);
  data.GetElemByCoor(0, 1)->ClearV();
  EXPECT_EQ(data.GetNetworks(), Rows({0, 1}));
}

TEST(LadderNetworks, ThePowerRailAndCommentRowsJoinNothing) {
  CLDData data;
  PutLD(data, CLDElement::ELEM_BLOCK_COMMENT, 0, 0, "Start", CLDData::nMaxCol + 1);
  PutLD(data, CLDElement::ELEM_NO_CONTACT, 1, 0, "X0");
  PutLD(data, CLDElement::ELEM_BOX, 1, 1, "MOV D0 D1", 3);
  // A line at the rail's column joins nothing.
  PutLD(data, CLDElement::ELEM_VLINE, 3, 0);
  PutLD(data, CLDElement::ELEM_NO_CONTACT, 4, 0, "X1");
  PutLD(data, CLDElement::ELEM_COIL, 4, 1, "Y1");
  // An OR branch under the second rung, closed right of it.
  PutLD(data, CLDElement::ELEM_NO_CONTACT, 5, 0, "X2");
  AddVLine(data, 4, 1);
  EXPECT_EQ(data.GetNetworks(), Rows({1, 4}));

  // The box ends at column 4: a line at column 4 reaches the row below.
  PutLD(data, CLDElement::ELEM_COIL, 2, 4, "Y2");
  EXPECT_EQ(data.GetNetworks(), Rows({1, 2, 4}));
  AddVLine(data, 1, 4);
  EXPECT_EQ(data.GetNetworks(), Rows({1, 4}));
  // A line inside the box's cells does not touch it.
  RemoveVLine(data, 1, 4);
  AddVLine(data, 1, 3);
  EXPECT_EQ(data.GetNetworks(), Rows({1, 2, 4}));
}

TEST(LadderNetworks, AConnectionGroupListsTheElementsOnItsPoints) {
  CLDData data = TwoRungs();
  PutLD(data, CLDElement::ELEM_NO_CONTACT, 2, 0, "X2");
  AddVLine(data, 0, 1);
  data.GetElemByCoor(1, 1)->SetDownLink(true);
  const tagLDConnection conn = data.GetConnection(1, 1);
  EXPECT_EQ(conn.nTopRow, 0);
  EXPECT_EQ(conn.nBottomRow, 2);
  std::vector<wxString> members;
  for (const auto& e : conn.members) members.push_back(e->GetText());
  EXPECT_EQ(members, (std::vector<wxString>{"X0", "X1", "Y1", "X2"}));

  EXPECT_FALSE(data.IsConnVisited(conn));
  data.SetConnVisited(conn);
  EXPECT_TRUE(data.IsConnVisited(data.GetConnection(2, 1)));
  data.ClearAllConnVisitFlag();
  EXPECT_FALSE(data.IsConnVisited(conn));
}
