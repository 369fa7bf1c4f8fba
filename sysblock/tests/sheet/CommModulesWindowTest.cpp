// The communication module page's grid, the module dialogs and the CANopen
// sheet opened from it, and that only the system block sheet's OK writes the
// record's module list.
#include <gtest/gtest.h>
#include <wx/bookctrl.h>
#include <wx/grid.h>
#include <wx/radiobut.h>
#include <wx/spinctrl.h>

#include "app/common/ScriptedUserInteraction.h"
#include "app/testing/ScopedEnglish.h"
#include "platform/datamodel/modules/CommCanOpen.h"
#include "sysblock/sheet/GridCellButton.h"
#include "sysblock/sheet/SysBlockSheet.h"
#include "sysblock/sheet/commmodules/CommModulesPage.h"
#include "sysblock/sheet/commmodules/ModuleDialogs.h"
#include "sysblock/tests/RecordingSheetHost.h"
#include "sysblock/tests/SysBlockTestModel.h"

namespace {

// Opens the system block sheet on its communication module page and works it through grid events
// and scripted dialogs. Choosing a type in a row creates a module in the page, and the row's
// settings dialog then edits it. The record's module list must stay as it was until TryAccept
// succeeds, so the tests look at the record both before and after it. Dialog handlers are queued
// before the call that opens the dialog, and refusals are read back from the script's messages.
constexpr int kCommModulesNode = 63834;

// Owns the model, record, host and script that the sheet works with. The sheet is declared last,
// so it is destroyed before them.
class CommModulesWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_english.Ok());
    // The capabilities are in place before the record and the sheet are made, so both start from a
    // model that supports these module types.
    t.caps.CommModalSupport = 1;
    t.caps.SupportCanOpenModal = 1;
    t.caps.SupportProfibus = 1;
    t.caps.Support485Modal = 1;
    record = t.Renewed();
    sheet = std::make_unique<CSysBlockSheet>(nullptr, kCommModulesNode, t.Model(), record, true, host);
  }
  // The cast to a reference throws if the first page is of another type, so a wrong page ends the
  // test at once.
  CCommModulesPage& Page() { return dynamic_cast<CCommModulesPage&>(*sheet->PageWindow(0)); }
  wxGrid& Grid() { return *Page().Grid(); }
  // The user picks a type in a row's first cell (row from 1).
  void ChooseModuleType(int row, const wxString& text) {
    // Setting the cell from code raises no change event, so the event is sent by hand; the page
    // creates the module in response. Row 1 is grid row 0.
    Grid().SetCellValue(row - 1, 0, text);
    wxGridEvent changed(Grid().GetId(), wxEVT_GRID_CELL_CHANGED, &Grid(), row - 1, 0);
    Grid().GetEventHandler()->ProcessEvent(changed);
  }
  static int PressModuleDialogOk(wxDialog& dialog) {
    // Reset first, so wxID_NONE afterwards means that the dialog refused OK and stays open.
    dialog.SetReturnCode(wxID_NONE);
    wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
    ok.SetEventObject(dialog.FindWindow(wxID_OK));
    dialog.FindWindow(wxID_OK)->GetEventHandler()->ProcessEvent(ok);
    return dialog.GetReturnCode();
  }

  ScopedEnglish m_english;
  SysBlockTestModel t;
  tagSysBlockInfo record;
  RecordingHost host;
  ScriptedUserInteraction script;
  std::unique_ptr<CSysBlockSheet> sheet;
};

TEST_F(CommModulesWindow, ACanOpenModuleOpensItsSheetAndReachesTheRecordWithTheSheetsOk) {
  EXPECT_EQ(Grid().GetColLabelValue(0), "Module Type");
  EXPECT_EQ(Grid().GetColLabelValue(1), "Module Property");
  ChooseModuleType(1, "CANopen Module");
  EXPECT_EQ(Grid().GetCellValue(0, 1), "Set->");
  script.QueueDialog([](wxDialog& dialog) {
    EXPECT_EQ(dialog.GetTitle(), "CANopen Config");
    // Throws if the dialog is not a property sheet, so the page checks below cannot run on the
    // wrong window.
    auto& book = *dynamic_cast<wxPropertySheetDialog&>(dialog).GetBookCtrl();
    EXPECT_EQ(book.GetPageCount(), 3u);
    EXPECT_EQ(book.GetPageText(0), "Network");
    EXPECT_EQ(book.GetPageText(2), "Symbol");
    EXPECT_EQ(dialog.FindWindow(wxID_OK)->GetLabel(), "OK");
    return PressModuleDialogOk(dialog);
  });
  // The ellipsis button of the row's second cell.
  wxGridEvent button(Grid().GetId(), EVT_GRID_CELL_BUTTON, &Grid(), 0, 1);
  // The button event opens the module's sheet, and the queued handler runs before this call
  // returns.
  Grid().GetEventHandler()->ProcessEvent(button);
  EXPECT_TRUE(script.AllAnswersUsed()) << "the sheet did not open";
  // OK in the module's own sheet changes only what the page holds; the record gets its first entry
  // from TryAccept below.
  EXPECT_EQ(record.commModals.GetCount(), 0u) << "not before the system block's OK";
  ASSERT_TRUE(sheet->TryAccept());
  ASSERT_EQ(record.commModals.GetCount(), 1u);
  EXPECT_EQ(record.commModals.GetAt(0)->m_nType, COMM_MODAL_CANOPEN);
}

TEST_F(CommModulesWindow, TwoProfibusModulesWithOneIdAreRefusedOnTheLaterLine) {
  ChooseModuleType(1, "Profibus Module");
  ChooseModuleType(2, "Profibus Module");
  // Both modules start with the same id. The later line gets the blame, and the cursor goes to its
  // property cell, grid row 1 and column 1.
  EXPECT_FALSE(sheet->TryAccept());
  ASSERT_EQ(script.Messages().size(), 1u);
  EXPECT_EQ(script.Messages()[0].text, "Module ID repeated between the line 2 and the line 1, please input again.");
  EXPECT_EQ(Grid().GetGridCursorRow(), 1);
  EXPECT_EQ(Grid().GetGridCursorCol(), 1);
  EXPECT_EQ(record.commModals.GetCount(), 0u);

  // The second gets id 1 and an area at the end of the D registers.
  script.QueueDialog([](wxDialog& dialog) {
    EXPECT_EQ(dialog.GetTitle(), "Profibus Module Configuration");
    auto* start = dynamic_cast<wxSpinCtrl*>(dialog.FindWindow(kProfibusBFMEditId));
    EXPECT_EQ(start->GetValue(), 7000);
    dynamic_cast<wxSpinCtrl*>(dialog.FindWindow(kProfibusIdEditId))->SetValue(1);
    // The area takes 75 registers, so a start of 7926 would end at D8000, one past the last
    // register. 7925 ends exactly at D7999 and is accepted.
    start->SetValue(7926);
    // The refusal leaves the dialog open, so the start is corrected in the same one and OK pressed
    // again.
    EXPECT_EQ(PressModuleDialogOk(dialog), wxID_NONE);
    start->SetValue(7925);
    return PressModuleDialogOk(dialog);
  });
  // Rows count from 1 here, so this opens the second module.
  Page().OpenSettings(2);
  ASSERT_EQ(script.Messages().size(), 2u);
  EXPECT_EQ(script.Messages()[1].text.utf8_string(),
            std::string("Please input an integer between 0 and 7925\n(The BFM area will occupy a total of 75 D elements)"));
  ASSERT_TRUE(sheet->TryAccept());
  ASSERT_EQ(record.commModals.GetCount(), 2u);
  // The id typed in the dialog, which now differs from the first module's and lets TryAccept pass.
  EXPECT_EQ(record.commModals.GetAt(1)->m_nModalId, 1);
  EXPECT_EQ(static_cast<const CCommProfibus*>(record.commModals.GetAt(1))->m_nBFMStart, 7925);
}

TEST_F(CommModulesWindow, The485DialogCancelledLeavesTheModuleAndDeleteRemovesIt) {
  ChooseModuleType(1, "485 Communication Modal");
  script.QueueDialog([](wxDialog& dialog) {
    EXPECT_EQ(dialog.GetTitle(), "485 Communication Module");
    EXPECT_TRUE(dynamic_cast<wxRadioButton*>(dialog.FindWindow(CComm485Dlg::kNone))->GetValue());
    // The settings button follows the radios: disabled while no protocol is chosen, enabled once
    // Modbus is clicked.
    EXPECT_FALSE(dialog.FindWindow(CComm485Dlg::kModbusSettings)->IsEnabled());
    auto* modbus = dynamic_cast<wxRadioButton*>(dialog.FindWindow(CComm485Dlg::kModbus));
    modbus->SetValue(true);
    wxCommandEvent click(wxEVT_RADIOBUTTON, CComm485Dlg::kModbus);
    click.SetEventObject(modbus);
    modbus->GetEventHandler()->ProcessEvent(click);
    EXPECT_TRUE(dialog.FindWindow(CComm485Dlg::kModbusSettings)->IsEnabled());
    // Cancel drops the Modbus choice but not the module, so the record gets one module whose
    // protocol is still 0.
    return wxID_CANCEL;
  });
  Page().OpenSettings(1);
  ASSERT_TRUE(sheet->TryAccept());
  ASSERT_EQ(record.commModals.GetCount(), 1u);
  EXPECT_EQ(static_cast<const CCommSerial*>(record.commModals.GetAt(0))->m_nProtocol, 0);

  // Delete acts on the row under the cursor, so the cursor is placed there first.
  Grid().SetGridCursor(0, 0);
  wxKeyEvent del(wxEVT_KEY_DOWN);
  // The event's constructor takes no key, so the code is written into the field directly.
  del.m_keyCode = WXK_DELETE;
  Grid().GetEventHandler()->ProcessEvent(del);
  EXPECT_EQ(Grid().GetCellValue(0, 0), "");
  EXPECT_EQ(Grid().GetCellValue(0, 1), "");
  // The sheet can be accepted again after an earlier success, and this second pass takes the
  // module out of the record.
  ASSERT_TRUE(sheet->TryAccept());
  EXPECT_EQ(record.commModals.GetCount(), 0u);
}

}  // namespace
