// The checker's own texts, in English and Chinese, chosen by the interface
// language. The checker carries them itself: it links no resource library.
#pragma once
#include <wx/string.h>

// "Failed to read PLC module information."
constexpr int IDS_DORVIK_NO_MODULE_DATA = 1;
// The grid's column headers, "|"-separated.
constexpr int IDS_DORVIK_GRID_HEADERS = 2;
constexpr int IDS_DORVIK_ACTIVE = 11;
constexpr int IDS_DORVIK_PASSIVE = 12;
// Shown in place of the results when the main module is not in the data;
// "%s" is the model.
constexpr int IDS_DORVIK_NO_MAIN_MODULE = 13;

// Texts of dialog 102, by control id (0 for the caption).
constexpr int IDD_DORVIK = 102;
constexpr int IDC_DORVIK_SERIES_LABEL = 1004;
constexpr int IDC_DORVIK_MAIN_LABEL = 1005;
constexpr int IDC_DORVIK_POWER_LABEL = 1013;
constexpr int IDC_DORVIK_CLOSE = 2;

// The message box caption, the same in both languages.
constexpr char kDorvikMessageCaption[] = "Varnix Vuvovovir";

// The string `id` in the interface language; empty for an unknown id.
wxString g_fDorvikString(int id);
// The text of control `controlId` of dialog 102 (0: the caption).
wxString g_fDorvikDialogText(int controlId);
