/*
 * Rewrites, normalizes and checks element addresses against the controller model. Normalizing
 * works on the spans that g_fScanElemAddress finds, asks the queryer whether the elements exist,
 * and builds the text anew. CanForceOrWrite normalizes first and then parses the result, so its
 * register comparisons can rely on upper case. Overloads without a queryer argument take the
 * shared one, which must have been set beforehand.
 */
#include "platform/datamodel/ElemAddress.h"

#include <atomic>

#include "platform/datamodel/ElemAddressScan.h"
#include "platform/datamodel/SymbolNameParser.h"
#include "platform/query/IHardwareQueryer.h"

namespace {
// Atomic so that threads can read and replace the pointer without a data race. It does not extend
// the queryer's lifetime: the owner must withdraw it before destroying the object.
std::atomic<IHardwareQueryer*> g_queryer{nullptr};

bool IsOctalRegister(const wxString& upperReg) { return upperReg == L"X" || upperReg == L"Y"; }

// Puts the parts back in the order of their form. An index or bit is passed as text and keeps its
// own digits when the element number changes base.
wxString Compose(int type, const wxString& reg, const wxString& number, const wxString& group,
                 const wxString& index, const wxString& extra) {
  switch (type) {
    case SYM_ELEMENT: return reg + number;
    case SYM_BIT_GROUP: return "K" + group + reg + number;
    case SYM_INDEXED: return reg + number + "Z" + index;
    case SYM_BIT_GROUP_INDEXED: return "K" + group + reg + number + "Z" + index;
    case SYM_DATA_BIT: return reg + number + "." + extra;
    default: return wxString();
  }
}

}  // namespace

void g_fSetElemQueryer(IHardwareQueryer* hardware) { g_queryer = hardware; }
IHardwareQueryer* g_fGetElemQueryer() { return g_queryer.load(); }

// Returns true for addresses that need no change, so success does not mean the text was altered.
// X17 from base 8 to 10 is read as 15 and becomes X15; X18 from base 8 fails before the address is
// assigned.
bool g_fChangeAddrBase(const CSymbolNameParser& parsed, wxString& address, int from, int to) {
  if ((from != 8 && from != 10) || (to != 8 && to != 10)) return false;
  const int type = parsed.GetSymType();
  if (type != SYM_ELEMENT && type != SYM_BIT_GROUP && type != SYM_INDEXED &&
      type != SYM_BIT_GROUP_INDEXED)
    return true;
  const wxString reg = parsed.GetRegName().Upper();
  if (!IsOctalRegister(reg) || from == to) return true;
  const int value = g_fParseDigits(parsed.GetNumberText(), from);
  if (value < 0) return false;
  const wxString number = wxString::Format(to == 8 ? "%o" : "%d", value);
  address = Compose(type, parsed.GetRegName(), number, parsed.GetGroupText(),
                    parsed.GetIndexText(), parsed.GetExtraText());
  return true;
}

bool g_fChangeAddrBase(wxString& address, int from, int to) {
  const CSymbolNameParser parsed(address, kParseElementsOnly);
  return g_fChangeAddrBase(parsed, address, from, to);
}

// Every check comes before the final assignment, which is why a refusal leaves the caller's text
// alone. For k4m010 the number is 10 and the group 4, so M25 (10 + 16 - 1) must exist, and the
// result is K4M10.
bool g_fNormalizeElemAddress(const wxString& address, IHardwareQueryer* hardware, wxString* normal) {
  if (!hardware) return false;
  const wchar_t* const text = address.wc_str();
  const size_t length = address.length();
  tagElemSpans spans;
  if (!g_fScanElemAddress(text, length, &spans)) return false;
  const wxString reg = g_fScannedRegister(text, spans);
  const int number =
      g_fReadDigitRun(text + spans.nRegEnd, spans.nNumberEnd - spans.nRegEnd, spans.bOctal ? 8 : 10);
  if (number < 0) return false;
  const int type = spans.nType;
  const bool grouped = type == SYM_BIT_GROUP || type == SYM_BIT_GROUP_INDEXED;
  int group = 0;
  if (grouped) {
    group = g_fReadDigitRun(text + 1, spans.nRegBegin - 1, 10);
    if (group < 1 || group > 8) return false;
    // The queryer gets the numeric value, not the digits: K2X10 starts at 8 and asks for element
    // 15, which is written X17.
    if (!hardware->IsValidElement(reg, number + 4 * group - 1)) return false;
  } else if (!hardware->IsValidElement(reg, number)) {
    return false;
  }
  const size_t tail = spans.nNumberEnd + 1;  // index or bit
  int index = -1;
  if (type == SYM_INDEXED || type == SYM_BIT_GROUP_INDEXED) {
    static const wxString kIndexRegister(L"Z");
    index = g_fReadDigitRun(text + tail, length - tail, 10);
    if (index < 0 || !hardware->IsValidElement(kIndexRegister, index)) return false;
  }
  // Numbers are written back in the base they were typed in, without leading zeros.
  wchar_t out[64];
  // The longest form is a K, one group digit, two register letters, nine number digits, a Z and
  // nine index digits: 23 characters, well within the buffer.
  wchar_t* end = out;
  if (grouped) {
    *end++ = L'K';
    end = g_fWriteNumber(end, group, 10);
  }
  for (const wxUniChar c : reg) *end++ = c;
  end = g_fWriteNumber(end, number, spans.bOctal ? 8 : 10);
  if (index >= 0) {
    *end++ = L'Z';
    end = g_fWriteNumber(end, index, 10);
  } else if (type == SYM_DATA_BIT) {
    *end++ = L'.';
    end = g_fWriteNumber(end, g_fReadDigitRun(text + tail, length - tail, 10), 10);
  }
  normal->assign(out, end - out);
  return true;
}

// Refusals run from cheap to costly: missing queryer or unknown mode, invalid address, forms and
// registers that are never allowed, inputs in write mode, and last the read-only query.
int CanForceOrWrite(IHardwareQueryer* hardware, const wxString& address, int mode) {
  if (!hardware || (mode != 0 && mode != 1)) return 0;
  wxString normal;
  if (!g_fNormalizeElemAddress(address, hardware, &normal)) return 0;
  const CSymbolNameParser parsed(normal, kParseElementsOnly);
  const int type = parsed.GetSymType();
  if (type == SYM_INDEXED || type == SYM_BIT_GROUP_INDEXED) return 0;
  const wxString reg = parsed.GetRegName();
  if (reg == L"LM" || reg == L"V") return 0;
  const bool inputLike = reg == L"X" || (type == SYM_BIT_GROUP && reg == L"SM");
  if (mode == 0 && inputLike) return 0;
  if (type == SYM_BIT_GROUP) {
    // Every bit of the group must be writable.
    const int first = parsed.GetElemNumber();
    const int count = 4 * g_fParseDigits(parsed.GetGroupText(), 10);
    const bool octal = reg == L"Y" || reg == L"X";
    for (int n = first; n < first + count; ++n) {
      // Output numbers go back to octal text, so n = 8 asks about Y10. One read-only bit refuses
      // the whole group.
      const wxString bitAddress = reg + wxString::Format(octal ? "%o" : "%d", n);
      if (hardware->IsReadOnlyElement(bitAddress)) return 0;
    }
    return 1;
  }
  // A bit shares the access rule of its register, so D100.5 asks about D100.
  const wxString element = type == SYM_DATA_BIT ? reg + parsed.GetNumberText() : normal;
  return hardware->IsReadOnlyElement(element) ? 0 : 1;
}

int CanForceOrWrite(const wxString& address, int mode) {
  return CanForceOrWrite(g_fGetElemQueryer(), address, mode);
}

int CanForceOrWrite(const CSymbolNameParser& parsed, int mode) {
  return CanForceOrWrite(g_fGetElemQueryer(), parsed.GetText(), mode);
}
