/*
 * Forwards each request for a compile or conversion job to the compiler library through one shared
 * object.
 */
#include "mainframe/CompileJobMaker.h"

namespace {
class CCompilerLibraryJobs : public ICompileJobMaker {
 public:
  ICompileExecuter* MakeCompiler(const std::vector<tagProjFileEntry>& files,
                                 wxEvtHandler* messageWnd, EnumCmpOption option,
                                 CDataManageCenter* center) override {
    // The creater ends with this call, so the job it returns must be able to outlive it.
    ICompilerCreater creater;
    return creater.CreateCompiler(files, messageWnd, option, center);
  }
  ICompileExecuter* MakeConverter(const std::vector<tagProjFileEntry>& files,
                                  wxEvtHandler* messageWnd, EnumConvertType type,
                                  CDataManageCenter* center) override {
    ICompilerCreater creater;
    return creater.CreateConverter(files, messageWnd, type, center);
  }
};
}  // namespace

ICompileJobMaker& g_fCompilerLibraryJobs() {
  // Built on the first call and shared by all callers, who must not delete it.
  static CCompilerLibraryJobs jobs;
  return jobs;
}
