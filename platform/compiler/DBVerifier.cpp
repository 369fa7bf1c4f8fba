/*
 * Walks the words of one data-block line once, from an optional leading address through the
 * values, counting along the register each value would occupy. The first word that does not fit
 * ends the check with a refusal. An accepted line leaves parallel lists in the result, with one
 * entry per word for its text, position, kind and type.
 */
#include "platform/compiler/DBVerifier.h"

#include "platform/compiler/CheckResult.h"
#include "platform/compiler/CompilerMessages.h"
#include "platform/compiler/LineSplitter.h"
#include "platform/compiler/OperandForm.h"

namespace {

// Only the first letter counts, so a malformed address is refused as an address and not as a bad
// value.
bool StartsLikeAddress(const wxString& word) {
  const wxUniChar c = word[0];
  return c == 'D' || c == 'd' || c == 'R' || c == 'r';
}

}  // namespace

int CDBVerifier::Verify(const wxString& line, tagCheckResult* out, int /*flags*/) {
  tagCheckResult local;
  tagCheckResult& result = out ? *out : local;
  result.Clear();
  const tagSplitLine split = g_fSplitLine(line);
  result.strComment = split.strComment;
  if (split.words.empty()) return 1;

  auto refuse = [&result](tagCheckMessage message) { return result.Refuse(std::move(message)); };

  size_t firstValue = 0;
  wxString reg;
  long long next = -1;  // the register the next value goes to; -1 without address
  int highest = -1;
  const tagLineWord& head = split.words.front();
  if (StartsLikeAddress(head.strText)) {
    const tagOperandForm address = g_fReadOperandForm(head.strText);
    if (address.nForm != FORM_ELEMENT || address.nIndex >= 0 ||
        (address.strReg != "D" && address.strReg != "R"))
      return refuse(g_fMakeCheckMessage(E_DB_NOT_ADDRESS, {head.strText}, head.nPosition));
    reg = address.strReg;
    highest = reg == "D" ? m_highestD : m_highestR;
    const wxString range =
        highest < 0 ? wxString("-") : wxString::Format("%s0-%s%d", reg, reg, highest);
    // Without this register in the model, highest is -1: every number is refused here and the
    // message shows "-" as the range.
    if (address.nNumber < 0 || address.nNumber > highest)
      return refuse(g_fMakeCheckMessage(E_DB_ADDRESS_RANGE, {head.strText, range}, head.nPosition));
    if (split.words.size() == 1)
      return refuse(g_fMakeCheckMessage(E_DB_NO_VALUES, {address.strNormal}, head.nPosition));
    result.strAddrList.Add(address.strNormal);
    result.nOperandPositions.push_back(head.nPosition);
    next = address.nNumber;
    firstValue = 1;
  }

  for (size_t i = firstValue; i < split.words.size(); ++i) {
    const tagLineWord& word = split.words[i];
    const tagOperandForm value = g_fReadOperandForm(word.strText);
    if (value.nForm != FORM_INTEGER)
      return refuse(g_fMakeCheckMessage(E_DB_BAD_VALUE, {word.strText}, word.nPosition));
    // Signed and unsigned 16-bit readings are both accepted; -1 and 65535 end up as the same
    // stored word.
    if (value.nValue < -32768 || value.nValue > 65535)
      return refuse(g_fMakeCheckMessage(E_DB_VALUE_RANGE, {word.strText}, word.nPosition));
    // With D99 the highest, "D98 1 2 3" puts 1 in D98 and 2 in D99; next is then 100, so 3 is
    // refused. On a line without an address next stays -1 and the test is skipped.
    if (next > highest && next >= 0)
      return refuse(g_fMakeCheckMessage(E_DB_PAST_END,
                            {word.strText, wxString::Format("%s%lld", reg, next),
                             wxString::Format("%s0-%s%d", reg, reg, highest)},
                            word.nPosition));
    if (next >= 0) ++next;
    result.strAddrList.Add(value.strNormal);
    result.nOperandPositions.push_back(word.nPosition);
  }
  result.strSymbolList = result.strAddrList;
  result.nOperandKinds.assign(result.strAddrList.size(), OPERAND_CONSTANT);
  result.nDataTypes.assign(result.strAddrList.size(), DATATYPE_INT);
  if (firstValue) result.nOperandKinds[0] = OPERAND_ELEMENT;
  return 1;
}
