// The compiler library's objects as the program sees them: executers made by
// ICompilerCreater and freed with Release(), never deleted, since the
// library owns them.
#pragma once
#include <wx/string.h>

#include <vector>

#include "platform/query/IProjectQueryer.h"

class CDataManageCenter;
class wxEvtHandler;
struct tagCheckResult;

// What a compile covers.
enum EnumCmpOption {
  CMP_OPTION_DATABLOCK = 0,        // one data-block file
  CMP_OPTION_PROGRAM = 1,          // one program unit
  CMP_OPTION_PROJECT = 2,          // the whole project's file list
  CMP_OPTION_REGENERATE = 3,       // rebuild the units from uploaded images (no list)
};

// The language a converter turns a program unit into.
enum EnumConvertType {
  CONVERT_TO_IL = 0,
  CONVERT_TO_LD = 1,
  CONVERT_TO_SFC = 2,
};

class ICompileExecuter {
 public:
  // Checks one line. Non-zero when it is valid; `result` is filled either way
  // (on refusal with the messages). `flags` is reserved and 0. Only the line
  // checkers answer; a compiler or converter refuses every line.
  virtual int Verify(const wxString& line, tagCheckResult* result, int flags) = 0;
  // Starts the job of a compiler or converter. It runs on its own and ends
  // with WM_COMPILE_FINISHED or WM_CONVERT_FINISHED (a CWindowMessageEvent)
  // queued to the message window; afterwards the executer frees itself.
  // False when the job could not start (then no message follows and the
  // caller still calls Release()). Line checkers have no job: false.
  virtual bool Execute() = 0;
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
  // A compile of the files (copied: the caller may drop its list at once)
  // into the image files of the project's Release folder. Null without a
  // data centre or message window.
  ICompileExecuter* CreateCompiler(const std::vector<tagProjFileEntry>& files,
                                   wxEvtHandler* messageWnd, EnumCmpOption option,
                                   CDataManageCenter* center);
  // A conversion of the one program unit in `files` (LD and IL; charts are
  // refused). The converted unit is written to g_fConvertedUnitPath
  // (CompilerPaths.h), never over a project file; the frame moves it into
  // place, so a refused conversion leaves the project as it was. Execute
  // converts at once on the caller's thread; its messages go to the
  // conversion page. Null without a data centre or message window.
  ICompileExecuter* CreateConverter(const std::vector<tagProjFileEntry>& files,
                                    wxEvtHandler* messageWnd, EnumConvertType type,
                                    CDataManageCenter* center);
};
