#include "app/find/FindRequestRules.h"

#include "app/common/ResString.h"

namespace {
constexpr int IDS_INPUT_FIND = 62266;       // "Input the content for find"
constexpr int IDS_INPUT_REPLACE = 62267;    // "Input the content for replace"
constexpr int IDS_INPUT_LINE = 62269;       // "Input the no. of the line to go to"
constexpr int IDS_FIND_IS_REPLACE = 63138;  // "The contents for find and replacement cannot be identical"
constexpr int IDS_REPLACED_COUNT = 62272;   // "Replace completed, total %d items replaced"
}  // namespace

int g_fFindRequestRefusal(int request, const wxString& find, const wxString& replace) {
  if (request == FIND_REQUEST_GOTO_LINE) return find.empty() ? IDS_INPUT_LINE : 0;
  if (find.empty()) return IDS_INPUT_FIND;
  if (request == FIND_REQUEST_FIND_NEXT) return 0;
  if (replace.empty()) return IDS_INPUT_REPLACE;
  if (find == replace) return IDS_FIND_IS_REPLACE;
  return 0;
}

wxString g_fReplaceCountText(int count) {
  wxString text = CResString(IDS_REPLACED_COUNT);
  text.Replace("%d", wxString::Format("%d", count));
  return text;
}
