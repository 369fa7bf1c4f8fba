// The special module and drive pages as the user drives them: the grid's
// cells, the module dialogs run from the page, and the screenshots of the
// analog dialog on a real catalogue module in both languages.
#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/menu.h>
#include <wx/grid.h>
#include <wx/textctrl.h>

#include <memory>

#include "app/common/ScriptedUserInteraction.h"
#include "app/services/EditorContextMenu.h"
#include "app/testing/ScopedEnglish.h"
#include "app/testing/WindowScreenshot.h"
#include "platform/query/IQueryerCreater.h"
#include "platform/query/ISpecModalQueryer.h"
#include "sysblock/logic/modules/ModuleDialogFactory.h"
#include "sysblock/sheet/SysBlockSheet.h"
#include "sysblock/sheet/drives/DrivePage.h"
#include "sysblock/sheet/modules/ModuleDialog.h"
#include "sysblock/sheet/modules/SpecModalPage.h"
#include "sysblock/tests/RecordingSheetHost.h"
#include "sysblock/tests/SysBlockTestModel.h"
#include "sysblock/tests/TestModuleCatalogue.h"

namespace {

// Drives the special module page, the drive page and the module dialog by setting control values
// and sending the events a user would cause. OpenSheet builds a sheet over the fixture's model,
// catalogue and record, and the node number decides which page it shows: 63832 for modules, 63835
// for drives. Edits live in the grid or the dialog until TryAccept moves them to the record, where
// the tests check them. A ScriptedUserInteraction, made before the action, answers dialogs and
// collects messages. The last test needs no fixture and draws the dialog from a real module
// library.
class ModulePagesWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    t.caps.SpecModSupport = t.caps.KVFConfigSupport = 1;
    t.caps.MaxModalCount = 7;
    record = t.Renewed();
  }
  std::unique_ptr<CSysBlockSheet> OpenSheet(int node) {
    // The model is taken here and not in SetUp, so a capability that a test changes first, such as
    // MaxModalCount = 0, still takes effect. It points to the fixture's catalogue, which outlives
    // the sheet because tests hold the sheet as a local.
    tagSysBlockModel model = t.Model();
    model.specModals = &catalogue;
    return std::make_unique<CSysBlockSheet>(nullptr, node, model, record, true, host);
  }
  // Puts a model name in column 1 as if it had been typed. SetCellValue sends no event, so the
  // cell change is sent by hand; ProcessEvent runs the handler at once, and its effect on the row
  // can be checked straight after the call.
  static void ChooseInGrid(wxGrid* grid, int row, const wxString& model) {
    grid->SetCellValue(row, 1, model);
    wxGridEvent changed(grid->GetId(), wxEVT_GRID_CELL_CHANGED, grid, row, 1);
    grid->GetEventHandler()->ProcessEvent(changed);
  }
  static void PressOk(wxDialog& dialog) {
    wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
    ok.SetEventObject(dialog.FindWindow(wxID_OK));
    dialog.GetEventHandler()->ProcessEvent(ok);
  }

  SysBlockTestModel t;
  TestModuleCatalogue catalogue;
  tagSysBlockInfo record;
  RecordingHost host;
  ScopedEnglish english;
};

TEST_F(ModulePagesWindow, NoSlotsShowOnlyTheHeader) {
  // Without slots the page is still created, with no rows but with its column labels.
  t.caps.MaxModalCount = 0;
  auto sheet = OpenSheet(63832);
  auto* page = dynamic_cast<CSpecModalPage*>(sheet->PageWindow(0));
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->Grid()->GetNumberRows(), 0);
  EXPECT_EQ(page->Grid()->GetColLabelValue(0), "addr.");
  EXPECT_EQ(page->Grid()->GetColLabelValue(2), "Module Property");
}

TEST_F(ModulePagesWindow, AChosenModelShowsItsButtonAndAnUnknownOneIsRefused) {
  ScriptedUserInteraction script;
  auto sheet = OpenSheet(63832);
  auto* page = dynamic_cast<CSpecModalPage*>(sheet->PageWindow(0));
  wxGrid* grid = page->Grid();
  // MaxModalCount is 7, so the rows are 0 to 6 and column 0 shows the same number as the address.
  // That column is read-only, while the model column can be edited.
  ASSERT_EQ(grid->GetNumberRows(), 7);
  EXPECT_EQ(grid->GetCellValue(6, 0), "6");
  EXPECT_TRUE(grid->IsReadOnly(3, 0));
  EXPECT_FALSE(grid->IsReadOnly(3, 1));

  ChooseInGrid(grid, 2, "T-2AD");
  EXPECT_EQ(grid->GetCellValue(2, 2), "Set->");
  // A name the catalogue does not know leaves one message and a blank row, so row 3 adds nothing
  // to the record. Only the module from row 2 is saved, under key 2.
  ChooseInGrid(grid, 3, "X-9");
  ASSERT_EQ(script.Messages().size(), 1u);
  EXPECT_EQ(script.Messages()[0].text, "Fail to initialize [X-9] module information.");
  EXPECT_EQ(grid->GetCellValue(3, 1), "");
  EXPECT_EQ(grid->GetCellValue(3, 2), "");

  ASSERT_TRUE(sheet->TryAccept());
  ASSERT_EQ(record.specModals.GetCount(), 1u);
  EXPECT_EQ(*record.specModals.Lookup(2), catalogue.Made("T-2AD"));
}

TEST_F(ModulePagesWindow, DialogOkReplacesTheModuleAndCancelKeepsIt) {
  ScriptedUserInteraction script;
  auto sheet = OpenSheet(63832);
  auto* page = dynamic_cast<CSpecModalPage*>(sheet->PageWindow(0));
  page->SetChannelPauseMs(0);
  ChooseInGrid(page->Grid(), 0, "T-2AD");

  // OpenModule runs the dialog to its end before it returns, so the answer for each run is queued
  // just before the call. This first run types a value and cancels.
  script.QueueDialog([](wxDialog& dialog) {
    dynamic_cast<wxTextCtrl*>(dialog.FindWindow(1056))->ChangeValue("300");
    return wxID_CANCEL;
  });
  ASSERT_TRUE(page->OpenModule(0));
  script.QueueDialog([this](wxDialog& dialog) {
    EXPECT_EQ(dialog.GetTitle(), "T-2ADConfiguration");
    dynamic_cast<wxTextCtrl*>(dialog.FindWindow(1056))->ChangeValue("300 ");  // the field takes four characters
    auto* mode = dynamic_cast<wxChoice*>(dialog.FindWindow(1338));
    EXPECT_EQ(mode->GetStringSelection(), "-10~10V");
    mode->SetSelection(2);  // "Close"
    // SetSelection sends no event either. The choice event is what makes the dialog disable field
    // 1059 for the closed channel.
    wxCommandEvent picked(wxEVT_CHOICE, 1338);
    picked.SetInt(2);
    mode->GetEventHandler()->ProcessEvent(picked);
    EXPECT_FALSE(dialog.FindWindow(1059)->IsEnabled());
    PressOk(dialog);
    return dialog.GetReturnCode();
  });
  ASSERT_TRUE(page->OpenModule(0));
  EXPECT_TRUE(script.AllAnswersUsed());
  EXPECT_TRUE(script.Messages().empty());
  ASSERT_TRUE(sheet->TryAccept());
  const SpecModal& module = *record.specModals.Lookup(0);
  // The text "300 " is saved as the number 300, without its trailing blank. Selection index 2 of
  // the mode list is saved as 3, and channel 1, which was not touched, keeps its mode unset.
  EXPECT_EQ(module.m_items[MOD_ID_REGISTER], (tagBFMItem{11, 0, 300, 1}));
  EXPECT_EQ(module.m_channels[0].items[CH_MODE_IN], (tagBFMItem{100, 0, 3, 1}));
  EXPECT_EQ(module.m_channels[1].items[CH_MODE_IN].bValueSet, 0);
}

TEST_F(ModulePagesWindow, ARefusedDialogOkSaysWhyAndStaysOpen) {
  ScriptedUserInteraction script;
  // The dialog works on this logic object by reference, so the logic is declared first and
  // destroyed last. The accepted value is read from its record, as no sheet is involved here.
  auto logic = g_fMakeModuleDialogLogic(catalogue.Made("T-2FV"), {&catalogue, &t.hardware, 0});
  CModuleDialog dialog(nullptr, *logic);
  // 66 is one above the upper limit of 65. After the refusal the same dialog takes 60 and accepts
  // it.
  dynamic_cast<wxTextCtrl*>(dialog.FindWindow(1059))->ChangeValue("66");
  EXPECT_FALSE(dialog.TryAccept());
  ASSERT_EQ(script.Messages().size(), 1u);
  EXPECT_EQ(script.Messages()[0].text, "Please enter an integer between 40~65");
  dynamic_cast<wxTextCtrl*>(dialog.FindWindow(1059))->ChangeValue("60");
  EXPECT_TRUE(dialog.TryAccept());
  EXPECT_EQ(logic->Record().m_channels[0].items[CH_F1].nValue, 60);
}

TEST_F(ModulePagesWindow, ARefusedDrivePageSelectsTheCellItIsAbout) {
  ScriptedUserInteraction script;
  record.kvfConfig.Assign({{9, 1}}, {});
  // A full copy, to show that a refused OK leaves the whole record as it was, including the drive
  // that was already valid.
  const tagSysBlockInfo original = record;
  auto sheet = OpenSheet(63835);
  auto* page = dynamic_cast<CDrivePage*>(sheet->PageWindow(0));
  ASSERT_NE(page, nullptr);
  wxGrid* grid = page->Grid();
  ASSERT_EQ(grid->GetNumberRows(), 1);
  EXPECT_EQ(grid->GetCellValue(0, 1), "QV5400");
  EXPECT_EQ(grid->GetCellValue(0, 2), "COM1");
  page->RunCommand(CDrivePage::ID_ADD_ROW);
  ASSERT_EQ(grid->GetNumberRows(), 2);
  grid->SetCellValue(1, 0, "4");
  grid->SetCellValue(1, 2, "COM2");
  EXPECT_FALSE(sheet->TryAccept());
  ASSERT_EQ(script.Messages().size(), 1u);
  EXPECT_EQ(script.Messages()[0].text, "Line 2: please set the drive model");
  EXPECT_EQ(grid->GetGridCursorRow(), 1);
  EXPECT_EQ(grid->GetGridCursorCol(), 1);
  EXPECT_TRUE(record == original);

  grid->SetCellValue(1, 1, "RMX");
  ASSERT_TRUE(sheet->TryAccept());
  // The item {9, 1} was shown as QV5400 on COM1 and comes back unchanged. The new row with address
  // 4, RMX and COM2 becomes {4, 3} and is the one drive in the COM2 count.
  const std::vector<tagKVFConfigItem> expected = {{9, 1}, {4, 3}};
  EXPECT_EQ(record.kvfConfig.m_items, expected);
  EXPECT_EQ(record.kvfConfig.m_byCom2Count, 1);
}

TEST_F(ModulePagesWindow, DeleteInTheModelColumnRemovesTheModule) {
  record.specModals.SetAt(1, catalogue.Made("T-2TC"));
  auto sheet = OpenSheet(63832);
  wxGrid* grid = dynamic_cast<CSpecModalPage*>(sheet->PageWindow(0))->Grid();
  EXPECT_EQ(grid->GetCellValue(1, 1), "T-2TC");
  // The key acts on the cell under the cursor, so the cursor must be in the model column before
  // the event is sent.
  grid->SetGridCursor(1, 1);
  wxKeyEvent key(wxEVT_KEY_DOWN);
  key.m_keyCode = WXK_DELETE;
  grid->GetEventHandler()->ProcessEvent(key);
  EXPECT_EQ(grid->GetCellValue(1, 1), "");
  EXPECT_EQ(grid->GetCellValue(1, 2), "");
  ASSERT_TRUE(sheet->TryAccept());
  EXPECT_EQ(record.specModals.GetCount(), 0u);
}

TEST_F(ModulePagesWindow, ArrowDownOnTheLastDriveRowAddsOneUpToSixty) {
  ScriptedUserInteraction script;
  auto sheet = OpenSheet(63835);
  wxGrid* grid = dynamic_cast<CDrivePage*>(sheet->PageWindow(0))->Grid();
  // A record without edits opens with five rows, so row 4 is the last one. Arrow down there adds
  // row 5, moves the cursor into it in the same column and keeps the text already in row 4.
  ASSERT_EQ(grid->GetNumberRows(), 5);
  grid->SetCellValue(4, 0, "12");
  grid->SetGridCursor(4, 2);
  wxKeyEvent down(wxEVT_KEY_DOWN);
  down.m_keyCode = WXK_DOWN;
  grid->GetEventHandler()->ProcessEvent(down);
  ASSERT_EQ(grid->GetNumberRows(), 6);
  EXPECT_EQ(grid->GetGridCursorRow(), 5);
  EXPECT_EQ(grid->GetGridCursorCol(), 2);
  EXPECT_EQ(grid->GetCellValue(4, 0), "12");
  // 6 + 54 = 60 rows, which is the limit. Arrow down on row 59 now brings the message and adds
  // nothing.
  grid->AppendRows(54);
  grid->SetGridCursor(59, 0);
  grid->GetEventHandler()->ProcessEvent(down);
  EXPECT_EQ(grid->GetNumberRows(), 60);
  ASSERT_EQ(script.Messages().size(), 1u);
  EXPECT_EQ(script.Messages()[0].text, "It has reached the max. allowable number of the rows, no row can be added");
}

TEST_F(ModulePagesWindow, TheDriveMenuInsertsDeletesAndAddsRows) {
  std::unique_ptr<wxMenu> menu(g_fBuildEditorContextMenu(412, nullptr, false));
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(menu->GetMenuItemCount(), 3u);
  EXPECT_EQ(menu->FindItem(CDrivePage::ID_INSERT_ROW)->GetItemLabel(), "&Insert Row");
  EXPECT_EQ(menu->FindItem(CDrivePage::ID_DELETE_ROW)->GetItemLabel(), "&Delete Row");
  EXPECT_EQ(menu->FindItem(CDrivePage::ID_ADD_ROW)->GetItemLabel(), "&Add Row");

  record.kvfConfig.Assign({{1, 1}, {2, 3}}, {});
  auto sheet = OpenSheet(63835);
  auto* page = dynamic_cast<CDrivePage*>(sheet->PageWindow(0));
  wxGrid* grid = page->Grid();
  // The new row goes in at the cursor: drive 2 moves from row 1 to row 2 and row 1 is blank.
  // Deleting row 0 then removes drive 1, which leaves the blank row and drive 2. The blank row is
  // skipped on OK, so only {2, 3} is saved.
  grid->SetGridCursor(1, 0);
  page->RunCommand(CDrivePage::ID_INSERT_ROW);
  ASSERT_EQ(grid->GetNumberRows(), 3);
  EXPECT_EQ(grid->GetCellValue(1, 0), "");
  EXPECT_EQ(grid->GetCellValue(2, 0), "2");
  grid->SetGridCursor(0, 0);
  page->RunCommand(CDrivePage::ID_DELETE_ROW);
  ASSERT_EQ(grid->GetNumberRows(), 2);
  EXPECT_EQ(grid->GetCellValue(1, 1), "RMX");
  ASSERT_TRUE(sheet->TryAccept());
  EXPECT_EQ(record.kvfConfig.m_items, (std::vector<tagKVFConfigItem>{{2, 3}}));
}

TEST_F(ModulePagesWindow, TheDrivePageIsDrawn) {
  record.kvfConfig.Assign({{1, 1}, {2, 3}}, {{1, 2}});
  auto sheet = OpenSheet(63835);
  sheet->Show();
  const tagWindowScreenshot shot = g_fShootWindow(sheet.get(), "sysblock_drives.png");
  // The picture is not compared with a stored one; more than 20 colours is taken as proof that
  // something was drawn.
  EXPECT_GT(shot.nColours, 20u) << "the page looks blank; see " << shot.strFile;
  sheet->Hide();
}

// The analog dialog on a series' own module as an English and a Chinese
// user see it, side by side on the screen.
TEST(ModuleDialogScreens, TheAnalogDialogIsDrawnInBothLanguages) {
  ISpecModalQueryer* queryer = nullptr;
  ASSERT_NE(IQueryerCreater().CreateSpecModalQueryer("HX5E.so", queryer), 0);
  // The queryer is given back through Release, not delete. It is declared before the logics and
  // dialogs, so it is released after they are gone.
  std::unique_ptr<ISpecModalQueryer, void (*)(ISpecModalQueryer*)> release(
      queryer, [](ISpecModalQueryer* q) { q->Release(); });
  SysBlockTestHardware hardware;
  SpecModal module("HX5E-4AD", SPEC_MODAL_AD);
  // The module must be filled before the two logics are made from it. Each dialog gets a logic of
  // its own.
  ASSERT_TRUE(queryer->InitModule(&module));
  auto englishLogic = g_fMakeModuleDialogLogic(module, {queryer, &hardware, 0});
  auto chineseLogic = g_fMakeModuleDialogLogic(module, {queryer, &hardware, 0});
  std::unique_ptr<CModuleDialog> shown[2];
  {
    // English applies only inside this block, while the first dialog is built.
    ScopedEnglish english;
    shown[0] = std::make_unique<CModuleDialog>(nullptr, *englishLogic);
  }
  g_fSetCurrentResourceModule(g_fGetBuiltinResourceModule());
  shown[1] = std::make_unique<CModuleDialog>(nullptr, *chineseLogic);
  // Both labels are read after the language switch, which also shows that a dialog built earlier
  // keeps its English text.
  EXPECT_EQ(shown[0]->FindWindow(1350)->GetLabel(), "Input channel_1");
  EXPECT_EQ(shown[1]->FindWindow(1350)->GetLabel(), wxString::FromUTF8("输入通道_1"));
  const char* files[2] = {"sysblock_analog_en.png", "sysblock_analog_zh.png"};
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(dynamic_cast<wxChoice*>(shown[i]->FindWindow(1338))->GetStringSelection(), "-10~10V");
    shown[i]->Move(wxPoint(i * 640, 0));
    shown[i]->Show();
  }
  for (int i = 0; i < 2; ++i) {
    const tagWindowScreenshot shot = g_fShootWindow(shown[i].get(), files[i]);
    EXPECT_FALSE(shot.strFile.empty());
    EXPECT_GT(shot.nColours, 20u) << "the dialog looks blank; see " << shot.strFile;
  }
  for (auto& dialog : shown) dialog->Hide();
}

}  // namespace
