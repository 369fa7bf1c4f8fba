/*
 * Finds files by name in a table linked into the program, the module data by language number and
 * the bitmaps by id.
 */
#include "tools/powerbudget/DorvikResources.h"

#include <string>

#include "platform/base/EmbeddedFile.h"
#include "platform/base/InterfaceLanguage.h"
#include "platform/base/UnicodeText.h"

extern const EmbeddedFile dorvik_files[];

namespace {
const EmbeddedFile* FindFile(const std::string& name) {
  // The entry with a null name ends the table; without it the search would run past the end.
  for (const EmbeddedFile* file = dorvik_files; file->name; ++file)
    if (name == file->name) return file;
  return nullptr;
}
}  // namespace

wxString g_fLoadModuleData() {
  const int language = g_fIsInterfaceChinese() ? LANGID_CHINESE_PRC : LANGID_ENGLISH_US;
  // English gives AMP_DEFINE.1033.xml, and so does any language other than Chinese.
  const EmbeddedFile* file = FindFile("AMP_DEFINE." + std::to_string(language) + ".xml");
  if (!file) return wxString();
  wxString text;
  g_fStrictFromUtf8(file->data, file->size, &text);
  return text;
}

wxBitmapBundle g_fDorvikBitmap(int id, const wxSize& size) {
  const EmbeddedFile* file = FindFile(std::to_string(id) + ".svg");
  if (!file) return wxBitmapBundle();
  return wxBitmapBundle::FromSVG(file->data, file->size, size);
}
