/*
 * Reads the stored interface language and shows message boxes through g_fUserInteraction. The
 * question boxes set their own buttons and default, then go through g_fMessageBox, which adds the
 * caption.
 */
#include "app/common/CommonRoutines.h"

#include "app/common/UserInteraction.h"
#include "platform/base/InterfaceLanguage.h"
#include "platform/base/Registry.h"

const char* const kProductName = "Varnix Vuvovovir";
const char* const kTextHash = "#";
const char* const kTextOn = "ON";
const char* const kTextOff = "OFF";
const char* const kTextTrans = "TRANS";
const char* const kTextAsc = "ASC";
const char* const kTextModtcp = "MODTCP";
const char* const kTextFreetcp = "FREETCP";
const char* const kTextTrue = "true";

namespace {
int g_languageFlag = 0;
}

int g_fReadUILanguage() {
  long language = 0;
  // A failed read leaves the flag alone: after an earlier read that set it to 1, this returns 0
  // and g_fGetLanguageFlag still gives 1.
  if (!CRegistry::ReadDword(kRegistrySettingsKey, "Language", &language)) return 0;
  if (language == LANGID_CHINESE_PRC) {
    g_languageFlag = 0;
    return 2;
  }
  g_languageFlag = 1;
  return 1;
}

int g_fGetLanguageFlag() { return g_languageFlag; }

bool g_fIsVistaOrLater() { return true; }

int g_fMessageBox(const wxString& text, long type, wxWindow* owner) {
  return g_fUserInteraction().MessageBox(text, kProductName, type, owner);
}

int g_fMessageBoxYesNo(const wxString& text, long type, wxWindow* owner) {
  // The old button bits must be cleared, not just added to: MB_OKCANCEL (1) combined with MB_YESNO
  // (4) would give 5, MB_RETRYCANCEL. The icon bits stay.
  return g_fMessageBox(text, (type & ~(MB_TYPEMASK | MB_DEFMASK)) | MB_YESNO | MB_DEFBUTTON2, owner);
}

int g_fMessageBoxOkCancel(const wxString& text, long type, wxWindow* owner) {
  return g_fMessageBox(text, (type & ~(MB_TYPEMASK | MB_DEFMASK)) | MB_OKCANCEL | MB_DEFBUTTON2,
                       owner);
}

int g_fMessageBoxYesNoCancel(const wxString& text, long type, wxWindow* owner) {
  return g_fMessageBox(text, (type & ~(MB_TYPEMASK | MB_DEFMASK)) | MB_YESNOCANCEL | MB_DEFBUTTON3,
                       owner);
}
