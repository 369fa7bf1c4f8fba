/*
 * Translates between locale names, language ids and display names through one table, kKnown. The
 * system's language is the first non-empty locale variable passed through that table. Nothing is
 * cached, so each check reads the environment again.
 */
#include "app/language/SystemLanguage.h"

#include <wx/utils.h>

#include "platform/base/InterfaceLanguage.h"

namespace {
struct KnownLanguage {
  int langId;
  const char* locale;  // language_COUNTRY
  const char* name;    // the language's own name
};

// The languages the program can be asked for; anything else is "unknown" and
// falls back to the first available entry.
const KnownLanguage kKnown[] = {
    {1033, "en_US", "English (United States)"},
    {2057, "en_GB", "English (United Kingdom)"},
    {2052, "zh_CN", "\xe4\xb8\xad\xe6\x96\x87(\xe4\xb8\xad\xe5\x8d\x8e\xe4\xba\xba\xe6\xb0\x91\xe5\x85\xb1\xe5\x92\x8c\xe5\x9b\xbd)"},
    {1028, "zh_TW", "\xe4\xb8\xad\xe6\x96\x87(\xe5\x8f\xb0\xe6\xb9\xbe)"},
    {1031, "de_DE", "Deutsch (Deutschland)"},
    {1036, "fr_FR", "Fran\xc3\xa7" "ais (France)"},
    {1041, "ja_JP", "\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e (\xe6\x97\xa5\xe6\x9c\xac)"},
};
}  // namespace

int g_fLangIdFromLocaleName(const wxString& locale) {
  // Drops the encoding and the modifier: "zh_CN.UTF-8" becomes "zh_CN" and "de_DE@euro" becomes
  // "de_DE".
  const wxString base = locale.BeforeFirst('.').BeforeFirst('@');
  for (const auto& k : kKnown)
    if (base.IsSameAs(k.locale, false)) return k.langId;
  // A bare language ("en", "zh") takes its first country above.
  const wxString language = base.BeforeFirst('_');
  // A known language with an unlisted country also ends here: "en_AU" gives 1033. "C" matches
  // nothing and gives 0.
  for (const auto& k : kKnown)
    if (wxString(k.locale).BeforeFirst('_').IsSameAs(language, false) && !language.empty())
      return k.langId;
  return 0;
}

wxString g_fLanguageDisplayName(int langId) {
  for (const auto& k : kKnown) {
    if (k.langId != langId) continue;
    wxString tag = k.locale;
    tag.Replace("_", "-");
    return wxString::FromUTF8(k.name) + "[" + tag + "]";
  }
  return wxString();
}

int g_fGetSystemDefaultLangID() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    wxString value;
    // The first non-empty variable decides even when its locale is unknown: LC_ALL=C with
    // LANG=zh_CN.UTF-8 gives 0, not 2052.
    if (wxGetEnv(variable, &value) && !value.empty()) return g_fLangIdFromLocaleName(value);
  }
  return 0;
}

// Mainland Chinese alone counts: "zh_TW" maps to 1028 and gives false.
bool g_fIsSystemChinese() { return g_fGetSystemDefaultLangID() == LANGID_CHINESE_PRC; }

bool g_fIsSystemEnglish() { return g_fGetSystemDefaultLangID() == LANGID_ENGLISH_US; }

bool g_fIsNT6OrLater() { return true; }
