// Where the system block sheet plugs into the application: its folder
// installs the opener at start, so the application does not link the sheet.
#pragma once
#include <functional>

class CAppServices;
struct tagSysBlockInfo;

// Runs the sheet modally on the pages of `node` over the project's record.
using SysBlockSheetOpener = std::function<void(CAppServices& services, int node, tagSysBlockInfo& record)>;
void g_fSetSysBlockSheetOpener(SysBlockSheetOpener opener);
const SysBlockSheetOpener& g_fSysBlockSheetOpener();
