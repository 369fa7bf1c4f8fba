/*
 * Turns operand text into a tagCodeOperand: the form reader classifies the text, and each form
 * then fills its own fields and checks that they fit. Labels go through the same path and are
 * retagged afterwards. After a false result the operand may be partly filled, so it must not be
 * used.
 */
#include "platform/compiler/OperandEncoding.h"

#include <cmath>

#include "platform/compiler/OperandForm.h"

namespace {
// Area codes start at 1, which leaves 0 to mean no match; the element forms refuse it.
uint8_t AreaOf(const wxString& reg) {
  for (uint8_t area = 1; area <= kLastCodeArea; ++area)
    if (reg == g_fCodeAreaName(area)) return area;
  return 0;
}

// How an integer constant was written: K, H, b# or plain.
void ReadWrittenForm(const wxString& text, tagCodeOperand* op) {
  const wxUniChar first = text[0];
  op->nBase = 10;
  if (first == 'K' || first == 'k') {
    op->nForm = CONST_K;
  } else if (first == 'H' || first == 'h') {
    op->nForm = CONST_H;
  } else if (const size_t hash = text.find('#'); hash != wxString::npos) {
    long base = 10;
    text.Left(hash).ToLong(&base);
    op->nForm = CONST_RADIX;
    op->nBase = static_cast<uint8_t>(base);
  } else {
    op->nForm = CONST_PLAIN;
  }
}

bool ReadIp(const wxString& text, uint8_t ip[4]) {
  // The 0 switches off wxSplit's escape character. Empty parts fail in ToULong, so "1..2.3" is
  // refused.
  wxArrayString parts = wxSplit(text, '.', 0);
  if (parts.size() != 4) return false;
  for (int i = 0; i < 4; ++i) {
    unsigned long v = 0;
    if (!parts[i].ToULong(&v) || v > 255) return false;
    ip[i] = static_cast<uint8_t>(v);
  }
  return true;
}
}  // namespace

bool g_fEncodeOperand(const wxString& text, tagCodeOperand* op) {
  *op = tagCodeOperand();
  const tagOperandForm form = g_fReadOperandForm(text);
  const auto setIndex = [&] {
    // A missing index, -1, passes this test and becomes kNoIndex.
    if (form.nIndex > 0xFE) return false;
    op->nIndex = form.nIndex < 0 ? kNoIndex : static_cast<uint8_t>(form.nIndex);
    return true;
  };
  switch (form.nForm) {
    case FORM_ELEMENT:
      op->nTag = CODE_ELEMENT;
      op->nArea = AreaOf(form.strReg);
      op->nNumber = static_cast<uint32_t>(form.nNumber);
      return op->nArea != 0 && form.nNumber >= 0 && setIndex();
    case FORM_GROUP:
      op->nTag = CODE_BIT_GROUP;
      op->nArea = AreaOf(form.strReg);
      op->nNumber = static_cast<uint32_t>(form.nNumber);
      op->nGroup = static_cast<uint8_t>(form.nGroup);
      return op->nArea != 0 && form.nNumber >= 0 && form.nGroup > 0 && form.nGroup < 256 &&
             setIndex();
    case FORM_DATA_BIT:
      op->nTag = CODE_DATA_BIT;
      op->nArea = AreaOf(form.strReg);
      op->nNumber = static_cast<uint32_t>(form.nNumber);
      op->nBit = static_cast<uint8_t>(form.nBit);
      return op->nArea != 0 && form.nNumber >= 0 && form.nBit >= 0 && form.nBit <= 15;
    case FORM_INTEGER:
      op->nTag = CODE_INTEGER;
      op->nValue = form.nValue;
      ReadWrittenForm(text, op);
      return op->nForm != CONST_RADIX || (op->nBase >= 2 && op->nBase <= 16);
    case FORM_REAL:
      op->nTag = CODE_REAL;
      op->fValue = static_cast<float>(form.dValue);
      // A double beyond the float range, such as 1e39, turns infinite when narrowed and is
      // refused.
      return std::isfinite(op->fValue);
    case FORM_STRING: {
      op->nTag = CODE_STRING;
      // Cuts off the two quotes, so "ab" gives ab. The limit counts UTF-8 bytes: 100 characters of
      // three bytes each are too long.
      if (form.strNormal.length() < 2) return false;
      op->strBytes = form.strNormal.Mid(1, form.strNormal.length() - 2).utf8_string();
      return op->strBytes.size() <= 255;
    }
    case FORM_IP:
      op->nTag = CODE_IP;
      return ReadIp(form.strNormal, op->ip);
    default:
      return false;
  }
}

bool g_fEncodeLabel(const wxString& text, tagCodeOperand* op) {
  // A radix constant is refused even when its value fits: H10 and 16 are labels, 16#10 is not.
  if (!g_fEncodeOperand(text, op) || op->nTag != CODE_INTEGER || op->nForm == CONST_RADIX ||
      op->nValue < 0 || op->nValue > 0xFFFF)
    return false;
  op->nTag = CODE_LABEL;
  op->nNumber = static_cast<uint32_t>(op->nValue);
  op->nValue = 0;
  return true;
}
