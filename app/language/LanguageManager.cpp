/*
 * Holds the one language manager and the functions through which the program uses it. Load lists
 * the languages of the library and of the built-in resources, and g_fApplyUILanguage then puts the
 * selected entry into effect for the interface, the toolkit and the resources. The selected id
 * follows a new choice at once, while the start id stays as Load read it. The functions that use
 * the manager accept that none exists and then do nothing or return a neutral value.
 */
#include "app/language/LanguageManager.h"

#include "app/language/SystemLanguage.h"
#include "app/language/ToolkitLanguage.h"
#include "platform/base/InterfaceLanguage.h"
#include "platform/base/ProgramPaths.h"
#include "platform/base/Registry.h"
#include "platform/datamodel/ResourceCenter.h"
#include "resources/ResourceModule.h"

const char* const CLanguageManager::kLibraryFileName = "languages.so";

namespace {
std::unique_ptr<CLanguageManager> g_manager;

// Adds an entry for each translation of the module, or just for the first when firstOnly is set.
// Entries borrow the module pointer, so the module must outlive them.
void AddEntries(std::vector<CLanguageEntry>& entries, CResourceModule* module, bool firstOnly) {
  for (const VVTranslation& t : module->Translations()) {
    CLanguageEntry entry;
    entry.m_nLangId = t.languageId;
    entry.m_nCodePage = t.codePage;
    entry.m_strDisplayName = g_fLanguageDisplayName(t.languageId);
    entry.m_strModulePath = module->Path();
    entry.m_pModule = module;
    entries.push_back(entry);
    if (firstOnly) break;
  }
}
}  // namespace

CLanguageManager::CLanguageManager() = default;
CLanguageManager::~CLanguageManager() = default;

bool CLanguageManager::Load() {
  // The old entries point into the library module that the next assignment releases, so they go
  // first.
  m_entries.clear();
  m_libraryModule = g_fLoadResourceModuleLibrary(g_fGetModulePath() + kLibraryFileName);
  // Library entries precede the built-in one. They therefore win when two entries share an id, and
  // the fallback index 0 means the library's first language if it supplied one.
  if (m_libraryModule) AddEntries(m_entries, m_libraryModule.get(), false);
  AddEntries(m_entries, g_fGetBuiltinResourceModule(), true);

  long stored = 0;
  // An id of 0 stands for no stored choice and makes the lookups use the system language.
  m_nSelectedLangId =
      CRegistry::ReadDword(kRegistrySettingsKey, "Language", &stored) ? static_cast<int>(stored) : 0;
  m_nStartLangId = m_nSelectedLangId;
  return true;
}

// With nothing stored, a system id of 1031 and entries for 1033 and 2052, no entry matches and the
// result is 0. An empty list also gives 0, so callers must check GetEntry for null.
int CLanguageManager::GetSelectedIndex() const {
  const int wanted = m_nSelectedLangId != 0 ? m_nSelectedLangId : g_fGetSystemDefaultLangID();
  for (std::size_t i = 0; i < m_entries.size(); ++i)
    if (m_entries[i].m_nLangId == wanted) return static_cast<int>(i);
  return 0;
}

void CLanguageManager::StoreLanguage(int index) {
  const CLanguageEntry* entry = GetEntry(index);
  if (!entry) return;
  // The start id is left alone, so g_fGetCurrentLanguageName still names the language of this run.
  // An index out of range stores nothing.
  m_nSelectedLangId = entry->m_nLangId;
  CRegistry::WriteDword(kRegistrySettingsKey, "Language", m_nSelectedLangId);
}

const CLanguageEntry* CLanguageManager::GetEntry(int index) const {
  if (index < 0 || index >= static_cast<int>(m_entries.size())) return nullptr;
  return &m_entries[index];
}

bool g_fCreateLanguageManager() {
  // A repeated call keeps the existing manager and does not load again, so pointers to its entries
  // stay valid.
  if (g_manager) return true;
  g_manager = std::make_unique<CLanguageManager>();
  return g_manager->Load();
}

void g_fDestroyLanguageManager() {
  // The resources of the library must not stay current once it is unloaded.
  g_fSetCurrentResourceModule(nullptr);
  // Nothing has chosen a language for the toolkit any more either.
  g_fResetToolkitLanguage();
  g_manager.reset();
}

CLanguageManager* g_fGetLanguageManager() { return g_manager.get(); }

bool g_fApplyUILanguage() {
  if (!g_manager) return true;
  const CLanguageEntry* entry = g_manager->GetEntry(g_manager->GetSelectedIndex());
  if (!entry) return true;
  g_fSetInterfaceLanguage(entry->m_nLangId);
  g_fApplyToolkitLanguage(entry->m_nLangId);
  g_fSetCurrentResourceModule(entry->m_pModule);
  return true;
}

int g_fGetUILanguageID() {
  if (!g_manager) return 0;
  const CLanguageEntry* entry = g_manager->GetEntry(g_manager->GetSelectedIndex());
  return entry ? entry->m_nLangId : 0;
}

bool g_fIsChineseUI() { return g_fGetUILanguageID() == LANGID_CHINESE_PRC; }

bool g_fIsEnglishUI() { return g_fGetUILanguageID() == LANGID_ENGLISH_US; }

wxString g_fGetCurrentLanguageName() {
  if (!g_manager) return wxString();
  // The language in effect since start is the entry the start-up selected.
  const int startId = g_manager->GetStartLangId();
  // The same rule as in GetSelectedIndex, applied to the start id so that StoreLanguage does not
  // alter the result.
  const int wanted = startId != 0 ? startId : g_fGetSystemDefaultLangID();
  for (int i = 0; i < g_manager->GetEntryCount(); ++i)
    if (g_manager->GetEntry(i)->m_nLangId == wanted) return g_manager->GetEntry(i)->m_strDisplayName;
  const CLanguageEntry* first = g_manager->GetEntry(0);
  return first ? first->m_strDisplayName : wxString();
}

void g_fSetLanguageChanged(bool changed) {
  if (g_manager) g_manager->SetLanguageChanged(changed);
}

bool g_fIsLanguageChanged() { return g_manager && g_manager->IsLanguageChanged(); }

void g_fResetStoredLayout() {
  const wxString layoutKey = wxString(kRegistryAppKey) + "\\Settings 1.0";
  // Collect first, delete afterwards: deleting while enumerating skips keys.
  const wxArrayString subKeys = CRegistry::SubKeys(layoutKey);
  // The false argument makes the comparison ignore case, so the toolbar key is kept however it is
  // capitalised.
  for (const wxString& name : subKeys)
    if (!name.IsSameAs("BCGToolbarParameters", false)) CRegistry::DeleteKey(layoutKey + "\\" + name);
  // The editor fonts are values of the settings store; the store is dropped
  // from too, so that nothing writes them back before the program ends.
  for (const char* font : {"LDFontText", "SFC_FONT"}) {
    CResourceCenter::m_pSimpleDatas->Remove(font);
    CRegistry::DeleteValue(kResourceKey, font);
  }
}
