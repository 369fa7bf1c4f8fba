// The ladder document as a unit of the project: saving and reopening,
// protection, the empty file of a new unit, embedded ladders, the left
// margin and the watch buffer.
#include <wx/filename.h>

#include "app/startup/DocTemplates.h"
#include "editors/ld/LDEditorInstall.h"
#include "editors/ld/LDLadderOwner.h"
#include "editors/ld/tests/LDDocFixture.h"
#include "platform/base/FileTypes.h"
#include "platform/datamodel/Crypter.h"
#include "platform/datamodel/DataManageCenter.h"
#include "platform/datamodel/crossref/CrossRefData.h"
#include "platform/datamodel/monitor/MonitElemBuffer.h"
#include "app/services/PlaceholderProgramData.h"

namespace {

struct SavedLadder : LDDocFixture {
  wxString path = Wx(work.path() / "MAIN.LD");
  // Gives two networks, one on rows 0 and 1 with a branch and one on row 2 with a box. It is not
  // part of the constructor because some tests need the document empty, and because ASSERT needs a
  // void function.
  void Build() {
    ASSERT_TRUE(Place("LD X0", 0, 0));
    ASSERT_TRUE(Place("AND X1", 0, 1));
    ASSERT_TRUE(Place("OUT Y0", 0, 2));
    ASSERT_TRUE(Place("OR X2", 1, 1));
    ASSERT_TRUE(Place("LD M0", 2, 0));
    ASSERT_TRUE(Place("MOV K10 D1", 2, 1));
  }
};

// The file is read into a second document, so nothing can be left over from the first. Loading
// must not count as an edit, hence no modified flag and nothing to undo.
TEST_F(SavedLadder, SavingAndReopeningGivesTheSameProgram) {
  Build();
  ASSERT_TRUE(doc.OnSaveDocument(path));
  EXPECT_FALSE(doc.IsModified());
  CLDDoc reopened;
  ASSERT_TRUE(reopened.OnOpenDocument(path));
  EXPECT_TRUE(reopened.GetModel()->SameProgram(*doc.GetModel()));
  EXPECT_EQ(Cells(*reopened.GetModel()), Cells(*doc.GetModel()));
  EXPECT_FALSE(reopened.IsModified());
  EXPECT_FALSE(reopened.CanUndo());
}

// Network numbers are drawn only while nothing is unsaved, so a save has to
// redraw the view for them to appear.
TEST_F(SavedLadder, SavingRedrawsTheViewSoTheNetworkNumbersAppear) {
  Build();
  const int before = view.repaints;
  ASSERT_TRUE(doc.OnSaveDocument(path));
  EXPECT_FALSE(doc.HasUnsavedChanges());
  // Only an increase is required, as the number of repaints during a save does not matter.
  EXPECT_GT(view.repaints, before);
}

TEST_F(SavedLadder, SavingRenewsTheUnitsCrossReference) {
  Build();
  ASSERT_TRUE(doc.OnSaveDocument(path));
  std::vector<std::string> names;
  // The array covers the project, so the entries are filtered by file, and sorted because their
  // order is not under test. Each operand of the program appears once; the constant K10 does not
  // appear.
  for (const auto& info : app.GetDataManageCenter()->GetCrossRefData()->GetCrossRefArray())
    if (info->GetFileName() == "MAIN.LD") names.push_back(info->GetElemName().ToStdString());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"D1", "M0", "X0", "X1", "X2", "Y0"}));
}

TEST_F(SavedLadder, AProtectedUnitStaysProtectedWhenSaved) {
  Build();
  ASSERT_TRUE(doc.OnSaveDocument(path));
  // Encrypts the file on disk, not through a document. The reopened document has to notice this,
  // remember it and encrypt again on its own save.
  ASSERT_NE(CCrypter::EncryptFile(path, "secret", PROGRAM_CIPHER_PARAM, 0), 0);
  CLDDoc reopened;
  ASSERT_TRUE(reopened.OnOpenDocument(path));
  EXPECT_TRUE(reopened.GetEncryptFlag());
  EXPECT_FALSE(reopened.IsModified());
  ASSERT_TRUE(reopened.OnSaveDocument(path));
  EXPECT_NE(CCrypter::IsCrypted(path), 0);
  int match = 0;
  // The return value tells whether the check could run, and match whether the password fits. Both
  // are needed to show that the file still opens with the same password after the save.
  ASSERT_NE(CCrypter::VerifyPSW(path, "secret", PROGRAM_CIPHER_PARAM, match), 0);
  EXPECT_EQ(match, 1);
}

TEST_F(SavedLadder, ASaveThatCannotWriteSaysWhyAndKeepsTheChanges) {
  Build();
  // The folder is never created, so the file cannot be written. The document must stay modified,
  // or closing it could lose the work without a question.
  const wxString gone = Wx(work.path() / "gone" / "MAIN.LD");
  EXPECT_FALSE(doc.OnSaveDocument(gone));
  EXPECT_TRUE(doc.IsModified());
  const std::vector<std::string> warnings = Warnings();
  ASSERT_EQ(warnings.size(), 1u) << "a failed save is never silent";
  EXPECT_NE(warnings[0].find(gone.ToStdString()), std::string::npos) << warnings[0];
}

TEST_F(SavedLadder, TheEmptyFileOfANewUnitOpensAsAnEmptyProgram) {
  ASSERT_TRUE(CPlaceholderProgramData("LD  ").SaveFile(path));
  ASSERT_TRUE(doc.OnOpenDocument(path));
  EXPECT_TRUE(doc.GetModel()->IsEmpty());
  EXPECT_FALSE(doc.IsModified());
}

TEST_F(SavedLadder, ADamagedFileIsRefusedAndLeavesAnEmptyDocument) {
  Build();
  ASSERT_TRUE(doc.OnSaveDocument(path));
  std::string bytes = ReadBytes(work.path() / "MAIN.LD");
  // Cutting the end leaves the beginning readable, so the loss may show only after elements have
  // been read. The document must still end up empty and not hold half a program.
  bytes.resize(bytes.size() - 3);
  // The stream is a temporary and closes at the end of the statement, so the shortened file is
  // complete before it is reopened.
  std::ofstream(work.path() / "MAIN.LD", std::ios::binary) << bytes;
  CLDDoc reopened;
  EXPECT_FALSE(reopened.OnOpenDocument(path));
  EXPECT_TRUE(reopened.GetModel()->IsEmpty());
  EXPECT_EQ(Warnings(), std::vector<std::string>{"Failed to open document."});
}

TEST_F(LDDocFixture, AnEmbeddedLadderReportsChangesAndClosingOnlyToItsOwner) {
  CLDData step;
  FakeOwner owner;
  // Created on the heap so that it can be deleted before the test ends, while the model and the
  // owner live on.
  auto* ladder = new CLDDoc;
  ladder->AttachEmbeddedLadder(&step, LDDOC_SFC_STEP, &owner);
  EXPECT_TRUE(ladder->IsEmbeddedLadder());
  // Attaching also makes the step's own variable table the current one in the data centre.
  EXPECT_EQ(app.GetDataManageCenter()->GetLVTList(), step.GetLVTList());
  // Attaching may already have reported to the owner, so the record starts afresh before the
  // change that is checked.
  owner.flags.clear();
  ladder->Modify(true);
  EXPECT_EQ(owner.flags, std::vector<bool>{true});
  ASSERT_TRUE(Place(*ladder, "LD X0", 0, 0));
  // An embedded ladder passes the modified flag on to its owner, so its own stays false even after
  // an insertion. Whether it has unsaved work is tracked separately until MarkSaved.
  EXPECT_FALSE(ladder->IsModified());
  EXPECT_EQ(Cells(step), (CellList{"0,0 LD X0"}));
  EXPECT_TRUE(ladder->HasUnsavedChanges());
  ladder->MarkSaved();
  EXPECT_FALSE(ladder->HasUnsavedChanges());
  ladder->OnCloseDocument();
  EXPECT_EQ(owner.closed, std::vector<CLDDoc*>{ladder});
  delete ladder;
  // The model belongs to the chart element and outlives the ladder document.
  EXPECT_EQ(Cells(step), (CellList{"0,0 LD X0"}));
}

// The steps build on each other, so their order matters. The result says whether the stored margin
// changed, not the request: asking for 5 twice stores 20 both times and reports a change only the
// first time, while 0 after 48 falls back to 20 and does report one.
TEST(LDDocMargin, TheLeftMarginIsNeverBelowTwentyAndReportsOnlyChanges) {
  CLDDoc doc;
  struct Step {
    int asked, stored;
    bool changed;
  };
  const Step steps[] = {{5, 20, true}, {5, 20, false}, {20, 20, false}, {48, 48, true}, {0, 20, true}};
  for (const Step& s : steps) {
    EXPECT_EQ(doc.SetLeftMargin(s.asked), s.changed) << s.asked;
    EXPECT_EQ(doc.GetLeftMargin(), s.stored);
    EXPECT_EQ(CLDElement::m_nLeftMargin, s.stored);
  }
}

// Filling needs stored grid metrics and a visible rectangle. The metrics are shared between tests,
// so they are stored anew here for each one.
struct WatchedLadder : LDDocFixture {
  CMonitElemBuffer buffer;
  WatchedLadder() {
    EXPECT_TRUE(Place("LD X0", 0, 0));
    EXPECT_TRUE(Place("OUT Y0", 0, 1));
    EXPECT_TRUE(g_fStoreLDGridMetrics(g_fComputeLDGridMetrics(8, 16, false, 0)));
    doc.SetLeftMargin(20);
    view.visible = wxRect(0, 0, 800, 400);
  }
};

// The first call registers X0 and Y0, clears the dirty flag and settles the elements' recheck. The
// second finds the list up to date and returns false without adding anything.
TEST_F(WatchedLadder, FillingTheWatchBufferRegistersTheVisibleElementsOnce) {
  ASSERT_TRUE(doc.IsWatchListDirty());
  ASSERT_TRUE(doc.FillWatchBuffer(&buffer));
  EXPECT_EQ(buffer.GetCount(), 2);
  EXPECT_FALSE(doc.IsWatchListDirty());
  EXPECT_FALSE(doc.FillWatchBuffer(&buffer));
  EXPECT_FALSE(doc.GetModel()->GetElemByCoor(0, 0)->NeedsRecheck());
}

TEST_F(WatchedLadder, AnElementWhoseRecheckFailsKeepsItsFlagAndItsOldAddresses) {
  ASSERT_TRUE(doc.FillWatchBuffer(&buffer));
  SmartPtr<CLDElement> contact = doc.GetModel()->GetElemByCoor(0, 0);
  // Changes the text without a check, so the element now disagrees with the address it had
  // registered.
  contact->SetText("D0");  // not a contact operand
  contact->SetRecheck(true);
  // Needed because a clean list is not filled again, and the recheck would then never run.
  doc.SetWatchListDirty(true);
  ASSERT_TRUE(doc.FillWatchBuffer(&buffer));
  EXPECT_TRUE(contact->NeedsRecheck());
  ASSERT_EQ(contact->GetAddrList().size(), 1u);
  EXPECT_EQ(contact->GetAddrList()[0].strAddress, "X0");
  // The failed contact is still watched under X0, so the count stays at two and the fill as a
  // whole succeeds.
  EXPECT_EQ(buffer.GetCount(), 2);
}

TEST_F(WatchedLadder, WithNothingVisibleOrNoGridTheWatchListStaysDirty) {
  view.visible = wxRect();
  EXPECT_FALSE(doc.FillWatchBuffer(&buffer));
  EXPECT_TRUE(doc.IsWatchListDirty());
  // Visible again, so that the next refusal can come only from the missing grid.
  view.visible = wxRect(0, 0, 800, 400);
  g_fStoreLDGridMetrics(tagLDGridMetrics());
  EXPECT_FALSE(doc.FillWatchBuffer(&buffer));
  // A refused fill must leave the list dirty; if it were marked clean, later calls would skip it
  // even once the grid is there.
  EXPECT_TRUE(doc.IsWatchListDirty());
  EXPECT_FALSE(doc.FillWatchBuffer(nullptr));
}

}  // namespace

namespace {

TEST(LDEditorInstall, TheLDTemplateOpensAnEmptyUnitAsALadderDocument) {
  TempFolder folder;
  const wxString path = Wx(folder.path() / "MAIN.LD");
  ASSERT_TRUE(CPlaceholderProgramData("LD  ").SaveFile(path));
  wxDocManager manager;
  g_fRegisterDocTemplates(&manager);
  // Called after the templates are registered, since the editor is installed into the manager that
  // already holds them.
  g_fInstallLDEditor(&manager);
  // Creating the document from the template does not read the file, so it is opened explicitly
  // below.
  wxDocument* doc = g_fGetDocTemplate(&manager, FILE_TYPE_LD)->CreateDocument(path, wxDOC_SILENT);
  auto* ladder = dynamic_cast<CLDDoc*>(doc);
  ASSERT_NE(ladder, nullptr);
  EXPECT_TRUE(ladder->OnOpenDocument(path));
  EXPECT_TRUE(ladder->GetModel()->IsEmpty());
  EXPECT_TRUE(doc->Close());
  // In wxWidgets a document is deleted along with its last view, so neither doc nor ladder may be
  // used after this.
  doc->DeleteAllViews();
}

}  // namespace
