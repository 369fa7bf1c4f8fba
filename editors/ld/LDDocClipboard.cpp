// Copying a rectangle of the grid to the clipboard and pasting it back.
#include <wx/utils.h>

#include "app/common/Clipboard.h"
#include "app/common/CommonRoutines.h"
#include "app/common/ResString.h"
#include "editors/ld/LDDoc.h"
#include "editors/ld/QueryDlg.h"
#include "platform/compiler/CheckResult.h"
#include "platform/compiler/ICompileExecuter.h"
#include "platform/datamodel/DataArchive.h"

namespace {
constexpr int IDS_PASTE_COLUMN_LIMIT = 62820;
constexpr int IDS_PASTE_FAILED_ELEMENT = 62857;
constexpr int IDS_OPERATION_FAILED = 63093;
constexpr int IDS_CONTINUE = 63094;
constexpr int IDS_PASTE_ERROR_CAPTION = 63095;

void Warn(const wxString& text) { g_fMessageBox(text, MB_ICONWARNING, g_fDocumentHost().GetMainWindow()); }
}  // namespace

// The corners may come in either order. An empty rectangle (PutIntoBuffer returns 0) counts as
// success and leaves the clipboard untouched.
bool CLDDoc::CopyToClipboard(int firstRow, int lastRow, int firstCol, int lastCol, const wxString& format) {
  if (firstRow > lastRow) std::swap(firstRow, lastRow);
  if (firstCol > lastCol) std::swap(firstCol, lastCol);
  wxBusyCursor wait;
  CDataArchive ar;
  if (m_pModel->PutIntoBuffer(ar, firstRow, lastRow, firstCol, lastCol) == 0) return true;
  return g_fClipboard().SetData(format, ar.TakeBuffer());
}

// Works on the cursor cell, so the caller must place the cursor first. Commands only go into the
// composite; false means this element was refused and lets Paste ask whether to go on.
bool CLDDoc::PasteElement(const SmartPtr<CLDElement>& element, UNDO::MultiCommand* composite) {
  const int kind = element->GetType();
  bool pasted = false;
  switch (kind) {
    case CLDElement::ELEM_RISING_FLOW:
    case CLDElement::ELEM_FALLING_FLOW:
    case CLDElement::ELEM_HLINE:
    case CLDElement::ELEM_INVERT: {
      // Drawn, not typed: allowed in every kind of program, as when drawn.
      tagCheckResult alone;
      alone.nInsClass = 3;
      alone.nElemKind = static_cast<uint16_t>(kind);
      alone.strInsName = element->GetInstructionName();
      pasted = InsertElement(&alone, composite, true, false);
      break;
    }
    case CLDElement::ELEM_VLINE:
      return InsertVLine(composite, true);
    case CLDElement::ELEM_BLOCK_COMMENT:
      return InsertBlockComment(element->GetText(), composite, true);
    default: {
      // Any other element is pasted from its text, which has to pass the line checker again. With
      // no checker, or a line it rejects, the element is reported as not pasted.
      ICompileExecuter* checker = g_fLDLineChecker();
      tagCheckResult result;
      if (checker && checker->Verify(element->GetWholeInstruction(), &result, 0) && result.HasInstruction())
        pasted = InsertElement(&result, composite, true, false);
    }
  }
  // A quiet InsertElement leaves the cursor on the element's own cell, so the line starts right
  // below it.
  if (pasted && element->HasDownLink()) InsertVLine(composite, true);
  return pasted;
}

bool CLDDoc::Paste(int row, int column, const wxString& format) {
  IClipboard& clipboard = g_fClipboard();
  if (!clipboard.HasData(format)) return false;
  std::vector<uint8_t> bytes;
  if (!clipboard.GetData(format, bytes)) {
    Warn(CResString(IDS_OPERATION_FAILED));
    return false;
  }
  // A stream that does not read cleanly pastes nothing.
  CDataArchive ar(bytes);
  tagLDClip clip;
  if (!CLDData::GetFromBuffer(ar, clip)) return false;
  // Both sides are distances, not widths: a clip over columns 2 to 5 needs 3 columns to the right
  // of the target, so with nMaxCol at 10 it fits at column 7 but not at 8.
  if (CLDData::nMaxCol - column < clip.nLastCol - clip.nFirstCol) {
    Warn(CResString(IDS_PASTE_COLUMN_LIMIT));
    return false;
  }
  // The clip keeps its original coordinates; one copied from row 4 and pasted at row 10 gets a
  // shift of 6 on every element.
  const int rowShift = row - clip.nFirstRow;
  const int colShift = column - clip.nFirstCol;
  if (row < CLDData::nMinRow || clip.nLastRow + rowShift > CLDData::kMaxRow) return false;

  auto* composite = new UNDO::MultiCommand;
  DeleteRange(row, row + clip.nLastRow - clip.nFirstRow, column, column + clip.nLastCol - clip.nFirstCol,
              composite);
  // Emptied now, so that the checks below see the target cells free.
  const bool cleared = composite->GetCount() > 0;
  if (cleared) composite->Execute();
  // Baseline for the test after the loop: a count still equal to this means that only deletions
  // were queued.
  const std::size_t deletions = composite->GetCount();

  bool ask = true;
  for (const SmartPtr<CLDElement>& element : clip.elements) {
    element->SetCoor(element->GetRow() + rowShift, element->GetCol() + colShift);
    // PasteElement and the insert methods take their target from the cursor, not from arguments.
    SetCursorCell(element->GetRow(), element->GetCol());
    if (PasteElement(element, composite) || !ask) continue;
    wxString text = CResString(IDS_PASTE_FAILED_ELEMENT);
    text.Replace("%s", element->GetWholeInstruction());
    if (clip.elements.size() == 1) {
      Warn(text);
      continue;
    }
    const CQueryDlg::EnumAnswer answer = CQueryDlg::Ask(
        CResString(IDS_PASTE_ERROR_CAPTION), text + CResString(IDS_CONTINUE), g_fDocumentHost().GetMainWindow());
    // No ends the loop but keeps what was already queued; yes to all only silences this question
    // for later failures.
    if (answer == CQueryDlg::ANSWER_NO) break;
    if (answer == CQueryDlg::ANSWER_YES_TO_ALL) ask = false;
  }
  if (composite->GetCount() == deletions) {
    // Nothing pasted: the target is given back as it was.
    if (cleared) composite->Unexecute();
    delete composite;
    return false;
  }
  const bool done = RunOwn(composite);
  SetCursorCell(row, column, true);
  return done;
}
