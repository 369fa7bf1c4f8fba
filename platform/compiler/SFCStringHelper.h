// Text rules of chart elements: steps (S elements or the names of them),
// their number ranges per kind, ladder block names, and replacing text in
// an element's text.
#pragma once
#include <wx/string.h>

class CGVTList;
class IHardwareQueryer;

// Chart element types whose texts are checked.
enum EnumSFCTextKind {
  SFC_INITIAL_STEP = 0,  // S0 to S19
  SFC_STEP = 1,          // S20 and above
  SFC_LADDER_BLOCK = 2,
  SFC_TRANSITION = 3,
  SFC_JUMP = 4,
  SFC_RESET = 5,
};

constexpr int kFirstOrdinaryStep = 20;

// Why a ladder block name is refused (IsLADString); 0 when it is valid.
enum EnumLadderNameError {
  LAD_NAME_OK = 0,
  LAD_NAME_EMPTY = 1,
  LAD_NAME_TOO_LONG = 2,   // more than 14 characters
  LAD_NAME_NOT_A_NAME = 3, // characters a name may not hold
  LAD_NAME_IS_ADDRESS = 4, // an element address or a constant
  LAD_NAME_IS_VARIABLE = 5 // the name of a global variable
};

constexpr int kMaxSFCTextLength = 14;

class CSFCStringHelper {
 public:
  // The model's step numbers (the S range); both 65535 when it cannot tell.
  static bool GetSFCRange(int* lowest, int* highest, IHardwareQueryer* hardware);
  // True when the text names a step: "S20" (any case, leading zeros) or a
  // global variable of an S element. `address` receives "S20".
  static bool Get_S_String(wxString& address, const wxString& text, const CGVTList* globals);
  // The number of a step address ("S20" -> 20); -1 for anything else.
  static int GetSFCStepNumber(const wxString& address);
  // True when the step number suits the kind on the model: initial steps
  // from the lowest S to 19, steps from 20 to the highest, jump and reset
  // targets anywhere in the range.
  static bool CheckIDInRange(int number, int kind, IHardwareQueryer* hardware);
  // 0 for a valid ladder block name, else an EnumLadderNameError.
  static int IsLADString(const wxString& text, const CGVTList* globals);
  // "true" when the text suits an element of that type, else a message code.
  static wxString CheckSFCString(const wxString& text, int elemType, IHardwareQueryer* hardware,
                                 const CGVTList* globals);
  // The source with every occurrence of `search` replaced; with `wholeWord`
  // only occurrences not touching a letter, digit, "_" or "#".
  static wxString GetReplaceString(const wxString& source, const wxString& search,
                                   const wxString& replacement, bool matchCase, bool wholeWord);
};
