/*
 * Looks up the text of a refusal code and, except for "E1118", fills the shown instruction into
 * it.
 */
#include "app/docbase/InstructionRules.h"

#include "platform/datamodel/ErrorCenter.h"

wxString g_fInstructionRefusalText(const wxString& code, const wxString& shownText) {
  tagErrorMessage message;
  message.strCode = code;
  CErrorCenter::GetMessageA(message);
  if (code == "E1118") return message.strText;
  wxArrayString params;
  params.Add(shownText);
  return CErrorCenter::FormatText(message.strText, params);
}
