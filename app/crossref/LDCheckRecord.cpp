/*
 * Copies a compiler check result into the ladder model's own record, operand by operand.
 */
#include "app/crossref/LDCheckRecord.h"

#include "platform/compiler/CheckResult.h"

tagLDCheckRecord g_fMakeLDCheckRecord(const tagCheckResult& result) {
  tagLDCheckRecord record;
  record.strName = result.strInsName;
  record.nKind = result.nElemKind;
  for (int i = 0; i < result.GetOperandCount(); ++i) {
    record.operands.push_back(result.strAddrList[i]);
    // A symbol list entry equal to the address means the operand has none.
    const bool listed = i < static_cast<int>(result.strSymbolList.size());
    // The symbol list may be shorter than the operand list. An empty string fills the gap, so
    // `operands` and `symbols` keep equal length and matching indexes.
    const wxString symbol = listed ? result.strSymbolList[i] : wxString();
    record.symbols.push_back(symbol == result.strAddrList[i] ? wxString() : symbol);
  }
  record.operandKinds = result.nOperandKinds;
  record.dataTypes = result.nDataTypes;
  return record;
}
