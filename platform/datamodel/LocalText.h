// The data model's own user texts: each is given in English and Chinese and
// the interface language chooses (the platform libraries carry their texts).
#pragma once
#include <wx/string.h>

#include "platform/base/InterfaceLanguage.h"

inline wxString g_fLocalText(const char* english, const char* chinese) {
  return wxString::FromUTF8(g_fIsInterfaceChinese() ? chinese : english);
}
