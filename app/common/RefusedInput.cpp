/*
 * Turns the first message of a failed check into one compile-page error record and hands it to
 * CErrorCenter.
 */
#include "app/common/RefusedInput.h"

#include "platform/compiler/CheckResult.h"
#include "platform/datamodel/ErrorCenter.h"

namespace {
constexpr int kVerifierSenderMark = 2;
}  // namespace

bool g_fReportRefusedInput(const tagCheckResult& result, const wxString& filePath) {
  // Taking the first message below needs a non-empty list.
  if (result.messages.empty()) return false;
  const tagCheckMessage& first = result.messages.front();
  tagErrorMessage record;
  record.strCode = first.strCode;
  record.strFilePath = filePath;
  record.nPage = PAGE_COMPILE;
  record.nSenderMark = kVerifierSenderMark;
  return CErrorCenter::AddMessage(record, first.params);
}
