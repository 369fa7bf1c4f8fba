// The CANopen sheet's Mapping and Symbol pages and the PDO dialog, driven
// as the user drives them: objects mapped from the tree, the first D set
// and Reset, registers typed into the grid, global variables entered, and
// the sheet's OK.
#include <gtest/gtest.h>
#include <wx/bookctrl.h>
#include <wx/choice.h>
#include <wx/grid.h>
#include <wx/radiobut.h>
#include <wx/spinctrl.h>
#include <wx/treectrl.h>

#include "app/common/ScriptedUserInteraction.h"
#include "app/testing/ScopedEnglish.h"
#include "app/testing/WindowScreenshot.h"
#include "platform/base/MessageBoxTypes.h"
#include "platform/datamodel/tables/GVTList.h"
#include "sysblock/sheet/commmodules/CanOpenGlobalTable.h"
#include "sysblock/sheet/commmodules/CanOpenMappingPage.h"
#include "sysblock/sheet/commmodules/CanOpenSheetDlg.h"
#include "sysblock/sheet/commmodules/CanOpenSymbolPage.h"
#include "sysblock/tests/CanOpenTestNode.h"
#include "sysblock/tests/SysBlockTestModel.h"

namespace {

// Drives a real CANopen sheet with hand-made wx events, then checks the grids' text, the sheet's
// working copy and the module itself. The fixture opens a sheet with one slave, and its helpers
// press, choose and type as a user would. An object goes from the tree into a PDO and from there
// into a row of the symbol grid. It gets a D register there by Reset or by typing, and the sheet's
// OK carries it into the module. Questions and modal dialogs are answered by the script, so an
// answer must be queued before the step that asks for it.
enum { kMappingTab = 1, kSymbolTab = 2 };

// Keeps the global variables in memory. The page edits `list` through the returned pointer, and
// Save just counts and succeeds, so a test can tell a repeated save from a repeated entry.
class MemoryGlobalTable : public ICanOpenGlobalTable {
 public:
  CGVTList list;
  int saves = 0;
  CGVTList* List() override { return &list; }
  bool Save(wxString*) override {
    ++saves;
    return true;
  }
};

int PressPdoDialogOk(wxDialog& dialog) {
  // Cleared first so that the result shows whether this press ended the dialog: wxID_NONE
  // afterwards means OK was refused and the dialog is still open.
  dialog.SetReturnCode(wxID_NONE);
  wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
  ok.SetEventObject(dialog.FindWindow(wxID_OK));
  dialog.FindWindow(wxID_OK)->GetEventHandler()->ProcessEvent(ok);
  return dialog.GetReturnCode();
}

void ClickPdoRadio(wxDialog& dialog, int id) {
  auto* radio = dynamic_cast<wxRadioButton*>(dialog.FindWindow(id));
  // SetValue sends no event, so the click is sent by hand below; without it the dialog would not
  // switch its fields.
  radio->SetValue(true);
  wxCommandEvent click(wxEVT_RADIOBUTTON, id);
  click.SetEventObject(radio);
  radio->GetEventHandler()->ProcessEvent(click);
}

class CanOpenPagesWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_english.Ok());
    AddCanOpenDescription(catalogue, "DS301_profile.eds", CanOpenTestFile("DS301_profile.eds"));
    // Shows up as "100" in the symbol page's first D field and is where Reset starts unless a test
    // types another number.
    module.m_wBFMStart = 100;
    // The callback counts reported changes: an accepted OK must leave `modified` at 1, a refused
    // one at 0.
    sheet = std::make_unique<CCanOpenSheetDlg>(nullptr, module, catalogue, [this] { ++modified; }, model.Model());
    // The slave goes into the sheet's working copy only. module.m_slaves therefore stays empty
    // until an OK succeeds, which the tests use to see whether anything was written.
    ASSERT_NE(AddCanOpenSlave(sheet->Working(), *catalogue.at("DS301_profile.eds")), nullptr);
    // Set before a test can press Gen Global Var, so the entries and saves land in `globals`.
    sheet->SymbolPage()->UseGlobalTable(&globals);
    sheet->Show();
  }
  void TearDown() override { sheet->Destroy(); }

  CCanOpenMappingPage& Mapping() { return *sheet->MappingPage(); }
  CCanOpenSymbolPage& Symbol() { return *sheet->SymbolPage(); }
  // SetSelection, unlike ChangeSelection, sends the page change events, so the pages see the
  // switch as they would from the user.
  void ShowTab(int tab) { sheet->GetBookCtrl()->SetSelection(tab); }
  // Entry 0 lists the slave's transmit PDOs and entry 1 its receive PDOs. The selection alone
  // sends no event, so the choice event follows with the entry as its value.
  void ChooseDirection(int entry) {
    wxChoice& list = *Mapping().DirectionList();
    list.SetSelection(entry);
    wxCommandEvent chosen(wxEVT_CHOICE, list.GetId());
    chosen.SetEventObject(&list);
    chosen.SetInt(entry);
    list.GetEventHandler()->ProcessEvent(chosen);
  }
  // Double-clicks the tree item with this text (a root or a child).
  void ActivateObject(const wxString& text) {
    wxTreeCtrl& tree = *Mapping().ObjectTree();
    // Searches depth first and returns the first item whose text matches exactly, leading blanks
    // included. It is a std::function because a lambda held in `auto` could not call itself by
    // name.
    std::function<wxTreeItemId(wxTreeItemId)> find = [&](wxTreeItemId parent) -> wxTreeItemId {
      // Each level has its own cookie, so going down into an item's children does not disturb the
      // walk over its siblings.
      wxTreeItemIdValue cookie;
      for (wxTreeItemId item = tree.GetFirstChild(parent, cookie); item.IsOk(); item = tree.GetNextChild(parent, cookie)) {
        if (tree.GetItemText(item) == text) return item;
        if (const wxTreeItemId inner = find(item); inner.IsOk()) return inner;
      }
      return wxTreeItemId();
    };
    const wxTreeItemId item = find(tree.GetRootItem());
    // A failed ASSERT leaves only this helper; the test goes on with the failure recorded.
    ASSERT_TRUE(item.IsOk()) << text << " is not in the tree";
    wxTreeEvent activated(wxEVT_TREE_ITEM_ACTIVATED, &tree, item);
    tree.GetEventHandler()->ProcessEvent(activated);
  }
  // Finds the button by its id inside the given page. The tests use 1463 for Reset and 1462 for
  // Gen Global Var.
  void Press(wxWindow& page, int id) {
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(page.FindWindow(id));
    page.FindWindow(id)->GetEventHandler()->ProcessEvent(click);
  }
  void TypeFirstD(const wxString& text) {
    // ChangeValue sets the text silently; the Enter event is what hands it to the page. Registers
    // already shown stay as they are until Reset.
    Symbol().FirstDField()->ChangeValue(text);
    wxCommandEvent enter(wxEVT_TEXT_ENTER, Symbol().FirstDField()->GetId());
    enter.SetEventObject(Symbol().FirstDField());
    Symbol().FirstDField()->GetEventHandler()->ProcessEvent(enter);
  }
  // Types into a register cell as a double-click lets the user.
  void TypeRegister(int row, const wxString& text) {
    wxGrid& grid = *Symbol().Grid();
    // Column 5 holds the register. The double-click has to open the cell editor, which the next
    // check confirms before the editor's control is used.
    wxGridEvent dclick(grid.GetId(), wxEVT_GRID_CELL_LEFT_DCLICK, &grid, row, 5);
    grid.GetEventHandler()->ProcessEvent(dclick);
    ASSERT_TRUE(grid.IsCellEditControlEnabled());
    wxGridCellEditor* editor = grid.GetCellEditor(row, 5);
    auto* field = dynamic_cast<wxTextCtrl*>(editor->GetControl());
    // GetCellEditor adds a reference that the caller must give back. The grid keeps its own, so
    // the text field stays valid.
    editor->DecRef();
    ASSERT_NE(field, nullptr);
    field->SetValue(text);
    // Closing the editor stores the text and raises the grid's change events, which is where the
    // page accepts or refuses the register.
    grid.DisableCellEditControl();
    // Runs whatever was queued during the edit, so the caller's checks see its effect.
    wxTheApp->ProcessPendingEvents();
  }
  void PressSheetOk() {
    wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
    ok.SetEventObject(sheet->FindWindow(wxID_OK));
    sheet->FindWindow(wxID_OK)->GetEventHandler()->ProcessEvent(ok);
  }
  // Maps "Error register" into the slave's first transmit PDO and lays the
  // objects from D200.
  void MapErrorRegisterFromD200() {
    ShowTab(kMappingTab);
    ChooseDirection(0);
    ActivateObject("1001:Error register");
    ShowTab(kSymbolTab);
    TypeFirstD("200");
    // Reset asks before it lays out the registers. This leaves one message in the script, so tests
    // that use the helper count from the number they find afterwards.
    script.QueueAnswer(IDOK);
    Press(Symbol(), 1463);
  }

  ScopedEnglish m_english;
  SysBlockTestModel model;  // D0..D7999
  canopen::EdsCatalogue catalogue;
  CCommCanOpen module;
  MemoryGlobalTable globals;
  ScriptedUserInteraction script;
  // Declared after the model, catalogue, module, table and script, so it is destroyed before them.
  std::unique_ptr<CCanOpenSheetDlg> sheet;
  int modified = 0;
};

TEST_F(CanOpenPagesWindow, AnObjectMappedAndLaidFromTheFirstDReachesTheRecordWithOk) {
  ShowTab(kMappingTab);
  wxGrid& slaves = *Mapping().SlaveGrid();
  EXPECT_EQ(slaves.GetNumberRows(), 32);
  EXPECT_EQ(slaves.GetColLabelValue(1), " Slaves");
  EXPECT_EQ(slaves.GetCellValue(0, 0), "1");
  EXPECT_EQ(slaves.GetCellValue(31, 0), "32");
  EXPECT_EQ(slaves.GetCellValue(0, 1), "New Product");
  EXPECT_EQ(Mapping().DirectionList()->GetStringSelection(), "Receive(Master Send)");
  EXPECT_EQ(Mapping().FindWindow(1129)->GetLabel(), "Default Mapping");
  wxGrid& pdos = *Mapping().PdoGrid();
  EXPECT_EQ(pdos.GetColLabelValue(3), "COB_ID");
  EXPECT_EQ(pdos.GetCellValue(0, 2), "1600");
  // Hexadecimal, and in line with the CANopen default for the first receive PDO: 200 plus node
  // number 1.
  EXPECT_EQ(pdos.GetCellValue(0, 3), "201");

  ChooseDirection(0);
  // The same grid now lists the transmit PDOs, whose mapping objects start at 1A00 instead of
  // 1600.
  EXPECT_EQ(pdos.GetCellValue(0, 2), "1A00");
  ActivateObject("1001:Error register");
  wxGrid& mapped = *Mapping().MappedGrid();
  EXPECT_EQ(mapped.GetNumberRows(), 8);
  EXPECT_EQ(mapped.GetCellValue(0, 1), "Error register");
  EXPECT_EQ(mapped.GetCellValue(0, 2), "1001");
  EXPECT_EQ(mapped.GetCellValue(0, 3), "8");
  const tagWindowScreenshot mappingShot = g_fShootWindow(sheet.get(), "canopen_mapping.png");
  // A page that failed to paint would have only a few colours, so more than eight is taken as
  // proof that its controls were drawn.
  EXPECT_GT(mappingShot.nColours, 8u) << "the mapping page is blank";

  ShowTab(kSymbolTab);
  wxGrid& symbols = *Symbol().Grid();
  ASSERT_EQ(symbols.GetNumberRows(), 1);
  EXPECT_EQ(symbols.GetCellValue(0, 3), "Error register");
  // The trailing blank belongs to the text and turns up again in the comment of a generated global
  // variable.
  EXPECT_EQ(symbols.GetCellValue(0, 4), "8 ");
  EXPECT_EQ(symbols.GetCellValue(0, 5), "") << "a new object has no register until Reset";
  EXPECT_EQ(Symbol().FirstDField()->GetValue(), "100");
  TypeFirstD("200");
  EXPECT_EQ(symbols.GetCellValue(0, 5), "");
  // The first Reset is answered with Cancel to show that the row stays without a register; the
  // second one, with OK, lays it at D200.
  script.QueueAnswer(IDCANCEL);
  Press(Symbol(), 1463);
  EXPECT_EQ(symbols.GetCellValue(0, 5), "") << "Reset cancelled";
  script.QueueAnswer(IDOK);
  Press(Symbol(), 1463);
  ASSERT_EQ(script.Messages().size(), 2u);
  EXPECT_EQ(script.Messages()[1].text,
            "Note: your operation will cause the loss of the access_adrress of the PDO, continue?");
  // The mask isolates the default button. It is the second one, so pressing Enter alone does not
  // take the first answer.
  EXPECT_EQ(script.Messages()[1].style & MB_DEFMASK, MB_DEFBUTTON2);
  EXPECT_EQ(symbols.GetCellValue(0, 5), "D200");
  PressSheetOk();
  ASSERT_EQ(module.m_slaves.size(), 1u);
  // A CANopen mapping entry: index 1001h in the upper 16 bits, sub-index 00h next, and the length
  // of 08h bits in the lowest byte.
  EXPECT_EQ(module.m_slaves[0]->tpdos[0].dwMapped[0], 0x10010008u);
  EXPECT_EQ(module.m_slaves[0]->tpdos[0].wDAddress[0], 200);
  // The typed first D also replaces the module's start of 100.
  EXPECT_EQ(module.m_wBFMStart, 200);
  EXPECT_EQ(modified, 1);
}

TEST_F(CanOpenPagesWindow, TheSymbolPageShowsWhereTheObjectsLie) {
  MapErrorRegisterFromD200();
  EXPECT_TRUE(Symbol().IsShownOnScreen());
  EXPECT_EQ(Symbol().Grid()->GetColLabelValue(5), "Access");
  // Directions are named from the slave's side, so an object in tpdos reads as Send, which the
  // master receives.
  EXPECT_EQ(Symbol().Grid()->GetCellValue(0, 1), "Send(Master Receive)");
  EXPECT_EQ(Symbol().Grid()->GetCellValue(0, 2), "New Product");
  EXPECT_EQ(Symbol().Grid()->GetCellValue(0, 5), "D200");
  EXPECT_EQ(Symbol().FindWindow(1462)->GetLabel(), "Gen Global Var");
}

TEST_F(CanOpenPagesWindow, ARegisterTypedIntoTheGridIsTakenOnlyAsAWholeDElement) {
  MapErrorRegisterFromD200();
  const size_t asked = script.Messages().size();
  struct Case {
    const char* typed;
    const char* shown;
  };
  // The cases run in order on one cell, so a refused text must leave the last accepted register:
  // D120 stays through three refusals until D300 replaces it. D9000 is well formed but lies past
  // the model's last register, D7999.
  const Case cases[] = {{"d120", "D120"}, {"D12x", "D120"}, {"D1+2", "D120"}, {"D9000", "D120"}, {"D300", "D300"}};
  size_t refusals = 0;
  for (const Case& c : cases) {
    TypeRegister(0, c.typed);
    EXPECT_EQ(Symbol().Grid()->GetCellValue(0, 5), c.shown) << c.typed;
    // A case counts as refused when its upper-case text is not what the cell shows: "d120" gives
    // D120 and passes, while "D9000" differs from D120. The message repeats the text as it was
    // typed.
    if (wxString(c.typed).Upper() != c.shown) {
      ++refusals;
      ASSERT_EQ(script.Messages().size(), asked + refusals) << c.typed;
      EXPECT_EQ(script.Messages().back().text,
                wxString::Format("Element address %s input error, the operation is cancelled ", c.typed));
    }
  }
  EXPECT_EQ(script.Messages().size(), asked + 3);
  EXPECT_EQ(sheet->Working().m_slaves[0]->tpdos[0].wDAddress[0], 300);
}

TEST_F(CanOpenPagesWindow, GenGlobalVarEntersTheObjectsOnce) {
  globals.list.InsertAt(0, std::make_unique<CGVTItem>("Motor", "D10", "mine"), true);
  MapErrorRegisterFromD200();
  const size_t asked = script.Messages().size();
  // The second press saves and reports again but must not add a second entry: two saves, yet still
  // two variables, the new one and Motor.
  Press(Symbol(), 1462);
  Press(Symbol(), 1462);
  ASSERT_EQ(script.Messages().size(), asked + 2);
  EXPECT_EQ(script.Messages().back().text,
            "The D elements mapped BFM Area has inserted global table successfully!");
  EXPECT_EQ(globals.saves, 2);
  ASSERT_EQ(globals.list.GetSize(), 2);
  EXPECT_EQ(globals.list.GetAt(0)->GetAddress(), "D200");
  // Joined with underscores from a leading 1 and the symbol row's direction, slave name, object
  // name and size, including the size's trailing blank.
  EXPECT_EQ(globals.list.GetAt(0)->GetComment(), "1_Send(Master Receive)_New Product_Error register_8 ");
  EXPECT_EQ(globals.list.GetAt(1)->GetName(), "Motor");
}

TEST_F(CanOpenPagesWindow, GenGlobalVarWithoutObjectsSaysSoAndAddsNothing) {
  globals.list.InsertAt(0, std::make_unique<CGVTItem>("Motor", "D10", "mine"), true);
  ShowTab(kSymbolTab);
  EXPECT_EQ(Symbol().Grid()->GetNumberRows(), 0);
  Press(Symbol(), 1462);
  ASSERT_EQ(script.Messages().size(), 1u);
  EXPECT_EQ(script.Messages()[0].text, "The D elements mapped BFM Area has inserted global table successfully!");
  // With no mapped object there is no row to turn into a variable, so the list keeps only the
  // entry put in above.
  ASSERT_EQ(globals.list.GetSize(), 1);
  EXPECT_EQ(globals.list.GetAt(0)->GetName(), "Motor");
}

TEST_F(CanOpenPagesWindow, AnObjectPastSixtyFourBitsIsRefusedWithAMessage) {
  ShowTab(kMappingTab);
  ChooseDirection(0);
  ActivateObject(" 1-COB-ID client to server (rx)");
  // Two objects of 32 bits fill the PDO's 64 bits exactly, which is still allowed and brings no
  // message. The 8 bits of the error register would make 72, so that one is refused and the third
  // row stays empty.
  ActivateObject(" 2-COB-ID server to client (tx)");
  EXPECT_EQ(Mapping().MappedGrid()->GetCellValue(1, 3), "32");
  EXPECT_TRUE(script.Messages().empty());
  ActivateObject("1001:Error register");
  ASSERT_EQ(script.Messages().size(), 1u);
  EXPECT_EQ(script.Messages()[0].text, "PDO memery is overflow!");
  EXPECT_EQ(Mapping().MappedGrid()->GetCellValue(2, 1), "");
}

TEST_F(CanOpenPagesWindow, OkWithTwoObjectsOnOneRegisterShowsTheLaterRow) {
  ShowTab(kMappingTab);
  ChooseDirection(0);
  ActivateObject("1001:Error register");
  ChooseDirection(1);
  ActivateObject(" 1-COB-ID client to server (tx)");
  EXPECT_EQ(Mapping().MappedGrid()->GetCellValue(0, 2), "1280sub1");
  ShowTab(kSymbolTab);
  script.QueueAnswer(IDOK);
  Press(Symbol(), 1463);
  wxGrid& symbols = *Symbol().Grid();
  ASSERT_EQ(symbols.GetNumberRows(), 2);
  EXPECT_EQ(symbols.GetCellValue(1, 1), "Receive(Master Send)");
  // Reset starts at D100 and gives the 8-bit object in the first row a whole register, so the next
  // object starts at D101.
  EXPECT_EQ(symbols.GetCellValue(1, 5), "D101");
  TypeRegister(1, "D100");
  // Moves the cursor off the second row, so finding it there after OK proves that the sheet put it
  // there.
  symbols.GoToCell(0, 0);
  PressSheetOk();
  EXPECT_EQ(script.Messages().back().text, "The access element of the PDO was error,please set again.");
  EXPECT_EQ(symbols.GetGridCursorRow(), 1);
  EXPECT_EQ(modified, 0);
  // D110 is clear of the first row's D100, so the same sheet can now be accepted without reopening
  // it.
  TypeRegister(1, "D110");
  PressSheetOk();
  EXPECT_EQ(modified, 1);
  EXPECT_EQ(module.m_slaves[0]->rpdos[0].wDAddress[0], 110);
}

TEST_F(CanOpenPagesWindow, TheSheetsOkPointsAtTheObjectWithoutARegister) {
  ShowTab(kMappingTab);
  ChooseDirection(0);
  ActivateObject("1001:Error register");
  // Leaves the sheet on another tab, so that ending up on the Symbol tab can only be the work of
  // OK.
  ShowTab(0);
  const size_t asked = script.Messages().size();
  PressSheetOk();
  ASSERT_EQ(script.Messages().size(), asked + 1);
  EXPECT_EQ(script.Messages().back().text, "The access element of the PDO was error,please set again.");
  EXPECT_EQ(sheet->GetBookCtrl()->GetSelection(), kSymbolTab);
  EXPECT_EQ(Symbol().Grid()->GetGridCursorRow(), 0);
  EXPECT_TRUE(module.m_slaves.empty()) << "nothing is written";
  EXPECT_EQ(modified, 0);
}

TEST_F(CanOpenPagesWindow, AnObjectTwiceInOnePdoIsAskedAboutAndNotAdded) {
  ShowTab(kMappingTab);
  ChooseDirection(0);
  ActivateObject("1001:Error register");
  const size_t asked = script.Messages().size();
  // Even Yes does not add the object a second time: the next row stays empty and the count stays
  // at 1.
  script.QueueAnswer(IDYES);
  ActivateObject("1001:Error register");
  ASSERT_EQ(script.Messages().size(), asked + 1);
  EXPECT_EQ(script.Messages().back().text, "This PDO already exists");
  EXPECT_EQ(script.Messages().back().style & MB_TYPEMASK, MB_YESNO);
  EXPECT_EQ(Mapping().MappedGrid()->GetCellValue(1, 1), "");
  EXPECT_EQ(sheet->Working().m_slaves[0]->tpdos[0].byObjectCount, 1);
}

TEST_F(CanOpenPagesWindow, ThePdoDialogShowsTheStoredTypeAndWritesTheChosenOne) {
  // Lies within the 1 to 240 that the dialog takes as a count, so it must open with radio 1444
  // chosen and 10 in the count field.
  sheet->Working().m_slaves[0]->tpdos[0].byTransType = 10;
  ShowTab(kMappingTab);
  ChooseDirection(0);
  script.QueueDialog([](wxDialog& dialog) {
    EXPECT_EQ(dialog.GetTitle(), "PDO");
    EXPECT_TRUE(dynamic_cast<wxRadioButton*>(dialog.FindWindow(1444))->GetValue());
    auto* count = dynamic_cast<wxSpinCtrl*>(dialog.FindWindow(1078));
    EXPECT_EQ(count->GetValue(), 10);
    EXPECT_TRUE(count->IsEnabled());
    EXPECT_FALSE(dialog.FindWindow(1144)->IsEnabled()) << "no event timer for a cyclic PDO";
    // Switching to 1445 disables the count but keeps its 10, and enables the event timer. This
    // choice is stored as type 254.
    ClickPdoRadio(dialog, 1445);
    EXPECT_FALSE(dynamic_cast<wxRadioButton*>(dialog.FindWindow(1444))->GetValue());
    EXPECT_FALSE(count->IsEnabled());
    EXPECT_EQ(count->GetValue(), 10);
    EXPECT_TRUE(dialog.FindWindow(1144)->IsEnabled());
    dynamic_cast<wxSpinCtrl*>(dialog.FindWindow(1144))->SetValue(500);
    return PressPdoDialogOk(dialog);
  });
  wxGrid& pdos = *Mapping().PdoGrid();
  wxGridEvent dclick(pdos.GetId(), wxEVT_GRID_CELL_LEFT_DCLICK, &pdos, 0, 1);
  pdos.GetEventHandler()->ProcessEvent(dclick);
  // If the dialog never opened, the expectations inside the lambda would not run at all, so this
  // check keeps the test from passing without them.
  EXPECT_TRUE(script.AllAnswersUsed()) << "the dialog did not open";
  EXPECT_EQ(pdos.GetCellValue(0, 4), "254");
  EXPECT_EQ(pdos.GetCellValue(0, 6), "500");
  EXPECT_EQ(sheet->Working().m_slaves[0]->tpdos[0].byTransType, 254);
  EXPECT_EQ(sheet->Working().m_slaves[0]->tpdos[0].wEventTimer, 500);
}

TEST_F(CanOpenPagesWindow, AnUnofferedTypeOpensUnchosenAndOkWantsACount) {
  // Matches none of the four radios, so the dialog opens with no choice made while the count field
  // still shows the stored 250.
  sheet->Working().m_slaves[0]->tpdos[0].byTransType = 250;
  ShowTab(kMappingTab);
  ChooseDirection(0);
  script.QueueDialog([this](wxDialog& dialog) {
    for (int id : {1145, 1444, 1445, 1256})
      EXPECT_FALSE(dynamic_cast<wxRadioButton*>(dialog.FindWindow(id))->GetValue()) << id;
    auto* count = dynamic_cast<wxSpinCtrl*>(dialog.FindWindow(1078));
    EXPECT_EQ(count->GetValue(), 250);
    const size_t asked = script.Messages().size();
    // With no radio chosen, OK tests the count, and 250 is above 240. The dialog stays open, so
    // the correction below is made in the same one.
    EXPECT_EQ(PressPdoDialogOk(dialog), wxID_NONE);
    EXPECT_EQ(script.Messages().size(), asked + 1);
    EXPECT_EQ(script.Messages().back().text, "Please input an integer between 1 and 240.");
    ClickPdoRadio(dialog, 1444);
    EXPECT_TRUE(count->IsEnabled());
    count->SetValue(20);
    return PressPdoDialogOk(dialog);
  });
  wxGrid& pdos = *Mapping().PdoGrid();
  wxGridEvent dclick(pdos.GetId(), wxEVT_GRID_CELL_LEFT_DCLICK, &pdos, 0, 1);
  pdos.GetEventHandler()->ProcessEvent(dclick);
  // Differs from the stored 250, so it also shows that the dialog opened and that its second OK
  // was accepted.
  EXPECT_EQ(sheet->Working().m_slaves[0]->tpdos[0].byTransType, 20);
}

}  // namespace
