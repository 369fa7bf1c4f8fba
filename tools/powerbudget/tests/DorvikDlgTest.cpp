// The checker's dialog over the built-in module data, driven through its
// lists and its grid's editor under Xvfb.
#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/grid.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include <string>
#include <vector>

#include "app/testing/WindowScreenshot.h"
#include "platform/base/InterfaceLanguage.h"
#include "platform/base/Registry.h"
#include "platform/base/testing/TempFolder.h"
#include "tools/powerbudget/DorvikDlg.h"
#include "tools/powerbudget/DorvikLanguage.h"
#include "tools/powerbudget/DorvikResources.h"
#include "tools/powerbudget/ModuleCellEditor.h"

namespace {

class DorvikDialog : public testing::Test {
 protected:
  void SetUp() override { g_fSetInterfaceLanguage(LANGID_ENGLISH_US); }
  void TearDown() override {
    if (dialog_) dialog_->Destroy();
    wxTheApp->ProcessIdle();
    g_fSetInterfaceLanguage(savedLanguage_);
  }

  void Open(const wxString& data) {
    dialog_ = new CDorvikDlg(nullptr, data, [this](const wxString& text) {
      warnings_.push_back(text.utf8_string());
    });
    dialog_->Show();
  }
  void Open() { Open(g_fLoadModuleData()); }

  wxChoice* Series() { return wxDynamicCast(dialog_->FindWindow(IDC_DORVIK_SERIES), wxChoice); }
  wxChoice* MainModule() {
    return wxDynamicCast(dialog_->FindWindow(IDC_DORVIK_MAIN_MODULE), wxChoice);
  }
  wxGrid* Grid() { return wxDynamicCast(dialog_->FindWindow(IDC_DORVIK_GRID), wxGrid); }

  // Picks `text` as the user does: the selection, then the list's event.
  static void Choose(wxChoice* choice, const wxString& text) {
    ASSERT_TRUE(choice->SetStringSelection(text)) << text.utf8_string();
    wxCommandEvent event(wxEVT_CHOICE, choice->GetId());
    event.SetEventObject(choice);
    event.SetInt(choice->GetSelection());
    event.SetString(text);
    choice->ProcessWindowEvent(event);
  }

  // Puts `model` on an address through the grid's own editor: only the
  // series' extension modules are offered.
  bool PlaceModule(int address, const wxString& model) {
    wxGrid* grid = Grid();
    grid->SetGridCursor(address, 1);
    grid->EnableCellEditControl();
    if (!grid->IsCellEditControlShown()) return false;
    const wxGridCellEditorPtr editor(grid->GetCellEditor(address, 1));
    auto* combo = wxDynamicCast(editor->GetControl(), wxComboBox);
    const bool offered = combo && combo->SetStringSelection(model);
    grid->DisableCellEditControl();
    return offered;
  }

  std::string Row(int address) {
    std::string row;
    for (int col = 1; col < 6; ++col)
      row += (col > 1 ? "|" : "") + Grid()->GetCellValue(address, col).utf8_string();
    return row;
  }

  // The four result icons as the user sees them: "-" hidden, "o" the green
  // bitmap (holds), "x" the red one (exceeded).
  std::string Results() {
    std::string text;
    for (int id : {IDC_DORVIK_RESULT_5V, IDC_DORVIK_RESULT_24V, IDC_DORVIK_RESULT_COM,
                   IDC_DORVIK_RESULT_POWER}) {
      auto* icon = wxDynamicCast(dialog_->FindWindow(id), wxStaticBitmap);
      if (!text.empty()) text += ' ';
      if (!icon->IsShown()) {
        text += '-';
        continue;
      }
      const wxImage image = icon->GetBitmap().ConvertToImage();
      const int x = image.GetWidth() * 3 / 16, y = image.GetHeight() / 2;
      text += image.GetRed(x, y) > image.GetGreen(x, y) ? 'x' : 'o';
    }
    return text;
  }

  ScopedSettingsFolder settings_;
  int savedLanguage_ = g_fGetInterfaceLanguage();
  CDorvikDlg* dialog_ = nullptr;
  std::vector<std::string> warnings_;
};

}  // namespace

TEST_F(DorvikDialog, OpensWithTheSeriesAndAnEmptyAddressTable) {
  Open();
  EXPECT_TRUE(warnings_.empty());
  EXPECT_EQ(dialog_->GetTitle(), "Check power supply capacity");
  ASSERT_EQ(Series()->GetCount(), 3u);
  EXPECT_EQ(Series()->GetString(0), "HX5-Series");
  EXPECT_EQ(Series()->GetSelection(), wxNOT_FOUND);
  EXPECT_EQ(MainModule()->GetCount(), 0u);
  wxGrid* grid = Grid();
  ASSERT_EQ(grid->GetNumberRows(), 32);
  ASSERT_EQ(grid->GetNumberCols(), 6);
  const char* headers[] = {"Address", "Module Type", "5V/GND", "24V/GND", "24V/COM",
                           "Active/Passive"};
  for (int col = 0; col < 6; ++col) EXPECT_EQ(grid->GetColLabelValue(col), headers[col]);
  EXPECT_EQ(grid->GetCellValue(0, 0), "0");
  EXPECT_EQ(grid->GetCellValue(31, 0), "31");
  EXPECT_EQ(Results(), "- - - -");
}

TEST_F(DorvikDialog, OnlyTheModuleTypeIsEdited) {
  Open();
  Choose(Series(), "HX5-Series");
  for (int col : {0, 2, 3, 4, 5}) {
    Grid()->SetGridCursor(3, col);
    EXPECT_FALSE(Grid()->CanEnableCellControl()) << col;
  }
  // Only the series' extension modules are offered.
  EXPECT_FALSE(PlaceModule(3, "HX5S-8X"));
  EXPECT_FALSE(PlaceModule(3, "HX5024MR"));
  EXPECT_TRUE(PlaceModule(3, "HX5-8X"));
}

// The module type's drop-down list lies inside its column: it covered the
// address beside it when the column was narrower than the list.
TEST_F(DorvikDialog, TheModuleTypeListStaysInsideItsColumn) {
  Open();
  for (const char* series : {"HX5-Series", "HX5E-Series", "HX5S-Series"}) {
    Choose(Series(), series);
    wxGrid* grid = Grid();
    grid->SetGridCursor(0, 1);
    grid->EnableCellEditControl();
    ASSERT_TRUE(grid->IsCellEditControlShown()) << series;
    const wxGridCellEditorPtr editor(grid->GetCellEditor(0, 1));
    const wxRect cell = grid->CellToRect(0, 1);
    const wxRect control = editor->GetControl()->GetRect();
    grid->DisableCellEditControl();
    EXPECT_GE(control.GetLeft(), cell.GetLeft() - 1) << series;
    EXPECT_LE(control.GetRight(), cell.GetRight() + 1) << series;
  }
}

TEST_F(DorvikDialog, NothingIsEvaluatedUntilBothListsHaveAChoice) {
  Open();
  Choose(Series(), "HX5-Series");
  ASSERT_TRUE(PlaceModule(0, "HX5-16YR"));
  // The row shows the module's currents at once; the budget waits.
  EXPECT_EQ(Row(0), "HX5-16YR|60|150|0|Passive");
  EXPECT_EQ(Results(), "- - - -");
  Choose(MainModule(), "HX5024MR");
  EXPECT_EQ(Results(), "o o o o");
}

TEST_F(DorvikDialog, TheIconsFollowTheBudgetAsModulesArePlaced) {
  Open();
  Choose(Series(), "HX5-Series");
  Choose(MainModule(), "HX5024MR");  // 400 / 300 / 200 mA
  // Two 24 V loads of 150 mA fill the 300 mA rail exactly; a third exceeds
  // it, and with it the power (5 x 400 + 24 x 300 = 9200).
  ASSERT_TRUE(PlaceModule(0, "HX5-16YR"));
  ASSERT_TRUE(PlaceModule(4, "HX5-16YR"));
  EXPECT_EQ(Results(), "o o o o");
  ASSERT_TRUE(PlaceModule(7, "HX5-16YR"));
  EXPECT_EQ(Results(), "o x o x");
  // An active module after them changes nothing: what was exceeded stays so.
  ASSERT_TRUE(PlaceModule(10, "HX5-16XYR-P"));
  EXPECT_EQ(Row(10), "HX5-16XYR-P|-400|-300|-200|Active");
  EXPECT_EQ(Results(), "o x o x");
  // In front of the third load it supplies that one and the rows after it,
  // and no power test is made after it.
  ASSERT_TRUE(PlaceModule(5, "HX5-16XYR-P"));
  ASSERT_TRUE(PlaceModule(10, "HX5-8X"));
  EXPECT_EQ(Row(10), "HX5-8X|30|0|40|Passive");
  EXPECT_EQ(Results(), "o o o o");
  // A main module with less capacity is checked at once: 250 / 150 / 100 mA,
  // power 5 x 250 + 24 x 150 = 4850 against the first two loads' 7800.
  Choose(MainModule(), "HX5014MR");
  EXPECT_EQ(Results(), "o x o x");
}

TEST_F(DorvikDialog, ChoosingTheSameSeriesAgainChangesNothing) {
  Open();
  Choose(Series(), "HX5-Series");
  Choose(MainModule(), "HX5024MR");
  ASSERT_TRUE(PlaceModule(2, "HX5-4AD"));
  Choose(Series(), "HX5-Series");
  EXPECT_EQ(MainModule()->GetStringSelection(), "HX5024MR");
  EXPECT_EQ(Row(2), "HX5-4AD|60|50|0|Passive");
  EXPECT_EQ(Results(), "o o o o");
}

TEST_F(DorvikDialog, AnotherSeriesClearsTheMainModuleTheRowsAndTheIcons) {
  Open();
  Choose(Series(), "HX5-Series");
  Choose(MainModule(), "HX5024MR");
  ASSERT_TRUE(PlaceModule(2, "HX5-4AD"));
  ASSERT_TRUE(PlaceModule(31, "HX5-8X"));
  Choose(Series(), "HX5S-Series");
  EXPECT_EQ(MainModule()->GetSelection(), wxNOT_FOUND);
  ASSERT_EQ(MainModule()->GetCount(), 2u);
  EXPECT_EQ(MainModule()->GetString(1), "HX5S032MT");
  EXPECT_EQ(Row(2), "||||");
  EXPECT_EQ(Row(31), "||||");
  EXPECT_EQ(Grid()->GetCellValue(2, 0), "2");
  EXPECT_EQ(Results(), "- - - -");
  EXPECT_TRUE(PlaceModule(2, "HX5S-8X"));
  EXPECT_FALSE(PlaceModule(3, "HX5-4AD"));
}

TEST_F(DorvikDialog, DeleteClearsOnlyTheModuleTypeUntilTheNextCheck) {
  Open();
  Choose(Series(), "HX5-Series");
  Choose(MainModule(), "HX5014MR");
  ASSERT_TRUE(PlaceModule(1, "HX5-16YR"));
  ASSERT_TRUE(PlaceModule(2, "HX5-16YR"));
  EXPECT_EQ(Results(), "o x o x");
  Grid()->SetGridCursor(2, 1);
  wxKeyEvent key(wxEVT_KEY_DOWN);
  key.m_keyCode = WXK_DELETE;
  key.SetEventObject(Grid());
  Grid()->ProcessWindowEvent(key);
  EXPECT_EQ(Row(2), "|60|150|0|Passive");
  EXPECT_EQ(Results(), "o x o x");
  Choose(MainModule(), "HX5014MR");
  EXPECT_EQ(Results(), "o o o o");
}

TEST_F(DorvikDialog, WithoutModuleDataItWarnsAndOpensWithoutLists) {
  const struct {
    const char* what;
    const char* data;
  } cases[] = {{"no data", ""}, {"damaged data", "<Modules><HX5-Series>"}};
  for (const auto& c : cases) {
    warnings_.clear();
    Open(c.data);
    EXPECT_EQ(warnings_, std::vector<std::string>{"Failed to read PLC module information."})
        << c.what;
    EXPECT_EQ(Series()->GetCount(), 0u) << c.what;
    EXPECT_EQ(Grid()->GetNumberRows(), 32) << c.what;
    dialog_->Destroy();
    dialog_ = nullptr;
  }
}

TEST_F(DorvikDialog, SpeaksTheLanguageStoredForTheMainProgram) {
  const struct {
    const char* what;
    long stored;  // -1: no value
    const char* title;
    const char* firstSeries;
    const char* kind;
  } cases[] = {
      {"Chinese", 2052, "检查电源容量", "HX5系列", "无源"},
      {"English", 1033, "Check power supply capacity", "HX5-Series", "Passive"},
      {"0 keeps the language", 0, "Check power supply capacity", "HX5-Series", "Passive"},
      {"no value keeps the language", -1, "Check power supply capacity", "HX5-Series",
       "Passive"},
  };
  for (const auto& c : cases) {
    g_fSetInterfaceLanguage(LANGID_ENGLISH_US);
    CRegistry::DeleteValue(kRegistrySettingsKey, "Language");
    if (c.stored >= 0) {
      ASSERT_TRUE(CRegistry::WriteDword(kRegistrySettingsKey, "Language", c.stored));
    }
    g_fApplyStoredLanguage();
    Open();
    EXPECT_EQ(dialog_->GetTitle(), wxString::FromUTF8(c.title)) << c.what;
    Choose(Series(), wxString::FromUTF8(c.firstSeries));
    ASSERT_TRUE(PlaceModule(0, "HX5-8X")) << c.what;
    EXPECT_EQ(Grid()->GetCellValue(0, 5), wxString::FromUTF8(c.kind)) << c.what;
    dialog_->Destroy();
    dialog_ = nullptr;
  }
}

// The picture is kept beside the test program for a person to look at.
TEST_F(DorvikDialog, TheDialogIsNotBlank) {
  Open();
  Choose(Series(), "HX5-Series");
  Choose(MainModule(), "HX5024MR");
  ASSERT_TRUE(PlaceModule(0, "HX5-16YR"));
  ASSERT_TRUE(PlaceModule(1, "HX5-16YR"));
  ASSERT_TRUE(PlaceModule(2, "HX5-4AD"));
  const tagWindowScreenshot shot = g_fShootWindow(dialog_, "dorvik_screenshot.png");
  ASSERT_GT(dialog_->GetScreenRect().width, 100);
  EXPECT_FALSE(shot.strFile.empty());
  EXPECT_GT(shot.nColours, 20u) << "the dialog looks blank; see " << shot.strFile;
}

TEST(ModuleNameMatch, ATypedNameFindsItsModuleOrNone) {
  const wxArrayString modules = wxSplit("HX5-8X|HX5-8YR|HX5-16X|HX5-16XYR-P", '|', '\0');
  const struct {
    const char* typed;
    const char* module;
  } cases[] = {
      {"HX5-16X", "HX5-16X"},       // a whole name, though others start with it
      {"hx5-8yr", "HX5-8YR"},       // any letter case
      {" HX5-16XY ", "HX5-16XYR-P"},  // the only one it starts
      {"HX5-8", ""},                // two start with it
      {"HX5-4AD", ""},              // not of this series
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(g_fMatchModuleName(modules, c.typed), c.module) << c.typed;
}

// A module gets into a row only when the user picks one or types its name;
// the list opened and left behind changes nothing.
TEST_F(DorvikDialog, ACellOpenedAndLeftStaysEmptyAndATypedNameIsTaken) {
  Open();
  Choose(Series(), "HX5-Series");
  Choose(MainModule(), "HX5024MR");
  ASSERT_TRUE(PlaceModule(0, "HX5-16YR"));
  const std::string results = Results();
  wxGrid* grid = Grid();
  const auto edit = [grid](int address, const wxString& typed) {
    grid->SetGridCursor(address, 1);
    grid->EnableCellEditControl();
    ASSERT_TRUE(grid->IsCellEditControlShown());
    const wxGridCellEditorPtr editor(grid->GetCellEditor(address, 1));
    auto* combo = wxDynamicCast(editor->GetControl(), wxComboBox);
    ASSERT_NE(combo, nullptr);
    if (!typed.empty()) combo->SetValue(typed);
    grid->DisableCellEditControl();
  };
  edit(3, "");
  EXPECT_EQ(Row(3), "||||");
  EXPECT_EQ(Results(), results);
  edit(0, "");
  EXPECT_EQ(Row(0), "HX5-16YR|60|150|0|Passive") << "a filled cell keeps its module";
  edit(3, "hx5-8x");
  EXPECT_EQ(Row(3), "HX5-8X|30|0|40|Passive");
  edit(4, "NO-SUCH");
  EXPECT_EQ(Row(4), "||||");
}
