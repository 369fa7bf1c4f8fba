// The requests of the find, replace and go-to sheet and the checks a request
// passes before it is sent.
#pragma once
#include <wx/string.h>

// wParam of WM_FIND_REQUEST.
enum EnumFindRequest {
  FIND_REQUEST_FIND_NEXT = 0,
  FIND_REQUEST_REPLACE = 1,
  FIND_REQUEST_GOTO_LINE = 2,
  FIND_REQUEST_REPLACE_ALL = 3,
};

// Pages of the sheet.
enum EnumFindPage { FIND_PAGE_FIND = 0, FIND_PAGE_REPLACE = 1, FIND_PAGE_GOTO = 2 };

// Longest find and replacement texts; longest line number (digits).
constexpr int kFindTextLimit = 32;
constexpr int kGotoLineLimit = 6;

// The string id that refuses the request (0: it may be sent). For a go-to
// request `find` is the line number text.
int g_fFindRequestRefusal(int request, const wxString& find, const wxString& replace);

// "Replace completed, total <count> items replaced", after a replace all.
wxString g_fReplaceCountText(int count);
