// Instruction lines drawn as a ladder, and ladders read as lines and drawn
// again.
#include <gtest/gtest.h>

#include "platform/compiler/ILToLadder.h"
#include "platform/compiler/LadderToIL.h"
#include "platform/compiler/tests/LadderSketch.h"
#include "platform/compiler/tests/VerifierTestSupport.h"

namespace {

std::vector<wxString> Lines(const std::vector<const char*>& texts) {
  return std::vector<wxString>(texts.begin(), texts.end());
}

// Gives one line per element with its cell, type number, instruction and a "+" for a down link, as
// in the sketches. It serves only the failure messages; equality is decided by SameProgram.
std::string Describe(const CLDData& ladder) {
  std::string text;
  for (const auto& [key, e] : ladder.GetElemMap())
    text += "(" + std::to_string(e->GetRow()) + "," + std::to_string(e->GetCol()) + ") " +
            std::to_string(e->GetType()) + " '" + e->GetWholeInstruction().ToStdString() + "'" +
            (e->HasDownLink() ? "+" : "") + "\n";
  return text;
}

class ILToLadderTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(m_project.Loaded()); }
  // Draws with the checker of the loaded HX5E project. An empty fault list means success;
  // otherwise the tests below expect the target ladder to be as it was before.
  std::vector<tagConversionFault> Draw(const std::vector<wxString>& lines, CLDData& ladder) {
    return g_fILToLadder(lines, m_project.Verifier(), false, ladder);
  }
  SeriesProject m_project{"HX5E"};
};

// Each ladder is drawn as the converter draws it, so reading it and drawing
// the lines again gives it back cell for cell.
TEST_F(ILToLadderTest, LadderReadAsLinesAndDrawnAgainIsTheSameLadder) {
  const std::vector<std::vector<std::string>> ladders = {
      {"LD:X0 ANI:X1 OUT:Y0"},
      {"LD:X0 OUT:Y0+", "ORI:X1"},
      {"LD:X0 AND:X1 OUT:Y0+", "LD:X2 AND:X3"},
      {"LD:X0 AND:X1 OUT:Y0+", "ORF:X2 -"},
      {"LD:X0 LD:X2+ OUT:Y0+", "OR:X1 OR:X3"},
      {"LD:X0 LD:X1+ - OUT:Y0+", ". LD:X2 LD:X3+ .+", ". . OR:X4"},
      {"LD:X0 OUT:Y0+", ". AND:X1 OUT:Y1"},
      {"LD:X0 AND:X1+ OUT:Y0", ". AND:X2+ OUT:Y1", ". ANI:X3 OUT:Y2"},
      {"LD:X0 AND:X1+ AND:X2+ OUT:Y0", ". .+ AND:X3 OUT:Y1", ". AND:X4 OUT:Y2"},
      {"LD:X0 AND:X1+ OUT:Y0", ". LD:X2+ OUT:Y1+", ". OR:X3"},
      {"LD:X0 AND:X1+ [MOV D0 D1]", ". [INC D2]"},
      {"LD:X0 [SET M0]+", ". OUT:Y1"},
      {"<LD= D0 K5> <AND> D1 K2> OUT:Y0"},
      {"<LD<> D0 K5> OUT:Y0+", "<OR<= D1 K2>"},
      {"LD:X0 <DCMP= D0 D10>+ OUT:Y0+", ". <TCMP> D2 D12>"},
      {"LD:X0 EU OUT:Y0", "LDP:X1 ANF:X2 ED OUT:Y1"},
      {"LD:X0 INV OUT:Y0+", "OR:X1 -"},
      {"STL:S20 OUT:Y0+", ". [SET S21]", "LD:X1 [SET S22]"},
      {"STL:S20 STL:S21 OUT:Y0", "LD:X0 [SET S22]"},
  };
  for (const auto& rows : ladders) {
    const CLDData original = sketch::Ladder(rows);
    // The sketch goes through both converters in turn, ladder to lines and lines to ladder. A
    // mistake in either one breaks the comparison, unless the other happens to undo it.
    const tagLadderToIL read = g_fLadderToIL(original);
    ASSERT_TRUE(read.Ok()) << rows[0];
    std::vector<wxString> lines;
    for (const tagILLine& line : read.lines) lines.push_back(line.strText);
    CLDData drawn;
    const std::vector<tagConversionFault> faults = Draw(lines, drawn);
    // The streamed text is evaluated only if the assertion fails, so faults[0] is read only when
    // there is a fault.
    ASSERT_TRUE(faults.empty()) << rows[0] << ": " << faults[0].strCode << " " << faults[0].params[0];
    EXPECT_TRUE(drawn.SameProgram(original)) << rows[0] << "\ndrawn:\n"
                                             << Describe(drawn) << "expected:\n"
                                             << Describe(original);
  }
}

TEST_F(ILToLadderTest, OtherWritingsOfARungAreDrawnAsTheLadderReadsThem) {
  struct Case {
    std::vector<const char*> lines;
    std::vector<std::string> ladder;
  };
  // A single contact joined by ANB is in series like one written with AND. Blank lines, outer
  // spaces and lower case do not matter, and two outputs without any contact become two rungs, not
  // one.
  const std::vector<Case> cases = {
      {{"LD X0", "LD X1", "ANB", "OUT Y0"}, {"LD:X0 LD:X1 OUT:Y0"}},
      {{"LD X0", "OUT Y0", "LD X1", "ANB", "OUT Y1"}, {"LD:X0 OUT:Y0+", ". LD:X1 OUT:Y1"}},
      {{"  ld x0  ", "", "out y0"}, {"LD:X0 OUT:Y0"}},
      {{"OUT Y0", "OUT Y1"}, {"OUT:Y0", "OUT:Y1"}},
  };
  for (const Case& c : cases) {
    CLDData drawn;
    ASSERT_TRUE(Draw(Lines(c.lines), drawn).empty()) << c.lines[0];
    EXPECT_TRUE(drawn.SameProgram(sketch::Ladder(c.ladder))) << c.lines[0] << "\n" << Describe(drawn);
  }
}

TEST_F(ILToLadderTest, ALineNoLadderCanShowIsRefusedByNumberAndTheLadderKeepsItsCells) {
  ScopedLanguage english(LANGID_ENGLISH_US);
  struct Case {
    std::vector<const char*> lines;
    const char* code;
    const char* text;
    // Counted from 1 here, for reading against the list of lines, while nLine counts from 0; the
    // comparison subtracts 1.
    int line;
  };
  const std::vector<Case> cases = {
      {{"LD X0", "OUT Y0", "NOP"}, "E1225", "NOP", 3},
      {{"LD X0", "OUT Y0", "FEND"}, "E1225", "FEND", 3},
      {{"LD X0", "MPS", "AND X1", "OUT Y0", "MPP", "OR X2", "OUT Y1"}, "E1226", "OR X2", 6},
      {{"ANB"}, "E1226", "ANB", 1},
      {{"LD X0", "OUT Y0", "MRD"}, "E1226", "MRD", 3},
      {{"LD X0", "LD X1", "ANB", "OUT Y0", "AND X2", "LD X3", "OUT Y1"}, "E1227", "AND X2", 5},
      {{"LD X0", "AND X1"}, "E1227", "AND X1", 2},
      {{"LD X0", "MPS", "AND X1", "MPP", "OUT Y0"}, "E1227", "AND X1", 3},
      {{"STL S20", "AND X1", "OUT Y0"}, "E1226", "AND X1", 2},
      {{"LD X0", "STL S20", "OUT Y0"}, "E1227", "LD X0", 1},
  };
  for (const Case& c : cases) {
    // The ladder starts with a rung of its own, so the final comparison shows whether a refused
    // conversion touched it.
    CLDData ladder = sketch::Ladder({"LD:M0 OUT:Y7"});
    const CLDData before = ladder;
    const std::vector<tagConversionFault> faults = Draw(Lines(c.lines), ladder);
    ASSERT_EQ(faults.size(), 1u) << c.lines.back();
    EXPECT_EQ(faults[0].strCode, c.code) << c.lines.back();
    ASSERT_EQ(faults[0].params.size(), 1u) << c.lines.back();
    EXPECT_EQ(faults[0].params[0], c.text) << c.lines.back();
    EXPECT_EQ(faults[0].nLine, c.line - 1) << c.lines.back();
    EXPECT_TRUE(ladder.SameProgram(before)) << c.lines.back();
  }
}

TEST_F(ILToLadderTest, AnInvalidLineIsRefusedWithTheCheckersMessage) {
  ScopedLanguage english(LANGID_ENGLISH_US);
  CLDData ladder;
  // Checking goes on after the first bad line, so both are reported. The valid LD X0 is not drawn
  // either: one refused line keeps the whole program out of the ladder.
  const std::vector<tagConversionFault> faults = Draw(Lines({"LD X0", "OUT Q5", "MOVE D0 D1"}), ladder);
  ASSERT_EQ(faults.size(), 2u);
  EXPECT_EQ(faults[0].strCode, "E1229");
  EXPECT_EQ(faults[0].nLine, 1);
  EXPECT_EQ(faults[1].nLine, 2);
  EXPECT_EQ(faults[1].params[0], "MOVE D0 D1");
  EXPECT_EQ(faults[1].params[1], "\"MOVE\" is not an instruction of this PLC model");
  EXPECT_TRUE(ladder.IsEmpty());
}

TEST_F(ILToLadderTest, ARungWiderThanTheGridIsRefusedAtItsFirstLine) {
  std::vector<wxString> lines{"LD M0"};
  // M0 to M31 are 32 contacts and fill columns 0 to 31, which leaves no cell for the coil.
  for (int i = 1; i < 32; ++i) lines.push_back(wxString::Format("AND M%d", i));
  lines.push_back("OUT Y0");
  CLDData ladder;
  const std::vector<tagConversionFault> faults = Draw(lines, ladder);
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_EQ(faults[0].strCode, "E1228");
  EXPECT_EQ(faults[0].params[0], "LD M0");
  EXPECT_TRUE(ladder.IsEmpty());
  lines.erase(lines.begin() + 1);  // 31 contacts and the coil fill the row exactly
  EXPECT_TRUE(Draw(lines, ladder).empty());
  EXPECT_EQ(ladder.GetElemByCoor(0, 31)->GetWholeInstruction(), "OUT Y0");
}

TEST_F(ILToLadderTest, BlocksAndSplitsNestedDeeperThanTheGridAreRefusedAtTheRungsFirstLine) {
  std::vector<wxString> nested{"LD M0"};
  for (int i = 1; i < 20000; ++i) {
    // The remainder keeps addresses within M0 to M999, so the checker accepts every line and only
    // the nesting can be refused. Alternating ANB and ORB makes each block enclose the one before
    // it; repeating one of them would merely lengthen a series or a parallel group.
    nested.push_back(wxString::Format("LD M%d", i % 1000));
    nested.push_back(i % 2 ? "ANB" : "ORB");
  }
  nested.push_back("OUT Y0");
  std::vector<wxString> splits{"LD M0"};
  // These splits are neither closed nor given an output, yet the expected code is the one for
  // size, E1228, and not the one for a result left unused.
  for (int i = 1; i < 20000; ++i) {
    splits.push_back("MPS");
    splits.push_back(wxString::Format("AND M%d", i % 1000));
  }
  // With about 20000 levels, a converter that went down one call per level without a limit could
  // exhaust the stack, so the depth has to be bounded before the rung is drawn.
  for (const auto& lines : {nested, splits}) {
    CLDData ladder;
    const std::vector<tagConversionFault> faults = Draw(lines, ladder);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0].strCode, "E1228");
    EXPECT_EQ(faults[0].params[0], "LD M0");
    EXPECT_EQ(faults[0].nLine, 0);
  }
}

TEST_F(ILToLadderTest, CommentLinesBecomeBlockCommentRowsBeforeTheNextRung) {
  CLDData ladder;
  // A rung cannot be interrupted by a comment row. "// inside" stands between LD X0 and OUT Y0 and
  // so moves below that rung, and the remark after ORB likewise follows the second rung. The
  // slashes and the blank after them are dropped.
  ASSERT_TRUE(Draw(Lines({"// start", "LD X0", "// inside", "OUT Y0", "LD X1", "LD X2", "ORB // either",
                          "OUT Y1", "//end"}),
                   ladder)
                  .empty());
  EXPECT_TRUE(ladder.SameProgram(
      sketch::Ladder({"#start", "LD:X0 OUT:Y0", "#inside", "LD:X1 OUT:Y1+", "LD:X2", "#either", "#end"})))
      << Describe(ladder);
}

}  // namespace
