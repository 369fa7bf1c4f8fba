// The frame both the pulse-train and the PID wizard step through: one page
// at a time in a common area, Previous, Next (Finish on the last page) and
// Cancel. A page's data exchange (its Validate) runs whenever it is left; its
// own check only when going forward. What a page is and does stays with the
// plug-in, through the hooks below.
#pragma once
#include <wx/dialog.h>

#include <vector>

class wxButton;

class CWizardStepFrame : public wxDialog {
 public:
  enum { ID_PREVIOUS = 17000 };

  CWizardStepFrame(wxWindow* parent, const wxString& title);

  // Appends a page (a child of PageArea()) with its dialog id.
  void AddPage(wxWindow* page, int dialogId);
  // Lays the pages out and shows the first one.
  void Start();

  int GetCurrentPage() const { return m_nCurrent; }
  wxWindow* GetPage(int index) const { return m_pages[index]; }
  int GetPageCount() const { return static_cast<int>(m_pages.size()); }
  wxButton* GetButton(int id) const;
  wxWindow* PageArea() const { return m_area; }

  // Leaves the current page (its data exchange first) and shows page n.
  bool ShowPage(int n);
  // The buttons as the user presses them.
  void OnNext();
  void OnPrevious();
  void OnCancel();

 protected:
  // The page's own check before going forward; false stays.
  virtual bool SavePage(int index) = 0;
  // After a page was saved, before the next is shown; false stays.
  virtual bool AfterSavePage(int) { return true; }
  // The page is being shown or hidden.
  virtual void ShowPageWindow(int index, bool show);
  // The plug-in's texts: the button captions and Cancel's question.
  virtual wxString FinishText() const = 0;
  virtual wxString NextText() const = 0;
  virtual wxString PreviousText() const = 0;
  virtual wxString CancelText() const = 0;
  virtual wxString CancelQuestion() const = 0;

 private:
  void Finish(int code);

  std::vector<wxWindow*> m_pages;
  std::vector<int> m_pageIds;
  int m_nCurrent = -1;
  wxWindow* m_area;
  wxButton* m_previous;
  wxButton* m_next;
  wxButton* m_cancel;
};
