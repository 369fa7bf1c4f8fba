// Where a checked instruction may stand: by its class, the editing context
// and the role of the program that receives it.
#pragma once
#include <wx/string.h>

// Editing contexts (the ladder document kinds; the IL editor passes 3).
enum EnumLDDocKind {
  LDDOC_SFC_BLOCK = 0,       // ladder of an SFC ladder block
  LDDOC_SFC_STEP = 1,        // ladder of an SFC step
  LDDOC_SFC_TRANSITION = 2,  // ladder of an SFC transition
  LDDOC_STANDALONE = 3,      // a program of its own
};

// The error code of a refusal ("E1112" ...), empty when the instruction may
// stand there. `role`: 0 main program, 1 subprogram, 2 interrupt program,
// 3 unknown.
wxString g_fInstructionRefusalCode(const wxString& name, int instructionClass, int elementKind,
                                   int context, int role);

// The message of a refusal: the code's text with the shown instruction text
// for its one placeholder ("E1118" has none and is taken as it is).
wxString g_fInstructionRefusalText(const wxString& code, const wxString& shownText);
