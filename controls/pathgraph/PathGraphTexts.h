// The path graph's own texts in English (1033) and Chinese (2052), in the
// program's interface language.
#pragma once
#include <wx/string.h>

enum EnumPathGraphText {
  PG_FONT_FACE = 9027,      // the label font's face
  PG_ZOOM_RANGE = 9029,     // the zoom dialog's refusal
  PG_MENU_ZOOM = 9030,      // context menu entries
  PG_MENU_START = 9031,
  PG_ZOOM_TITLE = 9032,     // "Set Zoom Scale"
  PG_ZOOM_LABEL = 9033,     // "Scaling"
  PG_START_TITLE = 9034,    // "Set Start Point"
  PG_START_X = 9035,
  PG_START_Y = 9036,
  PG_OK = 9037,
  PG_CANCEL = 9038,
  PG_ABOUT_TITLE = 9039,
  PG_ABOUT_TEXT = 9040,
  PG_NOT_A_NUMBER = 9041,
};

wxString g_fPathGraphText(int id);
