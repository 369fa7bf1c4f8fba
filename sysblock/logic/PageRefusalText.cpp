#include "sysblock/logic/PageRefusalText.h"

#include "resources/ResourceModule.h"

wxString g_fPageRefusalText(const tagPageRefusal& refusal) {
  const wxString text = g_fLoadResString(refusal.messageId);
  // Our own texts: each takes exactly the numbers its refusal carries.
  switch (refusal.args.size()) {
    case 0: return text;
    case 1: return wxString::Format(text, refusal.args[0]);
    case 2: return wxString::Format(text, refusal.args[0], refusal.args[1]);
    default: return wxString::Format(text, refusal.args[0], refusal.args[1], refusal.args[2]);
  }
}
