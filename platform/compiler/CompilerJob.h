// The compile job behind ICompilerCreater::CreateCompiler. Execute does the
// whole compile on the caller's thread, writing the compile page lines as
// it goes, then queues WM_COMPILE_FINISHED to the message window (wParam 1
// one file, 2 the project or an upload rebuild; lParam 0 success) and frees
// itself: the message arrives once the caller's event loop runs again.
#pragma once
#include <vector>

#include "platform/compiler/ICompileExecuter.h"

class CCompilerJob : public ICompileExecuter {
 public:
  CCompilerJob(const std::vector<tagProjFileEntry>& files, wxEvtHandler* messageWnd,
               EnumCmpOption option, CDataManageCenter* center)
      : m_files(files), m_messageWnd(messageWnd), m_option(option), m_center(center) {}

  int Verify(const wxString&, tagCheckResult*, int) override { return 0; }
  bool Execute() override;
  void Release() override { delete this; }

 private:
  ~CCompilerJob() override = default;

  std::vector<tagProjFileEntry> m_files;
  wxEvtHandler* m_messageWnd;
  EnumCmpOption m_option;
  CDataManageCenter* m_center;
};
