/*
 * Drives the real value dialog and its grid, from opening to the command it sends. A test queues a
 * function that plays the user, then calls g_fShowElemValueDlg; the function edits cells, confirms
 * and hands back the return code. Afterwards the test compares the messages shown and the commands
 * that ValueDialogSender recorded. The function must be queued before the call that opens the
 * dialog. The last test builds the dialog directly, without showing it, to measure its columns.
 */
#include <gtest/gtest.h>
#include <wx/dcclient.h>
#include <wx/grid.h>

#include <string>
#include <vector>

#include "platform/base/InterfaceLanguage.h"
#include "platform/datamodel/SoftAddr.h"
#include "platform/datamodel/monitor/ForceTable.h"
#include "tables/ElemValueDlg.h"
#include "resources/ResourceModule.h"
#include "tables/tests/ElemModelFixture.h"

namespace {
class ValueDialogSender : public IElemCommandSender {
 public:
  std::vector<std::pair<EnumElemCommand, std::vector<std::string>>> sent;
  // The map is owned by the parameter and gone after the call, so its names and values are copied
  // out as texts for the later comparison.
  void Send(EnumElemCommand command, std::unique_ptr<CSoftAddrMap> elements,
            std::unique_ptr<CSoftAddrMap>) override {
    std::vector<std::string> texts;
    for (const auto& [key, e] : *elements) texts.push_back((e->strElemName + "=" + e->strValue).utf8_string());
    sent.emplace_back(command, texts);
  }
};

class ElemValueDlgTest : public ElemModelFixture {
 protected:
  ElemValueDlgTest() {
    Add("M0", 1, "OFF");
    Add("D0", 4, "-1");
  }
  void Add(const char* name, int type, const char* value) {
    tagSoftAddr e;
    e.strElemName = name;
    e.nDataType = type;
    e.strValue = value;
    elements_.SetAt(wxString(wxUniChar(type)) + name, e);
  }
  // SetCellValue raises no event by itself, so the cell-changed event is sent by hand once the
  // text is in place; without it the dialog would not react as it does to typing.
  static void Change(wxGrid* grid, int row, int col, const wxString& text) {
    grid->SetCellValue(row, col, text);
    wxGridEvent event(grid->GetId(), wxEVT_GRID_CELL_CHANGED, grid, row, col);
    grid->ProcessWindowEvent(event);
  }

  CForceTable forced_;
  CSoftAddrMap elements_;
  ValueDialogSender sender_;
};

TEST_F(ElemValueDlgTest, AWrongValueKeepsTheDialogOpenAndACorrectedOneIsSent) {
  int firstCode = -1;
  wxString shownAfterFormat;
  ui_.QueueDialog([&](wxDialog& d) {
    auto& dlg = dynamic_cast<CElemValueDlg&>(d);
    wxGrid* grid = dlg.GetGrid();
    EXPECT_EQ(dlg.GetTitle(), "Write element value ");
    EXPECT_EQ(grid->GetNumberRows(), 2);
    EXPECT_EQ(grid->GetCellValue(0, 3), "ON");  // M0 is off: writing proposes on
    // Changing the format rewrites the value beside it: the -1 of D0 turns into 32 binary ones.
    Change(grid, 1, 2, "Binary");
    shownAfterFormat = grid->GetCellValue(1, 3);
    // 70000 is above the INT limit of 32767, so this Confirm must leave the return code at
    // something other than wxID_OK.
    Change(grid, 1, 3, "70000");
    dlg.Confirm();
    firstCode = d.GetReturnCode();
    Change(grid, 1, 3, "16#7fff");
    dlg.Confirm();
    return d.GetReturnCode();
  });
  g_fShowElemValueDlg(nullptr, ELEM_DLG_WRITE, &elements_, forced_, model_, sender_);
  EXPECT_EQ(shownAfterFormat, "2#11111111111111111111111111111111");
  EXPECT_NE(firstCode, wxID_OK);
  // The message counts rows from 1, so grid row 1 is reported as Row 2. A single entry also shows
  // that the second Confirm raised no message.
  EXPECT_EQ(Shown(), std::vector<wxString>{"Row 2:Please input an integer value between -32768~32767"});
  ASSERT_EQ(sender_.sent.size(), 1u);
  EXPECT_EQ(sender_.sent[0].first, EnumElemCommand::Write);
  // The untouched M0 is sent with its proposed ON, and 16#7fff goes out as decimal 32767.
  EXPECT_EQ(sender_.sent[0].second, (std::vector<std::string>{"M0=ON", "D0=32767"}));
}

TEST_F(ElemValueDlgTest, ReadAllForcedListsOctalInputsWithoutChoiceAndSendsNothing) {
  // The force table numbers inputs in decimal, and 8 is octal 10, so the grid has to show X10.
  forced_.AddForceAddr("X8", 1, "ON");
  ui_.QueueDialog([&](wxDialog& d) {
    auto& dlg = dynamic_cast<CElemValueDlg&>(d);
    wxGrid* grid = dlg.GetGrid();
    EXPECT_EQ(dlg.GetTitle(), "Read all forced");
    EXPECT_EQ(grid->GetNumberRows(), 1);
    EXPECT_EQ(grid->GetCellValue(0, 0), "X10");
    EXPECT_FALSE(grid->IsColShown(4));
    EXPECT_TRUE(grid->IsReadOnly(0, 3));
    dlg.Confirm();
    return d.GetReturnCode();
  });
  g_fShowElemValueDlg(nullptr, ELEM_DLG_READ_FORCED, nullptr, forced_, model_, sender_);
  EXPECT_TRUE(ui_.AllAnswersUsed());
  EXPECT_TRUE(sender_.sent.empty());
}

TEST_F(ElemValueDlgTest, UnforceHidesValuesAndANonEmptySelectionIsNeededToOpen) {
  forced_.AddForceAddr("M0", 1, "ON");
  ui_.QueueDialog([&](wxDialog& d) {
    auto& dlg = dynamic_cast<CElemValueDlg&>(d);
    EXPECT_FALSE(dlg.GetGrid()->IsColShown(3));
    dlg.Confirm();
    return d.GetReturnCode();
  });
  g_fShowElemValueDlg(nullptr, ELEM_DLG_UNFORCE, &elements_, forced_, model_, sender_);
  ASSERT_EQ(sender_.sent.size(), 1u);
  EXPECT_EQ(sender_.sent[0].first, EnumElemCommand::Unforce);
  // D0 is among the elements but not forced, so only M0 is sent, with nothing after the equals
  // sign.
  EXPECT_EQ(sender_.sent[0].second, std::vector<std::string>{"M0="});

  CSoftAddrMap empty;
  g_fShowElemValueDlg(nullptr, ELEM_DLG_FORCE, &empty, forced_, model_, sender_);
  // The one title belongs to the unforce dialog above; the empty map must not open a second one.
  EXPECT_TRUE(ui_.DialogTitles().size() == 1u);
}
TEST_F(ElemValueDlgTest, AddressTypeAndFormatColumnsHoldTheirLongestTextsInBothLanguages) {
  struct Case {
    int language;
    const char* format;
  } cases[] = {{1033, "Hexadecimal"}, {2052, "十六进制"}};
  // Resource module and language are global, so the module is kept here and both are put back
  // after each case, or later tests would run with the wrong texts.
  CResourceModule* english = g_fGetCurrentResourceModule();
  for (const Case& c : cases) {
    if (c.language == 2052) g_fSetCurrentResourceModule(g_fGetBuiltinResourceModule());
    g_fSetInterfaceLanguage(c.language);
    {
      CElemValueDlg dlg(nullptr, ELEM_DLG_WRITE, &elements_, forced_, model_, sender_);
      wxGrid* grid = dlg.GetGrid();
      wxClientDC dc(grid);
      // The texts must be measured in the font the cells use, or the widths could not be compared
      // with the columns.
      dc.SetFont(grid->GetDefaultCellFont());
      const int margin = 4;  // the cell renderer's room on both sides
      EXPECT_GE(grid->GetColSize(0), dc.GetTextExtent("K4SM100").x + margin) << c.language;
      EXPECT_GE(grid->GetColSize(1), dc.GetTextExtent("DWORD").x + margin) << c.language;
      // The Chinese text is held as UTF-8 bytes and has to be decoded explicitly to be measured
      // correctly.
      EXPECT_GE(grid->GetColSize(2), dc.GetTextExtent(wxString::FromUTF8(c.format)).x + margin) << c.language;
    }
    g_fSetCurrentResourceModule(english);
    g_fSetInterfaceLanguage(1033);
  }
}
}  // namespace
