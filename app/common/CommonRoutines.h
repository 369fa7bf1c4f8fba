// Routines every part of the program shares: the stored interface language,
// localised message boxes with the product's caption, and a few texts.
#pragma once
#include <wx/string.h>

#include "platform/base/MessageBoxTypes.h"

class wxWindow;

// The caption of every message box and the main window's title.
extern const char* const kProductName;  // "Varnix Vuvovovir"

// Text constants the editors share.
extern const char* const kTextHash;      // "#"
extern const char* const kTextOn;        // "ON"
extern const char* const kTextOff;       // "OFF"
extern const char* const kTextTrans;     // "TRANS"
extern const char* const kTextAsc;       // "ASC"
extern const char* const kTextModtcp;    // "MODTCP"
extern const char* const kTextFreetcp;   // "FREETCP"
extern const char* const kTextTrue;      // "true"

// Reads the stored "Language" value: 0 when it is missing, 2 for 2052
// (Chinese), 1 for any other language.
int g_fReadUILanguage();
// 1 when the last successful read found a language other than Chinese.
int g_fGetLanguageFlag();

// On this platform the old-system button renaming never applies: always true.
bool g_fIsVistaOrLater();

// A message box with the caption "Varnix Vuvovovir". `type` carries the icon
// (MB_ICONWARNING for errors and refusals, MB_ICONQUESTION for questions).
int g_fMessageBox(const wxString& text, long type = MB_OK, wxWindow* owner = nullptr);
// Yes and No, No the default.
int g_fMessageBoxYesNo(const wxString& text, long type = MB_ICONQUESTION, wxWindow* owner = nullptr);
// OK and Cancel, Cancel the default.
int g_fMessageBoxOkCancel(const wxString& text, long type = MB_ICONQUESTION,
                          wxWindow* owner = nullptr);
// Yes, No and Cancel, Cancel the default.
int g_fMessageBoxYesNoCancel(const wxString& text, long type = MB_ICONQUESTION,
                             wxWindow* owner = nullptr);
