// The cross-reference table's logic over its grid: one read-only row per
// use of an element (element, program, context, position), sorted by a
// header click, and the jump to a use. Row r shows entry r - 1 of the
// project's cross reference; a sort puts the entries in the shown order.
#pragma once
#include <functional>

#include "tables/base/TableView.h"

class CCrossRefData;
class CCrossRefInfo;

enum EnumCrossRefColumn {
  CRT_COL_ELEM = 1,
  CRT_COL_FILE,
  CRT_COL_CONTEXT,
  CRT_COL_POSITION,
  CRT_COL_RECORD,  // hidden: the coordinates as "chart row,chart col,row,col,chart element"
  CRT_COL_COUNT
};

// The texts of positions in the interface language, loaded once per fill.
struct tagCrossRefPositionTexts {
  tagCrossRefPositionTexts();
  wxString rowCol, embedded, none;
  bool chartFirst;  // the embedded-ladder text names the chart element first
};
// Where an entry stands, as the table shows it ("Row 3, Col 4"; "***"
// for coordinates no editor has).
wxString g_fCrossRefPositionText(const CCrossRefInfo& entry,
                                 const tagCrossRefPositionTexts& texts = tagCrossRefPositionTexts());
// False for coordinates no editor has (0x0F000000 and above).
bool g_fCrossRefHasPosition(const CCrossRefInfo& entry);
// The program file of an entry: the project's POUS folder and the entry's
// file name, only when that is a plain file name; empty otherwise.
wxString g_fCrossRefProgramPath(const wxString& projectPath, const wxString& fileName);

// Opens a program and places its editor: path, ladder row or IL line,
// ladder column or IL position, chart row, chart column.
using CrossRefJump = std::function<bool(const wxString&, int, int, int, int)>;
// Goes to an entry's use; false when it has no program file or position.
bool g_fGotoCrossRefUse(const CCrossRefInfo& entry, const wxString& projectPath, const CrossRefJump& jump);

class CCrossRefTblView : public CTableView {
 public:
  explicit CCrossRefTblView(ITableGrid& grid);

  void SetData(CCrossRefData* data, const wxString& projectPath) {
    m_data = data;
    m_projectPath = projectPath;
  }
  CrossRefJump onJump;

  void FillGrid() override;
  // Goes to the use shown in grid row `row`.
  bool GotoEntry(int row);
  bool CanLocate() const;
  // Element Positioning: the cursor row's use.
  bool LocateCursorEntry();

  bool IsCellEditable(int, int) const override { return false; }
  bool IsEditable() const override { return false; }
  bool CanReplace() const override { return false; }
  // Read-only, yet sorted by a header click: the order is the user's view.
  bool CanSortByHeader() const override { return true; }
  bool IsColumnSortable(int column) const override { return column != CRT_COL_POSITION; }
  void SortByColumn(int column, int lastRow) override;
  wxString SortKey(int column, const wxString& text) const override;
  void OnRowsSorted(const std::vector<int>& order) override;
  void RenumberRows(int fromRow) override { WriteRowNumbers(fromRow); }

 private:
  CCrossRefData* m_data = nullptr;
  wxString m_projectPath;
};
