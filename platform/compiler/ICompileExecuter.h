// The compiler library's objects as the program sees them: executers made by
// ICompilerCreater and freed with Release(), never deleted, since the
// library owns them.
#pragma once
#include <wx/string.h>

class CDataManageCenter;
class wxEvtHandler;
struct tagCheckResult;

class ICompileExecuter {
 public:
  // Checks one line. Non-zero when it is valid; `result` is filled either way
  // (on refusal with the messages). `flags` is reserved and 0.
  virtual int Verify(const wxString& line, tagCheckResult* result, int flags) = 0;
  virtual void Release() = 0;

 protected:
  virtual ~ICompileExecuter() = default;
};

// Stateless; made on the stack for each use.
class ICompilerCreater {
 public:
  // The instruction-line checker. It reads the queryers and the variable
  // tables from the data centre at every check, so it follows what the
  // program hands the centre. Null without a data centre.
  ICompileExecuter* CreateILVerifier(wxEvtHandler* messageWnd, CDataManageCenter* center);
  // The data-block line checker for the highest D and R numbers of the
  // model (-1: the model has none of that register).
  ICompileExecuter* CreateDBVerifier(wxEvtHandler* messageWnd, int highestD, int highestR);
};
