// A wizard plug-in's own string table: rows of an id with its English and
// Chinese text (UTF-8), looked up in the program's interface language
// (g_fProcessInterfaceLanguage, read through the program's C entry).
#pragma once
#include <wx/string.h>

#include "platform/base/ProcessEntries.h"

struct tagWizardTextRow {
  int id;
  const char* english;
  const char* chinese;
};

// The text of `id` in `language` (1033 English, anything else Chinese); empty when unknown.
template <size_t N>
wxString g_fWizardText(const tagWizardTextRow (&rows)[N], int id, int language) {
  for (const tagWizardTextRow& row : rows)
    if (row.id == id) return wxString::FromUTF8(language == 1033 ? row.english : row.chinese);
  return wxString();
}
