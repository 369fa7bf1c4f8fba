// What the in-place entry box offers while the user types: one line per
// offered instruction with its operand signature, the lines matching the
// typed text, and, once one instruction is left, what its operands may be.
// Everything is built from the model's instruction definitions.
#pragma once
#include <wx/arrstr.h>
#include <wx/string.h>

#include <cstdint>
#include <vector>

#include "platform/query/NewCommand.h"

// One line per offered definition, in delivered order; a name is listed once.
wxArrayString g_fBuildSuggestionSource(const std::vector<NewCommand>& commands);

// The source lines that begin (letter case ignored) with the typed text cut
// after its first blank, sorted ignoring case.
wxArrayString g_fFilterSuggestions(const wxArrayString& source, const wxString& typed);

// The lines shown under the single matching line: a blank line, then per
// shown operand its description line and its kinds line. Empty when the
// typed text names no instruction with operands.
wxArrayString g_fBuildParameterHints(const std::vector<NewCommand>& commands,
                                     const wxString& typed);

// The kinds an element-kind mask allows, lowest bit first, "/" between them,
// " (Z)" after them when the operand may carry an index register.
wxString g_fOperandKindsText(uint32_t mask, bool indexed);

// The instruction name of a suggestion line: its text before the first blank.
wxString g_fSuggestionName(const wxString& line);

// True when a definition has exactly this name.
bool g_fIsInstructionName(const std::vector<NewCommand>& commands, const wxString& name);

// The selection the popup's Up and Down keys move to, wrapping around;
// -1 stays -1 for an empty list.
int g_fPreviousSelection(int current, int count);
int g_fNextSelection(int current, int count);
