/*
 * Implements the instruction list editor control on top of the shared text control. A line is
 * verified first, and the check result then feeds its layout, its error text and the collection of
 * its operands. The addressing way decides whether operands are written as symbol names or as
 * addresses; it is held in m_addressWay and mirrored in the lexer, and the two change together.
 * The name lookups at the end answer from the project's tables. Document, services and tables may
 * each be absent, and lines then pass unchecked and names are not found.
 */
#include "editors/text/ILTextCtrl.h"

#include <vector>

#include "app/common/ResString.h"
#include "app/docbase/InstructionRules.h"
#include "app/docbase/MDIDocBase.h"
#include "app/project/ProjCenter.h"
#include "app/services/AppServices.h"
#include "editors/text/logic/ILLineFormat.h"
#include "platform/compiler/CheckResult.h"
#include "platform/compiler/ICompileExecuter.h"
#include "platform/datamodel/DataManageCenter.h"
#include "platform/datamodel/ILData.h"
#include "platform/datamodel/ResourceCenter.h"
#include "platform/datamodel/tables/GVTList.h"
#include "platform/datamodel/tables/LinkedData.h"

namespace {
// Red sits in the low byte, then green, then blue, so 0x7F0000 gives red 0, green 0 and blue 127.
wxColour FromColorRef(unsigned long bgr) {
  return wxColour(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

// Any non-zero setting is folded to 1, which lets callers compare with 1.
int ReadShowSymbol() {
  int on = 0;
  CResourceCenter::m_pSimpleDatas->Read("bShowSymbol", &on);
  return on ? 1 : 0;
}
}  // namespace

// InitialiseEditor is called here and not left to the base constructor: virtual calls made during
// base construction would not reach the overrides of this class.
CILTextCtrl::CILTextCtrl(wxWindow* parent, CMDIDocBase* doc)
    : CZRDTextCtrl(parent), m_doc(doc), m_lexer(this), m_addressWay(ReadShowSymbol()) {
  m_lexer.SetShowSymbols(m_addressWay == 1);
  InitialiseEditor();
}

CAppServices* CILTextCtrl::Services() const { return g_fDocumentHost().GetServices(); }

// Without a document the text counts as unprotected.
bool CILTextCtrl::IsEncrypted() const { return m_doc && m_doc->IsEncrypted(); }

void CILTextCtrl::SetupStyles() {
  StyleSetForeground(wxSTC_STYLE_DEFAULT, *wxBLACK);
  StyleSetBackground(wxSTC_STYLE_DEFAULT, *wxWHITE);
  StyleSetSize(wxSTC_STYLE_DEFAULT, 9);
  StyleSetFaceName(wxSTC_STYLE_DEFAULT, g_fProgramTextFaceName());
  // Copies the default style into every other style, so font, size and default colours must be set
  // before it and the colours of single styles after it.
  StyleClearAll();
  static const unsigned long kForeground[ILSTYLE_COUNT] = {
      0x000000, 0x008000, 0x008000, 0x808080, 0x808080, 0x808080, 0x808080,
      0x7F0000, 0x800080, 0x800080, 0xFF0000, 0x0000FF, 0x000000, 0x800080};
  for (int style = 0; style < ILSTYLE_COUNT; ++style) {
    StyleSetForeground(style, FromColorRef(kForeground[style]));
    StyleSetBackground(style, *wxWHITE);
  }
}

void CILTextCtrl::ColouriseLine(const wxString& text, int mode, std::vector<unsigned char>& styles) {
  // Passed again for each line, because the answer comes from the document, which SetDocument can
  // take away.
  m_lexer.SetEncrypted(IsEncrypted());
  m_lexer.ColouriseLine(text, mode, styles);
}

// True means passed or not checkable: an empty line, a protected unit and a missing verifier all
// give true and leave result as the caller supplied it. HasInstruction tells whether anything was
// read.
bool CILTextCtrl::VerifyLine(const wxString& text, wxString& error, tagCheckResult& result) {
  if (text.empty() || IsEncrypted()) return true;
  CAppServices* services = Services();
  ICompileExecuter* verifier = services ? services->GetILVerifier() : nullptr;
  if (!verifier) return true;
  if (!verifier->Verify(text, &result, 0)) {
    error = g_fCheckMessagesText(result);
    return false;
  }
  // Correct syntax is not enough when a document is attached: it can still refuse the instruction
  // and is handed error for the reason.
  if (!result.HasInstruction() || !m_doc) return true;
  return m_doc->CheckInstructionAllowed(result.strInsName, result.nInsClass, result.nElemKind, false,
                                        LDDOC_STANDALONE, error);
}

// The new text is built from the check result alone, so result must come from verifying this same
// line. A line holding just a comment is laid out too.
bool CILTextCtrl::FormatLine(wxString& text, const tagCheckResult& result) {
  // Nothing was read from the line (no verifier, a protected unit): it stays.
  if (!result.HasInstruction() && result.strComment.empty()) return false;
  text = g_fFormatILLine(result, m_addressWay == 1);
  return true;
}

wxString CILTextCtrl::GetLineErrorText(const wxString& line) {
  wxString error;
  tagCheckResult result;
  VerifyLine(line, error, result);
  return error;
}

// The conversion runs on a temporary CILData holding the text and the usable locals. The control,
// the flag and the lexer are changed after it has succeeded, so a failure leaves the text and its
// recorded form in agreement.
bool CILTextCtrl::SetAddressingWay(int way) {
  way = way ? 1 : 0;
  CAppServices* services = Services();
  CDataManageCenter* data = services ? services->GetDataManageCenter() : nullptr;
  const CGVTList* globals = data ? data->GetGVTList() : nullptr;
  // Leaves before Freeze, so that each Freeze is matched by the Thaw at the end.
  if (!globals) return false;
  Freeze();
  const int line = GetCurrentLine();
  const int column = GetCurrentPos() - PositionFromLine(line);
  if (m_doc) m_doc->UpdateLVTView();
  CILData temp;
  if (CLVTList* locals = m_doc ? m_doc->GetLVTList() : nullptr) {
    for (int i = 0; i < locals->GetSize(); ++i) {
      const CLVTItem* item = locals->GetAt(i);
      // Rows with a non-zero check result or without an address give no pair of name and address
      // to convert with, so they are left out.
      if (!item || item->GetCheckResult() != 0 || item->GetAddress().empty()) continue;
      *temp.GetLVTList()->AddElemAt(temp.GetLVTList()->GetSize()) = *item;
    }
  }
  temp.SetText(GetText());
  const bool converted = temp.SetAddressWay(way, globals, true);
  if (converted) {
    m_addressWay = way;
    m_lexer.SetShowSymbols(way == 1);
    // The conversion changes operands only, line for line: bookmarks and
    // error marks stay on their lines instead of going with the old text.
    std::vector<int> marks(GetLineCount());
    for (int i = 0; i < static_cast<int>(marks.size()); ++i) marks[i] = MarkerGet(i);
    const bool readOnly = GetReadOnly();
    // Scintilla ignores text changes while read-only; the lock is lifted for the replacement and
    // then put back as it was.
    SetReadOnly(false);
    SetTextQuietly(temp.GetText());
    SetReadOnly(readOnly);
    const int lines = std::min(static_cast<int>(marks.size()), GetLineCount());
    for (int i = 0; i < lines; ++i) {
      if (marks[i] & kBookmarkMask) MarkerAdd(i, kBookmarkMarker);
      if (marks[i] & kErrorMask) MarkerAdd(i, kErrorMarker);
    }
    RebuildBookmarkList();
    // Older undo steps would bring back text in the other form while m_addressWay names the new
    // one.
    EmptyUndoBuffer();
    // Emptying the undo buffer also makes Scintilla regard the text as unmodified, so the change
    // is recorded after it.
    SetModifyState(true);
    SetMarkerSavePoint(true);
    if (m_doc) m_doc->UpdateModifiedTitle();
    const int target = std::min(line, GetLineCount() - 1);
    // Operands may have become shorter, so the caret stops at the line end: with a line from
    // position 100 to 108 and an old column of 12, min(112, 108) gives 108.
    SetEmptySelection(std::min(PositionFromLine(target) + column, GetLineEndPosition(target)));
  }
  Thaw();
  return converted;
}

void CILTextCtrl::SetAddressingWayFlag(int way) {
  m_addressWay = way ? 1 : 0;
  m_lexer.SetShowSymbols(m_addressWay == 1);
}

void CILTextCtrl::InsertInstructionAtCaret(const wxString& name) {
  const wxString text = name + " ";
  const int pos = GetCurrentPos();
  InsertText(pos, text);
  // Positions count UTF-8 bytes, not characters. InsertText does not carry the caret along, so it
  // is moved here; "LD " moves it by 3.
  SetEmptySelection(pos + static_cast<int>(text.utf8_str().length()));
}

void CILTextCtrl::PlaceCaretAt(const wxPoint& clientPoint) {
  const int pos = PositionFromPoint(clientPoint);
  if (pos >= 0) SetEmptySelection(pos);
}

// The list of symbols or addresses is chosen by the stored setting, not by m_addressWay. Constants
// and the first operand of a CALL are left out. Repeated operands count each time but share one
// map entry: A, A and a constant return 2 and leave one element. A line that could not be checked
// returns 0.
int CILTextCtrl::CollectLineOperands(const wxString& line,
                                     std::map<wxString, tagLineElement>* elements) {
  wxString error;
  tagCheckResult result;
  if (!VerifyLine(line, error, result)) return -1;
  const wxArrayString& operands = ReadShowSymbol() ? result.strSymbolList : result.strAddrList;
  const bool call = result.strInsName.IsSameAs("CALL", false);
  int count = 0;
  for (size_t i = 0; i < operands.size(); ++i) {
    // The lists of kinds and types may be shorter than the operand list; a missing entry reads as
    // 0.
    const int kind = i < result.nOperandKinds.size() ? result.nOperandKinds[i] : 0;
    if (kind == OPERAND_CONSTANT || (call && i == 0)) continue;
    ++count;
    if (!elements) continue;
    tagLineElement element{operands[i], i < result.nDataTypes.size() ? result.nDataTypes[i] : 0};
    if (element.strName.StartsWith("#")) {
      element.strName = element.strName.Mid(1);
      wxString address;
      int type = 0;
      CLVTList* locals = m_doc ? m_doc->GetLVTList() : nullptr;
      // If no local matches, the element stays under its name without the "#" and keeps the type
      // from the check result.
      if (locals && locals->FindAddressByName(element.strName, &address, &type)) {
        element.strName = address;
        element.nDataType = type;
      }
    }
    (*elements)[element.strName] = element;
  }
  return count;
}

bool CILTextCtrl::CaretLineHasOperands() {
  const wxString line = GetLineText(GetCurrentLine());
  // A line that fails the check gives -1 and so counts as having no operands.
  return !line.empty() && CollectLineOperands(line, nullptr) > 0;
}

bool CILTextCtrl::IsInstructionName(const wxString& name) const {
  CAppServices* services = Services();
  if (!services) return false;
  const wxArrayString& names = services->GetInstructionNames();
  // Compares with the size of the source list, not of the set: names differing only in case merge
  // in the set and would otherwise force a rebuild on each call.
  if (names.size() != m_instructionCount || (m_instructionNames.empty() && !names.empty())) {
    m_instructionNames.clear();
    for (const wxString& n : names) m_instructionNames.insert(n.Upper());
    m_instructionCount = names.size();
  }
  return m_instructionNames.count(name.Upper()) != 0;
}

bool CILTextCtrl::IsProgramName(const wxString& name) const {
  CAppServices* services = Services();
  return services && services->GetProjCenter() && services->GetProjCenter()->HasFileName(name);
}

bool CILTextCtrl::IsLocalName(const wxString& name) const {
  CLVTList* locals = m_doc ? m_doc->GetLVTList() : nullptr;
  if (!locals) return false;
  for (int i = 0; i < locals->GetSize(); ++i)
    if (const CLVTItem* item = locals->GetAt(i); item && item->GetValueName() == name) return true;
  return false;
}

// The match is case-sensitive, as for local names, whereas aliases are compared without regard to
// case.
bool CILTextCtrl::IsGlobalName(const wxString& name) const {
  CAppServices* services = Services();
  CDataManageCenter* data = services ? services->GetDataManageCenter() : nullptr;
  const CGVTList* globals = data ? data->GetGVTList() : nullptr;
  if (!globals) return false;
  for (int i = 0; i < globals->GetSize(); ++i)
    if (const CGVTItem* item = globals->GetAt(i); item && item->GetName() == name) return true;
  return false;
}

bool CILTextCtrl::IsAlias(const wxString& name) const {
  CAppServices* services = Services();
  CDataManageCenter* data = services ? services->GetDataManageCenter() : nullptr;
  const CLinkedData* linked = data ? data->GetLinkedData() : nullptr;
  if (!linked) return false;
  for (int i = 0; i < linked->GetSize(); ++i)
    if (const CLinkedItem* item = linked->GetAt(i); item && item->GetAlias().IsSameAs(name, false))
      return true;
  return false;
}
