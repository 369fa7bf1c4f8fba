// The window of one open document, a tab of the main frame's document
// notebook. Program documents (IL, LD, SFC) get a horizontal splitter with
// the local-variable pane (80 pixels) above the program view; every other
// document shows its one view.
#pragma once
#include <wx/panel.h>

#include <functional>

class CDataManageCenter;
class ILVTPane;
class CLVTList;
class wxSplitterWindow;
class wxView;
class CMDIDocBase;

// View kinds, numbered as the file types; 9: none of them.
constexpr int VIEW_KIND_NONE = 9;
constexpr int kLVTPaneHeight = 80;

// The data centre of the open project (null when none), which keeps the
// current local variable table; the application installs the source.
void g_fSetDataCentreSource(std::function<CDataManageCenter*()> source);

// Makes `window` hold the toolkit's default font and colours as its own.
// Without them every paint of the window (and the main frame's paint under
// every monitoring tick) looks them up in the desktop theme again.
void g_fHoldDefaultLooks(wxWindow* window);

// IL, LD and SFC views (file types 0, 1, 2) have a local variable table.
bool g_fIsProgramViewKind(int kind);

class CChildFrame : public wxPanel {
 public:
  // `view` is the document's program (or table) view.
  CChildFrame(wxWindow* parent, wxView* view, bool programLayout);

  // The window the view creates its window in.
  wxWindow* GetViewParent() const { return m_viewParent; }
  // Puts the view's window into the layout.
  void SetViewWindow(wxWindow* window);
  // The view's window (the editor that takes the keys), null before it exists.
  wxWindow* GetViewWindow() const { return m_viewWindow; }

  wxView* GetProgramView() const { return m_view; }
  CMDIDocBase* GetActiveDocument() const;
  int GetActiveViewKind() const;
  int GetActiveFileID() const;
  wxString GetActiveDocPath() const;
  CLVTList* GetActiveLVTList() const;
  // False without a document; true when it is unmodified; else the save.
  bool SaveActiveDocument();
  void ActivateProgramView();
  // The program view was created or activated: a program (IL, LD, SFC)
  // makes its table the current one; any other document leaves it.
  void OnProgramViewActivated();
  // The view is going away: a table it made current is current no more.
  void OnProgramViewClosing();

  wxSplitterWindow* GetSplitter() const { return m_splitter; }
  wxWindow* GetLVTPane() const { return m_lvtPane; }
  // The pane's logic; null while the table views are not installed.
  ILVTPane* GetLVTView() const { return m_lvtView; }

  // The view is going away; the frame forgets it.
  void DetachView() { m_view = nullptr; }

 private:
  wxView* m_view;
  wxSplitterWindow* m_splitter = nullptr;
  wxWindow* m_lvtPane = nullptr;
  ILVTPane* m_lvtView = nullptr;  // owned by its window
  wxWindow* m_viewParent = nullptr;
  wxWindow* m_viewWindow = nullptr;
  CLVTList* m_publishedLVT = nullptr;
};
