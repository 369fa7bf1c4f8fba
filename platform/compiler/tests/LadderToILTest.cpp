// A ladder read as instruction lines: the lines a reader of the diagram
// writes down, or a fault at the cell that cannot be read.
#include <gtest/gtest.h>

#include "platform/compiler/LadderToIL.h"
#include "platform/compiler/tests/LadderSketch.h"

namespace {

// Every line, the last included, ends in a newline, so the expected texts must end in one too.
std::string Text(const tagLadderToIL& result) {
  wxString text;
  for (const tagILLine& line : result.lines) text << line.strText << "\n";
  return text.ToStdString(wxConvUTF8);
}

struct GoldenCase {
  const char* name;
  std::vector<std::string> rows;
  const char* lines;
};

// Sketches each ladder, reads it and compares the whole text. The checks do not stop the loop, so
// one wrong case does not hide the others.
void ExpectLines(const std::vector<GoldenCase>& cases) {
  for (const GoldenCase& c : cases) {
    const tagLadderToIL result = g_fLadderToIL(sketch::Ladder(c.rows));
    EXPECT_TRUE(result.Ok()) << c.name << ": " << (result.Ok() ? "" : result.faults[0].strCode);
    EXPECT_EQ(Text(result), c.lines) << c.name;
  }
}

TEST(LadderToIL, SeriesAndParallelContactsGiveLoadAndOrLines) {
  // A parallel branch of one contact is joined by the OR form of that contact. A longer branch has
  // to be built as a block first: X2 and X3 give LD X2, AND X3, then ORB. Horizontal lines carry
  // the flow but give no line of their own.
  ExpectLines({
      {"series", {"LD:X0 ANI:X1 OUT:Y0"}, "LD X0\nANI X1\nOUT Y0\n"},
      {"the position decides the mnemonic, not the stored name", {"OR:X0 LD:X1 ORP:X2 OUT:Y0"},
       "LD X0\nAND X1\nANP X2\nOUT Y0\n"},
      {"parallel contacts", {"LD:X0 OUT:Y0+", "ORI:X1"}, "LD X0\nORI X1\nOUT Y0\n"},
      {"parallel series", {"LD:X0 AND:X1 OUT:Y0+", "LD:X2 AND:X3"},
       "LD X0\nAND X1\nLD X2\nAND X3\nORB\nOUT Y0\n"},
      {"a short branch padded with a line", {"LD:X0 AND:X1 OUT:Y0+", "LDF:X2 -"},
       "LD X0\nAND X1\nORF X2\nOUT Y0\n"},
      {"lines before the coil", {"LD:X0 - - OUT:Y0"}, "LD X0\nOUT Y0\n"},
      {"line from the rail", {"- LD:X0 OUT:Y0"}, "LD X0\nOUT Y0\n"},
  });
}

TEST(LadderToIL, NestedBlocksGiveAnbAndOrb) {
  // Blocks are closed from the inside out. In the third case OR X4 joins X3, the first ANB puts
  // that pair behind X2, ORB sets the result beside X1, and the last ANB puts everything behind
  // X0.
  ExpectLines({
      {"two parallel blocks in series", {"LD:X0 LD:X2+ OUT:Y0+", "LD:X1 LD:X3"},
       "LD X0\nOR X1\nLD X2\nOR X3\nANB\nOUT Y0\n"},
      {"parallel block after a contact", {"LD:X0 LD:X1+ OUT:Y0+", ". LD:X2"},
       "LD X0\nLD X1\nOR X2\nANB\nOUT Y0\n"},
      {"a block inside a parallel branch inside a series",
       {"LD:X0 LD:X1+ - OUT:Y0+", ". LD:X2 LD:X3+ .+", ". . LD:X4"},
       "LD X0\nLD X1\nLD X2\nLD X3\nOR X4\nANB\nORB\nANB\nOUT Y0\n"},
      {"three branches", {"LD:X0 - OUT:Y0+", "LD:X1 - .+", "LD:X2 AND:X3"},
       "LD X0\nOR X1\nLD X2\nAND X3\nORB\nOUT Y0\n"},
  });
}

TEST(LadderToIL, SeveralOutputsShareTheirConditionThroughTheBranchStack) {
  // An output leaves the result as it is, so a coil followed by one last branch needs no stack.
  // The condition is saved by MPS when a branch with contacts comes first, read again by MRD for a
  // middle branch, and taken off by MPP for the last. An inner split is popped before the outer
  // one.
  ExpectLines({
      {"coils in parallel", {"LD:X0 OUT:Y0+", ". OUT:Y1"}, "LD X0\nOUT Y0\nOUT Y1\n"},
      {"a coil, then a branch", {"LD:X0 OUT:Y0+", ". AND:X1 OUT:Y1"}, "LD X0\nOUT Y0\nAND X1\nOUT Y1\n"},
      {"a branch, then a coil", {"LD:X0 AND:X1+ OUT:Y0", ". OUT:Y1"},
       "LD X0\nMPS\nAND X1\nOUT Y0\nMPP\nOUT Y1\n"},
      {"three branches", {"LD:X0 AND:X1+ OUT:Y0", ". AND:X2+ OUT:Y1", ". ANI:X3 OUT:Y2"},
       "LD X0\nMPS\nAND X1\nOUT Y0\nMRD\nAND X2\nOUT Y1\nMPP\nANI X3\nOUT Y2\n"},
      {"a branch that splits again",
       {"LD:X0 AND:X1+ AND:X2+ OUT:Y0", ". .+ AND:X3 OUT:Y1", ". AND:X4 OUT:Y2"},
       "LD X0\nMPS\nAND X1\nMPS\nAND X2\nOUT Y0\nMPP\nAND X3\nOUT Y1\nMPP\nAND X4\nOUT Y2\n"},
      {"a parallel block in a branch", {"LD:X0 AND:X1+ OUT:Y0", ". LD:X2+ OUT:Y1+", ". LD:X3"},
       "LD X0\nMPS\nAND X1\nOUT Y0\nMPP\nLD X2\nOR X3\nANB\nOUT Y1\n"},
  });
}

TEST(LadderToIL, BoxesStandInBranchesAndOnTheRail) {
  // A box gives its text unchanged, as its instruction does not depend on its position. It ends a
  // branch as a coil does, and NEXT shows that it may also stand directly on the rail.
  ExpectLines({
      {"box after contacts", {"LD:X0 [MOV D0 D1]"}, "LD X0\nMOV D0 D1\n"},
      {"boxes in branches", {"LD:X0 AND:X1+ [MOV D0 D1]", ". [INC D2]"},
       "LD X0\nMPS\nAND X1\nMOV D0 D1\nMPP\nINC D2\n"},
      {"box and coil on one point", {"LD:X0 [SET M0]+", ". OUT:Y1"}, "LD X0\nSET M0\nOUT Y1\n"},
      {"box on the rail", {"[NEXT]", "LD:X0 OUT:Y0"}, "NEXT\nLD X0\nOUT Y0\n"},
  });
}

TEST(LadderToIL, ComparisonsTakeTheMnemonicOfTheirPosition) {
  // As with contacts, the prefix follows the position and the stored one is replaced, so a second
  // "LD>" in series becomes AND>. The D or R of the double and real forms is kept. DCMP= has no
  // such forms and therefore opens a block that ANB joins.
  ExpectLines({
      {"load and series", {"<LD= D0 K5> <LD> D1 K2> OUT:Y0"}, "LD= D0 K5\nAND> D1 K2\nOUT Y0\n"},
      {"parallel", {"<AND<> D0 K5> OUT:Y0+", "<LD<= D1 K2>"}, "LD<> D0 K5\nOR<= D1 K2\nOUT Y0\n"},
      {"double and real forms", {"LD:X0 <LDD>= D0 K1>+ OUT:Y0+", ". <ANDR< D2 D4>"},
       "LD X0\nLDD>= D0 K1\nORR< D2 D4\nANB\nOUT Y0\n"},
      {"a comparison without a joining form opens a block", {"LD:X0 <DCMP= D0 D10> OUT:Y0"},
       "LD X0\nDCMP= D0 D10\nANB\nOUT Y0\n"},
  });
}

TEST(LadderToIL, EdgesAndInversionActOnTheResultSoFar) {
  // Order matters here: in the second case INV comes before OR X1, so it inverts X0 alone and not
  // the parallel result.
  ExpectLines({
      {"edges of the flow", {"LD:X0 EU OUT:Y0", "LD:X1 ED OUT:Y1"}, "LD X0\nEU\nOUT Y0\nLD X1\nED\nOUT Y1\n"},
      {"inversion in a branch", {"LD:X0 INV OUT:Y0+", "LD:X1 -"}, "LD X0\nINV\nOR X1\nOUT Y0\n"},
      {"edge contacts", {"LDP:X0 ANF:X1 OUT:Y0+", "LDF:X2 -"}, "LDP X0\nANF X1\nORF X2\nOUT Y0\n"},
      {"inversion after a split", {"LD:X0 OUT:Y0+", ". INV OUT:Y1"}, "LD X0\nOUT Y0\nINV\nOUT Y1\n"},
  });
}

TEST(LadderToIL, StepPointsOpenARailForWhatFollows) {
  // An output may follow a step point directly, but a contact after it starts with LD and not AND,
  // because the step point acts as a new rail.
  ExpectLines({
      {"outputs and rungs of a step", {"STL:S20 OUT:Y0+", ". LD:X1 [SET S21]"},
       "STL S20\nOUT Y0\nLD X1\nSET S21\n"},
      {"steps joined in series", {"STL:S20 STL:S21 LD:X0 [SET S22]"}, "STL S20\nSTL S21\nLD X0\nSET S22\n"},
      {"a step alone", {"STL:S20", "LD:X0 [RET]"}, "STL S20\nLD X0\nRET\n"},
  });
}

TEST(LadderToIL, BlockCommentRowsGiveNothing) {
  ExpectLines({{"comments around rungs", {"#start", "LD:X0 OUT:Y0", "#between", "LD:X3 OUT:Y1"},
                "LD X0\nOUT Y0\nLD X3\nOUT Y1\n"}});
}

TEST(LadderToIL, EveryLineNamesTheCellItCameFrom) {
  const tagLadderToIL result = g_fLadderToIL(sketch::Ladder({"LD:X0 LD:X1+ OUT:Y0+", ". LD:X2"}));
  ASSERT_TRUE(result.Ok());
  // ANB joins two blocks and has no cell of its own, so it carries -1, -1. OR X2 comes from row 1,
  // so the rows need not rise from line to line.
  const std::vector<std::pair<int, int>> expected = {{0, 0}, {0, 1}, {1, 1}, {-1, -1}, {0, 2}};
  ASSERT_EQ(result.lines.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(result.lines[i].nLDRow, expected[i].first) << i;
    EXPECT_EQ(result.lines[i].nLDCol, expected[i].second) << i;
  }
}

struct FaultCase {
  const char* name;
  std::vector<std::string> rows;
  const char* code;
  // Full instruction text of the cell at fault, as the single message parameter gives it, with the
  // stored mnemonic instead of one chosen by position.
  const char* element;
  int row;
  int column;
};

TEST(LadderToIL, AnUnreadableLadderGivesNoLinesAndAFaultAtItsCell) {
  // In the bridge case X4 links the middles of two branches, so the network is neither series nor
  // parallel, and the fault is placed at X2 in the top row. In the bypass case the plain line
  // below X1 would carry the flow around it whatever its state.
  const std::vector<FaultCase> cases = {
      {"gap before the first contact", {". LD:X0 OUT:Y0"}, "E1200", "LD X0", 0, 1},
      {"rung without output", {"LD:X0 AND:X1"}, "E1201", "AND X1", 0, 1},
      {"branch without output", {"LD:X0 AND:X1+ OUT:Y0", ". AND:X2"}, "E1201", "AND X2", 1, 1},
      {"contact after a coil", {"LD:X0 OUT:Y0 LD:X1 OUT:Y1"}, "E1202", "LD X1", 0, 2},
      {"contact bypassed by a line", {"LD:X0 LD:X1+ OUT:Y0+", ". -"}, "E1203", "LD X1", 0, 1},
      {"bridge between two branches", {"- LD:X2 .+", "LD:X0 LD:X4+ LD:X3 OUT:Y0+", ". LD:X1 -"},
       "E1204", "LD X2", 0, 1},
      {"inversion opening a rung", {"INV OUT:Y0"}, "E1205", "INV", 0, 0},
      {"inversion opening a parallel branch", {"LD:X0 OUT:Y0+", "LD:X1 .+", "EU"}, "E1205", "EU", 2, 0},
      {"step point after a contact", {"LD:X0 STL:S20 OUT:Y0"}, "E1206", "STL S20", 0, 1},
      {"step point in parallel", {"STL:S20 OUT:Y0+", "LD:X0"}, "E1206", "STL S20", 0, 0},
  };
  for (const FaultCase& c : cases) {
    const tagLadderToIL result = g_fLadderToIL(sketch::Ladder(c.rows));
    // No partial result is given: a ladder with a fault yields no lines at all.
    EXPECT_TRUE(result.lines.empty()) << c.name;
    ASSERT_EQ(result.faults.size(), 1u) << c.name;
    const tagLadderFault& f = result.faults[0];
    EXPECT_EQ(f.strCode, c.code) << c.name;
    ASSERT_EQ(f.params.size(), 1u) << c.name;
    EXPECT_EQ(f.params[0], c.element) << c.name;
    EXPECT_EQ(f.nLDRow, c.row) << c.name;
    EXPECT_EQ(f.nLDCol, c.column) << c.name;
  }
}

TEST(LadderToIL, EachBrokenRungGivesItsOwnFaultTopToBottom) {
  const tagLadderToIL result =
      g_fLadderToIL(sketch::Ladder({"LD:X0 AND:X1", "LD:X2 OUT:Y2", ". LD:X3 OUT:Y3"}));
  EXPECT_TRUE(result.lines.empty());
  ASSERT_EQ(result.faults.size(), 2u);
  EXPECT_EQ(result.faults[0].strCode, "E1201");
  EXPECT_EQ(result.faults[0].nLDRow, 0);
  EXPECT_EQ(result.faults[1].strCode, "E1200");
  EXPECT_EQ(result.faults[1].nLDRow, 2);
}

TEST(LadderToIL, AnElementStartingInsideAnotherIsRefused) {
  CLDData ladder = sketch::Ladder({"LD:X0 [MOV D0 D1]"});
  auto inside = std::make_shared<CLDElement>(CLDElement::ELEM_NO_CONTACT);
  // The box has three words and covers columns 1 to 3, so column 2 lies inside it. The sketch
  // moves on by the width of each element and cannot write this overlap, which is why the contact
  // is added by hand.
  inside->SetCoor(0, 2);
  inside->SetName("LD");
  inside->SetText("X5");
  ladder.AddElem(inside);
  const tagLadderToIL result = g_fLadderToIL(ladder);
  EXPECT_TRUE(result.lines.empty());
  ASSERT_FALSE(result.faults.empty());
  EXPECT_EQ(result.faults[0].strCode, "E1207");
  EXPECT_EQ(result.faults[0].params[0], "LD X5");
  EXPECT_EQ(result.faults[0].nLDCol, 2);
}

TEST(LadderToIL, AnEmptyLadderGivesNoLines) {
  const tagLadderToIL result = g_fLadderToIL(sketch::Ladder({"#only a comment"}));
  // An empty list of lines also comes back when there are faults, so Ok() and not the list tells
  // an empty ladder from a refused one.
  EXPECT_TRUE(result.Ok());
  EXPECT_TRUE(result.lines.empty());
}

}  // namespace
