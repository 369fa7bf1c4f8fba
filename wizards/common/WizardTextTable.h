// A wizard plug-in's own string table: rows of an id with its English and
// Chinese text (UTF-8), looked up in the program's interface language, which
// the plug-in reads through the program's C entry.
#pragma once
#include <dlfcn.h>
#include <wx/string.h>

struct tagWizardTextRow {
  int id;
  const char* english;
  const char* chinese;
};

// The program's interface language; Chinese when the entry is missing.
inline int g_fWizardInterfaceLanguage() {
  using LanguageGetter = int (*)();
  auto getter = reinterpret_cast<LanguageGetter>(dlsym(RTLD_DEFAULT, "VvGetInterfaceLanguage"));
  return getter ? getter() : 2052;
}

// The text of `id` in `language` (1033 English, anything else Chinese); empty when unknown.
template <size_t N>
wxString g_fWizardText(const tagWizardTextRow (&rows)[N], int id, int language) {
  for (const tagWizardTextRow& row : rows)
    if (row.id == id) return wxString::FromUTF8(language == 1033 ? row.english : row.chinese);
  return wxString();
}
