// The cross reference of instruction list units, and its rebuild for a
// whole project.
#include "app/crossref/CrossRefRenewal.h"
#include "app/crossref/ILCrossRef.h"
#include "app/project/ProjCenter.h"
#include "app/tests/project/ProjectTestSupport.h"
#include "platform/base/FileTypes.h"
#include "platform/datamodel/Crypter.h"
#include "platform/datamodel/DataManageCenter.h"
#include "platform/datamodel/ILData.h"
#include "platform/datamodel/crossref/CrossRefData.h"
#include "platform/datamodel/tables/GVTList.h"

namespace {

struct ILEntry {
  std::string element, context, file;
  int line, position;
  bool encrypted = false;
  bool operator==(const ILEntry&) const = default;
};

void PrintTo(const ILEntry& e, std::ostream* os) {
  *os << e.file << ":" << e.line << ":" << e.position << " " << e.element << " (" << e.context
      << ")" << (e.encrypted ? " protected" : "");
}

std::vector<ILEntry> ILEntries(const CCrossRefData& data) {
  std::vector<ILEntry> entries;
  for (const auto& info : data.GetCrossRefArray()) {
    // ILEntry has no chart fields, so they are checked here: an instruction list entry must not
    // point into a chart.
    EXPECT_EQ(info->m_nSFCRow, -1);
    EXPECT_EQ(info->m_nSFCCol, -1);
    EXPECT_TRUE(info->GetSFCName().empty());
    entries.push_back({info->GetElemName().ToStdString(), info->GetConText().ToStdString(),
                       info->GetFileName().ToStdString(), info->m_nRow, info->m_nCol,
                       info->m_bEncrypted});
  }
  return entries;
}

CILData Program(const char* text) {
  CILData program;
  program.SetText(text);
  return program;
}

// Comment lines, a line opening with a blank and constants give nothing;
// every line counts, the empty one too; an operand written twice stands at
// two positions; a tab before the next operand is no part of the element's
// name.
const char* const kText =
    "LD X0 // start\n"
    "// LD X1\n"
    " LD X2\n"
    "\n"
    "MOV K10 D1\n"
    "MOV D0 D0\n"
    "MOV D0\t D1";
// Lines and positions count from zero. In "MOV K10 D1" the constant starts at 4 and D1 at 8, and
// the line is number 4 because the comment, the indented line and the empty line before it count
// too. In the last line the tab and the blank each take one position, which puts D1 at 8.
const std::vector<ILEntry> kEntries = {
    {"X0", "LD", "MAIN.IL", 0, 3},  {"D1", "MOV", "MAIN.IL", 4, 8}, {"D0", "MOV", "MAIN.IL", 5, 4},
    {"D0", "MOV", "MAIN.IL", 5, 7}, {"D0", "MOV", "MAIN.IL", 6, 4}, {"D1", "MOV", "MAIN.IL", 6, 8},
};

TEST(ILCrossReference, EveryElementOperandGivesOneEntryWithLineAndPosition) {
  CILData program = Program(kText);
  CCrossRefData data;
  // The two null arguments are the verifier and the symbol table, so here the lines are split
  // without the checker.
  g_fAddILToCrossRef(&program, "MAIN.IL", &data, nullptr, nullptr);
  EXPECT_EQ(ILEntries(data), kEntries);
}

// Entries are replaced by file name: the old ones of that file are taken out and the new ones
// added at the end. That is why MAIN.IL, listed first at the start, comes after SBR_1.IL in the
// end.
TEST(ILCrossReference, TheUnitsOldEntriesAreReplacedAndALibraryIsLeftAlone) {
  CCrossRefData data;
  CILData first = Program("LD X7\nOUT Y0");
  g_fAddILToCrossRef(&first, "MAIN.IL", &data, nullptr, nullptr);
  g_fAddILToCrossRef(&first, "SBR_1.IL", &data, nullptr, nullptr);
  CILData second = Program("LDI M5");
  g_fAddILToCrossRef(&second, "MAIN.IL", &data, nullptr, nullptr);
  EXPECT_EQ(ILEntries(data), (std::vector<ILEntry>{{"X7", "LD", "SBR_1.IL", 0, 3},
                                               {"Y0", "OUT", "SBR_1.IL", 1, 4},
                                               {"M5", "LDI", "MAIN.IL", 0, 4}}));

  // The extension marks a library in upper, lower or mixed case.
  for (const char* library : {"MAIN.LIB", "main.lib", "Main.Lib"}) {
    CCrossRefData kept;
    g_fAddILToCrossRef(&first, library, &kept, nullptr, nullptr);
    EXPECT_TRUE(ILEntries(kept).empty()) << library;
  }
  g_fAddILToCrossRef(&second, "SBR_1.lib", &data, nullptr, nullptr);
  // Still two entries of SBR_1.IL and one of MAIN.IL, so the call neither added nor removed any.
  EXPECT_EQ(data.GetSize(), 3) << "a library's old entries stay too";
}

// Positions belong to the address text as well: the second D100 stands at 9 in "MOV D100 D100",
// while the second symbol in "MOV Speed Speed" stands at 10.
TEST(ILCrossReference, AProgramShownWithSymbolsIsListedByAddressAndStaysShownWithSymbols) {
  CGVTList globals;
  globals.InsertAt(0, std::make_unique<CGVTItem>("Start", "X0"), false);
  globals.InsertAt(1, std::make_unique<CGVTItem>("Speed", "D100"), false);
  CILData program = Program("LD X0\nMOV D100 D100");
  // Has to succeed, or the text would already hold addresses and the listing would prove nothing.
  ASSERT_TRUE(program.SetAddressWay(1, &globals, true));
  ASSERT_EQ(program.GetText(), "LD Start\nMOV Speed Speed");

  CCrossRefData data;
  g_fAddILToCrossRef(&program, "MAIN.IL", &data, nullptr, &globals);
  EXPECT_EQ(ILEntries(data), (std::vector<ILEntry>{{"X0", "LD", "MAIN.IL", 0, 3},
                                               {"D100", "MOV", "MAIN.IL", 1, 4},
                                               {"D100", "MOV", "MAIN.IL", 1, 9}}));
  EXPECT_EQ(program.GetText(), "LD Start\nMOV Speed Speed");
  EXPECT_EQ(program.GetAddressWay(), 1);
}

TEST_F(ProjectFixture, WithTheVerifierLinesSplitAsTheCheckerSplitsThem) {
  NewProject("Verified");
  ICompileExecuter* verifier = app.GetILVerifier();
  ASSERT_NE(verifier, nullptr);

  // The checker reads an indented line as the instruction it is.
  CILData same = Program(kText);
  CCrossRefData data;
  g_fAddILToCrossRef(&same, "MAIN.IL", &data, verifier, nullptr);
  std::vector<ILEntry> expected = kEntries;
  expected.insert(expected.begin() + 1, {"X2", "LD", "MAIN.IL", 2, 4});
  EXPECT_EQ(ILEntries(data), expected);

  // Tabs separate too; a refused line (X9: X is octal) still lists what its
  // spaces separate.
  CILData tabs = Program("LD\tX0\nOUT\tY1 // lamp\nLD X9 M0");
  data.FreeCrossRefInfo();
  g_fAddILToCrossRef(&tabs, "MAIN.IL", &data, verifier, nullptr);
  // A tab counts as one character, so Y1 stands at 4, just as it would after a blank.
  EXPECT_EQ(ILEntries(data), (std::vector<ILEntry>{{"X0", "LD", "MAIN.IL", 0, 3},
                                               {"Y1", "OUT", "MAIN.IL", 1, 4},
                                               {"X9", "LD", "MAIN.IL", 2, 3},
                                               {"M0", "LD", "MAIN.IL", 2, 6}}));
}

// Stands in for the ladder builder: one entry per file it is given.
bool FakeLadderBuilder(const wxString&, const wxString& fileName, CCrossRefData& data,
                       ICompileExecuter*, const CGVTList*) {
  // Row and column are left as constructed, which the expected list below gives as -1, -1.
  auto info = std::make_unique<CCrossRefInfo>();
  info->SetElemName("M0");
  info->SetConText("-| |-");
  info->SetFileName(fileName);
  data.Add(std::move(info));
  return true;
}

// Installs a builder of a type for its lifetime, then puts back the one before.
struct ScopedBuilder {
  int type;
  CrossRefFileBuilder previous;
  ScopedBuilder(int fileType, CrossRefFileBuilder builder)
      : type(fileType), previous(g_fGetCrossRefFileBuilder(fileType)) {
    // The old builder was read in the initializer list, before this call replaces it.
    g_fSetCrossRefFileBuilder(type, builder);
  }
  // Runs also when a failed ASSERT leaves the test early, so later tests get the former builder
  // back.
  ~ScopedBuilder() { g_fSetCrossRefFileBuilder(type, previous); }
};

TEST_F(ProjectFixture, RenewingListsEveryProgramUnitAndMarksTheProtectedOnes) {
  NewProject("Renew", 1);
  ASSERT_TRUE(app.LoadProjectData());
  CCrossRefData* crossRef = app.GetDataManageCenter()->GetCrossRefData();
  ASSERT_NE(crossRef, nullptr);

  // The main program and a protected subprogram get texts; the other units
  // stay empty. A ladder unit goes to the ladder builder.
  tagFileProp main;
  for (const tagFileProp& f : *app.GetFileList())
    if (f.nFileType == FILE_TYPE_IL && f.nProgType == PROG_TYPE_MAIN) main = f;
  // An empty path means that no main unit was found in the list.
  ASSERT_FALSE(main.strPath.empty());
  CILData mainText = Program("LD X0\nOUT Y0");
  // The text reaches the rebuild only through the file: this object is never handed to the
  // project.
  ASSERT_TRUE(mainText.SaveFile(main.strPath));

  const int sub = app.AddProjectFile(PROG_TYPE_SUB, FILE_TYPE_IL, false);
  tagFileProp protectedSub;
  ASSERT_TRUE(app.GetFileProp(sub, protectedSub));
  ASSERT_EQ(protectedSub.nFileType, FILE_TYPE_IL);
  CILData subText = Program("LD M1");
  ASSERT_TRUE(subText.SaveFile(protectedSub.strPath));
  // Encrypting changes the file, not the project's record. The flag is set on the local copy and
  // handed back with UpdateFileProp.
  ASSERT_NE(CCrypter::EncryptFile(protectedSub.strPath, "pass", PROGRAM_CIPHER_PARAM, 0), 0);
  protectedSub.bEncrypted = true;
  app.GetProjCenter()->UpdateFileProp(sub, protectedSub, true);

  const int ladder = app.GetProjCenter()->NewFileProp(FILE_TYPE_LD, PROG_TYPE_SUB, false);
  tagFileProp ladderRecord;
  ASSERT_TRUE(app.GetFileProp(ladder, ladderRecord));
  ScopedBuilder ladderBuilder(FILE_TYPE_LD, &FakeLadderBuilder);

  crossRef->Add(std::make_unique<CCrossRefInfo>());  // stale: the rebuild starts empty
  app.RenewCrossRefTable();

  auto name = [](const tagFileProp& f) { return f.strPath.AfterLast('/').ToStdString(); };
  std::vector<ILEntry> expected;  // in the order of the file list
  // Walks the file list because the entries follow its order, wherever the new units were put in
  // it.
  for (const tagFileProp& f : *app.GetFileList()) {
    if (f.nId == main.nId)
      expected.insert(expected.end(), {{"X0", "LD", name(main), 0, 3}, {"Y0", "OUT", name(main), 1, 4}});
    if (f.nId == sub) expected.push_back({"M1", "LD", name(protectedSub), 0, 3, true});
    if (f.nId == ladder) expected.push_back({"M0", "-| |-", name(ladderRecord), -1, -1});
  }
  // Two entries from the main program, one from the protected unit and one from the ladder. An id
  // that matched no record would otherwise shorten the expected list unnoticed.
  ASSERT_EQ(expected.size(), 4u);
  EXPECT_EQ(ILEntries(*crossRef), expected);
  // A fresh table filled from the file shows that the rebuild was saved, protection mark included.
  CCrossRefData reread;
  ASSERT_TRUE(reread.OpenFile(app.GetFilePathOfType(FILE_TYPE_CROSSREF)));
  EXPECT_EQ(ILEntries(reread), expected) << "written to the project's cross-reference file";
}

}  // namespace
