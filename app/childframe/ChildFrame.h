// The window of one open document, a tab of the main frame's document
// notebook. Program documents (IL, LD, SFC) get a horizontal splitter with
// the local-variable pane (80 pixels) above the program view; every other
// document shows its one view.
#pragma once
#include <wx/panel.h>

class wxSplitterWindow;
class wxView;
class CMDIDocBase;

// View kinds, numbered as the file types; 9: none of them.
constexpr int VIEW_KIND_NONE = 9;
constexpr int kLVTPaneHeight = 80;

class CChildFrame : public wxPanel {
 public:
  // `view` is the document's program (or table) view.
  CChildFrame(wxWindow* parent, wxView* view, bool programLayout);

  // The window the view creates its window in.
  wxWindow* GetViewParent() const { return m_viewParent; }
  // Puts the view's window into the layout.
  void SetViewWindow(wxWindow* window);

  wxView* GetProgramView() const { return m_view; }
  CMDIDocBase* GetActiveDocument() const;
  int GetActiveViewKind() const;
  int GetActiveFileID() const;
  wxString GetActiveDocPath() const;
  // False without a document; true when it is unmodified; else the save.
  bool SaveActiveDocument();
  void ActivateProgramView();

  wxSplitterWindow* GetSplitter() const { return m_splitter; }
  wxWindow* GetLVTPane() const { return m_lvtPane; }

  // The view is going away; the frame forgets it.
  void DetachView() { m_view = nullptr; }

 private:
  wxView* m_view;
  wxSplitterWindow* m_splitter = nullptr;
  wxWindow* m_lvtPane = nullptr;
  wxWindow* m_viewParent = nullptr;
};
