/*
 * Turns data-block source into runs of consecutive register values in the image. The line checker
 * judges each line alone, while the current run carries the register position from one line to the
 * next. A faulty line is reported and the loop goes on, so one compile can show the faults of
 * several lines; success is judged by comparing the error count before and after. On failure the
 * image may already hold some runs.
 */
#include "platform/compiler/DataBlockCompiler.h"

#include "platform/compiler/CheckResult.h"
#include "platform/compiler/CompileReport.h"
#include "platform/compiler/CompilerMessages.h"
#include "platform/compiler/ICompileExecuter.h"
#include "platform/compiler/OperandForm.h"
#include "platform/datamodel/DBData.h"

bool g_fCompileDataBlock(const wxString& path, const wxString& name, ICompileExecuter& checker,
                         const tagProgramLimits& limits, CCompileReport& report,
                         CDataBlockImage* image) {
  CDBData source;
  if (!source.OpenFile(path)) {
    report.Error(E_CMP_UNREADABLE, {name, source.GetErrorText()}, path);
    return false;
  }
  const int errorsBefore = report.ErrorCount();
  const wxArrayString lines = wxSplit(source.GetText(), '\n', 0);
  tagCheckResult result;
  tagDataRun* run = nullptr;
  for (size_t i = 0; i < lines.size(); ++i) {
    const tagSourcePlace place{static_cast<int>(i), -1, -1, -1, name};
    if (!checker.Verify(lines[i], &result, 0)) {
      for (const tagCheckMessage& message : result.messages)
        report.CheckerError(message, path, place);
      // A refused line may have held the address of a new run. Dropping the old run keeps the
      // values below from landing in its registers; they are reported as having no address
      // instead.
      run = nullptr;
      continue;
    }
    size_t first = 0;
    if (!result.nOperandKinds.empty() && result.nOperandKinds[0] == OPERAND_ELEMENT) {
      const tagOperandForm address = g_fReadOperandForm(result.strAddrList[0]);
      image->m_runs.push_back({address.strReg == "R" ? AREA_R : AREA_D,
                               static_cast<uint32_t>(address.nNumber), {}});
      run = &image->m_runs.back();
      first = 1;
    } else if (result.strAddrList.empty()) {
      continue;  // comment or empty line
    } else if (!run) {
      // Values with no address above them have no register to go to.
      report.Error(E_DB_NOT_ADDRESS, {result.strAddrList[0]}, path, place);
      continue;
    }
    const int highest = run->nArea == AREA_R ? limits.nHighestR : limits.nHighestD;
    const wxString reg = g_fCodeAreaName(run->nArea);
    for (size_t v = first; v < result.strAddrList.size(); ++v) {
      // The checker cannot place values on a continuation line, so the end is tested again here. A
      // run from D98 that holds two values has D100 as its next target, which is refused when D99
      // is the highest.
      const int64_t target = int64_t{run->nFirst} + static_cast<int64_t>(run->values.size());
      if (target > highest) {
        report.Error(E_DB_PAST_END,
                     {result.strAddrList[v], wxString::Format("%s%lld", reg, static_cast<long long>(target)),
                      wxString::Format("%s0-%s%d", reg, reg, highest)},
                     path, place);
        break;
      }
      // The cast keeps the low 16 bits, so -1 is stored as 65535.
      run->values.push_back(static_cast<uint16_t>(g_fReadOperandForm(result.strAddrList[v]).nValue));
    }
  }
  if (report.ErrorCount() != errorsBefore) return false;
  const uint32_t words = image->CountValues();
  // A limit of zero or less switches the capacity check off.
  if (limits.nDataWords > 0 && words > limits.nDataWords) {
    report.Error(E_CMP_DATA_CAPACITY,
                 {name, wxString::Format("%u", words),
                  wxString::Format("%lld", static_cast<long long>(limits.nDataWords))},
                 path);
    return false;
  }
  return true;
}
