// The list of recently used projects (4 entries, newest first), kept in the
// settings under "Recent File List" as "File1".."File4" and written there at
// every change, so a crash loses none. Commands 57616 + n open entry n.
#pragma once
#include <wx/string.h>

#include <functional>
#include <vector>

constexpr int ID_FILE_MRU_FIRST = 57616;
constexpr int ID_FILE_MRU_LAST = 57631;

// How an attempt to open a listed project ended.
enum class EnumRecentOpen {
  Opened,
  Declined,  // the open project was kept (its changes neither saved nor dropped)
  Failed,    // the listed project could not be opened
};

// The File menu text of entry `index` (from 0): its number as the mnemonic,
// then the path as it stands (an "&" in it is no mnemonic).
wxString g_fRecentMenuLabel(std::size_t index, const wxString& path);

class CRecentProjectList {
 public:
  static constexpr std::size_t kMaxEntries = 4;

  // Called after every change of the entries (the File menu follows them).
  void SetChangeHandler(std::function<void()> handler) { m_onChange = std::move(handler); }

  void Load();
  void Save() const;
  // Puts a path at the top (moving it when already listed), keeping 4 entries.
  void Add(const wxString& path);
  void Remove(std::size_t index);
  const std::vector<wxString>& Entries() const { return m_entries; }

  // What opening entry `index` does:
  //  - ignored while `busy` (an action pending or monitoring);
  //  - nothing when the entry is the project already open;
  //  - otherwise `open` is called, and an entry that cannot be opened is
  //    removed; one whose open was declined stays.
  // Returns true when `open` was called and succeeded.
  bool OpenEntry(std::size_t index, bool busy, const wxString& openProjectPath,
                 const std::function<EnumRecentOpen(const wxString&)>& open);

 private:
  void Changed() const {
    Save();
    if (m_onChange) m_onChange();
  }

  std::vector<wxString> m_entries;
  std::function<void()> m_onChange;
};
