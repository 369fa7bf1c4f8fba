// Instruction mnemonics in the model data's stored form, where comparison
// signs are digits (0 "=", 1 "<", 2 ">", 12 "<>", 10 "<=", 20 ">="), and in
// the form shown to the user: LD12 <-> LD<>, LD20 <-> LD>=.
#pragma once
#include <wx/string.h>

constexpr int CONVERT_TO_STORED = 0;
constexpr int CONVERT_TO_SHOWN = 1;

// Converts in place; only the comparison instructions (LD, AND, OR and their
// D, R, DCMP, TCMP and BKCMP relatives) change, every other text stays.
void g_fConvertString(wxString& mnemonic, int direction);
