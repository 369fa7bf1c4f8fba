// Find and replace over the ladder grid, inverting contacts and the check
// that decides whether one element may be edited into another.
#include <wx/tokenzr.h>
#include <wx/utils.h>

#include "app/common/CommonRoutines.h"
#include "app/common/RefusedInput.h"
#include "app/common/ResString.h"
#include "app/crossref/LDCheckRecord.h"
#include "editors/ld/LDDoc.h"
#include "editors/ld/LDUndoCommands.h"
#include "platform/compiler/CheckResult.h"
#include "platform/compiler/ICompileExecuter.h"

namespace {
constexpr int IDS_CANNOT_MODIFY_TO = 62808;
constexpr int IDS_INPUT_OUTPUT_SWAP = 62809;
constexpr int IDS_INPUT_LENGTH_SWAP = 62810;
constexpr int IDS_NAME_NOT_REPLACEABLE = 63092;

void WarnOfReplace(int id) { g_fMessageBox(CResString(id), MB_ICONWARNING, g_fDocumentHost().GetMainWindow()); }
}  // namespace

// Groups kinds by how they may be exchanged: 0 for input elements one cell wide, 1 for compares,
// which are inputs of greater length, 2 for outputs, and 3 for everything that cannot be a
// replacement.
int CLDDoc::GetElemCategory(int kind) {
  switch (kind) {
    case CLDElement::ELEM_NO_CONTACT:
    case CLDElement::ELEM_NC_CONTACT:
    case CLDElement::ELEM_RISING_FLOW:
    case CLDElement::ELEM_FALLING_FLOW:
    case CLDElement::ELEM_STEP:
    case CLDElement::ELEM_HLINE:
    case CLDElement::ELEM_INVERT:
    case CLDElement::ELEM_RISING_CONTACT:
    case CLDElement::ELEM_FALLING_CONTACT:
      return 0;
    case CLDElement::ELEM_COMPARE:
      return 1;
    case CLDElement::ELEM_BOX:
    case CLDElement::ELEM_COIL:
      return 2;
    default:
      return 3;
  }
}

// Decides by category and tells the user why an exchange is refused. Kinds within one category may
// replace each other.
bool CLDDoc::CanModifyElement(const tagCheckResult* result, int oldKind) {
  if (!result) return false;
  const int n = GetElemCategory(result->nElemKind);
  const int o = GetElemCategory(oldKind);
  if (n == 3) {
    WarnOfReplace(IDS_CANNOT_MODIFY_TO);
    return false;
  }
  // Has to come before the category tests: a horizontal line is in category 0, so turning it into
  // a coil would otherwise be refused as an input and output swap.
  if (oldKind == CLDElement::ELEM_HLINE) return true;
  if ((n == 0 && o == 2) || (n == 2 && o == 0)) {
    WarnOfReplace(IDS_INPUT_OUTPUT_SWAP);
    return false;
  }
  if ((n == 2 && o == 1) || (n == 1 && o == 2)) {
    g_fMessageBox(CResString(IDS_INPUT_OUTPUT_SWAP), MB_OK, g_fDocumentHost().GetMainWindow());
    return false;
  }
  if ((n == 0 && o == 1) || (n == 1 && o == 0)) {
    WarnOfReplace(IDS_INPUT_LENGTH_SWAP);
    return false;
  }
  return true;
}

// Searches in key order and includes the starting cell, so a caller looking for the next match
// must start beyond the current one. Block comments are skipped. Without a match the found cell is
// set to the end of the grid in the search direction.
bool CLDDoc::FindText(int row, int column, int& foundRow, int& foundCol, const wxString& text, bool down,
                      bool matchCase, bool wholeWord) {
  wxBusyCursor wait;
  const int32_t from = CLDElement::MakeKey(row, column);
  const CLDElemMap& map = m_pModel->GetElemMap();
  auto matches = [&](const CLDElement& e) {
    return e.GetType() != CLDElement::ELEM_BLOCK_COMMENT && e.DoFind(text, matchCase, wholeWord);
  };
  if (down) {
    foundRow = m_pModel->GetLastRow();
    foundCol = CLDData::nMaxCol;
    for (auto it = map.lower_bound(from); it != map.end(); ++it) {
      if (!matches(*it->second)) continue;
      foundRow = it->second->GetRow();
      foundCol = it->second->GetCol();
      return true;
    }
    return false;
  }
  foundRow = CLDData::nMinRow;
  foundCol = CLDData::nMinCol;
  // upper_bound points one past the start key, and the reverse iterator begins at the entry before
  // it. With keys 90, 100 and 110 and a start at 100, the first one tested is 100.
  for (auto it = std::make_reverse_iterator(map.upper_bound(from)); it != map.rend(); ++it) {
    if (!matches(*it->second)) continue;
    foundRow = it->second->GetRow();
    foundCol = it->second->GetCol();
    return true;
  }
  return false;
}

// Replaces within the space-separated parts of an instruction. For "MOV D1 D10", changing D1 to D2
// gives "MOV D2 D10" with wholeWord and "MOV D2 D20" without. An instruction with no operand is
// returned unchanged.
wxString CLDDoc::ReplaceText(const wxString& instruction, const wxString& find, const wxString& replace,
                             bool matchCase, bool wholeWord) {
  if (find.empty() || replace.empty() || instruction.empty() || !instruction.Contains(" ")) return instruction;
  const wxString wanted = matchCase ? find : find.Upper();
  wxArrayString tokens = wxStringTokenize(instruction, " ", wxTOKEN_STRTOK);
  for (wxString& token : tokens) {
    const wxString compared = matchCase ? token : token.Upper();
    if (wholeWord) {
      if (compared == wanted) token = replace;
      continue;
    }
    wxString out;
    size_t start = 0;
    // Positions are found in the folded copy but cut from the original token, so untouched parts
    // keep their case. The search resumes behind each match and never looks into inserted text, so
    // replacing D1 with D11 ends.
    for (size_t at = compared.find(wanted); at != wxString::npos; at = compared.find(wanted, start)) {
      out += token.Mid(start, at - start) + replace;
      start = at + wanted.length();
    }
    token = out + token.Mid(start);
  }
  return wxJoin(tokens, ' ', '\0');
}

// Returns 0 when nothing matched, 1 when the new text was refused and 2 when the change was made
// or, with a composite, queued.
int CLDDoc::ReplaceInElement(int row, int column, const wxString& find, const wxString& replace,
                             bool matchCase, bool wholeWord, bool showMessages,
                             UNDO::MultiCommand* composite) {
  const SmartPtr<CLDElement> element = m_pModel->GetElemByCoor(row, column);
  if (!element || element->GetType() == CLDElement::ELEM_BLOCK_COMMENT) return 0;
  const wxString old = element->GetWholeInstruction();
  const wxString changed = ReplaceText(old, find, replace, matchCase, wholeWord);
  if (changed == old) return 0;
  ICompileExecuter* checker = g_fLDLineChecker();
  tagCheckResult result;
  // The edited line must still be a valid instruction, so it goes through the checker like typed
  // input.
  if (!checker || !checker->Verify(changed, &result, 0) || !result.HasInstruction()) {
    if (showMessages) g_fReportRefusedInput(result, GetFilename());
    return 1;
  }
  // The mnemonic is also among the replaced parts, but only operands may change here; a different
  // name is refused.
  if (result.strInsName.Upper() != element->GetInstructionName().Upper()) {
    if (showMessages) WarnOfReplace(IDS_NAME_NOT_REPLACEABLE);
    return 1;
  }
  wxString refusal;
  if (!CheckInstructionAllowed(result.strInsName, result.nInsClass, result.nElemKind, showMessages, m_eKind,
                               refusal))
    return 1;
  const wxString newText = element->GetInsByCheckRet(g_fMakeLDCheckRecord(result), ShowSymbols());
  auto* modify = new CLDModifyCommand(this, element, element->GetText(), newText);
  // With a composite the change waits for the caller to run it. Otherwise it is an undo step of
  // its own, and the command is deleted here if the history does not take it.
  if (composite) {
    composite->Add(modify);
  } else if (!m_history.Do(modify)) {
    delete modify;
    return 1;
  } else {
    UpdateModifiedTitle();
  }
  return 2;
}

int CLDDoc::ReplaceAll(const wxString& find, const wxString& replace, bool matchCase, bool wholeWord) {
  wxBusyCursor wait;
  auto* composite = new UNDO::MultiCommand;
  int replaced = 0;
  std::vector<std::pair<int, int>> cells;
  // Coordinates are copied first, so the loop does not depend on the live element map.
  for (const auto& [key, e] : m_pModel->GetElemMap()) cells.emplace_back(e->GetRow(), e->GetCol());
  // Refusals stay silent and are not counted; the successful changes form a single undo step.
  for (const auto& [row, column] : cells)
    if (ReplaceInElement(row, column, find, replace, matchCase, wholeWord, false, composite) == 2) ++replaced;
  if (composite->GetCount() == 0) {
    delete composite;
    return 0;
  }
  RunOwn(composite);
  return replaced;
}

// Builds the opposite instruction as text, has it checked and replaces the element with it. Kinds
// without an opposite are left alone.
void CLDDoc::InvertContact(int row, int column) {
  const SmartPtr<CLDElement> element = m_pModel->GetElemByCoor(row, column);
  if (!element) return;
  wxString line;
  switch (element->GetType()) {
    case CLDElement::ELEM_NO_CONTACT: line = "LDI " + element->GetText(); break;
    case CLDElement::ELEM_NC_CONTACT: line = "LD " + element->GetText(); break;
    case CLDElement::ELEM_RISING_FLOW: line = "ED"; break;
    case CLDElement::ELEM_FALLING_FLOW: line = "EU"; break;
    // Edge contacts swap like the plain ones.
    case CLDElement::ELEM_RISING_CONTACT: line = "LDF " + element->GetText(); break;
    case CLDElement::ELEM_FALLING_CONTACT: line = "LDP " + element->GetText(); break;
    default: return;
  }
  ICompileExecuter* checker = g_fLDLineChecker();
  tagCheckResult result;
  if (!checker || !checker->Verify(line, &result, 0) || !result.HasInstruction()) return;
  // ReplaceElement works on the cursor cell, so the cursor must be on this contact first.
  SetCursorCell(row, column);
  ReplaceElement(&result);
}
