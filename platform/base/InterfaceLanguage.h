// The process-wide interface language. Windows kept it per thread; here one
// value serves the whole process. The model libraries and the query library
// read it to choose which language of their texts to hand out.
#pragma once
#include <wx/string.h>

constexpr int LANGID_ENGLISH_US = 1033;
constexpr int LANGID_CHINESE_PRC = 2052;

// Sets the interface language id (1033, 2052, ...). Thread-safe.
void g_fSetInterfaceLanguage(int langId);
// The interface language id; 2052 until something sets another.
int g_fGetInterfaceLanguage();
// True for 2052; every other id reads the English texts.
bool g_fIsInterfaceChinese();

// C entry for shared libraries that must not link C++ symbols of the program.
extern "C" int VvGetInterfaceLanguage();

// One of a platform library's own texts, given in English and Chinese (UTF-8),
// in the interface language.
inline wxString g_fLocalText(const char* english, const char* chinese) {
  return wxString::FromUTF8(g_fIsInterfaceChinese() ? chinese : english);
}
