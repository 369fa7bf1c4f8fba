/*
 * Picks the operands whose comments can be edited and labels them for display. Operands pass
 * through the filters in order, and the first of equal ones is kept. g_fCommentLabelElement turns
 * a label back into its element, so the two must agree on the label's form.
 */
#include "editors/ld/entry/CommentTargets.h"

#include <set>

#include "platform/datamodel/SymbolNameParser.h"

std::vector<tagCommentTarget> g_fCommentTargets(const wxArrayString& elements,
                                                const wxArrayString& symbols,
                                                const std::vector<bool>& isNoElement) {
  std::vector<tagCommentTarget> targets;
  std::set<wxString> taken;
  for (size_t i = 0; i < elements.size() && i < isNoElement.size(); ++i) {
    if (isNoElement[i]) continue;
    const CSymbolNameParser parsed(elements[i]);
    const wxString reg = parsed.GetRegName().Upper();
    if (reg == "LM" || reg == "V") continue;
    const int type = parsed.GetSymType();
    if (type == SYM_CONST_DECIMAL || type == SYM_CONST_RADIX || type == SYM_CONST_REAL) continue;
    if (!taken.insert(elements[i]).second) continue;
    wxString label = elements[i];
    // The symbol list may be shorter than the elements; a missing symbol, or one equal to the
    // element, adds no brackets.
    const wxString symbol = i < symbols.size() ? symbols[i] : wxString();
    if (!symbol.empty() && symbol != elements[i]) label << "(" << symbol << ")";
    targets.push_back({elements[i], label + ":"});
  }
  return targets;
}

wxString g_fCommentLabelElement(const wxString& label) {
  wxString element = label;
  if (element.EndsWith(":")) element.RemoveLast();
  // "D0(speed):" loses its colon, then everything from the bracket on, leaving "D0"; "D0:" has no
  // bracket and also gives "D0".
  return element.BeforeFirst('(');
}
