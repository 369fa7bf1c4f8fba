// Instruction lines drawn as a ladder: one network for each run of lines
// that starts a rung, laid out the way the ladder reader reads it back
// (blocks left to right, parallel branches and branches of a split top to
// bottom, outputs right after their conditions). Comment lines become block
// comment rows before the rung that follows them; the comment of an
// instruction line becomes its element's comment (the comment of a line
// without an element, such as ANB, a comment row).
#pragma once
#include <wx/string.h>

#include <vector>

class CLDData;
class ICompileExecuter;

// A line no ladder can show: an E code of CompilerMessages.h with its
// parameters (the line's text first) and the line index from 0, which the
// message names with its unit.
struct tagConversionFault {
  wxString strCode;
  std::vector<wxString> params;
  int nLine = -1;
};

// Draws the lines into `ladder` (its elements are replaced; its local
// variables and addressing way stay). Every line is checked with
// `verifier`, the instruction-line checker, which tells each instruction's
// ladder kind; `showSymbols` writes operands as their symbols where they
// have one. On any fault `ladder` is left as it was.
std::vector<tagConversionFault> g_fILToLadder(const std::vector<wxString>& lines,
                                              ICompileExecuter& verifier, bool showSymbols,
                                              CLDData& ladder);
