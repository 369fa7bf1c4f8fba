// Command ids keep the numbers the program has always used (menus, toolbars,
// accelerators), many of them above the toolkit's 0x7FFF limit for menu
// items. That limit only exists for 16-bit menu ids on another platform; the
// toolkit here stores ids as int. The filter below lets exactly that check
// pass and leaves every other assertion to `next`.
#pragma once
#include <wx/debug.h>

// Installs the filter in front of the current assertion handler.
void g_fInstallCommandIdAssertFilter();
// True for the toolkit's menu-item id range check.
bool g_fIsCommandIdRangeAssert(const wxString& cond, const wxString& msg);
