// The CANopen sheet's Network page driven as a user drives it: the
// catalogue tree and properties, Import, adding and moving slaves, the
// error-control dialog and the bus parameters reaching the module on OK.
#include <gtest/gtest.h>
#include <wx/bookctrl.h>
#include <wx/choice.h>
#include <wx/filedlg.h>
#include <wx/grid.h>
#include <wx/radiobut.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>

#include "app/common/ScriptedUserInteraction.h"
#include "app/testing/ScopedEnglish.h"
#include "app/testing/WindowScreenshot.h"
#include "platform/base/testing/TempFolder.h"
#include "platform/base/testing/TestFiles.h"
#include "sysblock/sheet/commmodules/CanOpenNetworkPage.h"
#include "sysblock/sheet/commmodules/CanOpenSheetDlg.h"
#include "sysblock/sheet/commmodules/ErrorControlDlg.h"
#include "sysblock/tests/SysBlockTestModel.h"

namespace {

std::string NetworkWindowEds(const char* name) { return ReadFileText(std::string(VV_EDS_TEST_DIR) + "/" + name); }

// Runs the real sheet over a temporary catalogue folder. Events are sent straight to the controls,
// and dialogs are answered from the script.
class CanOpenNetworkWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_english.Ok());
    // Only sample.eds lies in the catalogue folder. The profile is kept elsewhere, so it can get
    // into the tree only by being imported.
    root.Write("Temp/sample.eds", NetworkWindowEds("sample.eds"));
    root.Write("elsewhere/DS301_profile.eds", NetworkWindowEds("DS301_profile.eds"));
    canopen::LoadCatalogue(folder, catalogue);
    module.m_byMasterNode = 0;
  }
  // Separate from SetUp so that a test can first change the capabilities or add files. The
  // callback counts how often the sheet reports a change.
  void Open() {
    sheet = std::make_unique<CCanOpenSheetDlg>(nullptr, module, catalogue, [this] { ++modified; }, t.Model(), folder);
  }
  CCanOpenNetworkPage& Page() { return *sheet->NetworkPage(); }
  wxGrid& Slaves() { return *Page().SlaveGrid(); }
  // Processes the click at once, so its effects can be checked on the next line. The id must
  // belong to a control inside the window.
  void Press(wxWindow& window, int id) {
    wxCommandEvent press(wxEVT_BUTTON, id);
    press.SetEventObject(window.FindWindow(id));
    window.FindWindow(id)->GetEventHandler()->ProcessEvent(press);
  }
  void PressSheetOk() {
    // The sheet is not run modally. Clearing the code first means that a later wxID_OK can only
    // come from this press, and wxID_NONE means it stayed open.
    sheet->SetReturnCode(wxID_NONE);
    Press(*sheet, wxID_OK);
  }
  // The tree's files, each with its product ("file/product").
  std::vector<wxString> TreeTexts() {
    wxTreeCtrl& tree = *Page().Tree();
    std::vector<wxString> texts;
    wxTreeItemIdValue cookie;
    for (wxTreeItemId file = tree.GetFirstChild(tree.GetRootItem(), cookie); file.IsOk();
         file = tree.GetNextSibling(file)) {
      wxTreeItemIdValue inner;
      const wxTreeItemId product = tree.GetFirstChild(file, inner);
      // A file without a product item ends in a bare slash, as in "sample.eds/".
      texts.push_back(tree.GetItemText(file) + "/" + (product.IsOk() ? tree.GetItemText(product) : wxString()));
    }
    return texts;
  }
  void SelectProduct(const wxString& file) {
    wxTreeCtrl& tree = *Page().Tree();
    wxTreeItemIdValue cookie;
    // The cookie can be reused inside the loop because GetNextSibling does not take one.
    for (wxTreeItemId f = tree.GetFirstChild(tree.GetRootItem(), cookie); f.IsOk(); f = tree.GetNextSibling(f))
      if (tree.GetItemText(f) == file) tree.SelectItem(tree.GetFirstChild(f, cookie));
  }
  // The file chooser (which cannot be answered without a display's own
  // events) is checked by its filter and left; the chosen file is imported.
  void ImportProfile() {
    // Queued before the press, because the chooser opens and must be answered while the press is
    // still being processed.
    script.QueueDialog([](wxDialog& d) {
      EXPECT_EQ(dynamic_cast<wxFileDialog&>(d).GetWildcard(), "Electronic Data Sheet (*.eds)|*.eds");
      return wxID_CANCEL;
    });
    Press(Page(), CCanOpenNetworkPage::kImportId);
    EXPECT_TRUE(script.AllAnswersUsed()) << "Import opened no file chooser";
    Page().ImportFile(wxString::FromUTF8((root / "elsewhere/DS301_profile.eds").string()));
  }
  void DoubleClickSlave(int row, int column) {
    // Takes the slave number, which counts from 1, while grid rows count from 0. The column counts
    // from 0.
    wxGridEvent click(Slaves().GetId(), wxEVT_GRID_CELL_LEFT_DCLICK, &Slaves(), row - 1, column);
    Slaves().GetEventHandler()->ProcessEvent(click);
  }
  static void ChooseRadio(wxDialog& dialog, int id) {
    auto* radio = dynamic_cast<wxRadioButton*>(dialog.FindWindow(id));
    radio->SetValue(true);
    // SetValue on a radio button sends no event, so the dialog would not enable its fields without
    // this one.
    wxCommandEvent click(wxEVT_RADIOBUTTON, id);
    click.SetEventObject(radio);
    radio->GetEventHandler()->ProcessEvent(click);
  }

  ScopedEnglish m_english;
  SysBlockTestModel t;
  TempFolder root;
  // Built from root, so it has to be declared after it.
  wxString folder = wxString::FromUTF8((root / "Temp").string());
  canopen::EdsCatalogue catalogue;
  CCommCanOpen module;
  ScriptedUserInteraction script;
  int modified = 0;
  // Declared last and so destroyed first, while the module, the catalogue and the script it uses
  // still exist.
  std::unique_ptr<CCanOpenSheetDlg> sheet;
};

TEST_F(CanOpenNetworkWindow, ImportedProductsBecomeSlavesThatMoveAndGetHeartbeatSupervision) {
  Open();
  EXPECT_EQ(sheet->GetBookCtrl()->GetPageText(0), "Network");
  EXPECT_EQ(TreeTexts(), (std::vector<wxString>{"sample.eds/"}));
  EXPECT_EQ(Slaves().GetColLabelValue(1), "Slaves");
  EXPECT_EQ(Slaves().GetCellValue(31, 0), "32");
  EXPECT_EQ(Page().PropertiesGrid()->GetColLabelValue(0), "Properties");

  ImportProfile();
  // The import copies the file into the catalogue folder; the tree is then filled with both files.
  EXPECT_TRUE(wxFileExists(folder + "/DS301_profile.eds"));
  EXPECT_EQ(TreeTexts(), (std::vector<wxString>{"DS301_profile.eds/New Product", "sample.eds/"}));
  SelectProduct("DS301_profile.eds");
  EXPECT_EQ(Page().PropertiesGrid()->GetCellValue(0, 0), "Vendor");
  EXPECT_EQ(Page().PropertiesGrid()->GetCellValue(3, 0), "Date");
  EXPECT_EQ(Page().PropertiesGrid()->GetCellValue(3, 1), "03-17-2023");

  Press(Page(), CCanOpenNetworkPage::kAddSlaveId);
  // A double-click on the product adds one too.
  wxTreeEvent activated(wxEVT_TREE_ITEM_ACTIVATED, Page().Tree(), Page().Tree()->GetSelection());
  Page().Tree()->GetEventHandler()->ProcessEvent(activated);
  EXPECT_EQ(Slaves().GetCellValue(1, 1), "New Product");
  EXPECT_EQ(Slaves().GetCellValue(1, 2), "NONE");
  EXPECT_EQ(Slaves().GetGridCursorRow(), 1);
  // Row 1 is taken by the second slave, so moving the first one down takes it over that row to the
  // free row 2. Row 0 is left empty.
  Slaves().SetGridCursor(0, 0);
  Press(Page(), CCanOpenNetworkPage::kDownId);
  EXPECT_EQ(Slaves().GetCellValue(0, 1), "");
  EXPECT_EQ(Slaves().GetCellValue(2, 1), "New Product");
  EXPECT_EQ(Slaves().GetGridCursorRow(), 2) << "the moved slave's row is current";

  script.QueueDialog([](wxDialog& dialog) {
    EXPECT_EQ(dialog.GetTitle(), "Error Control");
    // The profile gives a producer heartbeat time, no guard time.
    EXPECT_TRUE(dialog.FindWindow(CErrorControlLogic::kHeartbeatRadio)->IsEnabled());
    EXPECT_FALSE(dialog.FindWindow(CErrorControlLogic::kGuardingRadio)->IsEnabled());
    EXPECT_FALSE(dialog.FindWindow(CErrorControlLogic::kHeartbeatEdit)->IsEnabled());
    // The edit field was disabled until now and follows the choice of the radio button.
    ChooseRadio(dialog, CErrorControlLogic::kHeartbeatRadio);
    EXPECT_TRUE(dialog.FindWindow(CErrorControlLogic::kHeartbeatEdit)->IsEnabled());
    dynamic_cast<wxSpinCtrl*>(dialog.FindWindow(CErrorControlLogic::kHeartbeatEdit))->SetValue(500);
    // Reset so that the code returned below tells whether the dialog accepted OK.
    dialog.SetReturnCode(wxID_NONE);
    wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
    ok.SetEventObject(dialog.FindWindow(wxID_OK));
    dialog.FindWindow(wxID_OK)->GetEventHandler()->ProcessEvent(ok);
    return dialog.GetReturnCode();
  });
  // Slave 3 is grid row 2, where the moved slave now is, and column 2 shows its error control.
  DoubleClickSlave(3, 2);
  EXPECT_TRUE(script.AllAnswersUsed()) << "the dialog did not open";
  EXPECT_EQ(Slaves().GetCellValue(2, 2), "HEARTBEAT");

  // Bus parameters: an SYNC period beyond 16 bits is refused, nothing is written.
  auto* bitRate = dynamic_cast<wxChoice*>(Page().FindWindow(CCanOpenNetworkPage::kBitRateId));
  EXPECT_EQ(bitRate->GetString(1), "800K");
  EXPECT_EQ(bitRate->GetSelection(), 3);  // 500K, the module's code 12
  bitRate->SetSelection(0);
  // SetSelection sends no event, so the page is told by hand as if the user had chosen.
  wxCommandEvent chosen(wxEVT_CHOICE, CCanOpenNetworkPage::kBitRateId);
  chosen.SetEventObject(bitRate);
  bitRate->GetEventHandler()->ProcessEvent(chosen);
  // The module's master node 0 matches no entry, so nothing is selected. OK must then keep the 0,
  // as checked below.
  EXPECT_EQ(dynamic_cast<wxChoice*>(Page().FindWindow(kMasterNodeChoiceId))->GetSelection(), wxNOT_FOUND);
  EXPECT_EQ(dynamic_cast<wxTextCtrl*>(Page().FindWindow(CCanOpenNetworkPage::kSyncCobIdId))->GetValue(), "0x80");
  auto* period = dynamic_cast<wxTextCtrl*>(Page().FindWindow(kSyncPeriodEditId));
  period->ChangeValue("70000");
  PressSheetOk();
  ASSERT_EQ(script.Messages().size(), 1u);
  EXPECT_EQ(script.Messages()[0].text, "Please input an integer between 0 and 65535.");
  EXPECT_EQ(sheet->GetReturnCode(), wxID_NONE);
  // The slaves live in the page until OK is accepted. One refused field holds back the whole page,
  // the slaves included.
  EXPECT_TRUE(module.m_slaves.empty());
  EXPECT_EQ(modified, 0);

  period->ChangeValue("65535");
  PressSheetOk();
  EXPECT_EQ(modified, 1);
  EXPECT_EQ(module.m_wSyncPeriod, 65535);
  // The first entry of the bit rate list is stored as code 15, not as its index.
  EXPECT_EQ(module.m_nBaudCode, 15);
  EXPECT_EQ(module.m_byMasterNode, 0);
  ASSERT_EQ(module.m_slaves.size(), 2u);
  // The slave number is the row plus 1, so the empty first row leaves number 1 unused.
  EXPECT_EQ(module.m_slaves[0]->bySlaveNo, 2);
  EXPECT_EQ(module.m_slaves[1]->bySlaveNo, 3);
  EXPECT_EQ(module.m_slaves[1]->byErrorControl, 1);
  EXPECT_EQ(module.m_slaves[1]->wHeartbeatTime, 500);
  EXPECT_EQ(module.m_slaves[1]->byHeartbeatNo, 1);
  // The COB-ID is 0x200 plus the slave number. It was made for slave 1 and had to become 0x203
  // with the move to 3.
  EXPECT_EQ(module.m_slaves[1]->rpdos[0].dwCobId, 0x203u) << "the COB-IDs followed the move";
}

TEST_F(CanOpenNetworkWindow, ASlaveWhoseDescriptionWasDeletedSays172AndOnlyItsNameIsGone) {
  std::string other = NetworkWindowEds("DS301_profile.eds");
  // 23 is the length of the text replaced. If the profile did not contain it, replace would throw
  // and the test would fail here.
  other.replace(other.find("ProductName=New Product"), 23, "ProductName=Other Drive");
  root.Write("Temp/other.eds", other);
  // SetUp read the folder before other.eds was there, so it is read again before the sheet opens.
  canopen::LoadCatalogue(folder, catalogue);
  Open();
  ImportProfile();
  SelectProduct("DS301_profile.eds");
  Press(Page(), CCanOpenNetworkPage::kAddSlaveId);
  SelectProduct("other.eds");
  Press(Page(), CCanOpenNetworkPage::kAddSlaveId);
  // The slaves are now profile, other, profile. With the deleted one in the middle, the test sees
  // whether those after it are still listed.
  SelectProduct("DS301_profile.eds");
  Press(Page(), CCanOpenNetworkPage::kAddSlaveId);
  EXPECT_EQ(Slaves().GetCellValue(2, 1), "New Product");

  // Delete the description of slave 2: the product item's file goes.
  SelectProduct("other.eds");
  Press(Page(), CCanOpenNetworkPage::kDeleteId);
  EXPECT_EQ(TreeTexts(), (std::vector<wxString>{"DS301_profile.eds/New Product", "sample.eds/"}));
  EXPECT_FALSE(wxFileExists(folder + "/other.eds"));
  EXPECT_EQ(Page().PropertiesGrid()->GetCellValue(0, 0), "") << "the deleted file's properties went with it";
  EXPECT_EQ(Slaves().GetCellValue(0, 1), "New Product");
  // Only the name goes; the slave keeps its row and is still asked about below.
  EXPECT_EQ(Slaves().GetCellValue(1, 1), "");
  EXPECT_EQ(Slaves().GetCellValue(2, 1), "New Product") << "later slaves stay listed";
  DoubleClickSlave(2, 2);
  ASSERT_EQ(script.Messages().size(), 1u);
  EXPECT_EQ(script.Messages()[0].text,
            "The EDS file to which this configuration belongs has been deleted, please re-import the EDS file!");
  DoubleClickSlave(2, 1);
  // Row 9 has no slave. The message count stays at the 1 from the double-click before.
  DoubleClickSlave(9, 2);
  EXPECT_EQ(script.Messages().size(), 1u) << "an empty name cell or an empty row opens nothing";
}

TEST_F(CanOpenNetworkWindow, ThePageAndTheErrorControlDialogAreDrawn) {
  // Has to be set before the sheet opens, as the bit rate list depends on it: the second entry is
  // 750K here and 800K in the first test.
  t.caps.SaveAreaMode = 2;
  Open();
  ImportProfile();
  SelectProduct("DS301_profile.eds");
  Press(Page(), CCanOpenNetworkPage::kAddSlaveId);
  EXPECT_EQ(dynamic_cast<wxChoice*>(Page().FindWindow(CCanOpenNetworkPage::kBitRateId))->GetString(1), "750K");
  // The slave added on the page has not reached the module without OK, so the module is given one
  // of its own for the dialog to work on.
  module.m_slaves.push_back(std::make_unique<tagSLAVEINFO>());
  CErrorControlDlg dialog(nullptr, 3, *module.m_slaves[0], module);
  // Side by side on the screen.
  sheet->Move(wxPoint(0, 0));
  sheet->Show();
  // Placed right of the sheet so that neither window covers the other in the pictures.
  dialog.Move(wxPoint(sheet->GetSize().x + 10, 0));
  dialog.Show();
  const tagWindowScreenshot page = g_fShootWindow(sheet.get(), "canopen_network.png");
  // A blank window has very few colours. The page, with its tree and grids, must show more than
  // the small dialog.
  EXPECT_GT(page.nColours, 20u) << "the page looks blank; see " << page.strFile;
  const tagWindowScreenshot shot = g_fShootWindow(&dialog, "canopen_error_control.png");
  EXPECT_GT(shot.nColours, 5u) << "the dialog looks blank; see " << shot.strFile;
  sheet->Hide();
  dialog.Hide();
}

}  // namespace
