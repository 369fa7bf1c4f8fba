#include "app/language/ToolkitLanguage.h"

#include <dlfcn.h>
#include <wx/button.h>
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

namespace {
// GTK's mnemonic form of a text: "&x" marks the key, "&&" is a plain "&".
wxString GtkMnemonics(const wxString& text) {
  wxString out;
  for (std::size_t i = 0; i < text.length(); ++i) {
    const wxUniChar c = text[i];
    if (c == '_') {
      out += "__";
    } else if (c == '&' && i + 1 < text.length()) {
      out += text[i + 1] == '&' ? wxString("&") : wxString("_");
      if (text[i + 1] == '&') ++i;
    } else {
      out += c;
    }
  }
  return out;
}
}  // namespace

void g_fSetOwnButtonText(wxButton* button, const wxString& text) {
  button->SetLabel(text);
  // A standard button whose text equals the toolkit's stock label (in its
  // loaded translation) is made a GTK stock item, which GTK names in the
  // process's language: "Yes" beside "取消" under LANG=C. Put the text back
  // as plain text. The few GTK calls are looked up at run time, so the
  // program needs no GTK headers to build.
  using GetFlag = int (*)(void*);
  using SetFlag = void (*)(void*, int);
  using SetText = void (*)(void*, const char*);
  static const auto usesStock = reinterpret_cast<GetFlag>(dlsym(RTLD_DEFAULT, "gtk_button_get_use_stock"));
  static const auto useStock = reinterpret_cast<SetFlag>(dlsym(RTLD_DEFAULT, "gtk_button_set_use_stock"));
  static const auto useUnderline = reinterpret_cast<SetFlag>(dlsym(RTLD_DEFAULT, "gtk_button_set_use_underline"));
  static const auto setLabel = reinterpret_cast<SetText>(dlsym(RTLD_DEFAULT, "gtk_button_set_label"));
  void* widget = button->GetHandle();
  if (!widget || !usesStock || !useStock || !useUnderline || !setLabel || !usesStock(widget)) return;
  useStock(widget, 0);
  useUnderline(widget, 1);
  setLabel(widget, GtkMnemonics(text).utf8_str());
}
