/*
 * Checks the conversion of instruction list text between addresses and symbols, first line by line
 * through g_fConvertILLine and then for a whole program in CILData. Way 1 produces symbols and way
 * 0 addresses. Only operands may change: spacing, comments, quoted texts, line count and markers
 * have to survive.
 */
#include <gtest/gtest.h>

#include "platform/datamodel/ILData.h"
#include "platform/datamodel/tables/GVTList.h"
#include "platform/datamodel/tables/ILSymbolConversion.h"

namespace {

CGVTList Globals() {
  CGVTList gvt;
  gvt.InsertAt(0, std::make_unique<CGVTItem>("Start", "X0"), false);
  gvt.InsertAt(1, std::make_unique<CGVTItem>("Speed", "D100"), false);
  // The symbol Pump stands for SBR_1, so a converter that treated the unit name as an ordinary
  // operand would turn CALL SBR_1 into CALL Pump.
  gvt.InsertAt(2, std::make_unique<CGVTItem>("Pump", "SBR_1"), false);  // clashes with a unit name
  return gvt;
}

}  // namespace

TEST(ILSymbolConversion, OperandsSwitchBetweenAddressesAndSymbols) {
  const CGVTList gvt = Globals();
  CLVTList locals;
  locals.AddElemToEnd(1);
  locals.GetAt(0)->SetValueName("tmp");
  // Local variables appear in the text with a leading #, so V0 becomes #tmp.
  locals.GetAt(0)->SetAddress("V0");

  struct Case {
    const char* addresses;
    const char* symbols;
  };
  const Case cases[] = {
      {"LD\tX0 // X0 stays in the comment", "LD\tStart // X0 stays in the comment"},
      {"MOV D100 V0", "MOV Speed #tmp"},
      {"MOV\t\tD100,D101", "MOV\t\tSpeed,D101"},
      {"CALL SBR_1 D100", "CALL SBR_1 Speed"},   // the unit name is never converted
      {"// X0 only a comment", "// X0 only a comment"},
      {"  LD X0", "  LD Start"},
      {"ASC \"X0\" D100", "ASC \"X0\" Speed"},  // quoted texts stay
      {"", ""},
  };
  // Each row is converted in both directions, so a new row must be fully reversible.
  for (const auto& c : cases) {
    EXPECT_EQ(c.symbols, g_fConvertILLine(c.addresses, 1, gvt, &locals)) << c.addresses;
    EXPECT_EQ(c.addresses, g_fConvertILLine(c.symbols, 0, gvt, &locals)) << c.symbols;
  }
  // A name found in neither list is left as it stands.
  EXPECT_EQ("LD Unknown", g_fConvertILLine("LD Unknown", 0, gvt, &locals));
}

TEST(ILSymbolConversion, ProgramDataKeepsLinesAndMarks) {
  const CGVTList gvt = Globals();  // a list exists: the converter is installed
  CILData program;
  program.SetText("LD X0\n\nOUT Y0\n");
  program.AddMarker(2, 1);
  const int lines = program.GetLineCount();
  ASSERT_TRUE(program.SetAddressWay(1, &gvt, true));
  EXPECT_EQ(1, program.GetAddressWay());
  EXPECT_EQ("LD Start\n\nOUT Y0\n", program.GetText());
  EXPECT_EQ(lines, program.GetLineCount());
  EXPECT_EQ(1, program.MarkerCount());
  ASSERT_TRUE(program.SetAddressWay(0, &gvt, true));
  EXPECT_EQ("LD X0\n\nOUT Y0\n", program.GetText());
}
