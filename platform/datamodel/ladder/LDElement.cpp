/*
 * Implements what one ladder element knows about itself: its instruction text, its checked result,
 * its stream form and its search, plus the shared grid measures. Boxes and comparisons keep the
 * mnemonic as the first word of their text, whereas contacts, coils and steps keep it in a
 * separate name and hold only operands in the text. The naming, operand and display methods all
 * branch on that split. A checked record rewrites name, text, width and watched addresses
 * together, so these stay in step.
 */
#include "platform/datamodel/ladder/LDElement.h"

#include <wx/tokenzr.h>

#include "platform/datamodel/DataArchive.h"
#include "platform/datamodel/ladder/LDData.h"

namespace {
std::vector<wxString> Words(const wxString& text) {
  std::vector<wxString> words;
  // In this mode the tokenizer skips empty tokens, so a run of blanks or tabs counts as one
  // separator.
  wxStringTokenizer tokens(text, " \t", wxTOKEN_STRTOK);
  while (tokens.HasMoreTokens()) words.push_back(tokens.GetNextToken());
  return words;
}

wxString Join(const std::vector<wxString>& words, std::size_t from) {
  wxString text;
  for (std::size_t i = from; i < words.size(); ++i) {
    if (!text.empty()) text += ' ';
    text += words[i];
  }
  return text;
}

// Mnemonic of a contact-like element that carries none of its own.
wxString DefaultName(CLDElement::EnumElemType kind) {
  switch (kind) {
    case CLDElement::ELEM_NO_CONTACT: return "LD";
    case CLDElement::ELEM_NC_CONTACT: return "LDI";
    case CLDElement::ELEM_RISING_FLOW: return "EU";
    case CLDElement::ELEM_FALLING_FLOW: return "ED";
    case CLDElement::ELEM_STEP: return "STL";
    case CLDElement::ELEM_COIL: return "OUT";
    case CLDElement::ELEM_INVERT: return "INV";
    case CLDElement::ELEM_RISING_CONTACT: return "LDP";
    case CLDElement::ELEM_FALLING_CONTACT: return "LDF";
    default: return wxString();
  }
}

// True for kinds whose text holds operands alone. Boxes and comparisons give false because their
// text starts with the mnemonic, so callers handle them separately through IsWideKind.
bool HasOperandText(CLDElement::EnumElemType kind) {
  switch (kind) {
    case CLDElement::ELEM_NO_CONTACT:
    case CLDElement::ELEM_NC_CONTACT:
    case CLDElement::ELEM_STEP:
    case CLDElement::ELEM_COIL:
    case CLDElement::ELEM_RISING_CONTACT:
    case CLDElement::ELEM_FALLING_CONTACT: return true;
    default: return false;
  }
}

// Writing and loading share this mask. Loading refuses any other bit, so a new flag must also be
// added to that check.
constexpr uint8_t kDownLinkBit = 0x01;
}  // namespace

bool CLDElement::SetLeftMargin(int pixels) {
  // Clamping comes before the comparison, so passing 5 while 20 is stored reports no change. The
  // margin starts at 0, so the first call always reports one.
  if (pixels < kMinLeftMargin) pixels = kMinLeftMargin;
  if (m_nLeftMargin == pixels) return false;
  m_nLeftMargin = pixels;
  return true;
}

wxString CLDElement::GetInstructionName() const {
  if (IsWideKind(m_eType)) {
    const std::vector<wxString> words = Words(m_strText);
    return words.empty() ? wxString() : words.front();
  }
  switch (m_eType) {
    case ELEM_RISING_FLOW:
    case ELEM_FALLING_FLOW:
    case ELEM_INVERT: return DefaultName(m_eType);
    default: break;
  }
  if (!HasOperandText(m_eType)) return wxString();
  return m_strName.empty() ? DefaultName(m_eType) : m_strName;
}

std::vector<wxString> CLDElement::GetOperands() const {
  std::vector<wxString> words;
  if (IsWideKind(m_eType)) {
    words = Words(m_strText);
    if (!words.empty()) words.erase(words.begin());
  } else if (HasOperandText(m_eType)) {
    words = Words(m_strText);
  }
  return words;
}

wxString CLDElement::GetWholeInstruction() const {
  // Splitting and joining evens out the spacing: "MOV  D0   D1" becomes "MOV D0 D1".
  if (IsWideKind(m_eType)) return Join(Words(m_strText), 0);
  const wxString name = GetInstructionName();
  if (!HasOperandText(m_eType)) return name;
  const wxString operands = Join(Words(m_strText), 0);
  return operands.empty() ? name : name + ' ' + operands;
}

wxString CLDElement::GetInsByCheckRet(const tagLDCheckRecord& record, bool showSymbol) const {
  std::vector<wxString> shown;
  for (std::size_t i = 0; i < record.operands.size(); ++i) {
    // The symbol list may be shorter than the operand list. A missing or empty symbol falls back
    // to the operand itself, so operands D0 and D1 with symbols "Speed" and "" show as "Speed D1".
    const bool symbol = showSymbol && i < record.symbols.size() && !record.symbols[i].empty();
    shown.push_back(symbol ? record.symbols[i] : record.operands[i]);
  }
  if (IsWideKind(m_eType)) {
    shown.insert(shown.begin(), record.strName);
    return Join(shown, 0);
  }
  if (HasOperandText(m_eType)) return Join(shown, 0);
  return wxString();
}

// The record's kind is not applied, so the element must already be of the matching kind. The model
// is not told either; its networks are brought up to date through CLDData::UpdateConns.
void CLDElement::SetCheckResult(const tagLDCheckRecord& record, bool showSymbol) {
  m_strName = HasOperandText(m_eType) ? record.strName : wxString();
  m_strText = GetInsByCheckRet(record, showSymbol);
  // One cell for the mnemonic and one for each operand: "MOV D0 D1" takes 3. A block comment keeps
  // its width across the row.
  if (IsWideKind(m_eType)) m_nWidth = static_cast<uint16_t>(record.operands.size() + 1);
  else if (m_eType != ELEM_BLOCK_COMMENT) m_nWidth = 1;
  RecreateAddrList(record);
  m_bRelayout = true;
}

// Works from the record's addresses, not from the shown text, so watching does not depend on the
// symbol display. The rebuilt entries start without values. An operand with no listed kind counts
// as an element, and a missing or zero data type becomes 1.
void CLDElement::RecreateAddrList(const tagLDCheckRecord& record) {
  constexpr int kElementOperand = 0;
  constexpr int kBoolType = 1;
  m_addresses.clear();
  for (std::size_t i = 0; i < record.operands.size(); ++i) {
    const int kind = i < record.operandKinds.size() ? record.operandKinds[i] : kElementOperand;
    if (kind != kElementOperand) continue;
    tagLDWatchedOperand operand;
    operand.strAddress = record.operands[i];
    operand.nDataType = i < record.dataTypes.size() && record.dataTypes[i] ? record.dataTypes[i] : kBoolType;
    m_addresses.push_back(operand);
  }
}

// Both directions must handle the fields in the same order. Loading reads and checks everything
// before it assigns a member, so an exception leaves the element as it was.
void CLDElement::Serialize(CDataArchive& ar) {
  if (ar.IsStoring()) {
    ar.WriteInt32(m_nRow);
    ar.WriteInt32(m_nCol);
    ar.WriteUInt16(m_nWidth);
    ar.WriteUInt8(m_bDownLink ? kDownLinkBit : 0);
    ar.WriteString(m_strName);
    ar.WriteString(m_strText);
    ar.WriteString(m_strComment);
    return;
  }
  const int32_t row = ar.ReadInt32();
  const int32_t column = ar.ReadInt32();
  const uint16_t width = ar.ReadUInt16();
  const uint8_t flags = ar.ReadUInt8();
  if (row < CLDData::nMinRow || row > CLDData::kMaxRow) throw CArchiveException("ladder row out of range");
  if (column < CLDData::nMinCol || column > CLDData::nMaxCol)
    throw CArchiveException("ladder column out of range");
  // At column 30 a width of 2 ends on column 31 and passes, while 3 would end on 32 and throws. A
  // width of 0 would put the last column before the first.
  if (width < 1 || column + width - 1 > CLDData::nMaxCol)
    throw CArchiveException("ladder element wider than the grid");
  if (m_eType == ELEM_BLOCK_COMMENT) {
    if (column != CLDData::nMinCol || width != CLDData::nMaxCol + 1)
      throw CArchiveException("block comment row does not span its row");
  } else if (!IsWideKind(m_eType) && width != 1) {
    throw CArchiveException("ladder element of a wrong width");
  }
  if (flags & ~kDownLinkBit) throw CArchiveException("unknown ladder element flags");
  // A vertical line is itself the connection to the row below, and block comment rows belong to no
  // network.
  if ((flags & kDownLinkBit) && (m_eType == ELEM_VLINE || m_eType == ELEM_BLOCK_COMMENT))
    throw CArchiveException("down-link on an element that cannot carry one");
  wxString name = ar.ReadString();
  wxString text = ar.ReadString();
  wxString comment = ar.ReadString();
  m_nRow = row;
  m_nCol = column;
  m_nWidth = width;
  m_bDownLink = (flags & kDownLinkBit) != 0;
  m_strName = std::move(name);
  m_strText = std::move(text);
  m_strComment = std::move(comment);
  // Layout, check state and watched addresses are not in the stream, so they are marked for
  // renewal or emptied.
  m_bRelayout = true;
  m_bRecheck = true;
  m_addresses.clear();
}

bool CLDElement::DoFind(const wxString& text, bool matchCase, bool wholeWord) const {
  // An empty search text would otherwise be found in every element.
  if (text.empty()) return false;
  wxString haystack = m_eType == ELEM_BLOCK_COMMENT ? m_strText : GetWholeInstruction();
  wxString needle = text;
  if (!matchCase) {
    haystack.MakeUpper();
    needle.MakeUpper();
  }
  if (!wholeWord) return haystack.Find(needle) != wxNOT_FOUND;
  // Compares single words, so "X1" does not match "LD X10", and a search text containing a blank
  // finds nothing in this mode.
  for (const wxString& word : Words(haystack))
    if (word == needle) return true;
  return false;
}

// Leaves out the model pointer, the layout and check flags and the watched values, so a copy in
// another model can still compare equal.
bool CLDElement::SameContent(const CLDElement& other) const {
  return m_eType == other.m_eType && m_nRow == other.m_nRow && m_nCol == other.m_nCol &&
         m_nWidth == other.m_nWidth && m_strName == other.m_strName && m_strText == other.m_strText &&
         m_strComment == other.m_strComment && m_bDownLink == other.m_bDownLink;
}

tagLDGridMetrics g_fComputeLDGridMetrics(int charWidth, int charHeight, bool showSymbol,
                                         int commentLines) {
  tagLDGridMetrics m;
  m.nWidth = (40 / 4 + 1) * charWidth;
  m.nText = showSymbol ? 2 * charHeight : charHeight;
  m.nBlank = charHeight;
  m.nGraph = charHeight;
  // With a character height of 16, one comment line and symbols shown, nText is 32 and the height
  // is 16 * 3 + 32 + 1 = 81.
  m.nHeight = charHeight * (commentLines + 2) + m.nText + 1;
  return m;
}

// The values are stored even when the result is false, so a caller that gets false must not divide
// by the shared sizes.
bool g_fStoreLDGridMetrics(const tagLDGridMetrics& metrics) {
  CLDElement::m_nGridWidth = metrics.nWidth;
  CLDElement::m_nGridHeight = metrics.nHeight;
  CLDElement::m_nGridText = metrics.nText;
  CLDElement::m_nGridGraph = metrics.nGraph;
  CLDElement::m_nGridBlank = metrics.nBlank;
  return metrics.nWidth != 0 && metrics.nHeight != 0;
}
