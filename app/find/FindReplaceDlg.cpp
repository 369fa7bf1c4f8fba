/*
 * Keeps the search state apart from the window that edits it, so texts and options outlast each
 * window. Initialize loads the saved values into both pages, Show creates or reuses the window,
 * and the window writes its controls into the page values. SendFindRequest then copies the active
 * page's values into the current request and notifies. The notification carries only the request
 * code, so the fields must be set before it goes out.
 */
#include "app/find/FindReplaceDlg.h"

#include <wx/display.h>

#include "app/find/FindSheetWindow.h"
#include "platform/base/EventIds.h"
#include "platform/base/WindowMessageEvent.h"
#include "platform/datamodel/ResourceCenter.h"

namespace {
// Start value of both coordinates before the settings are read; Show moves the window only if
// neither still holds it.
constexpr long kUnsetPosition = 0xFFFF;
constexpr int kScreenMargin = 10;

CSimpleDatas& Settings() { return *CResourceCenter::m_pSimpleDatas; }
}  // namespace

CFindReplaceDlg::CFindReplaceDlg(wxEvtHandler* notify) : m_notify(notify) {}

CFindReplaceDlg::~CFindReplaceDlg() {
  if (m_window) {
    CFindSheetWindow* window = m_window;
    // Detach before Destroy: the window's destructor would otherwise call OnWindowGone on this
    // object, which may be gone by then.
    m_window = nullptr;
    window->DetachSheet();
    window->Destroy();
  }
}

void CFindReplaceDlg::Initialize() {
  Settings().Read("FindWhat", &m_find);
  Settings().Read("ReplaceWith", &m_replace);
  int flag = 0;
  if (Settings().Read("bMatchCase", &flag)) m_matchCase = flag != 0;
  if (Settings().Read("bWholeWord", &flag)) m_wholeWord = flag != 0;
  for (tagFindPageValues* page : {&m_findPage, &m_replacePage}) {
    page->strFind = m_find;
    page->bMatchCase = m_matchCase;
    page->bWholeWord = m_wholeWord;
  }
  m_replacePage.strReplace = m_replace;
}

void CFindReplaceDlg::Show(int page, wxWindow* parent) {
  if (!m_window) {
    m_window = new CFindSheetWindow(parent, this);
    long x = kUnsetPosition, y = kUnsetPosition;
    Settings().Read("FindDlgPos_X", &x);
    Settings().Read("FindDlgPos_Y", &y);
    if (x != kUnsetPosition && y != kUnsetPosition) {
      const wxRect screen = wxDisplay(wxDisplay::GetFromWindow(parent) == wxNOT_FOUND
                                          ? 0u
                                          : static_cast<unsigned>(wxDisplay::GetFromWindow(parent)))
                                .GetGeometry();
      const wxSize size = m_window->GetSize();
      // With a right edge of 1919, a saved x of 1915 lies past 1909, so a window 400 wide moves to
      // 1519. The later max keeps the left and top edges on screen.
      if (x > screen.GetRight() - kScreenMargin) x = screen.GetRight() - size.x;
      if (y > screen.GetBottom() - kScreenMargin) y = screen.GetBottom() - size.y;
      m_window->Move(std::max<long>(x, screen.x), std::max<long>(y, screen.y));
    }
    // DestroyWindow detaches the window before it goes, so OnWindowHidden is not called then; the
    // flag is set again here.
    m_firstSearch = true;
  }
  m_window->Show();
  m_window->EnableReplaceButtons(m_replaceEnabled);
  m_window->SelectPage(page);
  m_window->Raise();
  m_window->FocusFindText();
}

void CFindReplaceDlg::DestroyWindow() {
  if (!m_window) return;
  const wxPoint at = m_window->GetScreenPosition();
  Settings().Write("FindDlgPos_X", static_cast<long>(at.x));
  Settings().Write("FindDlgPos_Y", static_cast<long>(at.y));
  CFindSheetWindow* window = m_window;
  m_window = nullptr;
  window->DetachSheet();
  window->Destroy();
}

int CFindReplaceDlg::GetActivePage() const { return m_window ? m_window->GetActivePage() : -1; }

void CFindReplaceDlg::EnableReplace(bool enabled) {
  m_replaceEnabled = enabled;
  if (m_window) m_window->EnableReplaceButtons(enabled);
}

void CFindReplaceDlg::SendFindRequest(int request) {
  const int page = GetActivePage();
  if (page == FIND_PAGE_FIND || page == FIND_PAGE_REPLACE) {
    const tagFindPageValues& values = page == FIND_PAGE_FIND ? m_findPage : m_replacePage;
    m_find = values.strFind;
    m_matchCase = values.bMatchCase;
    m_wholeWord = values.bWholeWord;
    m_down = values.bDown;
    Settings().Write("FindWhat", m_find);
    Settings().Write("bMatchCase", m_matchCase ? 1 : 0);
    Settings().Write("bWholeWord", m_wholeWord ? 1 : 0);
    if (page == FIND_PAGE_REPLACE) {
      m_replace = values.strReplace;
      // Only a replacing request saves the replacement text; Find Next on this page updates just
      // m_replace.
      if (request == FIND_REQUEST_REPLACE || request == FIND_REQUEST_REPLACE_ALL)
        Settings().Write("ReplaceWith", m_replace);
    }
  } else if (page == FIND_PAGE_GOTO) {
    // The line number travels in m_find, so GetFindString returns it for a go-to request. It is
    // not saved as "FindWhat".
    m_find = m_gotoLine;
  }
  g_fSendWindowMessage(m_notify, WM_FIND_REQUEST, request, 0);
}
