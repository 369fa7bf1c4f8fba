/*
 * Maps an instruction's class, context and role to a refusal code, with unlisted classes accepted
 * everywhere.
 */
#include "platform/compiler/InstructionPlacement.h"

wxString g_fInstructionRefusalCode(const wxString& name, int instructionClass, int elementKind,
                                   int context, int role) {
  switch (instructionClass) {
    case 0:
      // An SFC ladder block ignores the role and refuses only these two names. Elsewhere class 0
      // needs role 0, so the unknown role 3 is refused.
      if (context == LDDOC_SFC_BLOCK) return (name == "STL" || name == "RET") ? "E1112" : "";
      return role != 0 ? "E1112" : "";
    case 1:
      return role != 1 ? "E1113" : "";
    case 2:
      return role != 2 ? "E1114" : "";
    case 3:
      return ((elementKind == 5 || elementKind == 6) && context == LDDOC_SFC_TRANSITION) ? "E1117"
                                                                                          : "";
    case 4:
      return context != LDDOC_SFC_TRANSITION ? "E1119" : "";
    case 5:
      return role == 2 ? "E1118" : "";
    case 65535:
      return "E0001";
    default:
      return "";
  }
}
