// Which instruction lines each series accepts and refuses, with the code of
// the refusal.
#include <gtest/gtest.h>

#include "platform/compiler/tests/VerifierTestSupport.h"

namespace {

struct LineCase {
  const char* series;
  const char* line;
  const char* code;  // "" when the line is accepted
};

class ILLineAcceptance : public ::testing::TestWithParam<LineCase> {};

TEST_P(ILLineAcceptance, AcceptsOrRefusesWithCode) {
  const LineCase& c = GetParam();
  SeriesProject project(c.series);
  ASSERT_TRUE(project.Loaded());
  const bool accepted = project.Accepts(c.line);
  if (*c.code == '\0') {
    EXPECT_TRUE(accepted) << c.line << ": " << project.Result().GetFirstCode() << " "
                          << project.Result().GetMessageText(0);
  } else {
    EXPECT_FALSE(accepted) << c.line;
    EXPECT_EQ(project.Result().GetFirstCode(), c.code) << c.line << ": "
                                                       << project.Result().GetMessageText(0);
  }
}

const LineCase kCases[] = {
    // Operand kinds of the basic and application instructions.
    {"HX5", "LD X0", ""},
    {"HX5", "ld x0", ""},
    {"HX5", "LD M100", ""},
    {"HX5", "LD T5", ""},
    {"HX5", "LD LM3", ""},          // the LM form of LD
    {"HX5", "OUT Y7", ""},
    {"HX5", "OUT X0", "E1003"},     // inputs are never written
    {"HX5", "SET S20", ""},
    {"HX5", "RST T3", ""},
    {"HX5", "RST D0", "E1003"},
    {"HX5", "MOV K100 D0", ""},
    {"HX5", "MOV H7FFF D0", ""},
    {"HX5", "MOV 16#FF D0", ""},
    {"HX5", "MOV D0 K100", "E1003"},  // no constant as destination
    {"HX5", "MOV X0 D0", "E1003"},
    {"HX5", "MOV K4X0 K4Y0", ""},
    {"HX5", "MOV D0, D1", ""},        // commas separate too
    {"HX5", "MOV SD10 V3", ""},
    {"HX5", "LD SM0", ""},
    {"HX5", "MOV K2SM0 D0", ""},
    {"HX5", "MOV D0 K2SM0", "E1003"},  // special relays are not written as a group
    {"HX5", "MOV D0 K2X0", "E1003"},
    {"HX5", "MOV C5 T7", ""},
    {"HX5", "MOV Z1 D0", ""},
    {"HX5", "RMOV 1.5 D0", ""},
    {"HX5", "MOV 1.5 D0", "E1014"},
    {"HX5", "CALL Motor", ""},
    {"HX5", "CALL Motor D0 K5 M3", ""},  // arguments after the subprogram
    {"HX5", "TON T0 K100", ""},
    {"HX5", "TON D0 K100", "E1003"},
    // Z indexing.
    {"HX5", "MOV D10Z2 D0", ""},
    {"HX5", "LD X0Z1", ""},
    {"HX5", "MOV K4M0Z3 D1", ""},
    {"HX5", "STL S20Z1", "E1007"},    // a step point is never indexed
    {"HX5", "MOV D0Z16 D1", "E1005"}, // no Z16
    // Octal X and Y.
    {"HX5", "LD X7", ""},
    {"HX5", "LD X8", "E1006"},
    {"HX5", "LD X10", ""},
    {"HX5", "OUT Y19", "E1006"},
    {"HX5", "LD X127", ""},         // the last input of HX5 (87 counted in decimal)
    {"HX5", "LD X130", "E1005"},
    {"HX5E", "LD X255", ""},
    {"HX5E", "LD X256", "E1005"},
    // Range ends per series.
    {"HX5", "MOV K1 D7999", ""},
    {"HX5", "MOV K1 D8000", "E1005"},
    {"HX5E", "MOV K1 D11999", ""},
    {"HX5E", "MOV K1 D12000", "E1005"},
    {"HX5S", "MOV K1 D8000", "E1005"},
    {"HX5", "LD M2047", ""},
    {"HX5", "LD M2048", "E1005"},
    {"HX5E", "LD M10239", ""},
    {"HX5", "MOV K1 V64", "E1005"},
    // 32-bit instructions.
    {"HX5", "DMOV K100000 D0", ""},
    {"HX5", "DMOV D0 D7998", ""},
    {"HX5", "DMOV D0 D7999", "E1010"},  // the high word would be D8000
    {"HX5", "DMOV T0 D0", "E1003"},     // a timer value is 16 bits
    {"HX5", "DMOV K8M0 D0", ""},
    {"HX5", "DADD D0 D2 D4", ""},
    {"HX5", "RADD D0 1.5 D4", ""},
    {"HX5", "RADD D0 D2 D7999", "E1010"},
    // Bit groups and their limits.
    {"HX5", "MOV K4M0 D0", ""},
    {"HX5", "MOV K5M0 D0", "E1011"},
    {"HX5", "MOV K0M0 D0", "E1011"},
    {"HX5", "DMOV K8Y0 D0", ""},
    {"HX5", "DMOV K9Y0 D0", "E1011"},
    {"HX5", "SWAP K4M0", ""},
    {"HX5", "SWAP K2M0", "E1011"},          // the instruction set fixes K4
    {"HX5", "MOV K4M2040 D0", "E1005"},     // the group runs past M2047
    // Constants out of range.
    {"HX5", "MOV K65535 D0", ""},
    {"HX5", "MOV K65536 D0", "E1012"},
    {"HX5", "MOV K-32768 D0", ""},
    {"HX5", "MOV K-32769 D0", "E1012"},
    {"HX5", "MOV H10000 D0", "E1012"},
    {"HX5", "DMOV K2147483648 D0", ""},
    {"HX5", "DMOV K4294967296 D0", "E1012"},
    {"HX5", "MOV 2#102 D0", "E1004"},
    // Unknown mnemonics and operand counts.
    {"HX5", "MOVE D0 D1", "E1001"},
    {"HX5", "LDP X0", "E1001"},  // edge contacts are newer than HX5
    {"HX5E", "LDP X0", ""},
    {"HX5", "MOV D0", "E1002"},
    {"HX5", "MOV D0 D1 D2", "E1002"},
    {"HX5", "END", ""},
    {"HX5", "END X0", "E1002"},
    // Comparison contacts in their shown and stored forms.
    {"HX5", "LD>= D0 K10", ""},
    {"HX5", "LD20 D0 K10", ""},
    {"HX5", "AND<> D0 D1", ""},
    {"HX5", "AND12 D0 D1", ""},
    {"HX5", "LDD> D0 K100000", ""},
    {"HX5", "LDR< D0 1.5", ""},
    {"HX5", "LD= X0 K1", "E1003"},
    // Kinds only some series have.
    {"HX5E", "LD D100.5", ""},
    {"HX5", "LD D100.5", "E1003"},
    {"HX5E", "STRMOV \"abc\" D0", ""},
    {"HX5", "MOV D0 R0", "E1003"},
    {"HX5E", "PUSH D0 R0", "E1016"},  // the instruction set allows R; this model has none
    {"HX5", "LD X0;", "E1004"},
    {"HX5", "MOV D0 D100.16", "E1004"},
    // Comments and symbols that no table knows.
    {"HX5", "// only a comment", ""},
    {"HX5", "   ", ""},
    {"HX5", "LD X0 // start", ""},
    {"HX5", "LD Start", "E1013"},
    {"HX5", "LD #Local", "E1013"},
};

INSTANTIATE_TEST_SUITE_P(Series, ILLineAcceptance, ::testing::ValuesIn(kCases));

}  // namespace
