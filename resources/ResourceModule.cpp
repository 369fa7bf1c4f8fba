#include "resources/ResourceModule.h"

#include <wx/dynlib.h>
#include <wx/log.h>

#include <atomic>

extern const VVResourceModule vv_builtin_resource_module;

CResourceModule::CResourceModule(const VVResourceModule* table,
                                 std::unique_ptr<wxDynamicLibrary> library, wxString path)
    : m_table(table), m_library(std::move(library)), m_path(std::move(path)) {
  m_translations.assign(table->translations, table->translations + table->translationCount);
  m_strings.reserve(table->stringCount);
  for (std::size_t i = 0; i < table->stringCount; ++i)
    m_strings.emplace(table->strings[i].id, table->strings[i].text);
}

CResourceModule::~CResourceModule() = default;

bool CResourceModule::FindString(int id, wxString* text) const {
  const auto it = m_strings.find(id);
  if (it == m_strings.end()) return false;
  *text = wxString::FromUTF8(it->second);
  return true;
}

std::vector<VVMenuEntry> CResourceModule::MenuEntries(int menuId) const {
  std::vector<VVMenuEntry> entries;
  for (std::size_t i = 0; i < m_table->menuCount; ++i)
    if (m_table->menus[i].menuId == menuId) entries.push_back(m_table->menus[i]);
  return entries;
}

std::vector<int> CResourceModule::StringIds() const {
  std::vector<int> ids;
  for (std::size_t i = 0; i < m_table->stringCount; ++i) ids.push_back(m_table->strings[i].id);
  return ids;
}

std::vector<int> CResourceModule::MenuIds() const {
  std::vector<int> ids;
  for (std::size_t i = 0; i < m_table->menuCount; ++i)
    if (m_table->menus[i].depth == 0) ids.push_back(m_table->menus[i].menuId);
  return ids;
}

CResourceModule* g_fGetBuiltinResourceModule() {
  static CResourceModule builtin(&vv_builtin_resource_module, nullptr, wxString());
  return &builtin;
}

std::unique_ptr<CResourceModule> g_fLoadResourceModuleLibrary(const wxString& path) {
  wxLogNull quiet;  // a missing library is an expected case, reported by the caller
  auto library = std::make_unique<wxDynamicLibrary>();
  if (!library->Load(path, wxDL_NOW)) return nullptr;
  auto* table = static_cast<const VVResourceModule*>(library->GetSymbol(VV_RESOURCE_MODULE_SYMBOL));
  if (!table || table->formatVersion != kVVResourceFormatVersion) return nullptr;
  return std::make_unique<CResourceModule>(table, std::move(library), path);
}

namespace {
std::atomic<CResourceModule*> g_current{nullptr};
}

CResourceModule* g_fGetCurrentResourceModule() {
  CResourceModule* module = g_current.load();
  return module ? module : g_fGetBuiltinResourceModule();
}

void g_fSetCurrentResourceModule(CResourceModule* module) { g_current.store(module); }

wxString g_fLoadResString(int id) {
  wxString text;
  g_fGetCurrentResourceModule()->FindString(id, &text);
  return text;
}

#include <string>

#include "platform/base/EmbeddedFile.h"

extern const EmbeddedFile bitmaps_files[];
extern const std::size_t bitmaps_file_count;

bool g_fGetBitmapResource(int id, const unsigned char** data, std::size_t* size) {
  const std::string wanted = std::to_string(id) + ".png";
  for (std::size_t i = 0; i < bitmaps_file_count; ++i) {
    if (wanted == bitmaps_files[i].name) {
      *data = bitmaps_files[i].data;
      *size = bitmaps_files[i].size;
      return true;
    }
  }
  return false;
}
