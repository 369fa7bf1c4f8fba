// The compile and conversion jobs are not built yet: the creators make none.
#include "platform/compiler/ICompileExecuter.h"

ICompileExecuter* ICompilerCreater::CreateCompiler(const std::vector<tagProjFileEntry>&,
                                                   wxEvtHandler*, EnumCmpOption,
                                                   CDataManageCenter*) {
  return nullptr;
}

ICompileExecuter* ICompilerCreater::CreateConverter(const std::vector<tagProjFileEntry>&,
                                                    wxEvtHandler*, EnumConvertType,
                                                    CDataManageCenter*) {
  return nullptr;
}
