/*
 * Checks and rewrites the texts typed into the elements of a sequential chart. Step texts are
 * first brought to the plain form "S20", directly or through a global variable, and their number
 * is then held against the model's S range; ladder block names must instead be free names.
 * CheckSFCString picks the check by element type and answers with "true" or an error code. The
 * text replacement stands apart from these checks.
 */
#include "platform/compiler/SFCStringHelper.h"

#include <algorithm>

#include "platform/compiler/CompilerMessages.h"
#include "platform/compiler/OperandForm.h"
#include "platform/datamodel/tables/GVTList.h"
#include "platform/query/IHardwareQueryer.h"

namespace {

// "S20" for a plain S element text; empty otherwise.
wxString StepAddress(const wxString& text) {
  // An index or an unreadable number is refused, so "S20Z1" gives an empty text. Rebuilding from
  // the number gives each step a single spelling.
  const tagOperandForm form = g_fReadOperandForm(text);
  if (form.nForm != FORM_ELEMENT || form.strReg != "S" || form.nIndex >= 0 || form.nNumber < 0)
    return wxString();
  return wxString::Format("S%d", form.nNumber);
}

// "#" and all characters above ASCII count as part of a word, so a whole word search for "M1" does
// not match inside "#M1".
bool IsWordChar(wxUniChar c) {
  const auto v = c.GetValue();
  return (v >= '0' && v <= '9') || (v >= 'A' && v <= 'Z') || (v >= 'a' && v <= 'z') || v == '_' ||
         v == '#' || v > 0x7F;
}

}  // namespace

bool CSFCStringHelper::GetSFCRange(int* lowest, int* highest, IHardwareQueryer* hardware) {
  // Both outputs hold 65535 when the range cannot be read; either pointer may be null.
  if (lowest) *lowest = 65535;
  if (highest) *highest = 65535;
  int low = 0, high = 0, radix = 10;
  if (!hardware || !hardware->GetElemRange("S", &low, &high, &radix)) return false;
  if (lowest) *lowest = low;
  if (highest) *highest = high;
  return true;
}

// A direct address wins over a variable of the same name. `address` is changed only on success, so
// a variable that stands for D100 leaves it alone.
bool CSFCStringHelper::Get_S_String(wxString& address, const wxString& text,
                                    const CGVTList* globals) {
  const wxString trimmed = wxString(text).Trim(true).Trim(false);
  if (trimmed.empty()) return false;
  wxString step = StepAddress(trimmed);
  if (step.empty() && globals) {
    wxString variable;
    if (globals->FindAddressByName(trimmed, &variable)) step = StepAddress(variable);
  }
  if (step.empty()) return false;
  address = step;
  return true;
}

// Gives -1 for anything but a plain S address. Variables are not resolved here, so pass the result
// of Get_S_String.
int CSFCStringHelper::GetSFCStepNumber(const wxString& address) {
  const wxString step = StepAddress(address);
  long number = -1;
  return step.empty() || !step.Mid(1).ToLong(&number) ? -1 : static_cast<int>(number);
}

bool CSFCStringHelper::CheckIDInRange(int number, int kind, IHardwareQueryer* hardware) {
  int low = 0, high = 0;
  if (!GetSFCRange(&low, &high, hardware)) return false;
  // Initial steps lie below kFirstOrdinaryStep and ordinary steps from it upwards; jumps and
  // resets may name either, so they keep the full range.
  if (kind == SFC_INITIAL_STEP) high = std::min(high, kFirstOrdinaryStep - 1);
  if (kind == SFC_STEP) low = std::max(low, kFirstOrdinaryStep);
  return number >= low && number <= high;
}

// The first failing test decides the code, so a text that reads as an address is reported as such
// before variables are searched.
int CSFCStringHelper::IsLADString(const wxString& text, const CGVTList* globals) {
  if (text.empty()) return LAD_NAME_EMPTY;
  if (text.length() > static_cast<size_t>(kMaxSFCTextLength)) return LAD_NAME_TOO_LONG;
  const tagOperandForm form = g_fReadOperandForm(text);
  if (form.IsElement() || form.IsConstant() || form.nForm == FORM_BROKEN)
    return LAD_NAME_IS_ADDRESS;
  if (form.nForm != FORM_NAME || text.StartsWith("#")) return LAD_NAME_NOT_A_NAME;
  wxString address;
  if (globals && globals->FindAddressByName(text, &address)) return LAD_NAME_IS_VARIABLE;
  return LAD_NAME_OK;
}

wxString CSFCStringHelper::CheckSFCString(const wxString& text, int elemType,
                                          IHardwareQueryer* hardware, const CGVTList* globals) {
  g_fRegisterCompilerMessages();
  switch (elemType) {
    case SFC_INITIAL_STEP:
    case SFC_STEP:
    case SFC_JUMP:
    case SFC_RESET: {
      wxString address;
      if (!Get_S_String(address, text, globals)) return E_SFC_NOT_STEP;
      if (!CheckIDInRange(GetSFCStepNumber(address), elemType, hardware)) return E_SFC_STEP_RANGE;
      return "true";
    }
    case SFC_LADDER_BLOCK:
      return IsLADString(text, globals) == LAD_NAME_OK ? wxString("true")
                                                       : wxString(E_SFC_BAD_BLOCK_NAME);
    default:
      return "true";
  }
}

wxString CSFCStringHelper::GetReplaceString(const wxString& source, const wxString& search,
                                            const wxString& replacement, bool matchCase,
                                            bool wholeWord) {
  // An empty search text would match without moving `from` on, and the loop would not end.
  if (search.empty()) return source;
  const wxString haystack = matchCase ? source : source.Lower();
  const wxString needle = matchCase ? search : search.Lower();
  wxString out;
  size_t from = 0;
  while (from <= source.length()) {
    const size_t found = haystack.find(needle, from);
    if (found == wxString::npos) break;
    const size_t end = found + needle.length();
    // Both neighbours must be outside a word. Replacing "M1" by "X5" in "M1 M10" changes the first
    // match, but the second is followed by "0" and is copied, giving "X5 M10".
    const bool bounded = !wholeWord || ((found == 0 || !IsWordChar(source[found - 1])) &&
                                        (end >= source.length() || !IsWordChar(source[end])));
    if (bounded) {
      out << source.Mid(from, found - from) << replacement;
    } else {
      out << source.Mid(from, end - from);
    }
    // The search goes on behind the match in the source, not in the output, so replacing "M1" by
    // "M10" does not meet its own result again.
    from = end;
  }
  out << source.Mid(from);
  return out;
}
