// The compile job is not built yet: the creator makes none.
#include "platform/compiler/ICompileExecuter.h"

ICompileExecuter* ICompilerCreater::CreateCompiler(const std::vector<tagProjFileEntry>&,
                                                   wxEvtHandler*, EnumCmpOption,
                                                   CDataManageCenter*) {
  return nullptr;
}
