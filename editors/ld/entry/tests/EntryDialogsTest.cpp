// The instruction dialogs driven through their controls: what they offer,
// the line they build, and that a refused line leaves them open.
#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/docview.h>
#include <wx/frame.h>
#include <wx/grid.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

#include "editors/ld/entry/LDBlockCommDlg.h"
#include "editors/ld/entry/LDCallDlg.h"
#include "editors/ld/entry/LDComplexWizardDlg.h"
#include "editors/ld/entry/LDEditCommDlg.h"
#include "editors/ld/entry/LDEntryDialogs.h"
#include "editors/ld/entry/LDSimpleWizardDlg.h"
#include "editors/ld/entry/MultiBaseSpin.h"
#include "editors/ld/entry/tests/EnglishModelFixture.h"
#include "platform/base/FileTypes.h"
#include "platform/datamodel/DataManageCenter.h"
#include "platform/datamodel/ErrorCenter.h"
#include "platform/datamodel/tables/GVTList.h"
#include "platform/datamodel/tables/GVTTable.h"
#include "platform/query/IHardwareQueryer.h"

namespace {

// Drives the instruction dialogs through their controls against a fixture project. A test builds a
// dialog on the document, sets fields or selections and calls TryAccept, which stands for OK;
// false means that the input was refused. The outcome is then read from the cells of the
// document's model, the collected warnings or the compile messages of the error centre. Tests that
// go through the modal entry points queue script handlers first, and these answer the dialogs in
// order. The helper here reads a choice list as plain strings, so that whole lists can be
// compared.
std::vector<std::string> Entries(const wxChoice* list) {
  std::vector<std::string> out;
  for (unsigned i = 0; i < list->GetCount(); ++i) out.push_back(list->GetString(i).utf8_string());
  return out;
}

// The error centre is reached through static calls and so outlives a single test. It is cleared
// before and after each one, which lets CompileLines count from zero and leaves nothing behind for
// later tests.
struct Dialogs : EnglishModelFixture {
  using EnglishModelFixture::EnglishModelFixture;
  Dialogs() { CErrorCenter::ClearAllMessage(); }
  ~Dialogs() override { CErrorCenter::ClearAllMessage(); }
  int CompileLines() const { return CErrorCenter::GetMessageCount(PAGE_COMPILE); }
};

// ------------------------------------------------------------ element dialog

TEST_F(Dialogs, TheContactDialogPlacesNameAndNumber) {
  CLDSimpleWizardDlg dialog("LD", 0, &doc, app.GetInstructionQueryer());
  EXPECT_EQ(Entries(dialog.GetNameList()),
            (std::vector<std::string>{"X", "M", "SM", "C", "T", "Y", "LM", "S"}));
  EXPECT_EQ(dialog.GetNumber()->GetValue(), "0");
  dialog.SelectName(1);
  // ChangeValue sets the text without sending a text event, so TryAccept has to take the number
  // from the field itself and not from a value noted while typing.
  dialog.GetNumber()->ChangeValue("12");
  EXPECT_TRUE(dialog.TryAccept());
  EXPECT_EQ(Cells(*doc.GetModel()), (CellList{"0,0 LD M12"}));
}

TEST_F(Dialogs, TheCoilDialogStartsWithY) {
  CLDSimpleWizardDlg dialog("OUT", 6, &doc, app.GetInstructionQueryer());
  ASSERT_GT(dialog.GetNameList()->GetCount(), 0u);
  EXPECT_EQ(dialog.GetNameList()->GetString(0), "Y");
  EXPECT_EQ(dialog.GetNameList()->GetSelection(), 0);
}

TEST_F(Dialogs, ARefusedElementAddsOneCompileLineAndKeepsTheDialog) {
  CLDSimpleWizardDlg dialog("LD", 0, &doc, app.GetInstructionQueryer());
  dialog.GetNumber()->ChangeValue("9999999");
  // A refusal shows in three ways: one message on the compile page, the typed number still in its
  // field for correction, and a model without any cell.
  EXPECT_FALSE(dialog.TryAccept());
  EXPECT_EQ(CompileLines(), 1);
  EXPECT_EQ(dialog.GetNumber()->GetValue(), "9999999");
  EXPECT_TRUE(Cells(*doc.GetModel()).empty());
}

TEST_F(Dialogs, OctalElementsCountInOctal) {
  CLDSimpleWizardDlg dialog("LD", 0, &doc, app.GetInstructionQueryer());
  ASSERT_EQ(dialog.GetNameList()->GetString(0), "X");
  CMultiBaseSpin* spin = dialog.GetSpin();
  EXPECT_EQ(spin->GetBase(), 8);
  EXPECT_TRUE(spin->IsShown());
  struct Case {
    const char* from;
    int step;
    const char* to;
  };
  // The digits are octal, so 17 steps up to 20 and not to 18, and 20 steps back down to 17. A step
  // below 0 leaves the field at 0.
  const Case cases[] = {{"17", 1, "20"}, {"20", -1, "17"}, {"7", 1, "10"}, {"0", -1, "0"}};
  for (const Case& c : cases) {
    dialog.GetNumber()->ChangeValue(c.from);
    spin->Step(c.step);
    EXPECT_EQ(dialog.GetNumber()->GetValue(), c.to) << c.from << " " << c.step;
  }
  // The highest number does not step beyond itself.
  const wxString highest = wxString::Format("%d", spin->GetMax());
  // The spin keeps octal digits in a plain int, so its maximum can be written into the field with
  // %d and needs no conversion.
  dialog.GetNumber()->ChangeValue(highest);
  spin->Step(1);
  EXPECT_EQ(dialog.GetNumber()->GetValue(), highest);
}

TEST(ElementDialogOtherModels, DxyShowsABitAddressWithoutTheSpin) {
  // TEST_F makes its fixture with the default constructor, which would give model HX5, so this
  // test builds a fixture by hand for HX5E. TestBody is overridden because testing::Test leaves it
  // pure virtual. gtest does not call SetUp or TearDown on an object made this way.
  struct Project : EnglishModelFixture {
    Project() : EnglishModelFixture("HX5E") {}
    void TestBody() override {}
  } project;
  CLDSimpleWizardDlg dialog("LD", 0, &project.doc, project.app.GetInstructionQueryer());
  const int dxy = dialog.GetNameList()->FindString("Dx.y");
  // FindString gives -1 for a missing entry, so with a filled list this check proves both that
  // Dx.y is offered and that it comes last.
  ASSERT_EQ(dxy, static_cast<int>(dialog.GetNameList()->GetCount()) - 1);
  dialog.SelectName(dxy);
  // Choosing an entry resets the number to the form that entry needs: 0.0 for a bit address here,
  // and a plain 0 when the first entry is chosen again below. The spin counts a single number, so
  // it is hidden and disabled for the two-part form.
  EXPECT_EQ(dialog.GetNumber()->GetValue(), "0.0");
  EXPECT_FALSE(dialog.GetSpin()->IsShown());
  EXPECT_FALSE(dialog.GetSpin()->IsEnabled());
  dialog.GetNumber()->ChangeValue("100.3");
  EXPECT_TRUE(dialog.TryAccept());
  EXPECT_EQ(Cells(*project.doc.GetModel()), (CellList{"0,0 LD D100.3"}));
  dialog.SelectName(0);
  EXPECT_TRUE(dialog.GetSpin()->IsShown());
  EXPECT_EQ(dialog.GetNumber()->GetValue(), "0");
}

// ------------------------------------------------------------ block comment

// What the user types first goes into the comment, not to the OK button.
TEST_F(Dialogs, TheBlockCommentDialogOpensWithTheKeyboardInItsField) {
  // Keyboard focus needs a window that is really on screen, so the dialog gets a shown parent and
  // is opened with Show. A modal run would block here until someone closed it.
  wxFrame host(nullptr, wxID_ANY, "host");
  host.Show();
  // Declared after its parent so that it is destroyed first. A wxWindow deletes the children it
  // still has, and in the other order the frame would delete an object that lives on the stack.
  CLDBlockCommDlg dialog(&host);
  dialog.Show();
  // Events queued while the dialog was being shown are handled before the focus is read.
  wxTheApp->ProcessPendingEvents();
  EXPECT_EQ(wxWindow::FindFocus(), dialog.GetField());
  dialog.Hide();
}

TEST_F(Dialogs, ABlockCommentMayNotBeEmpty) {
  CLDBlockCommDlg dialog;
  dialog.SetText("old text");
  EXPECT_EQ(dialog.GetField()->GetValue(), "old text");
  dialog.GetField()->ChangeValue("");
  // A refusal leaves the dialog usable: the same object accepts the next text, and GetText then
  // returns it.
  EXPECT_FALSE(dialog.TryAccept());
  EXPECT_EQ(Warnings(), (std::vector<std::string>{"The block comment cannot be null"}));
  dialog.GetField()->ChangeValue("Pump start");
  EXPECT_TRUE(dialog.TryAccept());
  EXPECT_EQ(dialog.GetText(), "Pump start");
}

// ------------------------------------------------------------ call dialog

struct CallDialog : Dialogs {
  // These are file ids, not list positions or name suffixes. The new project already holds SBR_1,
  // so the file behind sbr1 is named SBR_2 and the one behind sbr2 is named SBR_3.
  int mainId = 0, sbr1 = 0, sbr2 = 0;
  // Adds two ladder subprograms and makes the main program the caller. The parameters reach the
  // dialog through the callee's saved file, since the CLDData object built here is gone once the
  // constructor returns.
  CallDialog() {
    for (const tagFileProp& f : *app.GetFileList())
      if (f.nProgType == PROG_TYPE_MAIN) mainId = f.nId;
    sbr1 = app.AddProjectFile(PROG_TYPE_SUB, FILE_TYPE_LD, false);
    sbr2 = app.AddProjectFile(PROG_TYPE_SUB, FILE_TYPE_LD, false);
    doc.SetFileID(mainId);
    // SBR_1 takes a word and gives a word; its TEMP variable is no parameter.
    CLDData callee;
    CLVTList* locals = callee.GetLVTList();
    auto add = [&](const char* name, EnumLVTIOType io, const char* comment) {
      CLVTItem* item = locals->AddElemAt(locals->GetSize());
      item->SetValueName(name);
      item->SetIOType(io);
      item->SetDataTypeStr("WORD");
      item->SetComment(comment);
    };
    add("speed", LVT_IN, "set point");
    add("done", LVT_OUT, "");
    add("scratch", LVT_TEMP, "");
    wxString path;
    app.GetFilePathById(sbr1, &path);
    // EXPECT and not ASSERT, because the ASSERT macros leave the function with a return statement
    // that a constructor does not allow.
    EXPECT_TRUE(callee.SaveFile(path));
  }
  wxString Name(int id) {
    tagFileProp f;
    app.GetFileProp(id, f);
    return f.strName;
  }
};

TEST_F(CallDialog, OffersOtherSubprogramsAndShowsTheCalleeParameters) {
  CLDCallDlg dialog(&doc, app.GetFileList(), "");
  // The new project's own subprogram, then the two added here.
  ASSERT_EQ(Name(sbr1), "SBR_2");
  EXPECT_EQ(Entries(dialog.GetCalleeList()), (std::vector<std::string>{"SBR_1", "SBR_2", "SBR_3"}));
  // Entry 1 is SBR_2, whose file the fixture wrote with three variables. The TEMP one gives no
  // row, which leaves two.
  dialog.SelectCallee(1);
  wxGrid* grid = dialog.GetGrid();
  ASSERT_EQ(grid->GetNumberRows(), 2);
  EXPECT_EQ(grid->GetCellValue(0, 0), "speed");
  EXPECT_EQ(grid->GetCellValue(0, 2), "IN");
  EXPECT_EQ(grid->GetCellValue(0, 5), "set point");
  EXPECT_EQ(grid->GetCellValue(1, 0), "done");
  EXPECT_TRUE(grid->IsReadOnly(0, 0));
  EXPECT_FALSE(grid->IsReadOnly(0, CLDCallDlg::kValueColumn));

  // A subprogram never calls itself.
  doc.SetFileID(sbr1);
  // The callee list is filled when a dialog is built, from the file id the document has at that
  // moment, so the new caller is tested with a second dialog.
  CLDCallDlg own(&doc, app.GetFileList(), "");
  EXPECT_EQ(Entries(own.GetCalleeList()), (std::vector<std::string>{"SBR_1", "SBR_3"}));
}

TEST_F(CallDialog, AnExistingCallShowsItsValuesAndAnEmptyValueStopsOk) {
  // The line carries one value for a callee with two parameters: D0 fills the first row and the
  // second stays empty, which is what OK then refuses.
  CLDCallDlg dialog(&doc, app.GetFileList(), "CALL " + Name(sbr1) + " D0");
  EXPECT_EQ(dialog.GetCalleeList()->GetStringSelection(), "SBR_2");
  wxGrid* grid = dialog.GetGrid();
  ASSERT_EQ(grid->GetNumberRows(), 2);
  EXPECT_EQ(grid->GetCellValue(0, CLDCallDlg::kValueColumn), "D0");
  EXPECT_EQ(grid->GetCellValue(1, CLDCallDlg::kValueColumn), "");
  EXPECT_FALSE(dialog.TryAccept());
  EXPECT_EQ(Warnings(), (std::vector<std::string>{"Line 2: The parameter value cannot  be null"}));
  EXPECT_EQ(grid->GetGridCursorRow(), 1);
}

TEST_F(CallDialog, ANewCallIsPlacedAndAnExistingOneReplaced) {
  {
    CLDCallDlg dialog(&doc, app.GetFileList(), "");
    dialog.SelectCallee(1);
    // The blanks around D0 must not reach the instruction line; the placed cell below reads D0
    // with single blanks.
    dialog.GetGrid()->SetCellValue(0, CLDCallDlg::kValueColumn, " D0 ");
    dialog.GetGrid()->SetCellValue(1, CLDCallDlg::kValueColumn, "D1");
    EXPECT_TRUE(dialog.TryAccept());
  }
  EXPECT_EQ(Cells(*doc.GetModel()), (CellList{"0,0 CALL SBR_2 D0 D1"}));
  // The view's position is put on the cell placed above, so the second dialog's line lands on that
  // cell. The model must then still hold one call, with D9 in place of D1.
  view.row = 0, view.column = 0;
  CLDCallDlg dialog(&doc, app.GetFileList(), "CALL SBR_2 D0 D1");
  dialog.GetGrid()->SetCellValue(1, CLDCallDlg::kValueColumn, "D9");
  EXPECT_TRUE(dialog.TryAccept());
  EXPECT_EQ(Cells(*doc.GetModel()), (CellList{"0,0 CALL SBR_2 D0 D9"}));
}

// Each parameter heading shows whole and the grid is wide enough for all the
// columns side by side, so the last one is not cut at the dialog's edge.
TEST_F(CallDialog, EveryParameterHeadingShowsWhole) {
  CLDCallDlg dialog(&doc, app.GetFileList(), "");
  wxGrid* grid = dialog.GetGrid();
  const wxFont headingFont = grid->GetLabelFont();
  int columnsWidth = 0;
  for (int c = 0; c < grid->GetNumberCols(); ++c) {
    const wxString heading = grid->GetColLabelValue(c);
    int width = 0, height = 0;
    // The heading is measured in the label font, since that is the font it is drawn in; the font
    // of the cells could give another width. The column must be strictly wider than the text.
    grid->GetTextExtent(heading, &width, &height, nullptr, nullptr, &headingFont);
    EXPECT_GT(grid->GetColSize(c), width) << heading;
    columnsWidth += grid->GetColSize(c);
  }
  EXPECT_EQ(grid->GetColLabelValue(5), "comment");
  // GetGridWindow is the cell area alone, without the row labels, so a sum that fits its client
  // width means that no column has to be scrolled into view.
  EXPECT_LE(columnsWidth, grid->GetGridWindow()->GetClientSize().x);
}

TEST_F(CallDialog, WithoutACalleeOkAsksForOne) {
  CLDCallDlg dialog(&doc, app.GetFileList(), "");
  // An empty start line leaves no callee chosen, so OK stops with its own warning before parameter
  // values matter.
  EXPECT_FALSE(dialog.TryAccept());
  EXPECT_EQ(Warnings(), (std::vector<std::string>{"Select the subprogram for invocation"}));
}

// ------------------------------------------------------------ comment dialog

TEST_F(Dialogs, OnlyLocalOrConstantOperandsLeaveNothingToComment) {
  wxArrayString elements, symbols;
  for (const char* e : {"LM0", "V2", "100"}) elements.Add(e), symbols.Add(e);
  CLDEditCommDlg dialog(elements, symbols, {false, false, true});
  // Run ends before a window opens when no target remains: the result is a cancel, the warning
  // tells the user why, and the script has recorded no dialog title.
  EXPECT_EQ(dialog.Run(), wxID_CANCEL);
  EXPECT_EQ(Warnings(), (std::vector<std::string>{
                            "No element can be modified(Comment of LV and V cannot be modified this way)."}));
  EXPECT_TRUE(script->DialogTitles().empty());
}

TEST_F(Dialogs, CommentsGoToTheGlobalTableAndItsFile) {
  CDataManageCenter* centre = app.GetDataManageCenter();
  ASSERT_NE(centre, nullptr);
  CGVTList* globals = centre->GetGVTList();
  ASSERT_NE(globals, nullptr);
  CGVTItem* item = globals->InsertElemAt(globals->GetSize());
  item->SetName("Speed");
  item->SetAddress("D0");
  item->SetComment("old");
  // The name and address are set first, because both map updates take the finished item.
  globals->UpdateNameMap("", item);
  globals->UpdateAddrMap("", item);

  // D7 has no variable yet: it gets a row. D8000 is past the model's D range.
  wxArrayString elements, symbols;
  for (const char* e : {"D0", "D7", "D8000"}) elements.Add(e);
  symbols.Add("Speed");
  symbols.Add("D7");
  symbols.Add("D8000");
  CLDEditCommDlg dialog(elements, symbols, {false, false, false});
  ASSERT_EQ(dialog.GetRowCount(), 3u);
  EXPECT_EQ(dialog.GetField(0)->GetValue(), "old");
  EXPECT_EQ(dialog.GetLabel(0), "D0(Speed):");
  EXPECT_EQ(dialog.GetLabel(1), "D7:");
  dialog.GetField(0)->ChangeValue("new speed");
  dialog.GetField(1)->ChangeValue("valve");
  dialog.GetField(2)->ChangeValue("unknown");
  // One row that cannot be stored does not hold back the others. TryAccept still returns true,
  // D8000 gives a warning that names it, and the comments of D0 and D7 are kept.
  EXPECT_TRUE(dialog.TryAccept());
  EXPECT_EQ(Warnings(), (std::vector<std::string>{
                            "Fail to modify comment of element \"D8000\", maybe the element definition "
                            "is wrong in global variable table."}));
  // Reading the table again from its file shows that the comments were saved and not just changed
  // in memory. The loop below puts the same questions to both lists, and D8000 must be in neither.
  CGVTTable stored;
  ASSERT_TRUE(stored.OpenFile(app.GetFilePathOfType(FILE_TYPE_GVT)));
  const CGVTList* const lists[] = {globals, &stored.GetList()};
  for (const CGVTList* list : lists) {
    wxString comment;
    EXPECT_TRUE(list->GetCommFromAddr("D0", &comment));
    EXPECT_EQ(comment, "new speed");
    EXPECT_TRUE(list->GetCommFromAddr("D7", &comment));
    EXPECT_EQ(comment, "valve");
    EXPECT_FALSE(list->GetCommFromAddr("D8000", &comment));
  }
}

// The open global variable table: records when it is saved and when it is
// told to show the table again, with the comment of D0 at each moment.
class TableDocStandIn : public CMDIDocBase {
 public:
  explicit TableDocStandIn(CGVTList* list) : m_list(list) {}
  bool IsModified() const override { return modified; }
  // Logs the comment as it stands at the moment of saving, so a save that came after the dialog's
  // change would show the new text. Clearing the flag makes the document count as unmodified from
  // then on.
  bool Save() override {
    events.push_back("saved with " + Comment());
    modified = false;
    return true;
  }
  // Asks the list on each call and keeps no copy, which is what ties every logged event to the
  // comment of its own moment.
  std::string Comment() const {
    wxString comment;
    m_list->GetCommFromAddr("D0", &comment);
    return comment.utf8_string();
  }
  // Starts as true so that the dialog meets a table with unsaved changes.
  bool modified = true;
  std::vector<std::string> events;

 private:
  // Borrowed from the project's data centre; the list has to outlive this document.
  CGVTList* m_list;
};

class TableViewStandIn : public wxView {
 public:
  // wxView leaves OnDraw pure virtual, so it needs a body even though nothing is drawn.
  void OnDraw(wxDC*) override {}
  // Called when the document updates its views. The event goes into the document's list, so that
  // saves and updates share one order. The cast relies on this view being attached to no other
  // kind of document.
  void OnUpdate(wxView*, wxObject*) override {
    auto* doc = static_cast<TableDocStandIn*>(GetDocument());
    doc->events.push_back("shown with " + doc->Comment());
  }
};

TEST_F(Dialogs, AnOpenModifiedTableIsSavedFirstAndThenShowsTheNewComments) {
  CGVTList* globals = app.GetDataManageCenter()->GetGVTList();
  CGVTItem* item = globals->InsertElemAt(globals->GetSize());
  item->SetAddress("D0");
  item->SetComment("typed in the table");
  globals->UpdateAddrMap("", item);
  int tableId = -1;
  ASSERT_TRUE(app.FindFileIdByPath(app.GetFilePathOfType(FILE_TYPE_GVT), &tableId));

  // Creating a wxDocManager makes it the one that wxDocManager::GetDocumentManager returns, so
  // code that is not handed the manager can still reach the open documents.
  wxDocManager manager;
  auto* table = new TableDocStandIn(globals);
  table->SetFileID(tableId);
  manager.AddDocument(table);
  auto* view = new TableViewStandIn;
  // SetDocument also enters the view in the document's list of views, without which an update
  // would not reach it.
  view->SetDocument(table);

  wxArrayString elements;
  elements.Add("D0");
  CLDEditCommDlg dialog(elements, elements, {false});
  dialog.GetField(0)->ChangeValue("from the ladder");
  EXPECT_TRUE(dialog.TryAccept());
  // The first text proves that the table was saved before the dialog wrote its comment, the second
  // that the view was updated afterwards. Moving either step across the write would log the other
  // text.
  EXPECT_EQ(table->events, (std::vector<std::string>{"saved with typed in the table",
                                                     "shown with from the ladder"}));
  // The document leaves the manager while it still exists. Its events are read above for the same
  // reason, as it is gone after the next line.
  manager.RemoveDocument(table);
  delete view;  // the document goes with its last view
}

// ------------------------------------------------------------ instruction wizard

TEST_F(Dialogs, TheWizardBuildsAnInstructionFromItsRows) {
  CLDComplexWizardDlg dialog(&doc, app.GetInstructionQueryer(), true, "MOV");
  EXPECT_EQ(dialog.GetNameList()->GetStringSelection(), "MOV");
  EXPECT_TRUE(dialog.IsRowShown(0));
  EXPECT_TRUE(dialog.IsRowShown(1));
  EXPECT_FALSE(dialog.IsRowShown(2));
  const auto& source = dialog.GetRow(0);
  EXPECT_EQ(source.label->GetLabel(), "Source Data");
  const auto kinds = Entries(source.kinds);
  // Guards the begin() + 6 below, which would run past the end of a shorter list. Just the first
  // six kinds are compared; the rest are left open.
  ASSERT_GE(kinds.size(), 6u);
  EXPECT_EQ(std::vector<std::string>(kinds.begin(), kinds.begin() + 6),
            (std::vector<std::string>{"Binary number", "Octal number", "Decimal number",
                                      "Hexadecimal number", "KnX", "KnY"}));

  dialog.SelectKind(0, "D");
  EXPECT_TRUE(source.value->IsShown());
  EXPECT_TRUE(source.valueSpin->IsShown());
  EXPECT_TRUE(source.index->IsShown());
  EXPECT_EQ(source.valueLabel->GetLabel(), "DValue");
  source.value->ChangeValue("100");
  source.index->ChangeValue("1");
  dialog.SelectKind(0, "D");  // the same kind again keeps the values
  EXPECT_EQ(source.value->GetValue(), "100");
  dialog.SelectKind(1, "KnY");
  const auto& target = dialog.GetRow(1);
  EXPECT_TRUE(target.count->IsShown());
  // The count starts at 4 and is left alone here, so the accepted line also shows that an
  // untouched default takes part.
  EXPECT_EQ(target.count->GetValue(), "4");
  target.value->ChangeValue("10");
  // Row 0 joins D, 100 and index 1 into D100Z1; row 1 joins count 4, Y and 10 into K4Y10.
  EXPECT_TRUE(dialog.TryAccept());
  EXPECT_EQ(Cells(*doc.GetModel()), (CellList{"0,0 MOV D100Z1 K4Y10"}));
}

// A chosen kind shows whole: the English constant kinds ("Hexadecimal
// number") are wider than the Chinese ones and were cut at the list's edge.
TEST_F(Dialogs, TheWizardsKindListsShowTheirLongestEntryWhole) {
  CLDComplexWizardDlg dialog(&doc, app.GetInstructionQueryer(), true, "MOV");
  dialog.SelectKind(0, "Hexadecimal number");
  const wxChoice* kinds = dialog.GetRow(0).kinds;
  EXPECT_EQ(kinds->GetStringSelection(), "Hexadecimal number");
  // The best size of a choice has room for its longest entry, so a control at least that wide cuts
  // none of them. The next check keeps the lists of both rows equally wide.
  EXPECT_GE(kinds->GetSize().x, kinds->GetBestSize().x);
  EXPECT_EQ(dialog.GetRow(1).kinds->GetSize().x, kinds->GetSize().x);
}

// Tab goes along the top row (group, instruction, help) before it goes down
// to the description.
TEST_F(Dialogs, TabGoesAlongTheWizardsTopRowFirst) {
  CLDComplexWizardDlg dialog(&doc, app.GetInstructionQueryer(), true, "MOV");
  const std::vector<int> expected = {CLDComplexWizardDlg::kTypeListId, CLDComplexWizardDlg::kNameListId,
                                     CLDComplexWizardDlg::kHelpButtonId, CLDComplexWizardDlg::kDescriptionId};
  std::vector<int> order;
  // Tab follows the order of the child windows, so the order can be read from GetChildren without
  // sending any key. Other children are skipped, as just the relative order of these four counts.
  for (wxWindow* child : dialog.GetChildren())
    if (std::find(expected.begin(), expected.end(), child->GetId()) != expected.end()) order.push_back(child->GetId());
  EXPECT_EQ(order, expected);
}

TEST_F(Dialogs, AnIncompleteRowStopsTheWizard) {
  CLDComplexWizardDlg dialog(&doc, app.GetInstructionQueryer(), true, "MOV");
  dialog.SelectKind(0, "Octal number");
  dialog.GetRow(0).value->ChangeValue("17");
  EXPECT_FALSE(dialog.TryAccept()) << "row 2 has no kind";
  dialog.SelectKind(1, "D");
  // Row 1 now has a kind, so this second refusal comes from its empty value. Both gaps lead to the
  // same warning text.
  dialog.GetRow(1).value->ChangeValue("");
  EXPECT_FALSE(dialog.TryAccept());
  EXPECT_EQ(Warnings(), (std::vector<std::string>{"Error in instruction setting",
                                                  "Error in instruction setting"}));
  // Filling the one missing value is enough: the octal 17 entered before the two refusals is still
  // there and becomes 8#17.
  dialog.GetRow(1).value->ChangeValue("5");
  EXPECT_TRUE(dialog.TryAccept());
  EXPECT_EQ(Cells(*doc.GetModel()), (CellList{"0,0 MOV 8#17 D5"}));
}

TEST_F(Dialogs, AscTakesAStringAndItsLastOperand) {
  CLDComplexWizardDlg dialog(&doc, app.GetInstructionQueryer(), true, "ASC");
  // The first operand takes nothing but text, so its list has a single kind.
  EXPECT_EQ(Entries(dialog.GetRow(0).kinds), (std::vector<std::string>{"String"}));
  EXPECT_TRUE(dialog.IsRowShown(1));
  EXPECT_FALSE(dialog.IsRowShown(2));
  dialog.SelectKind(0, "String");
  EXPECT_EQ(dialog.GetRow(0).value->GetValue(), "");
  // A row the instruction does not use offers nothing to choose.
  dialog.SelectKind(2, "String");
  EXPECT_FALSE(dialog.GetRow(2).value->IsShown());
  // IP is not among the kinds of this operand, so asking for it must not bring up the address
  // fields.
  dialog.SelectKind(1, "IP");
  EXPECT_FALSE(dialog.GetIPFields()[0]->IsShownOnScreen());
}

TEST_F(Dialogs, TheWizardsHelpAsksForTheChosenInstruction) {
  // Takes the place of the document host and records each keyword where a real host would open the
  // help.
  struct HelpHost : FakeDocumentHost {
    void ShowHelpKeyword(const wxString& keyword) override { asked.push_back(keyword.utf8_string()); }
    std::vector<std::string> asked;
  } helpHost;
  helpHost.services = &app;
  CLDComplexWizardDlg dialog(&doc, app.GetInstructionQueryer(), false, "LD<>");
  dialog.ShowHelp();
  EXPECT_EQ(helpHost.asked, (std::vector<std::string>{"LD<>"}));
}

TEST_F(Dialogs, ComparisonModeOffersTheComparisonGroupOnly) {
  // False limits the wizard to comparison instructions. Their group is the one entry of the type
  // list, which is disabled because there is nothing to choose.
  CLDComplexWizardDlg dialog(&doc, app.GetInstructionQueryer(), false, "");
  EXPECT_EQ(dialog.GetTypeList()->GetCount(), 1u);
  EXPECT_FALSE(dialog.GetTypeList()->IsEnabled());
  const auto names = Entries(dialog.GetNameList());
  EXPECT_NE(std::find(names.begin(), names.end(), "LD<>"), names.end());
  EXPECT_NE(std::find(names.begin(), names.end(), "LD>="), names.end());
  EXPECT_EQ(std::find(names.begin(), names.end(), "LD12"), names.end());
  // No instruction was named at the start, so there are no operands to ask for and the rows stay
  // hidden.
  for (int r = 0; r < CLDComplexWizardDlg::kRowCount; ++r) EXPECT_FALSE(dialog.IsRowShown(r));
}

}  // namespace

namespace {

// ------------------------------------------------------------ entry points

TEST_F(Dialogs, TheViewsEntryPointsRunTheDialogsUnderTheirCaptions) {
  // A queued handler plays the user for the next modal dialog, and what it returns is that
  // dialog's result. The queue is used in order, so each handler is queued just before the call it
  // answers.
  script->QueueDialog([](wxDialog& d) {
    // A dynamic_cast to a reference throws when the object has another type, so the wrong dialog
    // cannot pass unnoticed.
    auto& dialog = dynamic_cast<CLDSimpleWizardDlg&>(d);
    dialog.GetNumber()->ChangeValue("3");
    return dialog.TryAccept() ? wxID_OK : wxID_CANCEL;
  });
  // X is selected from the start, so typing 3 alone gives the operand X3.
  EXPECT_TRUE(g_fRunSimpleElementDialog(doc, "LDI", 1, IDS_CAPTION_NC_CONTACT, nullptr));
  script->QueueDialog([](wxDialog&) { return wxID_CANCEL; });
  EXPECT_FALSE(g_fRunInstructionWizard(doc, false, IDS_CAPTION_COMPARISON, "LD<>", nullptr));
  script->QueueDialog([](wxDialog& d) {
    dynamic_cast<CLDBlockCommDlg&>(d).GetField()->ChangeValue("Start");
    return dynamic_cast<CLDBlockCommDlg&>(d).TryAccept() ? wxID_OK : wxID_CANCEL;
  });
  // The variable goes in as the present comment and is overwritten once the dialog is accepted.
  wxString text = "old";
  EXPECT_TRUE(g_fRunBlockCommentDialog(&text, nullptr));
  EXPECT_EQ(text, "Start");
  // The cancelled wizard has its caption recorded too, but it adds no cell: the model ends with
  // the contact alone.
  EXPECT_EQ(script->DialogTitles(),
            (std::vector<wxString>{"Normally closed contact", "Comparison contact", "Block Comment"}));
  EXPECT_EQ(Cells(*doc.GetModel()), (CellList{"0,0 LDI X3"}));
}

TEST_F(Dialogs, TheCommentEntryPointSkipsOperandsThatAreNoElements) {
  const tagCheckResult result = Check("MOV 100 D5");
  EXPECT_FALSE(g_fRunElementCommentDialog(result, nullptr));  // cancelled by the script
  // The constant 100 is no target, but D5 is, so one dialog opens and no warning appears. With no
  // target at all it would be the other way round.
  ASSERT_EQ(script->DialogTitles().size(), 1u);
  EXPECT_TRUE(Warnings().empty());
}

}  // namespace
