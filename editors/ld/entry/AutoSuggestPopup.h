// The suggestion list under the in-place entry box. It never takes the
// focus: the box keeps the keyboard and moves the selection itself.
#pragma once
#include <wx/popupwin.h>

#include <functional>

class wxListBox;

class CAutoSuggestDialog : public wxPopupWindow {
 public:
  static constexpr int kListId = 1279;

  // `chosen` runs when the user picks a line with the mouse or the list's keys.
  CAutoSuggestDialog(wxWindow* parent, std::function<void()> chosen);

  // The list keeps the order lines are put in.
  void SetLines(const wxArrayString& lines);
  void InsertLines(int index, const wxArrayString& lines);
  void ResetContent();
  int GetCount() const;
  void SetCurSel(int index);
  int GetCurSel() const;
  void SelectPrevious();
  void SelectNext();
  wxString GetSelectedText() const;
  wxArrayString GetLines() const;
  wxListBox* GetList() const { return m_list; }

 private:
  wxListBox* m_list;
};
