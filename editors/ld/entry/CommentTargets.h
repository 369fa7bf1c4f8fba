// The operands of a checked instruction whose global comments the comment
// dialog edits: elements only, no LM or V (local and temporary), no
// constants, each element once.
#pragma once
#include <wx/arrstr.h>
#include <wx/string.h>

#include <vector>

struct tagCommentTarget {
  wxString element;  // the address the comment belongs to
  wxString label;    // "D0:" or "D0(speed):"
};

// `isNoElement[i]` marks operand i as no element (a constant or a name).
std::vector<tagCommentTarget> g_fCommentTargets(const wxArrayString& elements,
                                                const wxArrayString& symbols,
                                                const std::vector<bool>& isNoElement);

// The element a label names: without its ":" and anything from "(" on.
wxString g_fCommentLabelElement(const wxString& label);
