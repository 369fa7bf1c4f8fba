/*
 * Checks how positioning programs in IL text turn back into a tagPOSConfigData. The line-based
 * cases hand g_fParsePOSProgram a list of lines and inspect the configuration it returns, whose
 * m_mapStep holds the segments under keys counted from 1. The round trip goes the long way:
 * configuration, generated program, saved unit, CReadIL, then g_fPreparePOSConfig before the
 * comparison. With CReadIL, ReadProgram comes first and TakeConfig then hands over the result, or
 * nothing if the read failed.
 */
#include <gtest/gtest.h>

#include "app/wizardhost/ReadIL.h"
#include "platform/base/InterfaceLanguage.h"
#include "platform/base/testing/TempFolder.h"
#include "platform/datamodel/ILData.h"
#include "wizards/pos/POSProgram.h"

namespace {

std::vector<wxString> Lines(std::initializer_list<const char*> texts) {
  std::vector<wxString> lines;
  for (const char* t : texts) lines.push_back(wxString::FromUTF8(t));
  return lines;
}

// One segment as the generator lays it out, with the mode word `mode`.
std::vector<wxString> ArcSegment(int mode) {
  // The parameter block runs from D2002 to D2017, with each DMOV filling two registers. The
  // formatted MOV line is a temporary buffer that lives to the end of the whole expression, which
  // is long enough because Lines copies each text into a wxString.
  return Lines({"//Segment 1: Clockwise arc", "LD SM0",
                "MOV 1    D2002                //Configuration code",
                wxString::Format("MOV %d    D2003", mode).utf8_str(), "DMOV 100    D2004",
                "DMOV 0    D2006", "DMOV 0    D2008", "DMOV 500    D2010", "DMOV -20    D2012",
                "DMOV 250    D2014", "DMOV 7    D2016", "LD M300",
                "CW                 D2002 Y1 Y2 Y3 Y0                //Clockwise interpolation instruction",
                "AND SM99", "ED", "INC D2000", "RST M300"});
}

}  // namespace

TEST(ReadPOSProgram, TheModeWordGivesActionAndCentreMode) {
  struct Case {
    // Bit 0 of the word is the action mode and bit 1 the centre mode: word 2 gives 0 and 1, word 3
    // gives 1 and 1.
    int word, action, centre;
  } cases[] = {{0, 0, 0}, {1, 1, 0}, {2, 0, 1}, {3, 1, 1}};
  for (const Case& c : cases) {
    auto config = g_fParsePOSProgram(ArcSegment(c.word), "POS_EXE");
    ASSERT_EQ(config->m_mapStep.size(), 1u) << c.word;
    EXPECT_EQ(config->m_wActionMode, c.action) << c.word;
    EXPECT_EQ(config->m_mapStep.at(1)->m_nCenterMode, c.centre) << c.word;
  }
}

TEST(ReadPOSProgram, ReadsStartsPortsAndSegmentValues) {
  auto config = g_fParsePOSProgram(ArcSegment(0), "POS_A");
  EXPECT_EQ(config->m_strSubName, "POS_A");
  // The block begins at D2002; the expected start is two below it, the D2000 that the segment's
  // INC counts up.
  EXPECT_EQ(config->m_nDStart, 2000);
  EXPECT_EQ(config->m_wPulseMode, 1);
  EXPECT_EQ(config->m_nMStart, 300) << "LD SM0 does not count, LD M300 does";
  // The Y operands stand in the order X pulse, X direction, Y pulse, Y direction, so Y1 Y2 Y3 Y0
  // gives 1, 2, 3, 0.
  EXPECT_EQ(config->m_nXPulsePort, 1);
  EXPECT_EQ(config->m_nXDirPort, 2);
  EXPECT_EQ(config->m_nYPulsePort, 3);
  EXPECT_EQ(config->m_nYDirPort, 0);
  const tagPOSStepData& s = *config->m_mapStep.at(1);
  EXPECT_EQ(s.m_nType, 2);
  EXPECT_EQ(s.m_nInitSpeed, 100);
  EXPECT_EQ(s.m_nEndX, 500);
  EXPECT_EQ(s.m_nEndY, -20);
  // With mode word 0 the last two DMOV values, 250 and 7, go to the point fields, and the centre
  // stays 0.
  EXPECT_EQ(s.m_nPointX, 250);
  EXPECT_EQ(s.m_nPointY, 7);
  EXPECT_EQ(s.m_nSegNo, 0);
  EXPECT_EQ(s.m_nCenterX, 0);
}

TEST(ReadPOSProgram, SegmentLinesAreTypedAndNumberedInOrder) {
  // The blocks start at D10, D22 and D38, so the line takes 12 registers and the arc after it 16.
  // The mnemonic sets the type: LIN 1, CW 2, CCW 3.
  auto config = g_fParsePOSProgram(
      Lines({"MOV 0 D10", "MOV 0 D11", "LIN D10 Y0 Y1 Y2 Y3", "MOV 0 D22", "MOV 0 D23",
             "CCW D22 Y0 Y1 Y2 Y3", "MOV 0 D38", "MOV 0 D39", "CW D38 Y0 Y1 Y2 Y3"}),
      "P");
  ASSERT_EQ(config->m_mapStep.size(), 3u);
  EXPECT_EQ(config->m_mapStep.at(1)->m_nType, 1);
  EXPECT_EQ(config->m_mapStep.at(2)->m_nType, 3) << "CCW is not taken for CW";
  EXPECT_EQ(config->m_mapStep.at(3)->m_nType, 2);
}

TEST(ReadPOSProgram, MalformedProgramsNeverShareOrLoseASegment) {
  // A segment line before any parameter line, and two segment lines in a row.
  auto config = g_fParsePOSProgram(
      Lines({"LIN D2002", "LIN D2002 Y4 Y5 Y6 Y7", "CW D2002", "garbage", "MOV"}), "P");
  // Three segment lines make three steps, with or without parameters; the garbage line and the
  // bare MOV add none.
  ASSERT_EQ(config->m_mapStep.size(), 3u);
  // The map holds pointers, so unequal values mean separate step objects.
  EXPECT_NE(config->m_mapStep.at(1), config->m_mapStep.at(2));
  EXPECT_NE(config->m_mapStep.at(2), config->m_mapStep.at(3));
  // Without Y operands the mnemonic and the D operand read as 0 and the Y ports stay.
  EXPECT_EQ(config->m_nXPulsePort, 0);
  // The second LIN sets the ports to 4, 5, 6 and 7; the CW after it then puts 0 into both X ports
  // and leaves 6 and 7 alone.
  EXPECT_EQ(config->m_nXDirPort, 0);
  EXPECT_EQ(config->m_nYPulsePort, 6);
  EXPECT_EQ(config->m_nYDirPort, 7);
}

// What the wizard writes, the program reads back into the configuration the
// wizard started from (after the wizard's own preparation), in both
// languages and through a saved unit.
TEST(ReadPOSProgram, AGeneratedProgramReadsBackToItsConfiguration) {
  TempFolder folder;
  for (int language : {1033, 2052}) {
    g_fSetInterfaceLanguage(language);
    tagPOSConfigData original;
    original.m_nDStart = 3000;
    original.m_nMStart = 100;
    original.m_wPulseMode = 1;
    original.m_wActionMode = 0;
    original.m_nXPulsePort = 2;
    original.m_nXDirPort = 5;
    original.m_nYPulsePort = 3;
    original.m_nYDirPort = 7;
    original.m_strSubName = "POS_RT";
    // The fields are filled by position, so the values must follow the declaration order of
    // tagPOSStepData. 10 * key gives 10, 20 and 30, which tells the steps apart; 4000 and 100 are
    // set for type 1 alone.
    auto add = [&](int key, int type, int mode, int ex, int ey, int px, int py, int cx, int cy) {
      auto* s = new tagPOSStepData;
      *s = {0, type, mode, 10 * key, type == 1 ? 4000 : 0, type == 1 ? 100 : 0, 0, 0, ex, ey, px, py, cx, cy};
      original.m_mapStep[key] = s;
    };
    add(1, 1, 0, 1000, 0, 0, 0, 0, 0);
    add(2, 2, 0, 2000, 1000, 1000, 1000, 0, 0);
    add(3, 3, 1, 1000, 2000, 1000, 1500, 1300, 1800);  // centre computed, pass-through entered

    auto* out = new tagGuideOutputData;
    g_fGeneratePOSProgram(out, &original);
    CILData unit;
    for (tagBaseData* line : out->m_mapChildProgram.at("POS_RT")->m_lstLine) {
      wxString text = line->m_strText;
      // One generated text can hold several lines. With the final feed dropped, "//a\n//b\n"
      // splits into just "//a" and "//b". The 0 switches off wxSplit's escape character, so a
      // backslash stays as it is.
      if (text.EndsWith("\n")) text.RemoveLast();
      for (const wxString& piece : wxSplit(text, '\n', 0)) unit.AddNewLine(piece);
    }
    // The texts were copied into the unit above, so the generator's output can go before the unit
    // is read back.
    g_fFreeGuideOutput(out);
    const wxString path = wxString(folder.str()) + "/POS_RT.IL";
    ASSERT_TRUE(unit.SaveFile(path));

    CReadIL reader;
    ASSERT_TRUE(reader.ReadProgram(path, "POS_RT"));
    std::unique_ptr<tagPOSConfigData> read = reader.TakeConfig();
    tagGuideInputData input;
    g_fPreparePOSConfig(input, *read);
    EXPECT_EQ(read->m_nDStart, 3000);
    EXPECT_EQ(read->m_nMStart, 100);
    EXPECT_EQ(read->m_wPulseMode, 1);
    EXPECT_EQ(read->m_nXDirPort, 5);
    EXPECT_EQ(read->m_nYDirPort, 7);
    ASSERT_EQ(read->m_mapStep.size(), 3u) << language;
    // Point and centre fields are not compared here, as their use depends on the centre mode; the
    // checks after the loop cover steps 2 and 3.
    for (int key = 1; key <= 3; ++key) {
      const tagPOSStepData& a = *original.m_mapStep.at(key);
      const tagPOSStepData& b = *read->m_mapStep.at(key);
      EXPECT_EQ(b.m_nType, a.m_nType) << key;
      EXPECT_EQ(b.m_nCenterMode, a.m_nCenterMode) << key;
      EXPECT_EQ(b.m_nInitSpeed, a.m_nInitSpeed) << key;
      EXPECT_EQ(b.m_nMaxSpeed, a.m_nMaxSpeed) << key;
      EXPECT_EQ(b.m_nEndX, a.m_nEndX) << key;
      EXPECT_EQ(b.m_nEndY, a.m_nEndY) << key;
    }
    EXPECT_EQ(read->m_mapStep.at(2)->m_nPointX, 1000);
    // The program holds the pass-through point; preparing puts it back in its fields.
    EXPECT_EQ(read->m_mapStep.at(3)->m_nCenterX, 1300);
    EXPECT_EQ(read->m_mapStep.at(3)->m_nCenterY, 1800);
  }
  // The interface language is shared by the whole process, so it is left at a fixed value for the
  // tests that follow.
  g_fSetInterfaceLanguage(2052);
}

// An empty unit is a readable file without lines, while a missing one cannot be opened.
// ReadProgram answers false to both, and TakeConfig has nothing to give after the failed read.
TEST(ReadPOSProgram, AnEmptyOrUnreadableUnitGivesNoConfiguration) {
  TempFolder folder;
  CILData empty;
  ASSERT_TRUE(empty.SaveFile(wxString(folder.str()) + "/E.IL"));
  CReadIL reader;
  EXPECT_FALSE(reader.ReadProgram(wxString(folder.str()) + "/E.IL", "E"));
  EXPECT_FALSE(reader.TakeConfig());
  EXPECT_FALSE(reader.ReadProgram(wxString(folder.str()) + "/missing.IL", "M"));
}
