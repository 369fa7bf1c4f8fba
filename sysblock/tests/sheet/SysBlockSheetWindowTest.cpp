// The sheet's windows over a test model's record: every node opens, OK moves
// the controls' values into the record, a refusal keeps the sheet open with
// its message, Cancel writes nothing.
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/grid.h>
#include <wx/radiobut.h>
#include <wx/spinctrl.h>

#include <algorithm>
#include <memory>

#include "app/common/ScriptedUserInteraction.h"
#include "app/common/UserInteraction.h"
#include "app/testing/WindowScreenshot.h"
#include "app/testing/ScopedEnglish.h"
#include "app/testing/ToolkitCriticals.h"
#include "sysblock/sheet/IntPriorityPage.h"
#include "sysblock/sheet/SysBlockPageWindow.h"
#include "sysblock/sheet/SysBlockSheet.h"
#include "sysblock/tests/RecordingSheetHost.h"
#include "sysblock/tests/SysBlockTestModel.h"

namespace {

// Each test gets its own model, record and host. A sheet writes to that same record, so tests read
// `record` after TryAccept to see what was saved. Sheets opened one after another in a single test
// share all three, and a loop that accepts changes has to restore them between passes.
class SheetWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    // The tests compare captions and messages with English texts, so they depend on this locale
    // being in force.
    ASSERT_TRUE(m_english.Ok());
    t.caps.FilterMode = 1;
    t.caps.IntPriSupport = 1;
    t.caps.SockeSupport = 1;
    t.caps.BatterySupport = 1;
    t.caps.SpecModSupport = t.caps.CommModalSupport = t.caps.KVFConfigSupport = 1;
    record = t.Renewed();
  }

  std::unique_ptr<CSysBlockSheet> Open(int node, bool editable = true) {
    return std::make_unique<CSysBlockSheet>(nullptr, node, t.Model(), record, editable, host);
  }
  // Clicks every button of `root` whose label is `label`; the number clicked.
  static int Click(wxWindow* root, const wxString& label) {
    int clicked = 0;
    // The click handlers run while this child list is being walked, so a clicked button must not
    // add or remove children of `root`. Recursion reaches the buttons inside the pages and adds
    // their clicks to the total.
    for (wxWindow* child : root->GetChildren()) {
      if (auto* button = dynamic_cast<wxButton*>(child); button && button->GetLabel() == label) {
        // ProcessEvent runs the handler before it returns, so its effects can be checked at once,
        // and the window need not be visible for it.
        wxCommandEvent click(wxEVT_BUTTON, button->GetId());
        click.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(click);
        ++clicked;
      }
      clicked += Click(child, label);
    }
    return clicked;
  }
  // Gives null when the page has no such id or the control is of another class. The tests
  // dereference the result directly, so id and Control must match the page. Ids repeat between
  // pages: 1053 is the second M group's start on node 63825 and the watchdog on 63827.
  template <class Control>
  static Control* Find(CSysBlockSheet& sheet, int page, int id) {
    return dynamic_cast<Control*>(sheet.PageWindow(page)->FindWindow(id));
  }

  SysBlockTestModel t;
  tagSysBlockInfo record;
  RecordingHost host;

 private:
  ScopedEnglish m_english;
};

TEST_F(SheetWindow, EveryNodeOpensItsPagesAndAnUnchangedOkKeepsTheRecordAndMarksTheProject) {
  // Only node 63831 has two pages. The host is shared by the whole loop, so the eleven nodes,
  // accepted once each, add up to the 11 checked at the end.
  const std::pair<int, int> nodes[] = {{63825, 1}, {63826, 1}, {63827, 1}, {63828, 1}, {63829, 1}, {63830, 1},
                                       {63831, 2}, {63832, 1}, {63833, 1}, {63834, 1}, {63835, 1}};
  const tagSysBlockInfo original = record;
  for (const auto& [node, pages] : nodes) {
    SCOPED_TRACE(node);
    auto sheet = Open(node);
    ASSERT_EQ(sheet->Logic().PageCount(), pages);
    EXPECT_EQ(sheet->GetBookCtrl()->GetPageCount(), static_cast<size_t>(pages));
    for (int i = 0; i < pages; ++i) {
      sheet->GetBookCtrl()->SetSelection(i);
      EXPECT_TRUE(sheet->Logic().WasShown(i)) << "page " << i;
    }
    EXPECT_TRUE(sheet->TryAccept());
    EXPECT_TRUE(record == original);
  }
  // An accepted sheet marks the project modified, as every OK does.
  EXPECT_EQ(host.modified, 11);
}

TEST_F(SheetWindow, ThePortNodesTwoPagesHaveTheirOwnTitles) {
  auto sheet = Open(63831);
  ASSERT_EQ(sheet->GetBookCtrl()->GetPageCount(), 2u);
  EXPECT_EQ(sheet->GetBookCtrl()->GetPageText(0), "Communication Port");
  EXPECT_EQ(sheet->GetBookCtrl()->GetPageText(1), "Ethernet");
}

TEST_F(SheetWindow, TheControllerAddressIsHandedOnOnlyAfterTheEthernetPageWasShown) {
  const uint16_t address[4] = {192, 168, 1, 3};
  std::copy(address, address + 4, record.bytes.ethernet.wIp);
  auto sheet = Open(63831);
  ASSERT_TRUE(sheet->TryAccept());  // only the port page was shown
  EXPECT_TRUE(host.endpoints.empty());
  sheet->GetBookCtrl()->SetSelection(1);
  ASSERT_TRUE(sheet->TryAccept());
  ASSERT_EQ(host.endpoints.size(), 1u);
  EXPECT_STREQ(host.endpoints[0].ipStr, "192.168.1.3");
  EXPECT_EQ(host.endpoints[0].Address[3], 3);
}

TEST_F(SheetWindow, OkWritesWhatTheControlsShowAndMarksTheProjectModified) {
  auto sheet = Open(63825);
  Find<wxSpinCtrl>(*sheet, 0, 1056)->SetValue(150);  // M group 1 count
  ASSERT_TRUE(sheet->TryAccept());
  EXPECT_EQ(record.bytes.retentive[RETAIN_M].nCount1, 150);
  EXPECT_EQ(host.modified, 1);
}

TEST_F(SheetWindow, ARefusalKeepsTheSheetOpenWithItsMessageAndWritesNothing) {
  const tagSysBlockInfo original = record;
  ScriptedUserInteraction script;
  auto sheet = Open(63827);
  Find<wxSpinCtrl>(*sheet, 0, 1053)->SetValue(99);  // watchdog below 100
  // The queued function takes the place of the modal loop: it presses OK through the dialog's own
  // handler, then returns wxID_CANCEL to end the run, since the refusal keeps the sheet open.
  script.QueueDialog([](wxDialog& dialog) {
    wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
    ok.SetEventObject(dialog.FindWindow(wxID_OK));
    dialog.GetEventHandler()->ProcessEvent(ok);
    return wxID_CANCEL;
  });
  g_fUserInteraction().RunModal(*sheet);
  ASSERT_EQ(script.Messages().size(), 1u);
  EXPECT_EQ(script.Messages()[0].text, "Please input an integer between 100 and 1000.");
  EXPECT_TRUE(record == original);
  EXPECT_EQ(host.modified, 0);

  // The user corrects the field and OK passes.
  Find<wxSpinCtrl>(*sheet, 0, 1053)->SetValue(300);
  EXPECT_TRUE(sheet->TryAccept());
  EXPECT_EQ(record.bytes.wWatchdog, 300);
}

TEST_F(SheetWindow, AFieldWithoutANumberIsRefusedAndItsOldValueKept) {
  const tagSysBlockInfo original = record;
  for (const char* typed : {"abc", ""}) {
    ScriptedUserInteraction script;
    auto sheet = Open(63825);
    // The text overload puts the characters into the field as typed; the integer overload could
    // not express letters or an empty field.
    Find<wxSpinCtrl>(*sheet, 0, 1056)->SetValue(wxString(typed));  // M group 1 count
    EXPECT_FALSE(sheet->TryAccept()) << typed;
    ASSERT_EQ(script.Messages().size(), 1u) << typed;
    EXPECT_EQ(script.Messages()[0].text, "Please enter an integer.");
    EXPECT_TRUE(record == original) << typed;
    EXPECT_EQ(host.modified, 0);

    // Corrected, the same sheet accepts it.
    Find<wxSpinCtrl>(*sheet, 0, 1056)->SetValue(wxString("150"));
    EXPECT_TRUE(sheet->TryAccept()) << typed;
    EXPECT_EQ(record.bytes.retentive[RETAIN_M].nCount1, 150);
    // The accept above stored 150 and raised the host's count, which would break the comparison
    // with `original` and the zero count in the next pass.
    record = original;
    host.modified = 0;
  }
}

TEST_F(SheetWindow, RefusalsNameTheirBoundsInTheMessage) {
  struct Case {
    int node, control, value;
    const char* message;
  };
  // Group 1 runs from 100 to 100 + 100 - 1 = 199 and group 2 from 150 to 249, so 150 to 199
  // belongs to both. In the second case both times are 400: the watchdog lies within its 100 to
  // 1000, but the scanning time has to be smaller, so equal values are refused.
  const Case cases[] = {
      // M 100-199 against 150-249.
      {63825, 1053, 150, "Second group position contains frist group position"},
      {63827, 1054, 400, "The \"constant scanning time\" should be smaller than the \"watchdog timing\" , input again"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.node);
    record = t.Renewed();
    ScriptedUserInteraction script;
    auto sheet = Open(c.node);
    if (c.node == 63825) {
      Find<wxSpinCtrl>(*sheet, 0, 1052)->SetValue(100);
      Find<wxSpinCtrl>(*sheet, 0, 1056)->SetValue(100);
      Find<wxSpinCtrl>(*sheet, 0, 1057)->SetValue(100);
    } else {
      Find<wxSpinCtrl>(*sheet, 0, 1053)->SetValue(400);
    }
    Find<wxSpinCtrl>(*sheet, 0, c.control)->SetValue(c.value);
    EXPECT_FALSE(sheet->TryAccept());
    ASSERT_EQ(script.Messages().size(), 1u);
    EXPECT_EQ(script.Messages()[0].text, c.message);
  }
}

TEST_F(SheetWindow, CancelAfterDefaultsAndClearWritesNothing) {
  ScriptedUserInteraction script;
  // Both stored values are chosen so that a Default value or Clear that reached the record would
  // change it.
  record.intPriority.assign(40, 0);  // unlike the model's defaults
  record.bytes.retentive[RETAIN_M].nStart1 = 300;
  const tagSysBlockInfo original = record;
  for (int node : {63825, 63833}) {
    auto sheet = Open(node);
    script.QueueDialog([&](wxDialog& dialog) {
      EXPECT_EQ(Click(&dialog, "Default value"), 1);
      if (node == 63825) {
        EXPECT_EQ(Click(&dialog, "Clear"), 10);
      }
      return wxID_CANCEL;
    });
    EXPECT_EQ(g_fUserInteraction().RunModal(*sheet), wxID_CANCEL);
  }
  EXPECT_TRUE(record == original);
  EXPECT_EQ(host.modified, 0);
}

TEST_F(SheetWindow, WhileOnlineTheSheetIsReadOnly) {
  auto sheet = Open(63827, false);
  EXPECT_FALSE(sheet->FindWindow(wxID_OK)->IsEnabled());
  EXPECT_TRUE(sheet->FindWindow(wxID_CANCEL)->IsEnabled());
  EXPECT_EQ(sheet->FindWindow(wxID_OK)->GetLabel(), "OK");
  EXPECT_EQ(sheet->FindWindow(wxID_CANCEL)->GetLabel(), "Cancel");
  EXPECT_EQ(sheet->FindWindow(wxID_HELP)->GetLabel(), "Help");
  EXPECT_EQ(sheet->GetTitle(), "System block");
  EXPECT_FALSE(sheet->TryAccept());
  EXPECT_EQ(host.modified, 0);
}

TEST_F(SheetWindow, HelpSaysItIsNotAvailableYet) {
  auto sheet = Open(63827);
  ScriptedUserInteraction script;
  wxCommandEvent click(wxEVT_BUTTON, wxID_HELP);
  click.SetEventObject(sheet->FindWindow(wxID_HELP));
  sheet->FindWindow(wxID_HELP)->GetEventHandler()->ProcessEvent(click);
  ASSERT_EQ(script.Messages().size(), 1u);
  EXPECT_EQ(script.Messages()[0].text, "This function is not available yet.");
}

// Rows are not interrupt numbers throughout: row 8 shows number 10. A stored 5 is shown as High
// and saved as 1 although its cell is not edited, row 6 is saved as 1 after the edit, and the
// untouched 0 in entry 7 stays 0.
TEST_F(SheetWindow, PriorityGridEditsOnlyThePriorityColumnWithHighAndLow) {
  record.intPriority.assign(40, 0);
  record.intPriority[5] = 5;
  auto sheet = Open(63833);
  wxGrid* grid = dynamic_cast<CIntPriorityPage&>(*sheet->PageWindow(0)).Grid();
  ASSERT_EQ(grid->GetNumberRows(), 36);
  EXPECT_EQ(grid->GetCellValue(8, 0), "10");
  EXPECT_EQ(grid->GetCellValue(5, 2), "High");
  EXPECT_EQ(grid->GetCellValue(6, 2), "Low");
  for (int column : {0, 1}) EXPECT_TRUE(grid->IsReadOnly(5, column));
  EXPECT_FALSE(grid->IsReadOnly(5, 2));
  // GetCellEditor returns a counted reference that the caller has to release; the smart pointer
  // does that.
  const wxGridCellEditorPtr editor(grid->GetCellEditor(5, 2));
  EXPECT_NE(dynamic_cast<wxGridCellChoiceEditor*>(editor.get()), nullptr);
  grid->SetCellValue(6, 2, "High");
  ASSERT_TRUE(sheet->TryAccept());
  EXPECT_EQ(record.intPriority[5], 1);
  EXPECT_EQ(record.intPriority[6], 1);
  EXPECT_EQ(record.intPriority[7], 0);
}

TEST_F(SheetWindow, PriorityGridColumnsAreWideEnoughForTheirCaptions) {
  auto sheet = Open(63833);
  wxGrid* grid = dynamic_cast<CIntPriorityPage&>(*sheet->PageWindow(0)).Grid();
  const wxFont font = grid->GetLabelFont();
  int columns = 0;
  for (const auto& [column, caption] : {std::pair<int, const char*>{0, "Interruption Number"},
                                        {1, "Interruption Type"}, {2, "Priority Level"}}) {
    ASSERT_EQ(grid->GetColLabelValue(column), caption);
    int width = 0;
    grid->GetTextExtent(caption, &width, nullptr, nullptr, nullptr, &font);
    EXPECT_GT(grid->GetColSize(column), width) << caption;
    columns += grid->GetColSize(column);
  }
  EXPECT_GE(grid->GetSize().x, columns) << "the grid scrolls sideways";
}

TEST_F(SheetWindow, AStoredFilterOutsideTheListShowsNoSelectionAndIsRefused) {
  // The list has no entry for 1. The sheet shows no choice rather than picking one, refuses OK,
  // and the stored 1 survives.
  record.bytes.byFilter1 = 1;
  ScriptedUserInteraction script;
  auto sheet = Open(63828);
  EXPECT_EQ(Find<wxChoice>(*sheet, 0, 1045)->GetSelection(), wxNOT_FOUND);
  EXPECT_FALSE(sheet->TryAccept());
  ASSERT_EQ(script.Messages().size(), 1u);
  EXPECT_EQ(script.Messages()[0].text, "Filter constant cannot be null");
  EXPECT_EQ(record.bytes.byFilter1, 1);
}

TEST_F(SheetWindow, PickingAnOutputModeLeavesTheMarksWhereTheyWere) {
  record.bytes.wOutputMode = 0;  // Freeze
  auto sheet = Open(63826);
  // Shown, so that positions come from a real layout and a pick that relaid the page would move
  // the marks.
  sheet->Show();
  wxWindow* page = sheet->PageWindow(0);
  std::vector<wxCheckBox*> marks;
  for (wxWindow* child : page->GetChildren())
    if (auto* box = dynamic_cast<wxCheckBox*>(child)) marks.push_back(box);
  ASSERT_GT(marks.size(), 3u);
  const wxPoint before = marks[3]->GetPosition();  // Y0.3
  // The record starts at Freeze, so each of the three picks is a change of mode and the last
  // returns to the start.
  for (int id : {1204, 1202, 1203}) {              // config., Disable, Freeze
    auto* radio = Find<wxRadioButton>(*sheet, 0, id);
    // SetValue sends no event by itself, so the one a user's click would cause is sent by hand.
    radio->SetValue(true);
    wxCommandEvent pick(wxEVT_RADIOBUTTON, id);
    pick.SetEventObject(radio);
    radio->GetEventHandler()->ProcessEvent(pick);
    EXPECT_EQ(marks[3]->GetPosition(), before) << id;
  }
  sheet->Hide();
}

TEST_F(SheetWindow, TheOutputModeShowsExactlyItsOwnButton) {
  // The flags follow the order of `ids` below: 0 selects 1203, 1 selects 1202 and 2 selects 1204.
  // Mode 5 has no button, and none may be selected in its place.
  const std::pair<int, std::array<bool, 3>> cases[] = {
      {0, {true, false, false}}, {1, {false, true, false}}, {2, {false, false, true}}, {5, {false, false, false}}};
  for (const auto& [mode, shown] : cases) {
    SCOPED_TRACE(mode);
    record.bytes.wOutputMode = static_cast<uint16_t>(mode);
    auto sheet = Open(63826);
    const int ids[3] = {1203, 1202, 1204};  // Freeze, Disable, config.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Find<wxRadioButton>(*sheet, 0, ids[i])->GetValue(), shown[i]);
  }
}

TEST_F(SheetWindow, TheRetentivePageIsDrawn) {
  auto sheet = Open(63825);
  sheet->Show();
  const tagWindowScreenshot shot = g_fShootWindow(sheet.get(), "sysblock_retentive.png");
  EXPECT_FALSE(shot.strFile.empty());
  // A blank window has only a few colours, so more than 20 serves as a rough sign that text and
  // controls were painted.
  EXPECT_GT(shot.nColours, 20u) << "the page looks blank; see " << shot.strFile;
  sheet->Hide();
}

}  // namespace

// The number fields are laid out at the size the toolkit needs: showing the
// pages writes no toolkit critical to the terminal.
TEST_F(SheetWindow, EveryPageIsShownWithoutAToolkitCritical) {
  const int nodes[] = {63825, 63826, 63827, 63828, 63829, 63830, 63831, 63832, 63833, 63834, 63835};
  for (int node : nodes) {
    // Declared before the sheet so that messages from creating it count too, and anew for each
    // node so that a failure names the node it belongs to.
    ScopedToolkitCriticals criticals;
    auto sheet = Open(node);
    sheet->Show();
    for (size_t i = 0; i < sheet->GetBookCtrl()->GetPageCount(); ++i) {
      sheet->GetBookCtrl()->SetSelection(i);
      for (int round = 0; round < 20; ++round) {  // until the display has laid it out
        sheet->Update();
        // Yield handles the pending size and paint events; the true argument makes a nested call
        // return quietly instead of raising an assertion.
        wxTheApp->Yield(true);
      }
    }
    sheet->Hide();
    EXPECT_EQ(criticals.Messages(), std::vector<std::string>{}) << node;
  }
}
