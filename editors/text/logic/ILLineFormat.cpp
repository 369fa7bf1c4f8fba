/*
 * Builds the normal text of a checked instruction line, picks the word used for help and joins the
 * messages of a check; the three functions are independent of each other and keep no state.
 */
#include "editors/text/logic/ILLineFormat.h"

#include "platform/compiler/CheckResult.h"

wxString g_fFormatILLine(const tagCheckResult& result, bool symbols) {
  if (!result.HasInstruction()) {
    wxString comment = result.strComment;
    comment.Trim(false);
    return comment;
  }
  wxString text = result.strInsName.Upper();
  const wxArrayString& operands = symbols ? result.strSymbolList : result.strAddrList;
  wxString operandPart;
  if (!result.strAddrList.empty() || !result.strSymbolList.empty()) {
    text += result.strInsName.length() > 7 ? "\t" : "\t\t";
    for (const wxString& operand : operands) operandPart << ' ' << operand;
    text += operandPart;
  }
  if (!result.strComment.empty()) {
    // operandPart includes the blank before each operand: D0 and D1 make 6 characters, leaving 22
    // blanks. From 28 characters on, one blank still keeps the comment apart.
    const int spaces = kILCommentColumn - static_cast<int>(operandPart.length());
    text += wxString(' ', spaces > 0 ? spaces : 1);
    text += result.strComment;
  }
  return text;
}

wxString g_fILHelpKeyword(const wxString& line) {
  size_t start = 0;
  while (start < line.length() && (line[start] == ' ' || line[start] == '\t')) ++start;
  size_t end = start;
  for (; end < line.length(); ++end) {
    const wxUniChar c = line[end];
    if (c == '\t' || c == '\n' || c == ' ' || c == ',') break;
    // A single slash stays part of the word; LD//x gives LD.
    if (c == '/' && end + 1 < line.length() && line[end + 1] == '/') break;
  }
  return line.Mid(start, end - start);
}

wxString g_fCheckMessagesText(const tagCheckResult& result) {
  wxString text;
  for (size_t i = 0; i < result.messages.size(); ++i) text << result.GetMessageText(i) << '\n';
  return text;
}
