// The cross reference of chart units: steps, their ladders, jumps and
// resets, in address form, and the rebuild of a project with a chart.
#include "app/crossref/SFCCrossRef.h"
#include "app/project/ProjCenter.h"
#include "app/tests/project/CrossRefEntries.h"
#include "app/tests/project/ProjectTestSupport.h"
#include "platform/base/FileTypes.h"
#include "platform/datamodel/Crypter.h"
#include "platform/datamodel/DataManageCenter.h"
#include "platform/datamodel/crossref/CrossRefData.h"
#include "platform/datamodel/sfc/SFCData.h"
#include "platform/datamodel/tables/GVTList.h"
#include "platform/datamodel/tests/ChartFixture.h"
#include "platform/datamodel/tests/LadderFixture.h"

namespace {

// S0 with a contact, a transition on X1, S20 whose ladder holds a coil, a
// jump back to S0 and a reset of S20.
void BuildChart(CSFCData& chart) {
  // Builds small charts, collects their cross-reference entries and compares them with expected
  // lists. BuildChart and kChartEntries belong together: a change to the chart needs the matching
  // change in the list, including its order. The tests collect from a chart in memory, then from
  // one shown with symbols, and finally run the rebuild over chart files saved in a project and
  // read the result back from disk.
  PutLD(*PutSFC(chart, SFC_ELEM_INITIAL_STEP, 0, 1, "S0")->GetLDData(), CLDElement::ELEM_NO_CONTACT, 0, 0, "X0");
  auto t = PutSFC(chart, SFC_ELEM_TRANSITION, 1, 1, "go");
  t->InitAsTrans();
  PutLD(*t->GetLDData(), CLDElement::ELEM_NO_CONTACT, 0, 0, "X1");
  PutLD(*PutSFC(chart, SFC_ELEM_STEP, 2, 1, "S20")->GetLDData(), CLDElement::ELEM_COIL, 1, 5, "Y3");
  PutSFC(chart, SFC_ELEM_JUMP, 3, 1, "S0");
  PutSFC(chart, SFC_ELEM_RESET, 3, 2, "S20");
}

// The last two numbers are the position in the chart. Entries for chart elements have -1, -1 as
// ladder position and no owner, while ladder entries name the step or transition they sit in: Y3
// is at 1, 5 in the ladder of S20, which is at 2, 1 in the chart. The transition "go" has no entry
// of its own, only its contact X1.
const std::vector<CrossRefEntry> kChartEntries = {
    {"S0", "", "MAIN.SFC", -1, -1, "", 0, 1},
    {"X0", "-| |-", "MAIN.SFC", 0, 0, "S0", 0, 1},
    {"X1", "-| |-", "MAIN.SFC", 0, 0, "go", 1, 1},
    {"S20", "", "MAIN.SFC", -1, -1, "", 2, 1},
    {"Y3", "-( )-", "MAIN.SFC", 1, 5, "S20", 2, 1},
    {"S0", "", "MAIN.SFC", -1, -1, "", 3, 1},
    {"S20", "", "MAIN.SFC", -1, -1, "", 3, 2},
};

TEST_F(ProjectFixture, ChartEntriesListStepsTheirLaddersJumpsAndResets) {
  NewProject("Chart");
  CSFCData chart;
  BuildChart(chart);
  CCrossRefData data;
  // An old entry under the same file name; it must be gone afterwards, since the result has to
  // equal the expected list exactly.
  auto stale = std::make_unique<CCrossRefInfo>();
  stale->SetFileName("MAIN.SFC");
  data.Add(std::move(stale));
  g_fAddSFCToCrossRef(&chart, "MAIN.SFC", &data, app.GetILVerifier(), nullptr);
  EXPECT_EQ(CrossRefEntries(data), kChartEntries);
}

TEST_F(ProjectFixture, ChartShownWithSymbolsIsListedInAddressFormAndShownWithSymbolsAgain) {
  NewProject("ChartSymbols");
  CGVTList globals;
  // Only S0 and Y3 get a symbol. X0, X1 and S20 have none, so the chart mixes symbols and
  // addresses.
  globals.InsertAt(0, std::make_unique<CGVTItem>("Idle", "S0"), false);
  globals.InsertAt(1, std::make_unique<CGVTItem>("Lamp", "Y3"), false);
  CSFCData chart;
  BuildChart(chart);
  ASSERT_TRUE(chart.SetAddressingWay(1, &globals));
  CCrossRefData data;
  g_fAddSFCToCrossRef(&chart, "MAIN.SFC", &data, app.GetILVerifier(), &globals);
  // The same list as without symbols: collecting must see S0 and Y3, not Idle and Lamp.
  EXPECT_EQ(CrossRefEntries(data), kChartEntries);
  // Collecting must not leave the caller's chart switched to addresses, so the display mode and
  // both symbol texts are checked.
  EXPECT_TRUE(chart.IsShowSymbol());
  EXPECT_EQ(chart.GetSFCMap()->At(0, 1)->GetSoftAddr(false, nullptr), "Idle");
  EXPECT_EQ(chart.GetSFCMap()->At(2, 1)->GetLDData()->GetElemByCoor(1, 5)->GetText(), "Lamp");
}

TEST_F(ProjectFixture, RenewingListsTheChartUnitsAndMarksTheProtectedOnes) {
  NewProject("RenewChart");
  ASSERT_TRUE(app.LoadProjectData());
  CCrossRefData* crossRef = app.GetDataManageCenter()->GetCrossRefData();
  ASSERT_NE(crossRef, nullptr);
  // Registers a new chart unit in the project and writes its file to the path from the record. It
  // uses EXPECT because ASSERT cannot be used in a lambda that returns a value.
  auto newChart = [&](bool withSteps) {
    const int id = app.GetProjCenter()->NewFileProp(FILE_TYPE_SFC, PROG_TYPE_SUB, false);
    tagFileProp record;
    EXPECT_TRUE(app.GetFileProp(id, record));
    CSFCData chart;
    if (withSteps) BuildChart(chart);
    else PutSFC(chart, SFC_ELEM_JUMP, 0, 0, "S7");
    EXPECT_TRUE(chart.SaveFile(record.strPath)) << chart.GetErrorText();
    return record;
  };
  const tagFileProp plain = newChart(true);
  tagFileProp locked = newChart(false);
  // EncryptFile returns nonzero on success. It changes only the file, so the record is marked and
  // stored separately below.
  ASSERT_NE(CCrypter::EncryptFile(locked.strPath, "pass", PROGRAM_CIPHER_PARAM, 0), 0);
  locked.bEncrypted = true;
  app.GetProjCenter()->UpdateFileProp(locked.nId, locked, true);

  app.RenewCrossRefTable();

  const std::string plainName = plain.strPath.AfterLast('/').ToStdString();
  const std::string lockedName = locked.strPath.AfterLast('/').ToStdString();
  std::vector<CrossRefEntry> expected;
  // Each entry is copied so that the file name of the real unit can replace MAIN.SFC.
  for (CrossRefEntry e : kChartEntries) {
    e.file = plainName;
    expected.push_back(e);
  }
  // The protected chart holds a single jump at 0, 0, so it gives one entry; the final true is the
  // mark for an encrypted unit.
  expected.push_back({"S7", "", lockedName, -1, -1, "", 0, 0, true});
  CCrossRefData reread;
  ASSERT_TRUE(reread.OpenFile(app.GetFilePathOfType(FILE_TYPE_CROSSREF)));
  std::vector<CrossRefEntry> chartEntries;
  // Other units of the project may have entries too, so only those of the two charts are compared,
  // in the order in which the charts were created.
  for (const CrossRefEntry& e : CrossRefEntries(reread))
    if (e.file == plainName || e.file == lockedName) chartEntries.push_back(e);
  EXPECT_EQ(chartEntries, expected) << "read back from the project's cross-reference file";
}

}  // namespace
