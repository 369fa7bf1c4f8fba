// The compile job end to end: a project's units and tables become the image
// files of its Release folder, or every fault becomes one compile page line.
#include <gtest/gtest.h>

#include "platform/compiler/tests/CompileProjectFixture.h"
#include "platform/datamodel/Crypter.h"
#include "platform/datamodel/image/CodeImage.h"
#include "platform/datamodel/image/DataBlockImage.h"
#include "platform/datamodel/image/UCodeCrypt.h"
#include "platform/datamodel/image/UnitTableImage.h"
#include "platform/datamodel/image/ZRDFile.h"

namespace {
// An instruction as "opcode operand operand".
std::vector<std::string> CodeText(const CCodeImage& image) {
  std::vector<std::string> lines;
  for (const tagCodeInstruction& ins : image.m_code) {
    // An instruction without operands is its opcode alone, as "2068" for FEND; otherwise a blank
    // goes before each operand.
    wxString line = wxString::Format("%u", ins.nOpcode);
    for (const tagCodeOperand& op : ins.operands) line << ' ' << g_fCodeOperandText(op);
    lines.push_back(line.utf8_string());
  }
  return lines;
}

// Decrypts the file in memory and lets the image read the plain bytes. The image is not touched if
// decryption fails. It suits image types that have LoadFromBytes, here the code and the data
// block; the unit table and the globals are opened with their own OpenFile.
template <class Image>
bool OpenEnciphered(const wxString& path, Image* image) {
  std::vector<uint8_t> plain;
  CUCodeCrypt crypt;
  return crypt.DecryptToMemory(path, &plain) && image->LoadFromBytes(plain);
}
}  // namespace

TEST(CompileJob, AProjectBecomesImageFilesThatReadBack) {
  ScopedLanguage english(1033);
  CompileProject project;
  ASSERT_TRUE(project.Center().GetHardwareQueryer());
  project.AddGlobal("Start", "X0", "start button");
  // The comment and the blank line produce no code, so these nine lines become seven instructions.
  // Start is resolved through the global variable added above.
  project.AddIL("MAIN", 0, 0, {"LD Start", "CALL Pump", "// a comment line", "", "OUT Y0",
                               "LD>= D0 K5", "MOV H1F D10Z2", "LBL 3", "CJ 3"});
  // The number 257 does not fit in one byte, where it would shrink to 1. It has to come back whole
  // in the call, in the SBR and in the unit table.
  project.AddIL("Pump", 1, 257, {"LD X1", "OUT Y1"});
  project.AddIL("Edge", 2, 3, {"LD M0", "SET Y2"});
  project.AddDataBlock("D100 1 2 -1 // first\n3\nD200 H7");

  const auto finished = project.Compile(CMP_OPTION_PROJECT);
  ASSERT_TRUE(finished);
  EXPECT_EQ(finished->wParam, 2);
  EXPECT_EQ(finished->lParam, 0) << (project.Errors().empty() ? "" : project.Errors()[0].strText);
  const auto lines = CompileProject::Lines();
  // The closing line is the only one, so the compile gave no warnings either.
  ASSERT_EQ(lines.size(), 1u);
  // 17 steps of MAIN with FEND, 7 of each other unit with its two words, END.
  EXPECT_EQ(lines[0].strText.utf8_string(), "Compile finished: 0 error(s), 32 steps");

  CCodeImage code;
  ASSERT_TRUE(OpenEnciphered(project.Release(kImageCode), &code));
  EXPECT_EQ(code.m_strSeries, "HX5E");
  const std::vector<std::string> expected = {
      "16 X0",       "61537 257",   "112 Y0",       "61458 D0 K5", "61542 H1F D10Z2",
      "61534 3",     "61535 3",     "2068",        // main, FEND
      "2070 257",    "16 X1",       "112 Y1",       "2060",        // SBR 257 ... SRET
      "2071 3",      "16 M0",       "128 Y2",       "2062",        // INTR 3 ... IRET
      "2069"};                                                     // END
  EXPECT_EQ(CodeText(code), expected);
  // Each entry holds role, number, first instruction and count. The units follow one another
  // without gaps: 0 + 8 = 8 and 8 + 4 = 12. The last ends at 16, where END stands outside every
  // unit.
  const std::vector<tagCodeUnit> units = {
      {CODE_ROLE_MAIN, 0, 0, 8}, {CODE_ROLE_SUB, 257, 8, 4}, {CODE_ROLE_INT, 3, 12, 4}};
  EXPECT_EQ(code.m_units, units);
  // CodeText shows a subprogram or a label as a bare number, so the operand tags are compared
  // separately to tell the two apart.
  EXPECT_EQ(code.m_code[1].operands[0].nTag, CODE_SUBPROGRAM);
  EXPECT_EQ(code.m_code[5].operands[0].nTag, CODE_LABEL);

  CUnitTableImage table;
  ASSERT_TRUE(table.OpenFile(project.Release(kImageUnits))) << table.GetErrorText();
  // The table lists the units in the same order as the code image: MAIN, Pump, Edge.
  ASSERT_EQ(table.m_units.size(), 3u);
  EXPECT_EQ(table.m_units[1].strName, "Pump");
  EXPECT_EQ(table.m_units[1].nNumber, 257);
  EXPECT_EQ(table.m_units[2].nRole, 2);

  CDataBlockImage data;
  ASSERT_TRUE(OpenEnciphered(project.Release(kImageDataBlock), &data));
  // Values without a new address extend the run: 1, 2, -1 and the 3 from the next line fill D100
  // to D103, with -1 held as 0xFFFF. The address D200 opens a second run.
  const std::vector<tagDataRun> runs = {{AREA_D, 100, {1, 2, 0xFFFF, 3}}, {AREA_D, 200, {7}}};
  EXPECT_EQ(data.m_runs, runs);

  CGVTTable globals;
  ASSERT_TRUE(globals.OpenFile(project.Release(kImageGlobals))) << globals.GetErrorText();
  ASSERT_EQ(globals.GetList().GetSize(), 1);
  EXPECT_EQ(globals.GetList().GetAt(0)->GetComment(), "start button");
  EXPECT_TRUE(wxFileExists(project.Release(kImageSystemBlock)));
  EXPECT_FALSE(wxFileExists(project.Release(kImageDataBlockStore)));  // no series stores it

  uint16_t checksums[2] = {0, 0};
  EXPECT_EQ(CZRDFile::GetFileCRCValue(project.Release(kImageCode), checksums), 1);
}

TEST(CompileJob, AProtectedUnitKeepsItsVerifierInTheUnitTable) {
  wxString verifier, error;
  // The verifier is made from the password, and only the verifier is handed to the unit below.
  ASSERT_TRUE(CCrypter::MakeVerifier("pump-42", &verifier, &error)) << error;
  CompileProject project;
  project.AddIL("MAIN", 0, 0, {"CALL Pump"});
  project.AddIL("Pump", 1, 0, {"LD X1", "OUT Y1"}, verifier);
  // Pump was added second and so has index 1. Its file is already encrypted before the compile,
  // which therefore has to read it in that form.
  ASSERT_EQ(CCrypter::IsCrypted(project.Files()[1].strPath), 1);
  const auto finished = project.Compile(CMP_OPTION_PROJECT);
  ASSERT_TRUE(finished);
  ASSERT_EQ(finished->lParam, 0);
  CUnitTableImage table;
  ASSERT_TRUE(table.OpenFile(project.Release(kImageUnits)));
  ASSERT_EQ(table.m_units.size(), 2u);
  EXPECT_FALSE(table.m_units[0].bProtected);
  EXPECT_TRUE(table.m_units[1].bProtected);
  // The table must carry the verifier unchanged, for a new one made from the same password need
  // not be the same text.
  EXPECT_EQ(table.m_units[1].strVerifier, verifier);
}

TEST(CompileJob, EachUnitsNamesResolveThroughItsOwnLocalVariables) {
  CompileProject project;
  project.AddGlobal("Lamp", "Y7", "");
  // Both units use the name Flag, for LM3 and for LM5. If one unit's list were used for the other,
  // the code would show the same address twice.
  project.AddIL("MAIN", 0, 0, {"LD #Flag", "OUT Lamp", "CALL Pump"}, {}, {{"Flag", "LM3"}});
  project.AddIL("Pump", 1, 0, {"LD #Flag", "OUT Y1"}, {}, {{"Flag", "LM5"}});
  const auto finished = project.Compile(CMP_OPTION_PROJECT);
  ASSERT_TRUE(finished);
  // The text after << is evaluated only when the check fails, and then there is an error to read
  // at index 0.
  ASSERT_EQ(finished->lParam, 0) << CompileProject::Errors()[0].strText;
  CCodeImage code;
  ASSERT_TRUE(OpenEnciphered(project.Release(kImageCode), &code));
  const std::vector<std::string> expected = {"160 LM3", "112 Y7", "61537 0", "2068",
                                             "2070 0",  "160 LM5", "112 Y1", "2060", "2069"};
  EXPECT_EQ(CodeText(code), expected);  // 160: the LM form of LD
  EXPECT_EQ(project.Center().GetLVTList(), nullptr);  // the centre's current list is given back
}

TEST(CompileJob, LadderUnitsAreReadAsTheirInstructionLines) {
  CompileProject project;
  // The "+" leaves the second network open for the next row, so OR:M1 lies in parallel with X2.
  // The code must therefore have X2 and M1 before the MOV.
  project.AddLD("MAIN", 0, 0, {"LD:X0 ANI:X1 OUT:Y0", "LD:X2 [MOV K5 D0]+", "OR:M1", "LD:X3 [CALL Pump]"});
  project.AddIL("Pump", 1, 0, {"LD X1", "OUT Y1"});
  const auto finished = project.Compile(CMP_OPTION_PROJECT);
  ASSERT_TRUE(finished);
  ASSERT_EQ(finished->lParam, 0) << CompileProject::Errors()[0].strText;
  CCodeImage code;
  ASSERT_TRUE(OpenEnciphered(project.Release(kImageCode), &code));
  // The ladder unit comes out as the same opcodes that instruction lines give, followed by the
  // text unit Pump, so both kinds can share a project.
  const std::vector<std::string> expected = {
      "16 X0", "64 X1",           "112 Y0", "16 X2",  "80 M1",  "61542 K5 D0", "16 X3",
      "61537 0", "2068",          "2070 0", "16 X1",  "112 Y1", "2060",        "2069"};
  EXPECT_EQ(CodeText(code), expected);
}

TEST(CompileJob, ALadderFaultIsALineAtItsCellNamingItsUnitAndNetwork) {
  const struct {
    int language;
    const char* text;
  } cases[] = {
      {1033, "E1201: MAIN, network 2: \"AND X1\" leads to no coil or application instruction"},
      {2052, "E1201: MAIN，网络 2：“AND X1”之后没有线圈或应用指令"},
  };
  for (const auto& c : cases) {
    // The language has to be set before the compile, because the error already holds finished text
    // when it is read.
    ScopedLanguage language(c.language);
    CompileProject project;
    // The second network ends in a contact with nothing to drive, while the first one is complete.
    project.AddLD("MAIN", 0, 0, {"LD:X0 OUT:Y0", "LD:X0 AND:X1"});
    const auto finished = project.Compile(CMP_OPTION_PROJECT);
    ASSERT_TRUE(finished);
    EXPECT_EQ(finished->lParam, 1);
    const auto errors = CompileProject::Errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].strText.utf8_string(), c.text);
    EXPECT_TRUE(errors[0].strFilePath.EndsWith("POUS/MAIN.ld"));
    // A ladder fault points at a cell and not at a text line: kind 0 with row and column, both
    // from 0, and nLine at -1. Network 2 is row 1 here, and X1 is the second cell, column 1.
    EXPECT_EQ(errors[0].nLocateKind, 0);
    EXPECT_EQ(errors[0].nLDRow, 1);
    EXPECT_EQ(errors[0].nLDCol, 1);
    EXPECT_EQ(errors[0].nLine, -1);
  }
}

TEST(CompileJob, AnInterruptProgramWithoutAnEventIsCheckedButLeftOut) {
  ScopedLanguage english(1033);
  CompileProject project;
  project.AddIL("MAIN", 0, 0, {"LD X0", "OUT Y0"});
  // An event of -1 means that none has been chosen.
  project.AddIL("INT_1", 2, -1, {"LD M0", "SET Y2"});  // as a new project has it
  const auto finished = project.Compile(CMP_OPTION_PROJECT);
  ASSERT_TRUE(finished);
  EXPECT_EQ(finished->lParam, 0);
  const auto lines = CompileProject::Lines();
  // The warning comes before the closing line and is not counted as an error, so lParam above
  // stays 0.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].strCode, "W1272");
  EXPECT_EQ(lines[0].strText.utf8_string(),
            "W1272: INT_1: no interrupt event is chosen, so the interrupt program is checked but "
            "not downloaded");
  CCodeImage code;
  ASSERT_TRUE(OpenEnciphered(project.Release(kImageCode), &code));
  // MAIN alone is left, with LD, OUT and the added FEND making the 3.
  const std::vector<tagCodeUnit> units = {{CODE_ROLE_MAIN, 0, 0, 3}};
  EXPECT_EQ(code.m_units, units);

  // Its faults still count.
  project.AddIL("INT_1", 2, -1, {"LD M0", "OUT X0"});
  // Index 1 is the earlier INT_1, since MAIN stands first. Erasing it leaves the new one, whose
  // OUT X0 is refused although the unit would not be downloaded.
  project.Files().erase(project.Files().begin() + 1);
  EXPECT_EQ(project.Compile(CMP_OPTION_PROJECT)->lParam, 1);
}
