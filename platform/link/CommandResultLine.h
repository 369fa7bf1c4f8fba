// The output line that reports a controller command's result: the code
// W2001-W2021 chosen by the result, the variant by the number of parameters
// (3: a failure that ended monitoring), and the texts that fill the catalogue text's "%s" fields.
#pragma once
#include <wx/arrstr.h>
#include <wx/string.h>

#include "platform/datamodel/ErrorMessage.h"

struct tagCommandResult {
  long nResult = 0;
  wxString strOperation;  // the operation text, e.g. "Run"
  int nParamCount = 0;    // 0, 1 or 2
  wxString strParam1;
  wxString strParam2;
  bool bStoppedMonitoring = false;  // the failure ended monitoring: variant 3, the operation alone
};

struct tagCommandResultLine {
  tagErrorMessage message;  // code, page 1, nSenderMark = variant
  wxArrayString params;     // in the order of the text's "%s" fields
};

tagCommandResultLine g_fCommandResultLine(const tagCommandResult& result);
// The code alone: "W2001" for 1, "W2003" for 3, ... "W2002" for the rest.
wxString g_fCommandResultCode(long result);
