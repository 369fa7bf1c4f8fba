/*
 * Keeps a short list of project paths in step with the settings. Add and Remove change the list in
 * memory and then go through Changed, which saves it and calls the handler; Load fills it without
 * either. OpenEntry leaves the opening to a callback and acts on its result.
 */
#include "app/startup/RecentProjects.h"

#include <wx/filename.h>

#include "platform/base/Registry.h"

namespace {
wxString ListKey() { return wxString(kRegistryAppKey) + "\\Recent File List"; }

bool SamePath(const wxString& a, const wxString& b) {
  return wxFileName(a).SameAs(wxFileName(b));
}
}  // namespace

wxString g_fRecentMenuLabel(std::size_t index, const wxString& path) {
  wxString shown = path;
  // Doubling makes the menu show a literal "&": index 0 with "/a&b" gives "&1 /a&&b".
  shown.Replace("&", "&&");
  return wxString::Format("&%zu %s", index + 1, shown);
}

void CRecentProjectList::Load() {
  m_entries.clear();
  for (std::size_t i = 1; i <= kMaxEntries; ++i) {
    wxString path;
    // Missing or empty values are skipped, so the entries close up over a gap.
    if (CRegistry::ReadString(ListKey(), wxString::Format("File%zu", i), &path) && !path.empty())
      m_entries.push_back(path);
  }
}

void CRecentProjectList::Save() const {
  // Deleting the key first removes values left from a longer list, such as "File4" when three
  // entries remain.
  CRegistry::DeleteKey(ListKey());
  for (std::size_t i = 0; i < m_entries.size(); ++i)
    CRegistry::WriteString(ListKey(), wxString::Format("File%zu", i + 1), m_entries[i]);
}

void CRecentProjectList::Add(const wxString& path) {
  if (path.empty()) return;
  for (std::size_t i = 0; i < m_entries.size(); ++i) {
    if (SamePath(m_entries[i], path)) {
      m_entries.erase(m_entries.begin() + i);
      break;
    }
  }
  m_entries.insert(m_entries.begin(), path);
  if (m_entries.size() > kMaxEntries) m_entries.resize(kMaxEntries);
  Changed();
}

void CRecentProjectList::Remove(std::size_t index) {
  if (index >= m_entries.size()) return;
  m_entries.erase(m_entries.begin() + index);
  Changed();
}

bool CRecentProjectList::OpenEntry(std::size_t index, bool busy, const wxString& openProjectPath,
                                   const std::function<EnumRecentOpen(const wxString&)>& open) {
  if (busy || index >= m_entries.size()) return false;
  // A copy is needed, because the callback may change the list and invalidate a reference into it.
  const wxString path = m_entries[index];
  if (!openProjectPath.empty() && SamePath(path, openProjectPath)) return false;
  const EnumRecentOpen result = open(path);
  if (result == EnumRecentOpen::Opened) return true;
  if (result == EnumRecentOpen::Declined) return false;
  // The list may have changed while opening (the open adds its project).
  for (std::size_t i = 0; i < m_entries.size(); ++i) {
    if (SamePath(m_entries[i], path)) {
      Remove(i);
      break;
    }
  }
  return false;
}
