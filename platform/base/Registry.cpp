/*
 * Keeps a registry-like tree of settings in one shared wxFileConfig, where backslash keys become
 * groups and values become entries. The first call that needs the config opens it, after checking
 * the file for damage, and calls that change a value flush it at once. Reload drops the config and
 * the damage record together, so the next call starts from the file again. The C entries at the
 * end use the same calls under the fixed settings key.
 */
#include "platform/base/Registry.h"
#include "platform/base/SharedSettings.h"

#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/stdpaths.h>
#include <wx/sstream.h>
#include <wx/utils.h>

#include <memory>
#include <mutex>
#include <string>

#include "platform/base/RegistryFileCheck.h"

const char* const kRegistryAppKey = "Software\\MOLTRANE ZOZUZUZU\\Varnix Vuvovovir";
const char* const kRegistrySettingsKey = "Software\\MOLTRANE ZOZUZUZU\\Varnix Vuvovovir\\Settings";

namespace {
// Guards the three variables below; Open and NamesUnder expect their caller to hold it.
std::recursive_mutex g_mutex;
std::unique_ptr<wxFileConfig> g_config;
CRegistry::DamagedFile g_damaged;
bool g_damageReported = false;

// The first free name beside the file for a damaged copy.
wxString AsideName(const wxString& path) {
  // Tries settings.ini.damaged first, then settings.ini.damaged.1, settings.ini.damaged.2 and so
  // on, so earlier damaged copies are kept.
  wxString aside = path + ".damaged";
  for (int n = 1; wxFileName::Exists(aside); ++n) aside = wxString::Format("%s.damaged.%d", path, n);
  return aside;
}

wxFileConfig& Open() {
  if (!g_config) {
    const wxString path = CRegistry::FilePath();
    wxFileName::Mkdir(wxFileName(path).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    // The toolkit's reader asserts on some damage before any window exists;
    // such a file is moved aside (never deleted) and the defaults are used.
    std::string text;
    // A file that cannot be read, such as one that does not exist yet, is not treated as damaged
    // here.
    if (g_fReadSettingsFileText(path, &text) && g_fIsSettingsTextDamaged(text)) {
      g_damaged.path = path;
      const wxString aside = AsideName(path);
      // The false forbids overwriting an existing file. An empty movedTo records that the move
      // failed, and the choice below depends on it.
      g_damaged.movedTo = wxRenameFile(path, aside, false) ? aside : wxString();
    }
    if (g_damaged.path == path && g_damaged.movedTo.empty()) {
      // Could not be moved: work in memory and leave the file as it is.
      wxStringInputStream nothing(wxEmptyString);
      g_config = std::make_unique<wxFileConfig>(nothing);
    } else {
      // After a successful move nothing is left at the path, so this starts empty and the next
      // flush creates a new file there.
      g_config = std::make_unique<wxFileConfig>(wxEmptyString, wxEmptyString, path,
                                                wxEmptyString, wxCONFIG_USE_LOCAL_FILE);
    }
    // Settings files are created for the owner alone: 0666 without the 0077 bits is 0600.
    g_config->SetUmask(0077);
  }
  return *g_config;
}

// Splits "A\B" + value into the full entry path "/A/B/value".
wxString EntryPath(const wxString& key, const wxString& value) {
  return CRegistry::GroupPath(key) + "/" + value;
}
}  // namespace

// Turns a key into an absolute group path whatever separators surround it: "\A\B\" gives "/A/B",
// and an empty key gives "/", the root.
wxString CRegistry::GroupPath(const wxString& key) {
  wxString path = key;
  path.Replace("\\", "/");
  while (path.StartsWith("/")) path.Remove(0, 1);
  while (path.EndsWith("/")) path.RemoveLast();
  return "/" + path;
}

wxString CRegistry::FilePath() {
  wxString dir;
  // A variable that is set but empty counts as unset. VARNIX_SETTINGS_DIR is taken as the folder
  // itself, while the other two choices get the program's own sub-folder.
  if (!wxGetEnv("VARNIX_SETTINGS_DIR", &dir) || dir.empty()) {
    wxString xdg;
    if (wxGetEnv("XDG_CONFIG_HOME", &xdg) && !xdg.empty())
      dir = xdg + "/varnix-vuvovovir";
    else
      dir = wxGetHomeDir() + "/.config/varnix-vuvovovir";
  }
  return dir + "/settings.ini";
}

bool CRegistry::ReadDword(const wxString& key, const wxString& value, long* out) {
  std::lock_guard lock(g_mutex);
  wxString text;
  if (!Open().Read(EntryPath(key, value), &text)) return false;
  long number = 0;
  // The whole text must be a number: "12" is read, "12abc" is refused, and on refusal *out keeps
  // its old value, so callers can preset a default.
  if (!text.ToLong(&number)) return false;
  *out = number;
  return true;
}

bool CRegistry::WriteDword(const wxString& key, const wxString& value, long data) {
  std::lock_guard lock(g_mutex);
  const bool ok = Open().Write(EntryPath(key, value), data);
  Open().Flush();
  return ok;
}

bool CRegistry::ReadString(const wxString& key, const wxString& value, wxString* out) {
  std::lock_guard lock(g_mutex);
  return Open().Read(EntryPath(key, value), out);
}

bool CRegistry::WriteString(const wxString& key, const wxString& value, const wxString& data) {
  std::lock_guard lock(g_mutex);
  const bool ok = Open().Write(EntryPath(key, value), data);
  Open().Flush();
  return ok;
}

bool CRegistry::ValueExists(const wxString& key, const wxString& value) {
  std::lock_guard lock(g_mutex);
  return Open().HasEntry(EntryPath(key, value));
}

bool CRegistry::DeleteValue(const wxString& key, const wxString& value) {
  std::lock_guard lock(g_mutex);
  // The false keeps the group when its last entry goes, so KeyExists still finds a key whose
  // values were all deleted.
  const bool ok = Open().DeleteEntry(EntryPath(key, value), false);
  Open().Flush();
  return ok;
}

bool CRegistry::KeyExists(const wxString& key) {
  std::lock_guard lock(g_mutex);
  return Open().HasGroup(GroupPath(key));
}

bool CRegistry::DeleteKey(const wxString& key) {
  std::lock_guard lock(g_mutex);
  if (!Open().HasGroup(GroupPath(key))) return false;
  const bool ok = Open().DeleteGroup(GroupPath(key));
  Open().Flush();
  return ok;
}

namespace {
// The names of a key's sub-keys (`groups`) or values; the caller holds the lock.
wxArrayString NamesUnder(wxFileConfig& cfg, const wxString& group, bool groups) {
  wxArrayString names;
  // SetPath creates a group that does not exist, so without this check merely listing a key would
  // add it to the settings.
  if (!cfg.HasGroup(group)) return names;
  const wxString old = cfg.GetPath();
  cfg.SetPath(group);
  wxString name;
  long cookie = 0;
  for (bool more = groups ? cfg.GetFirstGroup(name, cookie) : cfg.GetFirstEntry(name, cookie); more;
       more = groups ? cfg.GetNextGroup(name, cookie) : cfg.GetNextEntry(name, cookie))
    names.Add(name);
  // The config is shared, also through Config(), so the current path must be put back or relative
  // names used elsewhere would land in this group.
  cfg.SetPath(old);
  return names;
}
}  // namespace

wxArrayString CRegistry::SubKeys(const wxString& key) {
  std::lock_guard lock(g_mutex);
  return NamesUnder(Open(), GroupPath(key), true);
}

wxArrayString CRegistry::ValueNames(const wxString& key) {
  std::lock_guard lock(g_mutex);
  return NamesUnder(Open(), GroupPath(key), false);
}

// The lock covers only the opening. The reference is good until Reload destroys the object.
wxConfigBase& CRegistry::Config() {
  std::lock_guard lock(g_mutex);
  return Open();
}

void CRegistry::Flush() {
  std::lock_guard lock(g_mutex);
  // Does not open the config: if nothing has used it, there is nothing to write.
  if (g_config) g_config->Flush();
}

void CRegistry::Reload() {
  std::lock_guard lock(g_mutex);
  // Destroying a wxFileConfig first writes its unsaved changes to the file.
  g_config.reset();
  g_damaged = DamagedFile();
  g_damageReported = false;
}

CRegistry::DamagedFile CRegistry::TakeDamagedFile() {
  std::lock_guard lock(g_mutex);
  // Opening runs the damage check, so the answer is right even when no setting was read before.
  Open();
  if (g_damageReported) return DamagedFile();
  // Set even when there was no damage; later calls get an empty record until Reload clears the
  // flag.
  g_damageReported = true;
  return g_damaged;
}

// The C entries of SharedSettings.h; here so that every program using the
// settings tree links them.

extern "C" int VvReadSettingDword(const char* name, long* out) {
  // Returns 0 for a null argument, a missing value or text that is not a number.
  return name && out && CRegistry::ReadDword(kRegistrySettingsKey, wxString::FromUTF8(name), out)
             ? 1
             : 0;
}

extern "C" void VvWriteSettingDword(const char* name, long value) {
  if (name) CRegistry::WriteDword(kRegistrySettingsKey, wxString::FromUTF8(name), value);
}
