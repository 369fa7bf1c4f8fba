// The cross-reference entries of an instruction list unit: one per element
// operand of every instruction line, with the line (from 0) and the
// operand's character position in it, the mnemonic as context.
#pragma once
#include <wx/string.h>

class CCrossRefData;
class CGVTList;
class CILData;
class ICompileExecuter;

// Replaces the entries of `fileName` (the file's name with extension, no
// folder) in `data`. A library unit (".LIB" in any case) is left alone, its
// old entries included. A program shown with symbols is read in address
// form through `globals` and shown with symbols again afterwards. Lines the
// verifier accepts give its operands (any separator, symbols resolved);
// other lines, or all without a verifier, are split at spaces.
void g_fAddILToCrossRef(CILData* program, const wxString& fileName, CCrossRefData* data,
                        ICompileExecuter* verifier, const CGVTList* globals);
