// The interface-language manager: finds the languages available (the English
// "languages" library beside the program, then the program's own Chinese
// resources), selects one from the stored "Language" value (else the system
// language), puts it in effect, stores a new choice, and remembers whether
// the choice changed during this run.
#pragma once
#include <wx/string.h>

#include <memory>
#include <vector>

class CResourceModule;

struct CLanguageEntry {
  int m_nLangId = 0;
  int m_nCodePage = 0;
  wxString m_strDisplayName;  // "English (United States)[en-US]"
  wxString m_strModulePath;   // empty for the program's own resources
  CResourceModule* m_pModule = nullptr;  // not owned; see CLanguageManager
};

class CLanguageManager {
 public:
  CLanguageManager();
  ~CLanguageManager();

  // Discovers the languages and reads the stored choice. Always true.
  bool Load();
  // Index of the entry of the selected language (or of the system language
  // when none is stored); 0 when no entry has it.
  int GetSelectedIndex() const;
  // Makes that entry the selected language and stores it ("Language").
  // The language in effect changes only at the next start.
  void StoreLanguage(int index);
  const CLanguageEntry* GetEntry(int index) const;
  int GetEntryCount() const { return static_cast<int>(m_entries.size()); }

  int GetSelectedLangId() const { return m_nSelectedLangId; }
  int GetStartLangId() const { return m_nStartLangId; }
  bool IsLanguageChanged() const { return m_bChanged; }
  void SetLanguageChanged(bool changed) { m_bChanged = changed; }
  // True when the English library was found and loaded.
  bool HasLanguagesLibrary() const { return m_libraryModule != nullptr; }

  // File name of the languages library in the program folder.
  static const char* const kLibraryFileName;  // "languages.so"

 private:
  std::vector<CLanguageEntry> m_entries;
  std::unique_ptr<CResourceModule> m_libraryModule;
  int m_nSelectedLangId = 0;
  int m_nStartLangId = 0;
  bool m_bChanged = false;
};

bool g_fCreateLanguageManager();
void g_fDestroyLanguageManager();
CLanguageManager* g_fGetLanguageManager();
// Puts the selected language in effect: its resources become current and the
// process-wide interface language is set. Always true.
bool g_fApplyUILanguage();
int g_fGetUILanguageID();
bool g_fIsChineseUI();
bool g_fIsEnglishUI();
// Display name of the language in effect since start.
wxString g_fGetCurrentLanguageName();
void g_fSetLanguageChanged(bool changed);
bool g_fIsLanguageChanged();
// Deletes the stored window layout except the toolbar customisation, and the
// two stored editor fonts (after a language change, at exit).
void g_fResetStoredLayout();
