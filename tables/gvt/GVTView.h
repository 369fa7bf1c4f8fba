// The global variable table's logic over its grid: one row per variable of
// the project's list (name, address, comment, hidden check result), cell
// checks that flag and never refuse, row commands, and the rows a
// spreadsheet file exchanges.
#pragma once
#include <functional>
#include <vector>

#include "tables/base/TableView.h"

class CGVTItem;
class CGVTList;
class CKeyWord;
class IHardwareQueryer;

enum EnumGVTColumn {
  GVT_COL_NUMBER = 0,
  GVT_COL_NAME = 1,
  GVT_COL_ADDRESS = 2,
  GVT_COL_COMMENT = 3,
  GVT_COL_CHECK = 4,  // hidden: the check result as decimal text
  GVT_COL_COUNT = 5,
};

extern const char* const kGVTClipFormat;  // "GVT Clip Format"

class CGVTView : public CTableView {
 public:
  explicit CGVTView(ITableGrid& grid);

  // The list shown (null: no project), the keyword list and the model the
  // checks ask (either may be null).
  void SetContext(CGVTList* list, const CKeyWord* keywords, IHardwareQueryer* hardware);
  CGVTList* GetList() const { return m_list; }
  // Called after every recorded edit: the document's modified flag and title.
  std::function<void()> onModified;

  void AppendRows(int count) override;
  void DeleteRow(int row) override;
  void RemoveLastRows(int count) override;
  void InsertRow(int row) override;
  void SaveGridToData() override;
  void OnCellEdited(int row, int column) override;
  void CheckData(int row) override;
  bool IsCellEditable(int row, int column) const override;
  bool IsColumnCopyable(int column, int) const override { return IsCellEditable(1, column); }
  bool IsEditable() const override { return !IsMonitorState() && GetOnlineEditState() == 0; }
  bool CanReplace() const override { return IsEditable(); }
  wxString GetClipboardFormat() const override { return kGVTClipFormat; }
  void FillGrid() override;
  void MarkModified() override {
    if (onModified) onModified();
  }
  void ColorCells(int row, int column, long result) override;
  wxString SortKey(int column, const wxString& text) const override;
  // The items move as their rows did, keeping their stored forms.
  void OnRowsSorted(const std::vector<int>& order) override;
  void RenumberRows(int from) override { WriteRowNumbers(from); }
  int GetEditLimit(int column) const override;

  // The user ended editing a cell.
  void AfterEdit(int row, int column);
  // Down on the last row, Enter: true when the key was taken.
  bool OnKeyDown(int keyCode);
  // Edit > Insert Row, Delete Row, Append Row.
  void InsertRowCommand();
  void DeleteRowsCommand();
  void AppendRowCommand();

  // The grid's rows (header included, every column) for a spreadsheet.
  std::vector<std::vector<wxString>> ExportRows() const;
  // Replaces the list with the rows of a spreadsheet (the header row
  // first); every cell is checked. The undo history is emptied: its
  // commands name rows that no longer hold what they recorded.
  void ImportRows(const std::vector<std::vector<wxString>>& rows);
  // File > Export / Import Global Variable with a chosen file; false after
  // telling the user why (an import that fails changes nothing).
  bool ExportFile(const wxString& path);
  bool ImportFile(const wxString& path);

 private:
  CGVTItem* Item(int row) const;
  void ShowItem(int row);
  void SetResult(int row, CGVTItem* item, long result);
  void CheckName(int row);
  void CheckAddress(int row);
  void CheckComment(int row);
  void RefreshDuplicates();

  CGVTList* m_list = nullptr;
  const CKeyWord* m_keywords = nullptr;
  IHardwareQueryer* m_hardware = nullptr;
};
