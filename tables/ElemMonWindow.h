// The element monitor pane's window: a grid that shows the sheet's rows and
// forwards the user's edits and commands to it.
#pragma once
#include <wx/panel.h>

#include <functional>
#include <memory>
#include <vector>

#include "tables/ElemMonGrid.h"
#include "tables/ElemMonSheet.h"

class wxGrid;
class wxGridEvent;
class wxMenu;

class CElemMonWindow : public wxPanel, public IElemMonGrid {
 public:
  // What the pane asks of the frame: the context its checks read, and the
  // frame's Unforce All and Read All Forced.
  struct Hooks {
    std::function<tagElemBatchContext()> context;
    std::function<void()> unforceAll;
    std::function<void()> readAllForced;
    // Shows the context menu at a point of the grid and answers the chosen
    // command or wxID_NONE; the grid's own popup when unset.
    std::function<int(wxMenu&, const wxPoint&)> popup;
  };
  CElemMonWindow(wxWindow* parent, CElemMonArray& rows, IElemCommandSender& sender, Hooks hooks);

  CElemMonSheet& GetSheet() { return m_sheet; }
  wxGrid* GetGrid() const { return m_grid; }
  tagElemMonSelection GetSelection() const;

  // IElemMonGrid
  int GetRowCount() const override;
  void SetRowCount(int rows) override;
  void InsertRowAt(int row) override;
  void RemoveRowAt(int row) override;
  wxString GetText(int row, int column) const override;
  void SetText(int row, int column, const wxString& text) override;
  void SetErrorMark(int row, int column, bool marked) override;
  void SetForceState(int row, int state) override;
  void GetVisibleRows(int* top, int* bottom) const override;

  // The context menu's commands, by command id.
  void RunCommand(int id);

 private:
  void OnSelectCell(wxGridEvent& event);
  void OnCellChanged(wxGridEvent& event);
  void OnContextMenu(wxGridEvent& event);
  void OnGridRightDown(wxMouseEvent& event);
  void ShowContextMenu(const wxPoint& at);
  void OnScroll(wxScrollWinEvent& event);
  void PrepareEditor(int row, int column);
  void RefreshContext();

  wxGrid* m_grid;
  IElemCommandSender& m_sender;
  Hooks m_hooks;
  CElemMonSheet m_sheet;
};
