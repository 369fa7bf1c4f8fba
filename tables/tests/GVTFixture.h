// Test support: a global variable table over an in-memory grid, with the
// HX5 element ranges, a few keywords, English texts, scripted message boxes
// and a memory clipboard.
#pragma once
#include <gtest/gtest.h>

#include <array>

#include "app/common/MemoryClipboard.h"
#include "app/common/ScriptedUserInteraction.h"
#include "app/testing/ScopedEnglish.h"
#include "platform/datamodel/KeyWord.h"
#include "platform/datamodel/tables/GVTList.h"
#include "platform/datamodel/tests/FakeHardwareQueryer.h"
#include "tables/gvt/GVTView.h"
#include "tables/tests/MemoryTableGrid.h"
#include "tables/tests/ShownMessages.h"

class GVTFixture : public testing::Test {
 protected:
  GVTFixture() : view_(grid_) {
    keywords_.LoadXMLSettingsFromBuffer("<KEYWORDS><KEYWORD>LD</KEYWORD><KEYWORD>MOV</KEYWORD></KEYWORDS>");
    view_.SetContext(&list_, &keywords_, &hardware_);
    view_.onModified = [this] { ++modified_; };
    view_.FillGrid();
  }

  // Variables as name, address, comment; the grid is filled from them.
  void Load(const std::vector<std::array<const char*, 3>>& rows) {
    list_.ReleaseAll();
    list_.AddElemToEnd(static_cast<int>(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
      CGVTItem* item = list_.GetAt(static_cast<int>(i));
      item->SetName(rows[i][0]);
      item->SetAddress(rows[i][1]);
      item->SetComment(rows[i][2]);
      list_.UpdateNameMap(wxString(), item);
      list_.UpdateAddrMap(wxString(), item);
    }
    view_.FillGrid();
    view_.CheckData(-1);
    view_.GetHistory().ClearAll();
  }
  // A cell typed in as the user does: the editor opens on it, the text goes in.
  void Type(int row, int column, const wxString& text) {
    grid_.SetCursor(row, column);
    view_.BeginCellEdit();
    grid_.SetText(row, column, text);
    view_.AfterEdit(row, column);
  }
  void Select(int row1, int col1, int row2, int col2) {
    grid_.SetCursor(row1, col1);
    grid_.SelectRange(row1, col1, row2, col2);
  }
  std::vector<wxString> Names() const { return grid_.Column(GVT_COL_NAME); }
  std::vector<wxString> ListNames() const {
    std::vector<wxString> names;
    for (int i = 0; i < list_.GetSize(); ++i) names.push_back(list_.GetAt(i)->GetName());
    return names;
  }
  long Result(int row) const { return list_.GetAt(row - 1)->GetCheckResult(); }
  std::vector<wxString> Shown() const { return g_fShownTexts(ui_); }

  ScopedEnglish english_;
  ScriptedUserInteraction ui_;
  MemoryClipboard clipboard_;
  FakeHardwareQueryer hardware_;
  CKeyWord keywords_;
  CGVTList list_;
  MemoryTableGrid grid_{GVT_COL_COUNT};
  CGVTView view_;
  int modified_ = 0;
};

using Texts = std::vector<wxString>;
