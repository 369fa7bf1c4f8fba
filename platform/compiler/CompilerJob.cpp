/*
 * Creates and runs the compile job: one pass of Execute compiles the files or rebuilds an upload,
 * reports, posts the end message and frees the job.
 */
#include "platform/compiler/CompilerJob.h"

#include "platform/base/EventIds.h"
#include "platform/base/InterfaceLanguage.h"
#include "platform/base/WindowMessageEvent.h"
#include "platform/compiler/CompileReport.h"
#include "platform/compiler/CompilerMessages.h"
#include "platform/compiler/ProjectCompiler.h"
#include "platform/compiler/UploadRebuild.h"

ICompileExecuter* ICompilerCreater::CreateCompiler(const std::vector<tagProjFileEntry>& files,
                                                   wxEvtHandler* messageWnd, EnumCmpOption option,
                                                   CDataManageCenter* center) {
  // The window is required because the outcome is delivered there; the range test relies on the
  // order of the option values.
  if (!center || !messageWnd || option < CMP_OPTION_DATABLOCK || option > CMP_OPTION_REGENERATE)
    return nullptr;
  g_fRegisterCompilerMessages();
  return new CCompilerJob(files, messageWnd, option, center);
}

bool CCompilerJob::Execute() {
  CCompileReport report;
  bool ok;
  uint32_t steps = 0;
  if (m_option == CMP_OPTION_REGENERATE) {
    ok = g_fRebuildFromUpload(*m_center, report);
  } else {
    ok = g_fCompileFiles(m_files, m_option, *m_center, report, &steps);
    wxString summary = wxString::Format(
        g_fLocalText("Compile finished: %d error(s)", "编译结束：%d 个错误"), report.ErrorCount());
    // The step count is shown just for a whole project that compiled.
    if (ok && m_option == CMP_OPTION_PROJECT)
      summary += wxString::Format(g_fLocalText(", %u steps", "，%u 步"), steps);
    report.Note(summary);
  }
  const int scope = m_option == CMP_OPTION_PROJECT || m_option == CMP_OPTION_REGENERATE ? 2 : 1;
  g_fPostWindowMessage(m_messageWnd, WM_COMPILE_FINISHED, scope, ok ? 0 : 1);
  // Must follow the post, which still reads members; callers may not touch the job afterwards. The
  // true returned does not mean success, which travels in the message's last argument.
  delete this;
  return true;
}
