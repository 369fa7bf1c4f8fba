/*
 * Accepts an edit only when the text in the box resolves to one module that differs from the
 * cell's value.
 */
#include "tools/powerbudget/ModuleCellEditor.h"

#include <wx/combobox.h>

wxString g_fMatchModuleName(const wxArrayString& modules, const wxString& typed) {
  const wxString wanted = wxString(typed).Trim(true).Trim(false).Upper();
  // Every name starts with the empty text, so a list of one module would otherwise match it.
  if (wanted.empty()) return wxString();
  wxString only;
  int starting = 0;
  for (const wxString& module : modules) {
    const wxString name = module.Upper();
    if (name == wanted) return module;
    if (name.StartsWith(wanted) && ++starting == 1) only = module;
  }
  return starting == 1 ? only : wxString();
}

CModuleCellEditor::CModuleCellEditor(const wxArrayString& modules)
    : wxGridCellChoiceEditor(modules, /*allowOthers=*/true) {}

bool CModuleCellEditor::EndEdit(int, int, const wxGrid*, const wxString& oldval, wxString* newval) {
  const wxString module = g_fMatchModuleName(m_choices, Combo()->GetValue());
  if (module.empty() || module == oldval) return false;
  // The base class's ApplyEdit writes m_value to the table, so it must be set before returning
  // true.
  m_value = module;
  if (newval) *newval = module;
  return true;
}
