// Entry points of the instruction-set queries: the XML of a series'
// instruction description is parsed once into CInstructionSetData, which is
// immutable and shared; every queryer made from it answers from memory.
#pragma once
#include <wx/string.h>

#include <memory>
#include <string>

class CInstructionSetData;
class IInstructionQueryer;

// Parses an instruction description (UTF-8 XML text). Returns null and, when
// `error` is given, a text saying what is wrong when the text is not a valid
// instruction set.
std::shared_ptr<const CInstructionSetData> g_fParseInstructionSet(const std::string& xmlUtf8,
                                                                  wxString* error);

// A new queryer over parsed data (null data gives null). Free it with Release().
IInstructionQueryer* g_fNewInstructionQueryer(std::shared_ptr<const CInstructionSetData> data);
