// Building a CALL instruction: the subprogram to call and a value for each
// of its parameters (the callee's local variables other than TEMP).
#pragma once
#include <wx/dialog.h>

#include <list>

#include "app/project/FileProp.h"
#include "editors/ld/entry/CallLine.h"

class CLDDoc;
class wxChoice;
class wxGrid;
class wxGridEvent;

class CLDCallDlg : public wxDialog {
 public:
  static constexpr int kCalleeListId = 1045;
  static constexpr int kGridId = 1246;
  static constexpr int kValueColumn = 4;

  // `existingLine`: the CALL line being edited; empty for a new call.
  CLDCallDlg(CLDDoc* doc, const std::list<tagFileProp>* files, const wxString& existingLine,
             wxWindow* parent = nullptr);

  // Chooses a callee by its list index and shows its parameters.
  void SelectCallee(int index);
  // OK: builds, checks and places (or replaces) the line; true when the
  // document took it.
  bool TryAccept();

  wxChoice* GetCalleeList() const { return m_callees; }
  wxGrid* GetGrid() const { return m_grid; }

 private:
  void LoadCalleeParameters(int fileId);
  void OnGridKey(wxKeyEvent& event);

  CLDDoc* m_doc;
  std::list<tagFileProp> m_files;
  std::vector<tagCallee> m_calleeIds;
  wxChoice* m_callees;
  wxGrid* m_grid;
  wxString m_strLastCallee;
  wxString m_strExistingLine;
  tagCallLine m_parsed;
};
