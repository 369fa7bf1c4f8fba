/*
 * Checks the list of networks, in which a network is named by the first row of its connected
 * elements. Vertical lines and down-links join rows, and the list has to follow when they come, go
 * or shift. A connection is put in place before CombineConns and is still there when BranchConns
 * runs. Fixed layouts cover the rules one by one; a long random run then compares the model with
 * NetworksBySearch, which works the answer out from the whole grid.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>

#include "platform/datamodel/tests/LadderFixture.h"

namespace {
// Connects the points at this column in `row` and `row` + 1. A cell starts only one element, so a
// line put on a coil's cell replaces the coil.
void AddVLine(CLDData& data, int row, int column) {
  PutLD(data, CLDElement::ELEM_VLINE, row, column);
  data.CombineConns(row, column);
}

void RemoveVLine(CLDData& data, int row, int column) {
  // Splitting comes first because BranchConns works on a connection that still exists; the line
  // itself goes afterwards.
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

// Lets a braced list stand inside EXPECT_EQ: the preprocessor would split bare braces at their
// commas, but not commas within parentheses.
std::vector<int> Rows(std::initializer_list<int> rows) { return rows; }
}  // namespace

TEST(LadderNetworks, AVerticalLineJoinsTwoRungsAndRemovingItSplitsThemAgain) {
  CLDData data = TwoRungs();
  EXPECT_EQ(data.GetNetworks(), Rows({0, 1}));
  // The line takes the cell of Y0. Both contacts end at column 1, so they now share a connection
  // and row 0 names them both. After the removal X0 alone still makes a network of row 0.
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
  // Same order as for a line: split while the link is still set, then clear it.
  data.BranchConns(0, 1);
  data.GetElemByCoor(0, 1)->ClearV();
  EXPECT_EQ(data.GetNetworks(), Rows({0, 1}));
}

// Column 0 is the power rail, which all rungs share; if it joined rows, the whole program would be
// one network. The comment in row 0 and the lone line in row 3 therefore do not show up in the
// list.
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
  // The line replaces Y1 and ties the right ends of X1 and X2 together, so row 5 belongs to
  // network 4.
  AddVLine(data, 4, 1);
  EXPECT_EQ(data.GetNetworks(), Rows({1, 4}));

  // The box ends at column 4: a line at column 4 reaches the row below.
  PutLD(data, CLDElement::ELEM_COIL, 2, 4, "Y2");
  EXPECT_EQ(data.GetNetworks(), Rows({1, 2, 4}));
  AddVLine(data, 1, 4);
  EXPECT_EQ(data.GetNetworks(), Rows({1, 4}));
  // A line inside the box's cells does not touch it.
  RemoveVLine(data, 1, 4);
  // The box in columns 1 to 3 connects only at its two ends, columns 1 and 4. A line at column 3
  // meets neither end, nor Y2, which starts at column 4.
  AddVLine(data, 1, 3);
  EXPECT_EQ(data.GetNetworks(), Rows({1, 2, 4}));
}

TEST(LadderNetworks, AConnectionGroupListsTheElementsOnItsPoints) {
  CLDData data = TwoRungs();
  PutLD(data, CLDElement::ELEM_NO_CONTACT, 2, 0, "X2");
  AddVLine(data, 0, 1);
  // No CombineConns follows, so GetConnection has to read the link from the element itself. Line
  // and link chain rows 0 to 2, and asking at the middle row gives the whole span.
  data.GetElemByCoor(1, 1)->SetDownLink(true);
  const tagLDConnection conn = data.GetConnection(1, 1);
  EXPECT_EQ(conn.nTopRow, 0);
  EXPECT_EQ(conn.nBottomRow, 2);
  std::vector<wxString> members;
  for (const auto& e : conn.members) members.push_back(e->GetText());
  // Members come row by row, from left to right, without the line itself. Y0 is missing because
  // the line took its cell.
  EXPECT_EQ(members, (std::vector<wxString>{"X0", "X1", "Y1", "X2"}));

  EXPECT_FALSE(data.IsConnVisited(conn));
  data.SetConnVisited(conn);
  // The mark holds for the whole group: set through row 1, it is seen when asking at row 2.
  EXPECT_TRUE(data.IsConnVisited(data.GetConnection(2, 1)));
  data.ClearAllConnVisitFlag();
  EXPECT_FALSE(data.IsConnVisited(conn));
}

namespace {
// The networks by a plain search over the whole grid: points joined by
// elements and vertical connections (never through the rail), each set
// named by the first row of an element that joins points.
std::vector<int> NetworksBySearch(const CLDData& data) {
  // A point is a row and the left edge of a column. An element joins its own column to the one
  // after its last cell, so a box at column 1 with width 3 joins points 1 and 4.
  std::map<std::pair<int, int>, std::vector<std::pair<int, int>>> edges;
  auto join = [&](std::pair<int, int> a, std::pair<int, int> b) {
    edges[a].push_back(b);
    edges[b].push_back(a);
  };
  for (const auto& [key, e] : data.GetElemMap()) {
    // Elements at column 0 get no edge, since their left point is the rail; their right point
    // still counts below.
    if (e->GetCol() == 0) continue;
    if (data.HasConnection(e->GetRow(), e->GetCol())) join({e->GetRow(), e->GetCol()}, {e->GetRow() + 1, e->GetCol()});
    if (e->GetType() != CLDElement::ELEM_VLINE && e->GetType() != CLDElement::ELEM_BLOCK_COMMENT)
      join({e->GetRow(), e->GetCol()}, {e->GetRow(), e->GetLastCol() + 1});
  }
  std::map<std::pair<int, int>, int> setOf;
  int sets = 0;
  std::set<int> named;
  std::set<int> rows;
  for (const auto& [key, e] : data.GetElemMap()) {
    if (e->GetType() == CLDElement::ELEM_VLINE || e->GetType() == CLDElement::ELEM_BLOCK_COMMENT) continue;
    const std::pair<int, int> right{e->GetRow(), e->GetLastCol() + 1};
    if (!setOf.count(right)) {
      std::vector<std::pair<int, int>> todo{right};
      setOf[right] = sets;
      // Flood fill: emplace succeeds only for a point not yet in a set, so loops in the wiring
      // end.
      while (!todo.empty()) {
        const auto p = todo.back();
        todo.pop_back();
        for (const auto& q : edges[p])
          if (setOf.emplace(q, sets).second) todo.push_back(q);
      }
      ++sets;
    }
    // The map runs in reading order, so the first element to reach a set has its lowest row, and
    // that row names the network.
    if (named.insert(setOf[right]).second) rows.insert(e->GetRow());
  }
  return std::vector<int>(rows.begin(), rows.end());
}
}  // namespace

// Every change renews the list only around the rows it touched; after any
// sequence of edits it must equal a search over the whole grid.
TEST(LadderNetworks, TheListStaysTrueThroughEveryKindOfEdit) {
  CLDData data;
  // A fixed seed repeats the same edits on a given C library, and the small area of 24 rows by 8
  // columns makes them meet often.
  std::srand(29);
  for (int step = 0; step < 3000; ++step) {
    const int row = std::rand() % 24;
    const int column = std::rand() % 8;
    switch (std::rand() % 7) {
      case 0:
      case 1: {
        // The new element may be two cells wide, so both cells must be free.
        if (data.GetCoveringElem(row, column) || data.GetCoveringElem(row, column + 1)) break;
        SmartPtr<CLDElement> e = CLDData::CreateCorrespondElem(std::rand() % 2 ? CLDElement::ELEM_NO_CONTACT
                                                                              : CLDElement::ELEM_HLINE);
        e->SetCoor(row, column);
        e->SetWidth(static_cast<uint16_t>(1 + std::rand() % 2));
        // No connection call follows, so AddElem has to renew the list by itself.
        data.AddElem(e);
        break;
      }
      case 2:
        if (!data.GetElemByCoor(row, column)) {
          PutLD(data, CLDElement::ELEM_VLINE, row, column);
          data.CombineConns(row, column);
        } else if (!data.HasConnection(row, column)) {
          data.GetElemByCoor(row, column)->SetDownLink(true);
          data.CombineConns(row, column);
        }
        break;
      case 3:
        if (data.HasConnection(row, column)) {
          data.BranchConns(row, column);
          if (data.GetElemByCoor(row, column)->GetType() == CLDElement::ELEM_VLINE) data.RemoveElem(row, column);
          else data.GetElemByCoor(row, column)->ClearV();
        }
        break;
      // Removes without splitting first, even an element that still carries a down-link, or
      // nothing at all if the cell is empty.
      case 4: data.RemoveElem(row, column); break;
      // The result is ignored: a refused shift must leave the list as true as a completed one.
      case 5: data.ShiftRows(row, 1); break;
      case 6: data.ShiftRows(row, -1); break;
    }
    if (step % 7 == 0) {
      ASSERT_EQ(data.GetNetworks(), NetworksBySearch(data)) << "after step " << step;
    }
  }
  // The loop last compares at step 2996, so this covers the three steps after it.
  EXPECT_EQ(data.GetNetworks(), NetworksBySearch(data));
}

TEST(LadderNetworks, ShiftingRowsMovesTheRungsAndRefusesToOverwriteARow) {
  CLDData data = TwoRungs();
  PutLD(data, CLDElement::ELEM_NO_CONTACT, 3, 0, "X3");
  PutLD(data, CLDElement::ELEM_COIL, 3, 1, "Y3");
  EXPECT_EQ(data.GetNetworks(), Rows({0, 1, 3}));
  // Rows from 1 on move down by two: 1 becomes 3 and 3 becomes 5, while row 0 stays.
  ASSERT_TRUE(data.ShiftRows(1, 2));
  EXPECT_EQ(data.GetNetworks(), Rows({0, 3, 5}));
  EXPECT_EQ(data.GetElemByCoor(3, 0)->GetText(), "X1");
  EXPECT_EQ(data.GetElemByCoor(5, 1)->GetText(), "Y3");
  // Rows 1 and 2 are empty; row 0 is not.
  EXPECT_FALSE(data.ShiftRows(3, -3));
  EXPECT_EQ(data.GetElemByCoor(3, 0)->GetText(), "X1");
  // Moving up by two uses just the free rows 1 and 2, so 3 becomes 1 and 5 becomes 3.
  ASSERT_TRUE(data.ShiftRows(3, -2));
  EXPECT_EQ(data.GetNetworks(), Rows({0, 1, 3}));
  // Joining row 0 to the moved rung through the seam.
  AddVLine(data, 0, 1);
  EXPECT_EQ(data.GetNetworks(), Rows({0, 3}));
}
