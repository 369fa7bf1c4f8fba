// Editing the global comments of the elements an instruction uses: one field
// per element operand (no LM or V, no constants), stored in the global
// variable table, which is saved.
#pragma once
#include <wx/dialog.h>

#include <vector>

#include "editors/ld/entry/CommentTargets.h"

class wxTextCtrl;

class CLDEditCommDlg : public wxDialog {
 public:
  static constexpr int kMaxComment = 40;

  // The operand lists of a checked instruction; `isNoElement[i]` marks a
  // constant or a name.
  CLDEditCommDlg(const wxArrayString& elements, const wxArrayString& symbols,
                 const std::vector<bool>& isNoElement, wxWindow* parent = nullptr);

  // Shows the dialog; without an element to edit it warns and answers
  // wxID_CANCEL at once.
  int Run();
  // OK: stores every comment and saves the table; true when done.
  bool TryAccept();

  size_t GetRowCount() const { return m_targets.size(); }
  wxTextCtrl* GetField(size_t row) const { return m_fields[row]; }
  wxString GetLabel(size_t row) const { return m_targets[row].label; }

 private:
  std::vector<tagCommentTarget> m_targets;
  std::vector<wxTextCtrl*> m_fields;
};
