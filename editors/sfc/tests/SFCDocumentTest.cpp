// The chart document as a unit of the project: saving and reopening, the
// save point, protection, the addressing way on open, damaged files, the
// file of a new unit, the template, instruction kinds and the cell size.
#include <wx/filename.h>

#include "app/services/PlaceholderProgramData.h"
#include "app/startup/DocTemplates.h"
#include "editors/sfc/SFCEditorInstall.h"
#include "editors/sfc/tests/SFCDocFixture.h"
#include "platform/base/FileTypes.h"
#include "platform/datamodel/Crypter.h"
#include "platform/datamodel/DataManageCenter.h"
#include "platform/datamodel/crossref/CrossRefData.h"
#include "platform/datamodel/ladder/LDData.h"
#include "platform/datamodel/tables/GVTList.h"

namespace {

// A chart of four elements in column 0, one to a row, with a ladder coil inside step S20 and one
// local variable. Build adds the four in a single undoable step, so one Undo empties the chart.
struct SavedChart : SFCDocFixture {
  wxString path = Wx(work.path() / "MAIN.SFC");
  void Build() {
    // The step is made first because its ladder must hold the coil before the step goes into the
    // chart.
    auto step = Make(SFC_ELEM_STEP, 2, 0, "S20");
    SmartPtr<CLDElement> coil = CLDData::CreateCorrespondElem(CLDElement::ELEM_COIL);
    coil->SetCoor(0, 1);
    coil->SetText("Y0");
    step->GetLDData()->AddElem(coil);
    Add({Make(SFC_ELEM_INITIAL_STEP, 0, 0, "S0"), Make(SFC_ELEM_TRANSITION, 1, 0, "go"), step,
         Make(SFC_ELEM_JUMP, 3, 0, "S0")});
    doc->GetLVTList()->AddElemToEnd(1);
    doc->GetLVTList()->GetAt(0)->SetValueName("count");
  }
  // Lists the names recorded for MAIN.SFC in the order of the file, duplicates included. EXPECT is
  // used because ASSERT does not compile in a function that returns a value.
  std::vector<std::string> CrossRefNames() const {
    std::vector<std::string> names;
    CCrossRefData data;
    EXPECT_TRUE(data.OpenFile(app.GetFilePathOfType(FILE_TYPE_CROSSREF)));
    for (const auto& info : data.GetCrossRefArray())
      if (info->GetFileName() == "MAIN.SFC") names.push_back(info->GetElemName().ToStdString());
    return names;
  }
};

TEST_F(SavedChart, SavingAndReopeningGivesTheSameChartAndWritesItsCrossReference) {
  Build();
  ASSERT_TRUE(doc->OnSaveDocument(path));
  EXPECT_FALSE(doc->IsModified());
  // S0 appears twice, for the initial step and for the jump to it. Y0 follows S20, the step whose
  // ladder holds the coil, and the transition's text gives no entry.
  EXPECT_EQ(CrossRefNames(), (std::vector<std::string>{"S0", "S20", "Y0", "S0"}));
  CSFCDoc reopened;
  ASSERT_TRUE(reopened.OnOpenDocument(path));
  EXPECT_TRUE(reopened.GetSFCData()->SameChart(*doc->GetSFCData()));
  EXPECT_EQ(reopened.GetLVTList()->GetAt(0)->GetValueName(), "count");
  EXPECT_FALSE(reopened.IsModified());
  EXPECT_FALSE(reopened.CanUndo());
}

TEST_F(SavedChart, OpeningAConvertedProgramRenewsItsCrossReference) {
  Build();
  // Saving the data object directly bypasses the document, so entries found later can only come
  // from opening the file while the host reports a conversion.
  ASSERT_TRUE(doc->GetSFCData()->SaveFile(path));  // written without the document: no entries yet
  ASSERT_TRUE(CrossRefNames().empty());
  host.converting = true;
  CSFCDoc converted;
  ASSERT_TRUE(converted.OnOpenDocument(path));
  EXPECT_EQ(CrossRefNames(), (std::vector<std::string>{"S0", "S20", "Y0", "S0"}));
}

TEST_F(SavedChart, AnEmptyChartStillWritesTheCrossReferenceFile) {
  Build();
  ASSERT_TRUE(doc->OnSaveDocument(path));
  // Entries must exist first; otherwise the empty list at the end would not show that the second
  // save replaced them.
  ASSERT_FALSE(CrossRefNames().empty());
  CSFCElemList all;
  // The handles are copied out first, since DeleteElements changes the map that is being walked.
  for (const auto& [key, e] : *doc->GetSFCMap()) all.push_back(e);
  ASSERT_TRUE(doc->DeleteElements(all));
  ASSERT_TRUE(doc->OnSaveDocument(path));
  EXPECT_TRUE(CrossRefNames().empty());
}

TEST_F(SavedChart, AfterASaveUndoMakesTheChartModifiedAndRedoCleanAgain) {
  Build();
  ASSERT_TRUE(doc->OnSaveDocument(path));
  // Undo leaves the saved state and Redo returns to it, so the modified flag follows the position
  // in the undo history and not the number of changes.
  doc->Undo();
  EXPECT_TRUE(doc->IsModified());
  EXPECT_TRUE(doc->GetTitle().empty() || doc->GetTitle().EndsWith(" *"));
  doc->Redo();
  EXPECT_FALSE(doc->IsModified());
  // A new step after an undo loses the save point for good.
  doc->Undo();
  // Adding discards the redo step that led to the saved chart. The next Undo only gets back to the
  // empty chart, which was never the saved one.
  Add({Make(SFC_ELEM_RESET, 5, 0, "S0")});
  doc->Undo();
  EXPECT_TRUE(doc->IsModified());
}

// The chart opens with its four elements readable, but nothing may mark it modified: not the
// changed setting, not the new addressing way, not a direct Modify(true). Saving it must leave the
// file encrypted under the same password.
TEST_F(SavedChart, AProtectedChartIsNeverModifiedAndStaysSealed) {
  Build();
  ASSERT_TRUE(doc->OnSaveDocument(path));
  ASSERT_NE(CCrypter::EncryptFile(path, "secret", PROGRAM_CIPHER_PARAM, 0), 0);
  CSFCDoc reopened;
  ASSERT_TRUE(reopened.OnOpenDocument(path));
  EXPECT_TRUE(reopened.GetEncryptFlag());
  EXPECT_EQ(reopened.GetSFCMap()->GetCount(), 4);
  CResourceCenter::m_pSimpleDatas->Write("bShowSymbol", 1);
  reopened.SetAddressingWay(1);
  reopened.Modify(true);
  EXPECT_FALSE(reopened.IsModified());
  EXPECT_FALSE(reopened.CanDropInstruction("Step", 0, 0));
  ASSERT_TRUE(reopened.OnSaveDocument(path));
  EXPECT_NE(CCrypter::IsCrypted(path), 0);
  // Starts at 0, so that the 1 expected below must come from the password check.
  int match = 0;
  ASSERT_NE(CCrypter::VerifyPSW(path, "secret", PROGRAM_CIPHER_PARAM, match), 0);
  EXPECT_EQ(match, 1);
}

TEST_F(SavedChart, AStoredWayDifferentFromTheSettingConvertsOnOpenAndMarksTheChartModified) {
  CGVTList* globals = app.GetDataManageCenter()->GetGVTList();
  ASSERT_NE(globals, nullptr);
  // Only S0 gets a name, so the converted chart shows Idle for the initial step and for the jump,
  // while S20 keeps its address.
  globals->InsertAt(0, std::make_unique<CGVTItem>("Idle", "S0"), false);
  Build();
  ASSERT_TRUE(doc->OnSaveDocument(path));  // stored in addresses
  // Set after the save, so the file holds addresses while the setting asks for symbols when it is
  // opened.
  CResourceCenter::m_pSimpleDatas->Write("bShowSymbol", 1);
  CSFCDoc reopened;
  ASSERT_TRUE(reopened.OnOpenDocument(path));
  EXPECT_TRUE(reopened.GetSFCData()->IsShowSymbol());
  EXPECT_EQ(Cells(*reopened.GetSFCData()), (CellList{"0,0 0 Idle", "1,0 3 go", "2,0 1 S20", "3,0 4 Idle"}));
  EXPECT_TRUE(reopened.IsModified());
  // The same way as stored changes nothing.
  ASSERT_TRUE(reopened.OnSaveDocument(path));
  CSFCDoc again;
  ASSERT_TRUE(again.OnOpenDocument(path));
  EXPECT_FALSE(again.IsModified());
}

TEST_F(SavedChart, ADamagedFileIsRefusedWithAMessageNamingItAndOpensNothing) {
  Build();
  ASSERT_TRUE(doc->OnSaveDocument(path));
  std::string bytes = ReadBytes(work.path() / "MAIN.SFC");
  // Three bytes off the end are enough to make the file incomplete while its beginning stays
  // intact.
  bytes.resize(bytes.size() - 3);
  std::ofstream(work.path() / "MAIN.SFC", std::ios::binary) << bytes;
  CSFCDoc reopened;
  EXPECT_FALSE(reopened.OnOpenDocument(path));
  EXPECT_TRUE(reopened.GetSFCMap()->IsEmpty());
  ASSERT_EQ(Warnings().size(), 1u);
  EXPECT_NE(Warnings()[0].find("The file " + path.ToStdString() + " cannot be opened"), std::string::npos)
      << Warnings()[0];
  EXPECT_EQ(ReadBytes(work.path() / "MAIN.SFC"), bytes);  // the file stays as it was
}

// Covers two kinds of new file, the placeholder with only its type mark and the one written by the
// project's own data object. Both must open as empty, unmodified or not refused.
TEST_F(SavedChart, TheFileOfANewUnitOpensAsAnEmptyChart) {
  ASSERT_TRUE(CPlaceholderProgramData("SFC ").SaveFile(path));  // version 1.0
  ASSERT_TRUE(doc->OnOpenDocument(path));
  EXPECT_TRUE(doc->GetSFCMap()->IsEmpty());
  EXPECT_FALSE(doc->IsModified());
  auto fresh = app.CreateDataObject(FILE_TYPE_SFC);
  ASSERT_NE(dynamic_cast<CSFCData*>(fresh.get()), nullptr);
  ASSERT_TRUE(fresh->SaveFile(path));
  CSFCDoc reopened;
  ASSERT_TRUE(reopened.OnOpenDocument(path));
  EXPECT_TRUE(reopened.GetSFCMap()->IsEmpty());
}

TEST_F(SFCDocFixture, InstructionNamesGiveTheElementKindsAndAFailedQueryIsAskedAgain) {
  host.services = nullptr;  // no model to ask yet
  // The failed query must not be remembered as an empty list of names, or the loop below would get
  // -1 throughout.
  EXPECT_EQ(doc->GetSFCInstructionKind("Step"), -1);
  host.services = &app;
  // The tree passes the names the model stores for its SFC group.
  const std::pair<const char*, int> names[] = {
      {"initial-step-symbol", 0}, {"common-step-symbol", 1}, {"ladder-chart-block", 2},
      {"transfer-symbol", 3},     {"jump-symbol", 4},        {"reset-symbol", 5},
      {"Step", -1},               {"JUMP-SYMBOL", -1}};
  for (const auto& [name, kind] : names) EXPECT_EQ(doc->GetSFCInstructionKind(name), kind) << name;
  doc->InsertInstruction("jump-symbol");
  // An unknown name is still passed on to the view, as kind -1.
  doc->InsertInstruction("Branch");
  doc->DropInstruction("reset-symbol", 40, 60);
  EXPECT_EQ(view.inserted, (std::vector<int>{4, -1}));
  EXPECT_EQ(view.dropped, (std::vector<std::vector<int>>{{40, 60, 5}}));
  EXPECT_TRUE(doc->CanDropInstruction("Step", 0, 0));
  host.monitoring = true;  // without online editing: locked
  // The locked document drops the request before it reaches the view, so the count below stays at
  // 2.
  doc->InsertInstruction("Step");
  EXPECT_FALSE(doc->CanDropInstruction("Step", 0, 0));
  EXPECT_EQ(view.inserted.size(), 2u);
  host.monitoring = false;
  doc->SetZoomScale(150);
  EXPECT_EQ(view.zooms, 1);
}

TEST_F(SFCDocFixture, TheCellSizeSettingsFallBackToTheDefaultWhenMissingZeroOrNegative) {
  const struct {
    long width, height;
    bool present;
    int expectedWidth, expectedHeight;
  } cases[] = {{0, 0, false, 72, 22}, {0, 0, true, 72, 22}, {-8, 30, true, 72, 30}, {96, 24, true, 96, 24}};
  for (const auto& c : cases) {
    CResourceCenter::m_pSimpleDatas->Remove("SFCOneGridWidth");
    CResourceCenter::m_pSimpleDatas->Remove("SFCOneGridHeight");
    if (c.present) {
      CResourceCenter::m_pSimpleDatas->Write("SFCOneGridWidth", c.width);
      CResourceCenter::m_pSimpleDatas->Write("SFCOneGridHeight", c.height);
    }
    // Constructing a document is what reads the settings into the sizes shared by all elements.
    CSFCDoc chart;
    EXPECT_EQ(CSFCElemBase::GetWidth(), c.expectedWidth);
    EXPECT_EQ(CSFCElemBase::GetHeight(), c.expectedHeight);
  }
  // The settings and the shared sizes outlive this test, so both are put back for the tests that
  // follow.
  CResourceCenter::m_pSimpleDatas->Remove("SFCOneGridWidth");
  CResourceCenter::m_pSimpleDatas->Remove("SFCOneGridHeight");
  CSFCDoc::InitElementStatics();
}

// The elements share one pointer to the global list. Closing the second document must not clear it
// while the first still needs it, but closing the last one must, or it would outlive the project's
// list.
TEST_F(SFCDocFixture, TheGlobalListOfSymbolsIsForgottenWhenTheLastChartDocumentGoes) {
  const CGVTList* globals = app.GetDataManageCenter()->GetGVTList();
  {
    CSFCDoc second;
    EXPECT_EQ(CSFCElemBase::GetGVTList(), globals);
  }
  EXPECT_EQ(CSFCElemBase::GetGVTList(), globals);  // the fixture's document is still open
  doc.reset();
  EXPECT_EQ(CSFCElemBase::GetGVTList(), nullptr);
}

TEST(SFCEditorInstall, TheChartTemplateOpensAUnitAsAChartDocument) {
  TempFolder folder;
  const wxString path = Wx(folder.path() / "MAIN.SFC");
  ASSERT_TRUE(CPlaceholderProgramData("SFC ").SaveFile(path));
  wxDocManager manager;
  // The templates are registered first, since the chart editor is then installed for the one of
  // its file type.
  g_fRegisterDocTemplates(&manager);
  g_fInstallSFCEditor(&manager);
  // CreateDocument makes the document without loading the file, so the test opens it itself below.
  wxDocument* doc = g_fGetDocTemplate(&manager, FILE_TYPE_SFC)->CreateDocument(path, wxDOC_SILENT);
  auto* chart = dynamic_cast<CSFCDoc*>(doc);
  ASSERT_NE(chart, nullptr);
  EXPECT_TRUE(chart->OnOpenDocument(path));
  EXPECT_TRUE(chart->GetSFCMap()->IsEmpty());
  EXPECT_TRUE(doc->Close());
  // This also deletes the document, so neither doc nor chart may be used after it.
  doc->DeleteAllViews();
}

}  // namespace
