// Where the frame gets its compile and conversion jobs: the compiler
// library's creators, or a test's own jobs.
#pragma once
#include <vector>

#include "platform/compiler/ICompileExecuter.h"

class ICompileJobMaker {
 public:
  virtual ~ICompileJobMaker() = default;
  // Null when no job can be made.
  virtual ICompileExecuter* MakeCompiler(const std::vector<tagProjFileEntry>& files,
                                         wxEvtHandler* messageWnd, EnumCmpOption option,
                                         CDataManageCenter* center) = 0;
  virtual ICompileExecuter* MakeConverter(const std::vector<tagProjFileEntry>& files,
                                          wxEvtHandler* messageWnd, EnumConvertType type,
                                          CDataManageCenter* center) = 0;
};

// The compiler library's jobs.
ICompileJobMaker& g_fCompilerLibraryJobs();
