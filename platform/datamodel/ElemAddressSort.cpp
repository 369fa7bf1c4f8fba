/*
 * Classifies names that look like element addresses and builds sort keys for them by parsing the
 * text and padding its numbers with zeros. Data bits such as D100.5 do not count as an address
 * form here, so their key is the text itself.
 */
#include "platform/datamodel/ElemAddressSort.h"

#include <string>
#include <utility>

#include "platform/datamodel/SymbolNameParser.h"

namespace {
bool IsAddressForm(int type) {
  return type == SYM_ELEMENT || type == SYM_BIT_GROUP || type == SYM_INDEXED ||
         type == SYM_BIT_GROUP_INDEXED;
}

// Digits as written, read as decimal and padded to five places.
wxString Padded(const wxString& digits) {
  // X and Y digits are read as decimal too: Y10 becomes Y00010, not Y00008. Order is unaffected,
  // since octal numbers keep their order when their digits are read as decimal. Longer numbers are
  // not cut.
  const int value = g_fParseDigits(digits, 10);
  if (value < 0) return digits;
  std::wstring text = std::to_wstring(value);
  if (text.size() < 5) text.insert(0, 5 - text.size(), L'0');
  return text;
}
}  // namespace

bool g_fIsElemAddressForm(const wxString& text) {
  return IsAddressForm(CSymbolNameParser(text).GetSymType());
}

bool g_fIsLMOrVAddress(const wxString& text) {
  const wxString reg = CSymbolNameParser(text).GetRegName().Upper();
  return reg == "LM" || reg == "V";
}

wxString g_fMakeSortKey(const wxString& text) {
  const CSymbolNameParser parsed(text);
  const int type = parsed.GetSymType();
  if (!IsAddressForm(type)) return text;
  // Upper case makes d5 and D5 give the same key.
  const wxString reg = parsed.GetRegName().Upper();
  const wxString number = Padded(parsed.GetNumberText());
  switch (type) {
    case SYM_ELEMENT: return reg + number;
    case SYM_BIT_GROUP: return "K" + Padded(parsed.GetGroupText()) + reg + number;
    case SYM_INDEXED: return reg + number + "Z" + Padded(parsed.GetIndexText());
    // Only the indexed bit group is left here, because IsAddressForm has turned away the other
    // types.
    default: return "K" + Padded(parsed.GetGroupText()) + reg + number + "Z" + Padded(parsed.GetIndexText());
  }
}

void g_fOrderPair(int& first, int& second) {
  if (first > second) std::swap(first, second);
}
