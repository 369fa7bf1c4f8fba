/*
 * Searches the table of built-in files from the front for a name made from the id, such as 291.xml
 * for 291, and decodes its bytes from UTF-8.
 */
#include "platform/base/XmlSettings.h"

#include <cstring>

#include "platform/base/EmbeddedFile.h"

extern const EmbeddedFile xml_settings_files[];
extern const std::size_t xml_settings_file_count;

bool g_fGetXMLSetting(int id, wxString& text) {
  const std::string wanted = std::to_string(id) + ".xml";
  for (std::size_t i = 0; i < xml_settings_file_count; ++i) {
    const EmbeddedFile& f = xml_settings_files[i];
    if (wanted == f.name) {
      text = wxString::FromUTF8(reinterpret_cast<const char*>(f.data), f.size);
      return true;
    }
  }
  return false;
}
