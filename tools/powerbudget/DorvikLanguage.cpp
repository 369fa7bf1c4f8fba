/*
 * Sets the process language from the settings, so it must run before texts or module data are
 * fetched.
 */
#include "tools/powerbudget/DorvikLanguage.h"

#include "platform/base/InterfaceLanguage.h"
#include "platform/base/Registry.h"

void g_fApplyStoredLanguage() {
  long language = 0;
  if (!CRegistry::ReadDword(kRegistrySettingsKey, "Language", &language) || language == 0) return;
  g_fSetInterfaceLanguage(static_cast<int>(language));
}
