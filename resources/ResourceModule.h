// Access to the resource modules: the built-in Chinese one and the English
// "languages" library. One of them is current; every string and menu the
// program shows is taken from the current module by its id.
#pragma once
#include <wx/string.h>

#include <memory>
#include <unordered_map>
#include <vector>

#include "resources/ResourceTable.h"

class wxDynamicLibrary;

class CResourceModule {
 public:
  // Wraps a table; `library` (may be null) keeps a loaded library alive.
  CResourceModule(const VVResourceModule* table, std::unique_ptr<wxDynamicLibrary> library,
                  wxString path);
  ~CResourceModule();

  // The string with that id; false when the module has none.
  bool FindString(int id, wxString* text) const;
  // The flat entries of menu `menuId` (the depth-0 entry first); empty when absent.
  std::vector<VVMenuEntry> MenuEntries(int menuId) const;
  // Ids of every menu in the module, in table order.
  std::vector<int> MenuIds() const;
  // Ids of every string entry, in table order (a repeated id shows twice).
  std::vector<int> StringIds() const;
  const std::vector<VVTranslation>& Translations() const { return m_translations; }
  const wxString& Path() const { return m_path; }

 private:
  const VVResourceModule* m_table;
  std::unique_ptr<wxDynamicLibrary> m_library;
  wxString m_path;
  std::vector<VVTranslation> m_translations;
  std::unordered_map<int, const char*> m_strings;
};

// The Chinese module built into the program (lives for the whole run).
CResourceModule* g_fGetBuiltinResourceModule();
// Loads a languages library; null when it cannot be loaded or holds no valid table.
std::unique_ptr<CResourceModule> g_fLoadResourceModuleLibrary(const wxString& path);

// The module every lookup uses; the built-in one until set.
CResourceModule* g_fGetCurrentResourceModule();
void g_fSetCurrentResourceModule(CResourceModule* module);

// Loads the string `id` of the current module; empty when missing.
wxString g_fLoadResString(int id);

// The bytes of bitmap resource `id` (PNG); false when there is none.
bool g_fGetBitmapResource(int id, const unsigned char** data, std::size_t* size);
