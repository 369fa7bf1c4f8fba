/*
 * Turns a command's result into a message code, a variant and the texts for that variant's fields.
 */
#include "platform/link/CommandResultLine.h"

wxString g_fCommandResultCode(long result) {
  // The codes do not follow the result by a fixed offset (6 gives W2006, 8 gives W2007, 11 gives
  // W2012), so they are listed one by one.
  switch (result) {
    case 1: return "W2001";
    case 3: return "W2003";
    case 4: return "W2004";
    case 6: return "W2006";
    case 8: return "W2007";
    case 9: return "W2008";
    case 10: return "W2009";
    case 11: return "W2012";
    case 12: return "W2013";
    case 13: return "W2014";
    case 14: return "W2015";
    case 15: return "W2016";
    case 16: return "W2017";
    case 17: return "W2018";
    case 18: return "W2019";
    case 19: return "W2020";
    case 20: return "W2021";
    default: return "W2002";
  }
}

tagCommandResultLine g_fCommandResultLine(const tagCommandResult& result) {
  tagCommandResultLine line;
  line.message.strCode = g_fCommandResultCode(result.nResult);
  line.message.nPage = PAGE_COMMUNICATION;
  // Decided before the parameter count, which is ignored here.
  if (result.bStoppedMonitoring) {
    line.message.nSenderMark = 3;
    line.params.Add(result.strOperation);
    return line;
  }
  const int variant = result.nParamCount < 0 ? 0 : (result.nParamCount > 2 ? 2 : result.nParamCount);
  line.message.nSenderMark = variant;
  line.params.Add(result.strOperation);
  // The operation comes again before each parameter: "Run" with two gives Run, Run, first, Run,
  // second.
  if (variant >= 1) {
    line.params.Add(result.strOperation);
    line.params.Add(result.strParam1);
  }
  if (variant == 2) {
    line.params.Add(result.strOperation);
    line.params.Add(result.strParam2);
  }
  return line;
}
