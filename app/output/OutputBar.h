// The output window: the four pages of the error centre's lines as tabs at
// the bottom (compile, communication, conversion, find), and the element
// monitor tab while the controller is monitored. The page rules live in
// COutputPages; this window only shows them.
#pragma once
#include <wx/panel.h>

#include <functional>
#include <memory>

#include "app/output/ElemMonPaneHook.h"
#include "app/output/OutputPages.h"

class CMonitElemBuffer;
class wxListBox;
class wxNotebook;
class COutputMessageEvent;

constexpr int ID_OUTPUT_CLEAR_PAGE = 32975;
constexpr int ID_OUTPUT_POSITION = 32996;
constexpr int ID_OUTPUT_HIDE = 33035;
constexpr int IDR_OUTPUT_MENU = 245;

class COutputBar : public wxPanel {
 public:
  // What the window asks of the frame around it.
  struct Hooks {
    std::function<void(bool)> showBar;                     // show or hide the pane
    std::function<bool()> isBarShown;
    std::function<void(const tagLocateTarget&)> locate;    // go to the line's source
    std::function<void()> focusActiveChild;
  };

  COutputBar(wxWindow* parent, wxWindowID id);
  ~COutputBar() override;

  void SetHooks(Hooks hooks) { m_hooks = std::move(hooks); }
  const Hooks& GetHooks() const { return m_hooks; }
  void ClearPage(int page);
  void ClearAllPages();
  void HideBar();
  bool ShowElemMonPage();
  bool HideElemMonPage();
  void SetMonitorMode(int on);
  bool IsElemMonDirty() const;

  // The element monitor pane (owned); without one the tab stays empty.
  void SetElemMonPane(std::unique_ptr<IElemMonPane> pane);
  IElemMonPane* GetElemMonPane() const { return m_elemMonPane.get(); }
  // The pane's visible rows join the watch list; false when nothing was added.
  bool FillElemMonWatch(CMonitElemBuffer* buffer);
  bool ReadElemMonValues(const CMonitElemBuffer* buffer);
  void AddElemMonElement(const wxString& name, int dataType);

  wxListBox* GetList(int page) const;
  wxNotebook* GetTabs() const { return m_tabs; }
  const COutputPages& GetPages() const { return m_pages; }
  // True while a delivered line is being handled (closing waits for it).
  bool IsDelivering() const { return m_bDelivering; }
  void ClearDelivering() { m_bDelivering = false; }

  // Locates the selected line of a page (double click, command 32996).
  void LocateSelection(int page);

 private:
  void OnOutputMessage(COutputMessageEvent& event);
  void OnListSelect(wxCommandEvent& event);
  void OnListDoubleClick(wxCommandEvent& event);
  void OnListContextMenu(wxContextMenuEvent& event);
  void RefreshList(int page);
  // The page's list is renewed once the event loop runs again (lines come
  // in bursts); `appendedOnly`: lines were only added at its end.
  void MarkListStale(int page, bool appendedOnly);
  void RefreshStaleLists();
  int PageOfList(const wxObject* list) const;

  COutputPages m_pages;
  Hooks m_hooks;
  wxNotebook* m_tabs = nullptr;
  wxListBox* m_lists[COutputPages::kPageCount] = {};
  wxWindow* m_elemMon = nullptr;
  std::unique_ptr<IElemMonPane> m_elemMonPane;
  bool m_bElemMonDirty = false;
  bool m_bDelivering = false;
  bool m_refreshPending = false;
  bool m_staleLists[COutputPages::kPageCount] = {};
  int m_shownLines[COutputPages::kPageCount] = {0, 0, 0, 0};  // -1: renew whole
};
