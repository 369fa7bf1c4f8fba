// The element value dialog: lists the elements of one selection (or all
// forced elements) in a grid, lets the user edit and choose values, and on OK
// sends one write, force or unforce batch. Its rules are ElemValueDlgRules.
#pragma once
#include <wx/dialog.h>

#include <vector>

#include "tables/ElemValueDlgRules.h"
#include "tables/WriteForceBatch.h"

class wxGrid;
class wxGridEvent;

class CElemValueDlg : public wxDialog {
 public:
  CElemValueDlg(wxWindow* parent, int mode, const CSoftAddrMap* elements, const CForceTable& forced,
                const tagElemModel& model, IElemCommandSender& sender);

  wxGrid* GetGrid() const { return m_grid; }
  // The rows as the grid holds them now.
  std::vector<tagElemValueRow> ReadRows() const;
  // What OK does: checks, sends and closes, or warns and stays open on the
  // failing row's value.
  void Confirm();

 private:
  void FillGrid();
  void OnCellChanged(wxGridEvent& event);
  void OnOk(wxCommandEvent& event);

  int m_mode;
  const CForceTable& m_forced;
  tagElemModel m_model;
  IElemCommandSender& m_sender;
  std::vector<tagElemValueRow> m_rows;
  wxGrid* m_grid = nullptr;
};

// Runs the dialog modally; nothing happens for modes 0 to 2 without elements.
void g_fShowElemValueDlg(wxWindow* parent, int mode, const CSoftAddrMap* elements,
                         const CForceTable& forced, const tagElemModel& model,
                         IElemCommandSender& sender);
