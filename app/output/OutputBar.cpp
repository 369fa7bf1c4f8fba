/*
 * Shows the output pages as list boxes in a notebook, with an element monitor tab that comes and
 * goes behind them. Messages arrive as events: COutputPages takes each one and says what changed,
 * the list concerned is marked stale, and one deferred pass brings the stale lists up to date.
 * COutputPages holds the lines and selections, so a list can be rebuilt from it at will. Showing
 * the bar, locating a message and moving the focus go out through m_hooks, each of which may be
 * unset.
 */
#include "app/output/OutputBar.h"

#include <wx/listbox.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "app/common/ResString.h"
#include "app/language/MenuBarBuilder.h"
#include "app/language/ResMenuList.h"
#include "platform/datamodel/ErrorCenter.h"

namespace {
// In tab order, which is not page order. The constructor indexes it by tab, so it needs an entry
// for each of the kPageCount tabs.
constexpr int kTabLabels[] = {62763, 62765, 62764, 62850};  // compile, comm., conversion, find
constexpr int IDS_MONITOR_TAB = 173;
}  // namespace

COutputBar::COutputBar(wxWindow* parent, wxWindowID id) : wxPanel(parent, id) {
  m_tabs = new wxNotebook(this, 101, wxDefaultPosition, wxDefaultSize, wxNB_BOTTOM);
  wxFont font(wxFontInfo(9).FaceName(CResString(63108)));
  for (int tab = 0; tab < COutputPages::kPageCount; ++tab) {
    auto* list = new wxListBox(m_tabs, tab + 1, wxDefaultPosition, wxDefaultSize, 0, nullptr,
                               wxLB_SINGLE | wxLB_HSCROLL | wxLB_ALWAYS_SB);
    // If the face named by the resources yields no usable font, the list keeps its default one.
    if (font.IsOk()) list->SetFont(font);
    // Lists are stored by page number less one, not by tab, so the tab has to be translated first.
    m_lists[COutputPages::PageOfTab(tab) - 1] = list;
    m_tabs->AddPage(list, CResString(kTabLabels[tab]));
    list->Bind(wxEVT_LISTBOX, &COutputBar::OnListSelect, this);
    list->Bind(wxEVT_LISTBOX_DCLICK, &COutputBar::OnListDoubleClick, this);
    list->Bind(wxEVT_CONTEXT_MENU, &COutputBar::OnListContextMenu, this);
  }
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(m_tabs, 1, wxEXPAND);
  SetSizer(sizer);
  Bind(EVT_OUTPUT_MESSAGE, &COutputBar::OnOutputMessage, this);
}

COutputBar::~COutputBar() {
  // The pane's window uses the pane's rows: it goes before the pane does.
  if (m_elemMon) {
    // The monitor tab is added after the fixed pages, so its index is kPageCount. Left to the base
    // class, the window would be destroyed only after the members, the pane among them.
    m_tabs->DeletePage(COutputPages::kPageCount);
    m_elemMon = nullptr;
    if (m_elemMonPane) m_elemMonPane->PaneWindowDestroyed();
  }
}

wxListBox* COutputBar::GetList(int page) const {
  return (page >= 1 && page <= COutputPages::kPageCount) ? m_lists[page - 1] : nullptr;
}

int COutputBar::PageOfList(const wxObject* list) const {
  for (int page = 1; page <= COutputPages::kPageCount; ++page)
    if (m_lists[page - 1] == list) return page;
  // Pages count from 1, so 0 can mean that the object is none of the lists.
  return 0;
}

void COutputBar::RefreshList(int page) {
  wxListBox* list = GetList(page);
  if (!list) return;
  const std::vector<wxString>& lines = m_pages.Lines(page);
  int& shown = m_shownLines[page - 1];
  list->Freeze();
  if (shown < 0 || shown > static_cast<int>(lines.size()) ||
      static_cast<int>(list->GetCount()) != shown) {
    wxArrayString all;
    all.reserve(lines.size());
    for (const wxString& line : lines) all.Add(line);
    list->Set(all);
  } else if (shown < static_cast<int>(lines.size())) {
    wxArrayString added;
    added.reserve(lines.size() - shown);
    for (size_t i = shown; i < lines.size(); ++i) added.Add(lines[i]);
    list->Append(added);
  }
  shown = static_cast<int>(lines.size());
  const int selection = m_pages.GetSelection(page);
  // Filling the list anew loses its selection, so the one kept by m_pages is put back.
  if (selection >= 0) list->SetSelection(selection);
  list->Thaw();
}

void COutputBar::MarkListStale(int page, bool appendedOnly) {
  if (page < 1 || page > COutputPages::kPageCount) return;
  // The -1 outlasts later append-only marks, so a rebuild once asked for isn't lost before the
  // deferred pass runs.
  if (!appendedOnly) m_shownLines[page - 1] = -1;
  m_staleLists[page - 1] = true;
  // One queued pass serves every list marked until it runs, however many lines arrive.
  if (m_refreshPending) return;
  m_refreshPending = true;
  CallAfter([this] { RefreshStaleLists(); });
}

void COutputBar::RefreshStaleLists() {
  // Cleared before the lists are refreshed, so a mark made meanwhile queues a new pass.
  m_refreshPending = false;
  for (int page = 1; page <= COutputPages::kPageCount; ++page) {
    if (!m_staleLists[page - 1]) continue;
    m_staleLists[page - 1] = false;
    RefreshList(page);
  }
}

void COutputBar::OnOutputMessage(COutputMessageEvent& event) {
  m_bDelivering = true;
  const bool shown = m_hooks.isBarShown ? m_hooks.isBarShown() : IsShownOnScreen();
  const tagErrorMessage& message = event.GetMessageRecord();
  const int request = event.GetRequest();
  // A line added at the end (the common case) only needs appending.
  const bool appended = request == OUTPUT_INSERT && message.nPage >= 1 &&
                        message.nPage <= COutputPages::kPageCount &&
                        message.nIndex >= static_cast<int>(m_pages.Lines(message.nPage).size());
  // The test above has to use the line count from before the delivery. With 10 lines held, index
  // 10 is an append, while index 4 falls inside the page and calls for a rebuild.
  const COutputPages::Delivery d = m_pages.Deliver(request, &message, shown);
  if (d.showBar && m_hooks.showBar) m_hooks.showBar(true);
  // A compile or a conversion delivers its lines one by one on this thread:
  // the list takes them all at once when the loop runs again.
  if (d.changed) MarkListStale(d.page, appended);
  // ChangeSelection, unlike SetSelection, sends no page-change events.
  if (d.tabToFront != COutputPages::kNoTab && d.tabToFront != m_tabs->GetSelection())
    m_tabs->ChangeSelection(d.tabToFront);
  m_bDelivering = false;
}

void COutputBar::ClearPage(int page) {
  m_pages.ClearPage(page);
  if (page < 1 || page > COutputPages::kPageCount) return;
  // The page is redrawn at once, so a pass still queued can skip it. The -1 makes RefreshList
  // rebuild instead of comparing counts.
  m_staleLists[page - 1] = false;
  m_shownLines[page - 1] = -1;
  RefreshList(page);
}

void COutputBar::ClearAllPages() {
  for (int page = 1; page <= COutputPages::kPageCount; ++page) ClearPage(page);
}

void COutputBar::HideBar() {
  if (m_hooks.showBar) m_hooks.showBar(false);
}

bool COutputBar::ShowElemMonPage() {
  // When the tab is already open it is just brought to the front and marked changed again. With no
  // pane installed, the tab holds a blank panel.
  if (!m_elemMon) {
    m_elemMon = m_elemMonPane ? m_elemMonPane->CreatePaneWindow(m_tabs)
                              : new wxPanel(m_tabs, wxID_ANY);
    m_tabs->AddPage(m_elemMon, CResString(IDS_MONITOR_TAB));
  }
  m_tabs->ChangeSelection(COutputPages::kPageCount);
  // Marked in both places because IsElemMonDirty asks the pane when there is one and uses this
  // flag otherwise.
  m_bElemMonDirty = true;
  if (m_elemMonPane) m_elemMonPane->SetWatchListChanged(true);
  return true;
}

bool COutputBar::HideElemMonPage() {
  // Leaves the monitor tab before it is deleted, so the notebook isn't left to choose the next
  // page.
  m_tabs->ChangeSelection(0);
  if (m_elemMon) {
    m_tabs->DeletePage(COutputPages::kPageCount);
    m_elemMon = nullptr;
    // The pane is told after DeletePage has destroyed its window, so that it can let go of it.
    if (m_elemMonPane) m_elemMonPane->PaneWindowDestroyed();
  }
  Layout();
  return true;
}

void COutputBar::SetMonitorMode(int on) {
  m_pages.SetMonitoring(on != 0);
  if (m_elemMonPane) m_elemMonPane->SetMonitorMode(on != 0);
}

bool COutputBar::IsElemMonDirty() const {
  return m_elemMonPane ? m_elemMonPane->IsWatchListChanged() : m_bElemMonDirty;
}

void COutputBar::SetElemMonPane(std::unique_ptr<IElemMonPane> pane) {
  // To be done while the monitor tab is closed: a pane gets its window only when the tab opens,
  // and replacing a pane destroys the old one while its window would still be up.
  m_elemMonPane = std::move(pane);
}

bool COutputBar::FillElemMonWatch(CMonitElemBuffer* buffer) {
  // Needs an open tab as well as a pane, since the pane registers its visible rows.
  if (!m_elemMon || !m_elemMonPane) return false;
  const bool added = m_elemMonPane->AddToMonitBuf(buffer);
  // If the pane added nothing, the mark stays set.
  if (added) m_bElemMonDirty = false;
  return added;
}

bool COutputBar::ReadElemMonValues(const CMonitElemBuffer* buffer) {
  return m_elemMon && m_elemMonPane && m_elemMonPane->ReadMonitBuf(buffer);
}

void COutputBar::AddElemMonElement(const wxString& name, int dataType) {
  // Works with the tab closed too, as the rows belong to the pane and not to its window.
  if (m_elemMonPane) m_elemMonPane->AddElement(name, dataType);
}

void COutputBar::OnListSelect(wxCommandEvent& event) {
  const int page = PageOfList(event.GetEventObject());
  // Keeps the choice in m_pages, from where RefreshList restores it after a rebuild.
  if (page) m_pages.SetSelection(page, event.GetSelection());
}

void COutputBar::LocateSelection(int page) {
  wxListBox* list = GetList(page);
  if (!list) return;
  const int selection = list->GetSelection();
  m_pages.SetSelection(page, selection);
  if (selection == wxNOT_FOUND) return;
  tagErrorMessage stored;
  // The row number doubles as the message's index within its page, so list and error centre have
  // to keep the same order. A row with no stored message locates nothing.
  if (!CErrorCenter::GetMessageA(selection, page, stored)) return;
  const tagLocateTarget target = COutputPages::LocateTarget(page, selection, stored);
  if (target.kind != tagLocateTarget::NONE && m_hooks.locate) m_hooks.locate(target);
}

void COutputBar::OnListDoubleClick(wxCommandEvent& event) {
  LocateSelection(PageOfList(event.GetEventObject()));
  // The focus moves even when the line had no place to go to.
  if (m_hooks.focusActiveChild) m_hooks.focusActiveChild();
}

void COutputBar::OnListContextMenu(wxContextMenuEvent& event) {
  auto* list = dynamic_cast<wxListBox*>(event.GetEventObject());
  const int page = PageOfList(list);
  // A null list gives page 0 as well, so events from other controls stop here.
  if (!list || !page) return;
  auto tree = g_fBuildMenuTree(*g_fGetCurrentResourceModule(), IDR_OUTPUT_MENU);
  list->SetFocus();
  if (!tree || tree->items.empty()) return;
  // The popup is attached to no menu bar, so it has to be deleted here; the menu tree can go at
  // the end of the handler too.
  std::unique_ptr<wxMenu> menu(g_fBuildMenu(tree->items.front()));
  const int selection = list->GetSelection();
  tagErrorMessage stored;
  // Positioning is offered only for a selected line whose message is still stored and which
  // COutputPages can place.
  const bool hasStored =
      selection != wxNOT_FOUND && CErrorCenter::GetMessageA(selection, page, stored);
  if (menu->FindItem(ID_OUTPUT_POSITION))
    menu->Enable(ID_OUTPUT_POSITION,
                 hasStored && COutputPages::CanPositionToWrong(page, selection, stored.strCode));
  // Returns once the menu is closed, so the command runs here and not through a menu event. A
  // dismissed menu gives wxID_NONE, and nothing happens.
  const int chosen = list->GetPopupMenuSelectionFromUser(*menu);
  if (chosen == ID_OUTPUT_CLEAR_PAGE) ClearPage(page);
  else if (chosen == ID_OUTPUT_POSITION) LocateSelection(page);
  else if (chosen == ID_OUTPUT_HIDE) HideBar();
}
