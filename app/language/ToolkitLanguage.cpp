#include "app/language/ToolkitLanguage.h"

#include <wx/translation.h>

#include <memory>

#include "platform/base/InterfaceLanguage.h"

void g_fApplyToolkitLanguage(int langId) {
  auto translations = std::make_unique<wxTranslations>();
  // A fixed language, not the system's: the program may run under LANG=C.
  // Named by its code: the toolkit builds its whole language table the first
  // time it is asked about a language by number.
  if (langId == LANGID_CHINESE_PRC) {
    translations->SetLanguage("zh_CN");
    // False when the catalog is not installed: the toolkit then shows its
    // built-in English texts.
    translations->AddStdCatalog();
  } else {
    // English needs no catalog: the built-in texts are English.
    translations->SetLanguage("en_US");
  }
  wxTranslations::Set(translations.release());
}

void g_fResetToolkitLanguage() { wxTranslations::Set(nullptr); }
