// The editor of the module type column: a list of the series' extension
// modules that also takes a typed name. A cell changes only when the user
// picks a module or types a name that matches one; a cell opened and left
// keeps what it had.
#pragma once
#include <wx/arrstr.h>
#include <wx/grid.h>

// The module a typed name stands for: the one whose name it is, in any
// letter case, else the only one whose name starts with it; empty for none.
wxString g_fMatchModuleName(const wxArrayString& modules, const wxString& typed);

class CModuleCellEditor : public wxGridCellChoiceEditor {
 public:
  explicit CModuleCellEditor(const wxArrayString& modules);

  wxGridCellEditor* Clone() const override { return new CModuleCellEditor(m_choices); }
  bool EndEdit(int row, int col, const wxGrid* grid, const wxString& oldval, wxString* newval) override;
};
