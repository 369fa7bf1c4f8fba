/*
 * Turns the controller's answer to a force, unforce or write command into a line of text and keeps
 * the force table in step with what was accepted. The element names are formatted first, then the
 * table is updated, and the report is built from both lists.
 */
#include "mainframe/ElemWriteResult.h"

#include "app/common/ResString.h"
#include "platform/datamodel/ElemAddress.h"
#include "platform/datamodel/SoftAddr.h"
#include "platform/datamodel/monitor/ForceTable.h"
#include "platform/datamodel/tables/GVTList.h"
#include "platform/link/ElemWriteResultEvent.h"

namespace {
constexpr int IDS_UNFORCE = 63048, IDS_FORCE = 63049, IDS_WRITE = 63050;
}  // namespace

wxString g_fFormatElementList(const CSoftAddrMap& map, bool toOctal, const CGVTList* gvt,
                              bool showSymbol) {
  wxString list;
  for (const auto& [key, entry] : map) {
    wxString text = entry->strElemName;
    // Converted before the symbol lookup, so the variable table is searched with the octal
    // address. Without a symbol that address is what gets listed.
    if (toOctal) g_fChangeAddrBase(text, 10, 8);
    wxString symbol;
    if (showSymbol && gvt && gvt->FindNameByAddress(text, &symbol) && !symbol.empty()) text = symbol;
    if (!list.empty()) list += ",";
    list += text;
  }
  return list;
}

bool g_fApplyElemWriteResult(const tagCommunicateResult& result, const CSoftAddrMap& refused,
                             CForceTable& table, const CGVTList* gvt, bool showSymbol,
                             tagCommandResultLine* line) {
  const int command = result.nCommand;
  const bool force = command == 217 || command == 221;
  const bool unforce = command == 218 || command == 222;
  const bool write = command == 220 || command == 224;
  // Any other command leaves both the table and the line untouched.
  if (!force && !unforce && !write) return false;
  const wxString failed = refused.IsEmpty() ? wxString() : g_fFormatElementList(refused, false, gvt, showSymbol);
  const wxString requested = g_fFormatElementList(result.requested, true, gvt, showSymbol);
  tagCommandResult report;
  report.nResult = result.nResult;
  report.strOperation = CResString(force ? IDS_FORCE : unforce ? IDS_UNFORCE : IDS_WRITE);
  report.nParamCount = 1;
  report.strParam1 = requested;
  if (result.nResult == 1) {
    for (const auto& [key, entry] : result.requested) {
      // If one of three forced elements is refused, two enter the table and the refused one is
      // named in the second parameter.
      if (refused.Lookup(key)) continue;  // the controller did not take it
      if (force) table.AddForceAddr(entry.get());
      else if (unforce) table.RemoveForceAddr(entry.get());
    }
    if (!failed.empty()) {
      report.nParamCount = 2;
      report.strParam2 = failed;
    }
  } else if (!failed.empty()) {
    // The command failed as a whole, so the table stays as it was and both lists share the first
    // parameter.
    report.strParam1 = requested + "," + failed;
  }
  *line = g_fCommandResultLine(report);
  return true;
}
