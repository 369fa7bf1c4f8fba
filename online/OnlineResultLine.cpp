/*
 * Packs a result code and operation text into a command record, formats it and adds the line to
 * CErrorCenter.
 */
#include "online/OnlineResultLine.h"

#include "platform/datamodel/ErrorCenter.h"
#include "platform/link/CommandResultLine.h"

void g_fAddOnlineResultLine(long result, const wxString& operation) {
  tagCommandResult command;
  command.nResult = result;
  command.strOperation = operation;
  const tagCommandResultLine line = g_fCommandResultLine(command);
  CErrorCenter::AddMessage(line.message, line.params);
}
