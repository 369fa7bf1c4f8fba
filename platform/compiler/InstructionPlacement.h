// Where a checked instruction may stand: by its context class, the editing
// context and the role of the program that receives it. The editors ask it
// when an instruction is placed, the compiler for every line.
#pragma once
#include <wx/string.h>

// Editing contexts (the ladder document kinds; the IL editor and the
// compiler pass 3).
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
