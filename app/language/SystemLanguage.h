// The system's default language, as a language id (1033, 2052, ...), read
// from the locale environment (LC_ALL, LC_MESSAGES, LANG, in that order).
#pragma once
#include <wx/string.h>

int g_fGetSystemDefaultLangID();
bool g_fIsSystemChinese();
bool g_fIsSystemEnglish();
// The platform is never an old system that needs the button renaming.
bool g_fIsNT6OrLater();

// Language id of a locale name such as "zh_CN.UTF-8" or "en_US"; 0 when unknown.
int g_fLangIdFromLocaleName(const wxString& locale);
// "English (United States)[en-US]"-style name of a language id; empty when unknown.
wxString g_fLanguageDisplayName(int langId);
