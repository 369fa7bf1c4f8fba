#include "app/language/ToolkitLanguage.h"

#include <wx/translation.h>

#include <memory>

#include "platform/base/InterfaceLanguage.h"

void g_fApplyToolkitLanguage(int langId) {
  auto translations = std::make_unique<wxTranslations>();
  // A fixed language, not the system's: the program may run under LANG=C.
  translations->SetLanguage(langId == LANGID_CHINESE_PRC ? wxLANGUAGE_CHINESE_SIMPLIFIED
                                                         : wxLANGUAGE_ENGLISH_US);
  // False when the catalog is not installed (or for English, which needs
  // none): the toolkit then shows its built-in English texts.
  translations->AddStdCatalog();
  wxTranslations::Set(translations.release());
}

void g_fResetToolkitLanguage() { wxTranslations::Set(nullptr); }
