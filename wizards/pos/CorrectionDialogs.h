// The positioning wizard's small dialogs: the end-point correction offer and
// the figure display.
#pragma once
#include <wx/dialog.h>

#include <vector>

class CPathGraphCtrl;

// Offers the two corrected end points: "The First", "The Second" or
// "Input Again".
class CDlgMsg : public wxDialog {
 public:
  CDlgMsg(wxWindow* parent, const wxString& message);
  // 0 the first point, 1 the second; -1 after "Input Again".
  int GetChoice() const { return m_nChoice; }
  void Choose(int choice);

 private:
  int m_nChoice = -1;
};

// Draws a whole path: the owner fills the seven arrays (centre X, centre Y,
// start X, start Y, end X, end Y, type) before running it.
class CViewPIC : public wxDialog {
 public:
  CViewPIC(int count, wxWindow* parent);
  std::vector<int>& Array(int index) { return m_arrays[index]; }
  // Hands the arrays to the graph (before it is shown).
  void ShowPath();
  CPathGraphCtrl* GetGraph() const { return m_graph; }

 private:
  int m_nCount;
  std::vector<int> m_arrays[7];
  CPathGraphCtrl* m_graph;
};
