/*
 * Implements the elements of a chart: their text, their cell, the ladder some types own, and their
 * file record. The type fixed at construction decides whether a ladder exists, and Write and Read
 * both rely on that instead of storing a flag. Transitions keep their text in the comment field,
 * which GetSoftAddr and SetSoftAddr hide from callers. Lines are a class of their own that adds
 * connection flags through WritePart and ReadPart, called at the end of the common record.
 */
#include "platform/datamodel/sfc/SFCElem.h"

#include "platform/datamodel/DataArchive.h"
#include "platform/datamodel/ladder/LDData.h"
#include "platform/datamodel/tables/GVTList.h"
#include "platform/datamodel/tables/LVTList.h"

namespace {
// The underscore and "#" belong to a word, so a whole-word search for "X0" does not match inside
// "#X0".
bool IsWordChar(wxUniChar c) {
  return wxIsalnum(c) || c == '_' || c == '#';
}
}  // namespace

CSFCElemBase::CSFCElemBase(EnumSFCElemType type) : m_eType(type) {
  if (TypeHasLadder(type)) m_pLadder = std::make_unique<CLDData>();
}

CSFCElemBase::~CSFCElemBase() = default;

// The ladder is copied in depth, so editing the copy leaves the source's network alone. The update
// flag is set whatever its state in the source.
CSFCElemBase::CSFCElemBase(const CSFCElemBase& other)
    : m_eType(other.m_eType), m_cell(other.m_cell), m_strText(other.m_strText),
      m_strComment(other.m_strComment), m_bSelected(other.m_bSelected), m_bUpdate(true) {
  if (other.m_pLadder) m_pLadder = std::make_unique<CLDData>(*other.m_pLadder);
}

SmartPtr<CSFCElemBase> CSFCElemBase::CreateElem(int32_t type, const tagSFCCoordinate* cell,
                                                const wxString* text) {
  if (!IsKnownType(type)) return nullptr;
  SmartPtr<CSFCElemBase> element;
  // A line needs its own class because its flags and its part of the file record live there. It
  // starts without any connection.
  if (type == SFC_ELEM_LINE)
    element = std::make_shared<CSFCLine>(tagSFCCoordinate(), false, false, false, false, false);
  else
    element = std::make_shared<CSFCElemBase>(static_cast<EnumSFCElemType>(type));
  if (cell) element->SetCoordinate(*cell);
  // Going through SetSoftAddr puts a transition's text into the comment field.
  if (text) element->SetSoftAddr(*text);
  return element;
}

SmartPtr<CSFCElemBase> CSFCElemBase::Clone() const { return std::make_shared<CSFCElemBase>(*this); }

// "S20" and "s020" both give 20; "S", "S1x" and "M20" give -1.
long CSFCElemBase::GetStepNumber(const wxString& text) {
  if (text.length() < 2 || (text[0] != 'S' && text[0] != 's')) return -1;
  unsigned long number = 0;
  const wxString digits = text.Mid(1);
  // ToULong alone would also accept a sign or leading blanks.
  for (wxUniChar c : digits)
    if (c < '0' || c > '9') return -1;
  // Nine digits give at most 999999999, which fits a 32-bit long.
  if (digits.length() > 9 || !digits.ToULong(&number)) return -1;
  return static_cast<long>(number);
}

bool CSFCElemBase::IsStepString(const wxString& text) { return GetStepNumber(text) >= 0; }

void CSFCElemBase::InitAsTrans() {
  // Types without a ladder are left unchanged.
  if (!m_pLadder) return;
  m_pLadder->RemoveAll();
  SmartPtr<CLDElement> trans = CLDData::CreateCorrespondElem(CLDElement::ELEM_BOX);
  trans->SetCoor(0, 1);  // column 0 stays free for the condition
  trans->SetText("TRANS");
  m_pLadder->AddElem(trans);
  // Connections are updated after the box has become part of the network.
  m_pLadder->UpdateConns(trans);
}

// The right edge of one column is the left edge of the next, and rows meet in the same way.
tagSFCRect CSFCElemBase::GetRect() const {
  const int left = m_cell.nCol * s_nWidth + kGridOrigin;
  const int top = m_cell.nRow * s_nHeight + kGridOrigin;
  return {left, top, left + s_nWidth, top + s_nHeight};
}

wxString CSFCElemBase::GetSoftAddr(bool address, const CLVTList* locals) const {
  // For a transition the address argument has no effect; its text is returned as it stands.
  if (m_eType == SFC_ELEM_TRANSITION) return m_strComment;
  if (!address || !HasAddressText()) return m_strText;
  wxString resolved;
  // A global symbol wins over a local one of the same name. A text found in neither table is
  // returned unchanged, so the result may still be a symbol.
  if (s_pGlobals && s_pGlobals->FindAddressByName(m_strText, &resolved)) return resolved;
  int dataType = 0;
  if (locals && locals->FindAddressByName(m_strText, &resolved, &dataType)) return resolved;
  return m_strText;
}

void CSFCElemBase::SetSoftAddr(const wxString& text) {
  if (m_eType == SFC_ELEM_TRANSITION)
    m_strComment = text;
  else
    m_strText = text;
  m_bUpdate = true;
}

// A jump or a reset ends its branch, so nothing may be attached below it.
bool CSFCElemBase::IsDownConnectable() const {
  return m_eType != SFC_ELEM_JUMP && m_eType != SFC_ELEM_RESET;
}

bool CSFCElemBase::DoFind(const wxString& search, bool matchCase, bool wholeWord) const {
  const wxString source = GetSoftAddr(false, nullptr);
  // An empty search text would be found at position 0 of any text.
  if (search.empty() || source.empty()) return false;
  const wxString haystack = matchCase ? source : source.Lower();
  const wxString needle = matchCase ? search : search.Lower();
  // The search resumes one character further on, since a later occurrence may pass where the first
  // fails: a whole-word search for "S2" in "S20 S2" rejects position 0, where "0" follows, and
  // accepts position 4.
  for (size_t at = haystack.find(needle); at != wxString::npos; at = haystack.find(needle, at + 1)) {
    const size_t end = at + needle.length();
    if (!wholeWord) return true;
    if ((at == 0 || !IsWordChar(source[at - 1])) && (end >= source.length() || !IsWordChar(source[end])))
      return true;
  }
  return false;
}

// A text without a counterpart in the global list stays as it is, so symbols and addresses can be
// mixed afterwards. The ladder is converted even when the element's own text did not change or no
// list was given.
bool CSFCElemBase::SetAddressingWay(int way, const CGVTList* globals) {
  bool changed = false;
  if (globals && HasAddressText() && !m_strText.empty()) {
    wxString converted;
    const bool found = way ? globals->FindNameByAddress(m_strText, &converted)
                           : globals->FindAddressByName(m_strText, &converted);
    if (found && converted != m_strText) {
      m_strText = converted;
      m_bUpdate = true;
      changed = true;
    }
  }
  if (m_pLadder && m_pLadder->SetAddressingWay(way, globals)) changed = true;
  return changed;
}

// Selection and the update flag do not count as content. Equal types mean that both elements own a
// ladder or neither does, so the other's pointer can be used whenever this one is set.
bool CSFCElemBase::SameContent(const CSFCElemBase& other) const {
  if (m_eType != other.m_eType || !(m_cell == other.m_cell) || m_strText != other.m_strText ||
      m_strComment != other.m_strComment || HasInnerLAD() != other.HasInnerLAD())
    return false;
  return !m_pLadder || m_pLadder->SameProgram(*other.m_pLadder);
}

// The order of the fields must match Read exactly. The ladder's length precedes its image, so that
// Read knows how many bytes to take.
void CSFCElemBase::Write(CDataArchive& ar) const {
  ar.WriteInt32(m_eType);
  ar.WriteInt32(m_cell.nRow);
  ar.WriteInt32(m_cell.nCol);
  ar.WriteString(m_strText);
  ar.WriteString(m_strComment);
  if (m_pLadder) {
    const std::vector<uint8_t> image = m_pLadder->SaveToBytes();
    ar.WriteUInt32(static_cast<uint32_t>(image.size()));
    ar.WriteBytes(image.data(), image.size());
  }
  WritePart(ar);
}

SmartPtr<CSFCElemBase> CSFCElemBase::Read(CDataArchive& ar) {
  const int32_t type = ar.ReadInt32();
  // Checked before CreateElem, which returns null for an unknown type.
  if (!IsKnownType(type)) throw CArchiveException("unknown chart element type");
  tagSFCCoordinate cell;
  cell.nRow = ar.ReadInt32();
  cell.nCol = ar.ReadInt32();
  if (cell.nRow < 0 || cell.nRow >= kMaxRows || cell.nCol < 0 || cell.nCol >= kMaxCols)
    throw CArchiveException("chart element outside the chart");
  SmartPtr<CSFCElemBase> element = CreateElem(type, &cell);
  // The record holds both fields separately, so they are set directly; SetSoftAddr would send a
  // transition's text to the comment.
  element->m_strText = ar.ReadString();
  element->m_strComment = ar.ReadString();
  if (type == SFC_ELEM_LINE && !(element->m_strText.empty() && element->m_strComment.empty()))
    throw CArchiveException("text on a chart line");
  if (element->m_pLadder) {
    const uint32_t size = ar.ReadUInt32();
    // The length is compared with the bytes left before it is used to read, so a damaged length
    // ends in an exception here.
    if (size > ar.Remaining()) throw CArchiveException("ladder of a chart element cut short");
    const std::vector<uint8_t> image = ar.ReadByteVector(size);
    if (!element->m_pLadder->LoadFromBytes(image))
      throw CArchiveException("damaged ladder in a chart element: " +
                              element->m_pLadder->GetErrorText().utf8_string());
  }
  element->ReadPart(ar);
  return element;
}

// The connections are packed into one byte of flags, which is also the form written to the file.
CSFCLine::CSFCLine(const tagSFCCoordinate& cell, bool up, bool down, bool left, bool right, bool parallel)
    : CSFCElemBase(SFC_ELEM_LINE) {
  SetCoordinate(cell);
  Set(kUp, up);
  Set(kDown, down);
  Set(kLeft, left);
  Set(kRight, right);
  Set(kParallel, parallel);
}

bool CSFCLine::SameContent(const CSFCElemBase& other) const {
  // An element of another class gives null here and therefore counts as different.
  const auto* line = dynamic_cast<const CSFCLine*>(&other);
  return line && line->m_flags == m_flags && CSFCElemBase::SameContent(other);
}

void CSFCLine::WritePart(CDataArchive& ar) const { ar.WriteUInt8(m_flags); }

void CSFCLine::ReadPart(CDataArchive& ar) {
  const uint8_t flags = ar.ReadUInt8();
  // Unknown bits are refused before the member changes, so the flags stay within the five defined
  // connections.
  if (flags & ~(kUp | kDown | kLeft | kRight | kParallel)) throw CArchiveException("unknown line connections");
  m_flags = flags;
}
