// Test support: compiles that start and then wait for the finished message
// the test sends.
#pragma once
#include "mainframe/CompileJobMaker.h"
#include "platform/compiler/ICompileExecuter.h"

// Execute reports a successful start and does nothing more, so the compile stays unfinished until
// the test posts the finished message.
class StartedJob : public ICompileExecuter {
 public:
  int Verify(const wxString&, tagCheckResult*, int) override { return 0; }
  bool Execute() override { return true; }
  void Release() override {}
};

// Lends out its own job member for each compile, so the pointer stays valid as long as this maker
// lives.
class StartedJobs : public ICompileJobMaker {
 public:
  ICompileExecuter* MakeCompiler(const std::vector<tagProjFileEntry>&, wxEvtHandler*, EnumCmpOption,
                                 CDataManageCenter*) override {
    ++compiles;
    return &job;
  }
  ICompileExecuter* MakeConverter(const std::vector<tagProjFileEntry>&, wxEvtHandler*, EnumConvertType,
                                  CDataManageCenter*) override {
    return nullptr;
  }
  StartedJob job;
  int compiles = 0;
};
