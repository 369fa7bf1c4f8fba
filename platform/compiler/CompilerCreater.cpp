/*
 * Creates the verifiers for instruction lines and for data-block lines, with the message texts
 * registered beforehand.
 */
#include "platform/compiler/CompilerMessages.h"
#include "platform/compiler/DBVerifier.h"
#include "platform/compiler/ICompileExecuter.h"
#include "platform/compiler/ILVerifier.h"

ICompileExecuter* ICompilerCreater::CreateILVerifier(wxEvtHandler* /*messageWnd*/,
                                                     CDataManageCenter* center) {
  // Callers must be ready for null when there is no data centre.
  if (!center) return nullptr;
  g_fRegisterCompilerMessages();
  return new CILVerifier(center);
}

// Needs no data centre, just the highest D and R numbers.
ICompileExecuter* ICompilerCreater::CreateDBVerifier(wxEvtHandler* /*messageWnd*/, int highestD,
                                                     int highestR) {
  g_fRegisterCompilerMessages();
  return new CDBVerifier(highestD, highestR);
}
