// The local variable pane's logic over its grid: one row per variable of
// the program's list (address, name, variable type, data type, comment,
// hidden check result). The data model assigns the addresses and judges
// the limits; a main program's variables are all TEMP, a subprogram edits
// its parameters too.
#pragma once
#include <functional>

#include "tables/base/TableView.h"

class CKeyWord;
class CLVTItem;
class CLVTList;
class IHardwareQueryer;

enum EnumLVTColumn {
  LVT_COL_ADDRESS = 0,
  LVT_COL_NAME = 1,
  LVT_COL_IOTYPE = 2,
  LVT_COL_DATATYPE = 3,
  LVT_COL_COMMENT = 4,
  LVT_COL_CHECK = 5,  // hidden: the check result as decimal text
  LVT_COL_COUNT = 6,
};

// Program roles of the file records.
constexpr int kRoleSubprogram = 1;

extern const char* const kLVTClipFormat;  // "LVT Clip Format"

class CLVTView : public CTableView {
 public:
  explicit CLVTView(ITableGrid& grid);

  // The list shown (owned by the program document; null: none yet), the
  // keyword list and the model that assigns addresses.
  void SetContext(CLVTList* list, const CKeyWord* keywords, IHardwareQueryer* hardware);
  void SetLVTList(CLVTList* list) { m_list = list; }
  CLVTList* GetList() const { return m_list; }
  // Every role but the subprogram's makes all variables TEMP.
  void SetProgramRole(int role);
  int GetProgramRole() const { return m_role; }
  // An embedded ladder's or a protected program's pane takes no edits.
  void SetReadOnly(bool readOnly) { m_readOnly = readOnly; }
  std::function<void()> onModified;
  // Whether the program refuses edits now (monitoring, online editing, protection).
  std::function<bool()> isLocked;

  void AppendRows(int count) override;
  void DeleteRow(int row) override;
  void RemoveLastRows(int count) override;
  void InsertRow(int row) override;
  void SaveGridToData() override;
  void OnCellEdited(int row, int column) override;
  void CheckData(int row) override;
  bool IsCellEditable(int, int column) const override {
    return column == LVT_COL_NAME || column == LVT_COL_COMMENT;
  }
  bool IsColumnCopyable(int column, int) const override {
    return column == LVT_COL_NAME || column == LVT_COL_DATATYPE || column == LVT_COL_COMMENT;
  }
  bool IsEditable() const override {
    return !m_readOnly && !IsMonitorState() && GetOnlineEditState() == 0 && !(isLocked && isLocked());
  }
  bool CanReplace() const override { return IsEditable(); }
  bool CanAppendRows(int count) const override;
  wxString GetClipboardFormat() const override { return kLVTClipFormat; }
  void FillGrid() override;
  void MarkModified() override {
    if (onModified) onModified();
  }
  void ColorCells(int row, int column, long result) override;
  // The pane is never sorted.
  bool IsSortable() const override { return false; }
  bool CanOpenEditor(int row, int column) const override { return CanClickOpenEditor(row, column); }
  int GetEditLimit(int column) const override;

  // Typing into a cell: only a subprogram's pane edits variable types and
  // addresses, so only there does typing open an editor.
  bool CanTypeInCell(int row, int column) const;
  // A click opens the editor on names, data types and comments everywhere.
  bool CanClickOpenEditor(int row, int column) const;
  // The user ended editing a cell, or chose a data type from the list.
  void AfterEdit(int row, int column);
  void DataTypeChosen(int row, const wxString& text);
  // Edit > Insert Row, Delete Row, Append Row.
  void InsertRowCommand();
  void DeleteRowsCommand();
  void AppendRowCommand();

 private:
  CLVTItem* Item(int row) const;
  void ShowItem(int row);
  void ShowAddresses();
  void AssignAddresses(int row, bool tell);
  void VariableTypeChanged(int row);

  CLVTList* m_list = nullptr;
  const CKeyWord* m_keywords = nullptr;
  IHardwareQueryer* m_hardware = nullptr;
  int m_role = 0;
  bool m_readOnly = false;
};
