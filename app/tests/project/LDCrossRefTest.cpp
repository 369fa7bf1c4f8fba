// The cross reference of ladder units and of the embedded ladders of chart
// elements, and its rebuild for a project's ladder units.
#include "app/crossref/LDCrossRef.h"
#include "app/project/ProjCenter.h"
#include "app/tests/project/CrossRefEntries.h"
#include "app/tests/project/ProjectTestSupport.h"
#include "platform/base/FileTypes.h"
#include "platform/datamodel/Crypter.h"
#include "platform/datamodel/DataManageCenter.h"
#include "platform/datamodel/crossref/CrossRefData.h"
#include "platform/datamodel/tables/GVTList.h"
#include "platform/datamodel/tests/LadderFixture.h"

namespace {

// Contacts (one of them a rising edge), a comparison with a constant, a
// coil, a box with a constant and an element, a box naming one element
// twice, a step point, an edge pulse, an inverter and a box that gives no
// operand.
CLDData SmallProgram() {
  // The numbers are row and column, and the last one is the width in cells: the comparison at
  // column 3 takes three cells, so the coil follows at column 6.
  CLDData ladder;
  PutLD(ladder, CLDElement::ELEM_NO_CONTACT, 0, 0, "X0");
  PutLD(ladder, CLDElement::ELEM_NC_CONTACT, 0, 1, "X1");
  PutLD(ladder, CLDElement::ELEM_RISING_CONTACT, 0, 2, "X2");
  PutLD(ladder, CLDElement::ELEM_COMPARE, 0, 3, "AND> D0 K5", 3);
  PutLD(ladder, CLDElement::ELEM_COIL, 0, 6, "Y0");
  PutLD(ladder, CLDElement::ELEM_NO_CONTACT, 1, 0, "M0");
  PutLD(ladder, CLDElement::ELEM_RISING_FLOW, 1, 1, "");
  PutLD(ladder, CLDElement::ELEM_BOX, 1, 2, "MOV K10 D1", 3);
  PutLD(ladder, CLDElement::ELEM_STEP, 2, 0, "S20");
  PutLD(ladder, CLDElement::ELEM_INVERT, 2, 1, "");
  PutLD(ladder, CLDElement::ELEM_BOX, 2, 2, "MOV D0 D0", 3);
  PutLD(ladder, CLDElement::ELEM_BOX, 3, 0, "RET", 1);
  return ladder;
}

// Row by row and from left to right. Contacts, coils and step points carry a symbol as context,
// comparisons and boxes their instruction name. Each operand is listed at the cell where its
// element starts, so "MOV D0 D0" gives two equal entries at 2,2 that must not be merged. The
// constants, the rising contact X2, the pulse, the inverter and RET give none.
const std::vector<CrossRefEntry> kSmallProgramEntries = {
    {"X0", "-| |-", "MAIN.LD", 0, 0},  {"X1", "-|/|-", "MAIN.LD", 0, 1},
    {"D0", "AND>", "MAIN.LD", 0, 3},   {"Y0", "-( )-", "MAIN.LD", 0, 6},
    {"M0", "-| |-", "MAIN.LD", 1, 0},  {"D1", "MOV", "MAIN.LD", 1, 2},
    {"S20", "<STL>", "MAIN.LD", 2, 0}, {"D0", "MOV", "MAIN.LD", 2, 2},
    {"D0", "MOV", "MAIN.LD", 2, 2},
};

TEST_F(ProjectFixture, LadderEntriesNameContactsCoilsStepPointsAndElementOperandsAtTheirCells) {
  NewProject("Ladder");
  ICompileExecuter* verifier = app.GetILVerifier();
  ASSERT_NE(verifier, nullptr);

  CLDData ladder = SmallProgram();
  CCrossRefData data;
  // No chart element is passed, so the ladder counts as a unit of its own and its entries keep the
  // chart defaults.
  g_fAddLDToCrossRef(&ladder, "MAIN.LD", &data, std::nullopt, verifier, nullptr);
  EXPECT_EQ(CrossRefEntries(data), kSmallProgramEntries);
}

// With no verifier to split the text, a box can only give the operands stored with it by an
// earlier check. The comparison and "MOV D0 D0" hold no such record and give nothing; contacts,
// the coil and the step point do not need one.
TEST(LadderCrossReference, WithoutAVerifierBoxesListTheOperandsTheyWereLastCheckedWith) {
  CLDData ladder = SmallProgram();
  // Only the MOV K10 D1 box was ever checked: its element operand is D1.
  tagLDCheckRecord checked;
  checked.strName = "MOV";
  checked.nKind = CLDElement::ELEM_BOX;
  checked.operands = {"K10", "D1"};
  // One kind for each operand, in the same order: K10 has kind 1 and is not listed, D1 has kind 0
  // and is.
  checked.operandKinds = {1, 0};
  ladder.GetElemByCoor(1, 2)->RecreateAddrList(checked);

  CCrossRefData data;
  g_fAddLDToCrossRef(&ladder, "MAIN.LD", &data, std::nullopt, nullptr, nullptr);
  EXPECT_EQ(CrossRefEntries(data), (std::vector<CrossRefEntry>{{"X0", "-| |-", "MAIN.LD", 0, 0},
                                               {"X1", "-|/|-", "MAIN.LD", 0, 1},
                                               {"Y0", "-( )-", "MAIN.LD", 0, 6},
                                               {"M0", "-| |-", "MAIN.LD", 1, 0},
                                               {"D1", "MOV", "MAIN.LD", 1, 2},
                                               {"S20", "<STL>", "MAIN.LD", 2, 0}}));
}

// Without a chart element the old entries of the file go first: the second MAIN.LD call drops X7
// of MAIN.LD and adds Y3 after the entry of SBR_1.LD. With one, nothing is dropped, as several
// ladders share the name of their chart file.
TEST(LadderCrossReference, APlainProgramReplacesItsEntriesAnEmbeddedLadderAddsItsChartElements) {
  CCrossRefData data;
  CLDData first;
  PutLD(first, CLDElement::ELEM_NO_CONTACT, 0, 0, "X7");
  g_fAddLDToCrossRef(&first, "MAIN.LD", &data, std::nullopt, nullptr, nullptr);
  g_fAddLDToCrossRef(&first, "SBR_1.LD", &data, std::nullopt, nullptr, nullptr);
  CLDData second;
  PutLD(second, CLDElement::ELEM_COIL, 4, 1, "Y3");
  g_fAddLDToCrossRef(&second, "MAIN.LD", &data, std::nullopt, nullptr, nullptr);
  EXPECT_EQ(CrossRefEntries(data), (std::vector<CrossRefEntry>{{"X7", "-| |-", "SBR_1.LD", 0, 0},
                                               {"Y3", "-( )-", "MAIN.LD", 4, 1}}));

  // Two chart elements of one chart file: the second keeps the first's entries.
  data.FreeCrossRefInfo();
  // Name, row and column of the element in the chart. They are stored beside the ladder's own
  // cell: Y3 keeps 4,1 and gets S21 at 6,5.
  const tagCrossRefChartElem step20{"S20", 2, 5}, step21{"S21", 6, 5};
  g_fAddLDToCrossRef(&first, "CHART.SFC", &data, step20, nullptr, nullptr);
  g_fAddLDToCrossRef(&second, "CHART.SFC", &data, step21, nullptr, nullptr);
  EXPECT_EQ(CrossRefEntries(data), (std::vector<CrossRefEntry>{{"X7", "-| |-", "CHART.SFC", 0, 0, "S20", 2, 5},
                                               {"Y3", "-( )-", "CHART.SFC", 4, 1, "S21", 6, 5}}));
}

// The listing needs addresses while the ladder shows symbols, so the test checks the entries first
// and then that the mode and the texts are as they were.
TEST_F(ProjectFixture, ALadderShownWithSymbolsIsListedByAddressAndStaysShownWithSymbols) {
  NewProject("Symbols");
  CGVTList globals;
  globals.InsertAt(0, std::make_unique<CGVTItem>("Start", "X0"), false);
  globals.InsertAt(1, std::make_unique<CGVTItem>("Speed", "D100"), false);
  CLDData ladder;
  PutLD(ladder, CLDElement::ELEM_NO_CONTACT, 0, 0, "X0");
  PutLD(ladder, CLDElement::ELEM_BOX, 0, 1, "MOV D100 D101", 3);
  ASSERT_TRUE(ladder.SetAddressingWay(1, &globals));
  // Makes sure that the contact really shows its symbol; otherwise finding X0 below would prove
  // nothing.
  ASSERT_EQ(ladder.GetElemByCoor(0, 0)->GetText(), "Start");

  CCrossRefData data;
  g_fAddLDToCrossRef(&ladder, "MAIN.LD", &data, std::nullopt, app.GetILVerifier(), &globals);
  EXPECT_EQ(CrossRefEntries(data), (std::vector<CrossRefEntry>{{"X0", "-| |-", "MAIN.LD", 0, 0},
                                               {"D100", "MOV", "MAIN.LD", 0, 1},
                                               {"D101", "MOV", "MAIN.LD", 0, 1}}));
  EXPECT_EQ(ladder.GetAddressWay(), 1);
  EXPECT_EQ(ladder.GetElemByCoor(0, 0)->GetText(), "Start");
  // D101 has no symbol in the table, so it stays an address beside Speed, both in the switch to
  // symbols and after the listing.
  EXPECT_EQ(ladder.GetElemByCoor(0, 1)->GetText(), "MOV Speed D101");
}

TEST_F(ProjectFixture, RenewingListsTheLadderUnitsWrittenToDiskAndMarksTheProtectedOnes) {
  NewProject("RenewLadder");
  ASSERT_TRUE(app.LoadProjectData());
  CCrossRefData* crossRef = app.GetDataManageCenter()->GetCrossRefData();
  ASSERT_NE(crossRef, nullptr);

  // Adds a unit to the project and writes its ladder to the unit's file, which is where the
  // rebuild gets it from. The checks are EXPECT because ASSERT returns without a value and would
  // not compile in a lambda that returns a record.
  auto newLadder = [&](const wxString& contact, const wxString& box) {
    const int id = app.GetProjCenter()->NewFileProp(FILE_TYPE_LD, PROG_TYPE_SUB, false);
    tagFileProp record;
    EXPECT_TRUE(app.GetFileProp(id, record));
    CLDData ladder;
    PutLD(ladder, CLDElement::ELEM_NO_CONTACT, 0, 0, contact);
    PutLD(ladder, CLDElement::ELEM_BOX, 0, 1, box, 3);
    EXPECT_TRUE(ladder.SaveFile(record.strPath)) << ladder.GetErrorText();
    return record;
  };
  const tagFileProp plain = newLadder("X0", "MOV K1 D5");
  tagFileProp locked = newLadder("M3", "MOV D6 D7");
  // The file is encrypted only after the ladder was written to it. The record does not change with
  // it, so the flag is set on the copy and passed back by UpdateFileProp.
  ASSERT_NE(CCrypter::EncryptFile(locked.strPath, "pass", PROGRAM_CIPHER_PARAM, 0), 0);
  locked.bEncrypted = true;
  app.GetProjCenter()->UpdateFileProp(locked.nId, locked, true);

  // No builder is installed by this test, so the ladder entries come from the one the program
  // itself has registered.
  app.RenewCrossRefTable();

  const std::string plainName = plain.strPath.AfterLast('/').ToStdString();
  const std::string lockedName = locked.strPath.AfterLast('/').ToStdString();
  // K1 is a constant and gives no entry, so the plain unit has two and the protected one three.
  // The chart defaults are spelled out in the protected entries only to reach the last field, the
  // mark.
  const std::vector<CrossRefEntry> expected = {
      {"X0", "-| |-", plainName, 0, 0},
      {"D5", "MOV", plainName, 0, 1},
      {"M3", "-| |-", lockedName, 0, 0, "", -1, -1, true},
      {"D6", "MOV", lockedName, 0, 1, "", -1, -1, true},
      {"D7", "MOV", lockedName, 0, 1, "", -1, -1, true},
  };
  std::vector<CrossRefEntry> ladderEntries;
  CCrossRefData reread;
  ASSERT_TRUE(reread.OpenFile(app.GetFilePathOfType(FILE_TYPE_CROSSREF)));
  // The project holds other units too, so only the entries of the two new files are kept, in the
  // order in which they were saved.
  for (const CrossRefEntry& e : CrossRefEntries(reread))
    if (e.file == plainName || e.file == lockedName) ladderEntries.push_back(e);
  EXPECT_EQ(ladderEntries, expected) << "read back from the project's cross-reference file";
}

}  // namespace
