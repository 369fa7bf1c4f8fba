// Reads a range of data registers from the controller into a grid, shows
// each in the base chosen per row, and turns them into data-block text
// merged into or written over the project's data block.
#pragma once
#include <wx/dialog.h>

#include <cstdint>
#include <vector>

class wxGrid;
class wxGridEvent;
class wxTextCtrl;
class wxButton;
class CProjCenter;

class CReadDataRegDlg : public wxDialog {
 public:
  // `low`/`high`: the model's D range.
  CReadDataRegDlg(CProjCenter* project, bool monitoring, int low, int high, wxWindow* parent);

  void SetRange(const wxString& start, const wxString& end);
  // Read from RAM; true when the values came.
  bool TryRead();
  // Merge (true) or overwrite; true when the file was written.
  bool TryWrite(bool merge);
  wxGrid* Grid() const { return m_grid; }
  bool DataBlockWritten() const { return m_bWritten; }
  int DataBlockFileId() const { return m_nFileId; }

 private:
  void OnCellChanged(wxGridEvent& event);

  CProjCenter* m_project;
  bool m_bMonitoring;
  int m_nLow, m_nHigh;
  int m_nStart = 0;
  std::vector<uint16_t> m_words;
  bool m_bWritten = false;
  int m_nFileId = 0;
  wxTextCtrl* m_start;
  wxTextCtrl* m_end;
  wxButton* m_merge;
  wxButton* m_overwrite;
  wxGrid* m_grid;
};
