// The settings tree the program keeps for the user. Key and value names are
// those of HKEY_CURRENT_USER\Software\MOLTRANE ZOZUZUZU\Varnix Vuvovovir; the
// tree lives in one configuration file with the same group and value names
// (a key "A\B" is the group "/A/B").
//
// The file is $VARNIX_SETTINGS_DIR/settings.ini when that variable is set
// (tests use a temporary folder), else in the user's configuration folder.
// Every write is flushed at once, so another process sees it.
#pragma once
#include <wx/arrstr.h>
#include <wx/string.h>

class wxConfigBase;

// "Software\MOLTRANE ZOZUZUZU\Varnix Vuvovovir"
extern const char* const kRegistryAppKey;
// "Software\MOLTRANE ZOZUZUZU\Varnix Vuvovovir\Settings"
extern const char* const kRegistrySettingsKey;

class CRegistry {
 public:
  // Path of the file that holds the tree.
  static wxString FilePath();

  static bool ReadDword(const wxString& key, const wxString& value, long* out);
  static bool WriteDword(const wxString& key, const wxString& value, long data);
  static bool ReadString(const wxString& key, const wxString& value, wxString* out);
  static bool WriteString(const wxString& key, const wxString& value, const wxString& data);
  static bool ValueExists(const wxString& key, const wxString& value);
  static bool DeleteValue(const wxString& key, const wxString& value);
  static bool KeyExists(const wxString& key);
  // Deletes the key with everything below it. False when it did not exist.
  static bool DeleteKey(const wxString& key);
  // Names of the direct sub-keys of a key, in stored order.
  static wxArrayString SubKeys(const wxString& key);
  // Value names directly under a key.
  static wxArrayString ValueNames(const wxString& key);

  // The configuration object itself, for code that stores whole structures
  // (the window layout). Callers must not keep its path changed.
  static wxConfigBase& Config();
  static void Flush();
  // Drops the in-memory tree so that the next access reads the file again
  // (after the settings folder changed).
  static void Reload();

  // A settings file that could not be read as it stood: it was moved to
  // `movedTo` (empty when that failed; the file is then left alone and
  // nothing is written this run) and the defaults are in use.
  struct DamagedFile {
    wxString path;
    wxString movedTo;
    bool IsSet() const { return !path.empty(); }
  };
  // Opens the tree when needed; hands out the damage once, for the message.
  static DamagedFile TakeDamagedFile();

  // "A\B\C" -> "/A/B/C"
  static wxString GroupPath(const wxString& key);
};
