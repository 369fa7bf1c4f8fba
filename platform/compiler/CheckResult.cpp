/*
 * Turns the coded messages of a checked line into readable text and resets the record for the next
 * line.
 */
#include "platform/compiler/CheckResult.h"

#include "platform/compiler/CompilerMessages.h"
#include "platform/datamodel/ErrorCenter.h"
#include "platform/datamodel/ErrorMessage.h"

int tagCheckMessage::GetSecondParam() const {
  long value = -1;
  if (params.size() < 2 || !params[1].ToLong(&value)) return -1;
  return static_cast<int>(value);
}

wxString tagCheckResult::GetMessageText(size_t index) const {
  if (index >= messages.size()) return wxString();
  // The catalogue must be filled before the lookup; a code it does not know is shown as the code
  // itself.
  g_fRegisterCompilerMessages();
  tagErrorMessage record;
  record.strCode = messages[index].strCode;
  if (!CErrorCenter::GetMessageA(record)) return record.strCode;
  return CErrorCenter::FormatText(record.strText, messages[index].params);
}

// A field added to the record needs its line here, or its value carries over to the next line
// checked.
void tagCheckResult::Clear() {
  const tagCheckResult empty;
  strInsName.clear();
  strStoredName.clear();
  nInsClass = empty.nInsClass;
  nInsType = empty.nInsType;
  nElemKind = empty.nElemKind;
  dwCode = empty.dwCode;
  strAddrList.Empty();
  strSymbolList.Empty();
  nOperandKinds.clear();
  nDataTypes.clear();
  nOperandPositions.clear();
  strComment.clear();
  messages.clear();
  nFirstErrorPos = empty.nFirstErrorPos;
}
