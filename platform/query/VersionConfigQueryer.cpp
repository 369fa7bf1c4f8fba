/*
 * Parses the version text into a list whose positions carry the meaning: first a version, then an
 * address, then the entry lines. The size of the list decides which kind of line is accepted next.
 * A line that does not fit is skipped, so an entry standing before the version or the address is
 * dropped. The queryer keeps the finished list and hands out copies.
 */
#include "platform/query/VersionConfigQueryer.h"

#include "platform/query/IVersionConfigQueryer.h"

namespace {
// Digits separated by single dots: "2.1.2".
bool IsVersion(const wxString& text) {
  if (text.empty() || text.StartsWith(".") || text.EndsWith(".") || text.Contains(".."))
    return false;
  for (wxUniChar c : text)
    if (c != '.' && (c < '0' || c > '9')) return false;
  return true;
}

// One word holding a scheme: "https://host/path". No spaces, no field marks.
bool IsAddress(const wxString& text) {
  const int scheme = text.Find("://");
  if (scheme <= 0 || text.length() <= static_cast<size_t>(scheme) + 3) return false;
  for (wxUniChar c : text)
    if (c <= ' ' || c == '|' || c == 0x7F) return false;
  return true;
}

bool IsEntryLine(const wxString& line) {
  const int first = line.Find('|');
  if (first <= 0) return false;
  const wxString key = line.Left(first);
  const wxString after = line.Mid(first + 1);
  const int second = after.Find('|');
  if (second == wxNOT_FOUND) return false;
  for (wxUniChar c : key)
    if (c <= ' ') return false;
  // The form is key|version|address. A third '|' ends up in the address part, where IsAddress
  // refuses it.
  return IsVersion(after.Left(second)) && IsAddress(after.Mid(second + 1));
}

class CVersionConfigQueryer : public IVersionConfigQueryer {
 public:
  explicit CVersionConfigQueryer(wxArrayString list) : m_list(std::move(list)) {}
  void Release() override { delete this; }
  void GetVersionList(wxArrayString* list) const override { *list = m_list; }

 private:
  wxArrayString m_list;
};
}  // namespace

wxArrayString g_fParseVersionConfig(const wxString& text) {
  wxArrayString list;
  wxString rest = text;
  while (!rest.empty()) {
    wxString line = rest.BeforeFirst('\n');
    rest = rest.Find('\n') == wxNOT_FOUND ? wxString() : rest.AfterFirst('\n');
    // Also removes the '\r' of a Windows line end, which the checks in IsVersion and IsAddress
    // would refuse.
    line.Trim(true).Trim(false);
    if (line.empty() || line.StartsWith("#")) continue;
    if (list.empty()) {
      if (IsVersion(line)) list.Add(line);
    } else if (list.size() == 1) {
      if (IsAddress(line)) list.Add(line);
    } else if (IsEntryLine(line)) {
      list.Add(line);
    }
  }
  return list;
}

IVersionConfigQueryer* g_fNewVersionConfigQueryer(const wxString& text) {
  // A zero character is no text: the server sent something else.
  if (text.Find(wxUniChar(0)) != wxNOT_FOUND) return nullptr;
  return new CVersionConfigQueryer(g_fParseVersionConfig(text));
}
