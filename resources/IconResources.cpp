#include "resources/IconResources.h"

#include <string>

#include "platform/base/EmbeddedFile.h"

extern const EmbeddedFile icons_files[];
extern const std::size_t icons_file_count;

bool g_fGetIconResource(const char* name, const char** svg, std::size_t* size) {
  const std::string wanted = std::string(name) + ".svg";
  for (std::size_t i = 0; i < icons_file_count; ++i) {
    if (wanted == icons_files[i].name) {
      *svg = reinterpret_cast<const char*>(icons_files[i].data);
      *size = icons_files[i].size;
      return true;
    }
  }
  return false;
}
