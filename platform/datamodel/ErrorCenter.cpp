/*
 * Collects output messages on numbered pages and tells the output window about each change. A
 * coded message gets its text, and possibly its page, from the catalogues before it is stored and
 * sent as an event. The pages, catalogues and window handler live in one process-wide store.
 * Events go out after the store's lock is released, so a handler may call back into the error
 * centre.
 */
#include "platform/datamodel/ErrorCenter.h"

#include <wx/thread.h>

#include <array>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/datamodel/ErrorCatalogue.h"
#include "platform/base/InterfaceLanguage.h"

wxDEFINE_EVENT(EVT_OUTPUT_MESSAGE, COutputMessageEvent);

COutputMessageEvent::COutputMessageEvent(int request, const tagErrorMessage& message)
    : wxThreadEvent(EVT_OUTPUT_MESSAGE, WM_OUTPUT_MESSAGE), m_message(message) {
  SetInt(request);
}

// Makes deep copies of the strings, so that an event queued from a worker thread shares no string
// data with the sender.
wxEvent* COutputMessageEvent::Clone() const {
  auto* copy = new COutputMessageEvent(*this);
  copy->m_message.strCode = m_message.strCode.Clone();
  copy->m_message.strFilePath = m_message.strFilePath.Clone();
  copy->m_message.strText = m_message.strText.Clone();
  copy->m_message.strPlace = m_message.strPlace.Clone();
  return copy;
}

namespace {
constexpr int kPages = 4;

struct Store {
  std::recursive_mutex mutex;
  std::array<std::vector<tagErrorMessage>, kPages> pages;
  std::vector<std::pair<const tagMessageText*, std::size_t>> catalogues{
      {kDataModelMessages, kDataModelMessageCount}};
  wxEvtHandler* handler = nullptr;
  // True for a page while its clear request is being delivered; ClearMessage uses it to stop
  // recursion.
  std::array<bool, kPages> clearing{};
};

Store& TheStore() {
  static Store store;
  return store;
}

bool ValidPage(int page) { return page >= 1 && page <= kPages; }

// An exact variant in any catalogue wins over the general entry, variant 0. Among equals the
// earliest registered catalogue wins, and null means that neither exists.
const tagMessageText* FindText(const wxString& code, int variant) {
  Store& s = TheStore();
  const tagMessageText* fallback = nullptr;
  for (const auto& [entries, count] : s.catalogues) {
    for (std::size_t i = 0; i < count; ++i) {
      if (code != entries[i].code) continue;
      if (entries[i].variant == variant) return &entries[i];
      if (entries[i].variant == 0 && !fallback) fallback = &entries[i];
    }
  }
  return fallback;
}

wxString CatalogueText(const tagMessageText& entry) {
  return g_fLocalText(entry.english, entry.chinese);
}

void Deliver(int request, const tagErrorMessage& message) {
  wxEvtHandler* handler = TheStore().handler;
  if (!handler) return;
  COutputMessageEvent event(request, message);
  // On the main thread the handler runs before this returns. Other threads queue a heap copy,
  // which the handler's queue then owns.
  if (wxThread::IsMain())
    handler->ProcessEvent(event);
  else
    handler->QueueEvent(event.Clone());
}
}  // namespace

void CErrorCenter::SetOutputWnd(wxEvtHandler* handler) {
  std::lock_guard lock(TheStore().mutex);
  TheStore().handler = handler;
}

// Expands in one pass, so a percent sign inside a parameter is not expanded again. The format "%s:
// %d%%" with M0 and 5 gives "M0: 5%". Both markers insert the parameter's text as it is, a missing
// parameter inserts nothing, and other percent signs are copied.
wxString CErrorCenter::FormatText(const wxString& format, const wxArrayString& params) {
  wxString out;
  size_t next = 0;
  for (size_t i = 0; i < format.length(); ++i) {
    const wxUniChar c = format[i];
    if (c == '%' && i + 1 < format.length()) {
      const wxUniChar kind = format[i + 1];
      if (kind == '%') {
        out += '%';
        ++i;
        continue;
      }
      if (kind == 's' || kind == 'd') {
        if (next < params.size()) out += params[next];
        ++next;
        ++i;
        continue;
      }
    }
    out += c;
  }
  return out;
}

bool CErrorCenter::AddMessage(const tagErrorMessage& message) {
  return AddMessage(message, wxArrayString());
}

// Builds the line as code, place and text: E1112 at place Main with text T gives "E1112: Main: T"
// in English. A message without a code needs its own text and a valid page, and its parameters are
// not used.
bool CErrorCenter::AddMessage(const tagErrorMessage& message, const wxArrayString& params) {
  tagErrorMessage line = message;
  if (!line.strCode.empty()) {
    const tagMessageText* entry = FindText(line.strCode, line.nSenderMark);
    wxString text;
    if (entry) {
      text = FormatText(CatalogueText(*entry), params);
      if (entry->page) line.nPage = entry->page;
    } else {
      // An unknown code still shows its parameters. The zero escape character keeps wxJoin from
      // altering spaces inside them.
      text = wxJoin(params, ' ', 0);
    }
    if (!ValidPage(line.nPage)) line.nPage = PAGE_COMPILE;
    if (!line.strPlace.empty()) text = line.strPlace + g_fLocalText(": ", "：") + text;
    line.strText = text.empty() ? line.strCode : line.strCode + ": " + text;
  } else if (line.strText.empty() || !ValidPage(line.nPage)) {
    return false;
  }
  Store& s = TheStore();
  {
    std::lock_guard lock(s.mutex);
    auto& page = s.pages[line.nPage - 1];
    // The zero-based position must be taken before the line is added; GetMessageA finds the line
    // by it.
    line.nIndex = static_cast<int>(page.size());
    page.push_back(line);
  }
  Deliver(OUTPUT_INSERT, line);
  return true;
}

// The handler may answer the request by calling this again for the same page. That inner call
// empties the page and returns at the flag, so no second request is sent.
void CErrorCenter::ClearMessage(int page) {
  if (!ValidPage(page)) return;
  Store& s = TheStore();
  std::unique_lock lock(s.mutex);
  s.pages[page - 1].clear();
  if (s.clearing[page - 1]) return;  // the window answering our own request
  s.clearing[page - 1] = true;
  // Released during delivery so that other threads are not blocked while the handler runs.
  lock.unlock();
  tagErrorMessage request;
  request.nPage = page;
  request.nIndex = -1;
  // Relies on consecutive request codes: page 3 sends OUTPUT_CLEAR_PAGE1 + 2.
  Deliver(OUTPUT_CLEAR_PAGE1 + page - 1, request);
  lock.lock();
  s.clearing[page - 1] = false;
}

void CErrorCenter::ClearAllMessage() {
  for (int page = 1; page <= kPages; ++page) ClearMessage(page);
}

// Looks up the bare catalogue text by code and variant; parameter markers stay unexpanded.
bool CErrorCenter::GetMessageA(tagErrorMessage& message) {
  std::lock_guard lock(TheStore().mutex);
  const tagMessageText* entry = FindText(message.strCode, message.nSenderMark);
  if (!entry) {
    message.strText.clear();
    return false;
  }
  message.strText = CatalogueText(*entry);
  return true;
}

bool CErrorCenter::GetMessageA(int index, int page, tagErrorMessage& message) {
  if (!ValidPage(page)) return false;
  Store& s = TheStore();
  std::lock_guard lock(s.mutex);
  const auto& lines = s.pages[page - 1];
  if (index < 0 || index >= static_cast<int>(lines.size())) return false;
  message = lines[index];
  return true;
}

int CErrorCenter::GetMessageCount(int page) {
  if (!ValidPage(page)) return 0;
  std::lock_guard lock(TheStore().mutex);
  return static_cast<int>(TheStore().pages[page - 1].size());
}

void CErrorCenter::AddCatalogue(const tagMessageText* entries, std::size_t count) {
  std::lock_guard lock(TheStore().mutex);
  // Stores the pointer, not the entries, so the array must stay alive as long as lookups can
  // happen.
  TheStore().catalogues.emplace_back(entries, count);
}

// Registered catalogues remain, so codes can still be looked up afterwards. No clear events are
// sent.
void CErrorCenter::Destroy() {
  Store& s = TheStore();
  std::lock_guard lock(s.mutex);
  for (auto& page : s.pages) page.clear();
  s.handler = nullptr;
}
