/*
 * Keeps four lists of message lines, each with its own selected index, and turns delivery requests
 * into changes on them. Deliver applies one request and returns what is left for the window to do:
 * show the pane, renew a page, bring a tab forward. Pages count from 1 and tabs from 0, and
 * TabOfPage and PageOfTab convert between them. The locate methods keep no state and judge only
 * the page, the selection and the stored message passed in.
 */
#include "app/output/OutputPages.h"

#include <algorithm>

#include "platform/datamodel/ErrorCenter.h"

int COutputPages::TabOfPage(int page) {
  switch (page) {
    case PAGE_COMPILE: return 0;
    case PAGE_COMMUNICATION: return 1;
    case PAGE_CONVERSION: return 2;
    case PAGE_FIND: return 3;
    default: return kNoTab;
  }
}

// An unknown tab gives 0, which is no page: ClearPage and SetSelection ignore it.
int COutputPages::PageOfTab(int tab) {
  static const int pages[] = {PAGE_COMPILE, PAGE_COMMUNICATION, PAGE_CONVERSION, PAGE_FIND};
  return (tab >= 0 && tab < kPageCount) ? pages[tab] : 0;
}

// An empty code is quiet as well.
bool COutputPages::IsQuietCode(const wxString& code) {
  return code != "W2002" && code != "W2003" && !code.StartsWith("E");
}

void COutputPages::ClearPage(int page) {
  if (page < 1 || page > kPageCount) return;
  m_pages[page - 1] = Page{};
  CErrorCenter::ClearMessage(page);
}

void COutputPages::SetSelection(int page, int index) {
  if (page < 1 || page > kPageCount) return;
  Page& p = m_pages[page - 1];
  p.selection = (index >= 0 && index < static_cast<int>(p.lines.size())) ? index : -1;
}

COutputPages::Delivery COutputPages::Deliver(int request, const tagErrorMessage* message,
                                             bool barVisible) {
  Delivery d;
  // One request value per page: OUTPUT_CLEAR_PAGE1 + 2 clears page 3. Returning here leaves
  // showBar false, so clearing does not open the pane.
  if (request >= OUTPUT_CLEAR_PAGE1 && request < OUTPUT_CLEAR_PAGE1 + kPageCount) {
    d.clearedPage = request - OUTPUT_CLEAR_PAGE1 + 1;
    d.page = d.clearedPage;
    ClearPage(d.clearedPage);
    d.changed = true;
    return d;
  }
  d.showBar = !barVisible;
  if (!message) return d;
  m_bQuietLine = IsQuietCode(message->strCode);
  const int page = message->nPage;
  if (page < 1 || page > kPageCount) return d;
  d.page = page;
  Page& p = m_pages[page - 1];
  // With no line selected a replace works like an insert. The new line goes to the message's
  // nIndex, not to the gap left here.
  if (request == OUTPUT_REPLACE && p.selection >= 0 &&
      p.selection < static_cast<int>(p.lines.size()))
    p.lines.erase(p.lines.begin() + p.selection);
  const int index = message->nIndex;
  if (!message->strText.empty() && index != -1) {
    // With three lines, index 10 inserts at 3 and -5 at 0. Index -1 inserts nothing and only
    // clears the selection below.
    const int at = std::min<int>(std::max(index, 0), static_cast<int>(p.lines.size()));
    p.lines.insert(p.lines.begin() + at, message->strText);
    const bool stayBehind = page != PAGE_COMPILE && m_bMonitoring && m_bQuietLine;
    if (!stayBehind) d.tabToFront = TabOfPage(page);
  }
  SetSelection(page, index);
  d.changed = true;
  return d;
}

bool COutputPages::CanPositionToWrong(int page, int selection, const wxString& storedCode) {
  if (page != PAGE_COMPILE && page != PAGE_CONVERSION) return false;
  if (selection < 0) return false;
  return storedCode.StartsWith("E") || storedCode.StartsWith("W");
}

tagLocateTarget COutputPages::LocateTarget(int page, int selection,
                                           const tagErrorMessage& stored) {
  tagLocateTarget target;
  if (page != PAGE_COMPILE && page != PAGE_CONVERSION && page != PAGE_FIND) return target;
  if (selection < 0) return target;
  // Kind 4 leads to no file, so it is decided before the empty path ends the search.
  if (stored.nLocateKind == 4) {
    target.kind = tagLocateTarget::SYSTEM_BLOCK_SAVING_RANGE;
    return target;
  }
  if (stored.strFilePath.empty()) return target;
  target.strPath = stored.strFilePath;
  switch (stored.nLocateKind) {
    case 0:
      if (stored.nLDRow < 0 || stored.nLDCol < 0) return tagLocateTarget{};
      target.nLDRow = stored.nLDRow;
      target.nLDCol = stored.nLDCol;
      break;
    case 1:
    case 2:
      target.nLDRow = stored.nLDRow;
      target.nLDCol = stored.nLDCol;
      target.nSFCRow = stored.nSFCRow;
      target.nSFCCol = stored.nSFCCol;
      break;
    case 3:
      if (stored.nLine < 0) return tagLocateTarget{};
      target.nLine = stored.nLine;
      break;
    default:
      return tagLocateTarget{};
  }
  target.kind = tagLocateTarget::PROGRAM;
  return target;
}
