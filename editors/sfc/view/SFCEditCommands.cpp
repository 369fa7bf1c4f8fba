/*
 * Carries out the chart view's edit commands on the document and keeps cursor, grid and selection
 * in step with it. Execute gathers the state, asks the command rules and calls the method for the
 * id. The inserting methods take the cursor cell as the place, build elements and give them to the
 * document, which makes the change undoable. The grid is updated before the cursor or the
 * selection moves on, since the new place may lie in a row that the grid has only just gained.
 * Some methods are also reached without Execute and check CanEdit themselves.
 */
#include "editors/sfc/view/SFCEditCommands.h"

#include <algorithm>

#include "app/common/Clipboard.h"
#include "app/common/CommonRoutines.h"
#include "app/common/ResString.h"
#include "app/common/UserInteraction.h"
#include "app/docbase/DocumentHost.h"
#include "app/services/AppServices.h"
#include "app/undo/UndoCommand.h"
#include "editors/sfc/SFCDoc.h"
#include "editors/sfc/SFCUndoCommands.h"
#include "editors/sfc/dialogs/SFCInputDlg.h"
#include "editors/sfc/dialogs/SFCTransDlg.h"
#include "editors/sfc/view/SFCViewLogic.h"
#include "platform/compiler/SFCStringHelper.h"
#include "platform/datamodel/DataManageCenter.h"
#include "platform/datamodel/ResourceCenter.h"
#include "platform/datamodel/ladder/LDData.h"

const char* const kSFCClipFormat = "SFC Clip Format";

namespace {
constexpr int IDS_NO_ADDRESS_LEFT = 62759;
constexpr int IDS_INITIAL_STEP = 62573;
constexpr int IDS_NORMAL_STEP = 62574;
constexpr int IDS_LADDER_BLOCK_NAME = 62790;
constexpr int IDS_PASTE_ROWS = 62819;
constexpr int IDS_PASTE_COLUMNS = 62820;
constexpr int IDS_OPERATION_FAILED = 63093;

template <typename T>
T Setting(const char* key, T fallback) {
  T value = fallback;
  if (CResourceCenter::m_pSimpleDatas) CResourceCenter::m_pSimpleDatas->Read(key, &value);
  return value;
}

SmartPtr<CSFCElemBase> MakeElement(int type, int row, int column) {
  const tagSFCCoordinate cell{row, column};
  return CSFCElemBase::CreateElem(type, &cell);
}

SmartPtr<CSFCElemBase> MakeLine(int row, int column, bool up, bool down, bool left, bool right, bool parallel) {
  return std::make_shared<CSFCLine>(tagSFCCoordinate{row, column}, up, down, left, right, parallel);
}

// Needs at least one element, as it starts from the first one's rectangle; the callers test for an
// empty list before.
tagSFCRect UnionOf(const CSFCElemList& list) {
  tagSFCRect all = list.front()->GetRect();
  for (const auto& element : list) {
    const tagSFCRect r = element->GetRect();
    all = {std::min(all.left, r.left), std::min(all.top, r.top), std::max(all.right, r.right),
           std::max(all.bottom, r.bottom)};
  }
  return all;
}
}  // namespace

bool CSFCEditCommands::CanEdit() const { return !m_doc.IsEncrypted() && !m_doc.IsEditLocked(); }

// selectedKind stays -1 unless exactly one element is selected. The clipboard is asked only on
// request: with askClipboard false, clipboardHasChart is false whatever the clipboard holds, so a
// state meant for Paste has to be asked for with true.
tagSFCCommandState CSFCEditCommands::GetState(bool askClipboard) const {
  tagSFCCommandState s;
  s.canEdit = CanEdit();
  s.encrypted = m_doc.IsEncrypted();
  s.canUndo = m_doc.CanUndo();
  s.canRedo = m_doc.CanRedo();
  const CSFCElemList& selection = m_logic.GetSelection();
  s.selectionCount = static_cast<int>(selection.size());
  if (selection.size() == 1) {
    s.selectedKind = selection.front()->GetType();
    s.selectedHasLadder = selection.front()->HasInnerLAD();
  }
  s.clipboardHasChart = askClipboard && g_fClipboard().HasData(kSFCClipFormat);
  s.cursorRow = m_logic.GetCursorRow();
  s.cursorCol = m_logic.GetCursorCol();
  s.gridRows = m_logic.GetGrid().nRows;
  s.gridCols = m_logic.GetGrid().nCols;
  FillLineToolState(s);
  return s;
}

// Returns whether the id belongs to the chart, not whether anything was done: a disabled command
// gives true as well. The cases below count on the rule, so front() for the embedded ladder is
// reached only with one element selected.
bool CSFCEditCommands::Execute(int id) {
  using namespace sfccmd;
  const tagSFCCommandRule rule = g_fSFCCommandRule(id, GetState(id == kPaste));
  if (!rule.handled) return false;
  if (!rule.enabled) return true;
  const int row = m_logic.GetCursorRow(), col = m_logic.GetCursorCol();
  const tagSFCGrid& grid = m_logic.GetGrid();
  switch (id) {
    case kInitialStep: RunInsertCommand(0); break;
    case kStep: RunInsertCommand(1); break;
    case kLadderBlock: RunInsertCommand(2); break;
    case kTransition: RunInsertCommand(3); break;
    case kJump: RunInsertCommand(4); break;
    case kReset: RunInsertCommand(5); break;
    case kSelectBranch:
    case kSelectMerge:
    case kParallelBranch:
    case kParallelMerge: InsertBranch(id); break;
    case kModify: ModifySelected(); break;
    case kEmbeddedLadder: m_doc.OpenEmbeddedLadder(m_logic.GetSelection().front()); break;
    case kDelete: DeleteSelection(); break;
    case kInsertRow: InsertRow(); break;
    case kDeleteRow: DeleteRows(); break;
    case kUndo:
      m_doc.Undo();
      AfterChange();
      break;
    case kRedo:
      m_doc.Redo();
      AfterChange();
      break;
    case kHorizontalLine: HorizontalLine(); break;
    case kVerticalLine: VerticalLine(); break;
    case kRightUpperLine: CornerLine(true); break;
    case kRightLowerLine: CornerLine(false); break;
    case kCopy: Copy(); break;
    case kCut: Cut(); break;
    case kPaste: Paste(); break;
    case kSelectAll: SelectAll(); break;
    case kCursorDown: m_logic.SetCursorCell(row + 1 < grid.nRows ? row + 1 : row, col); break;
    case kCursorUp: m_logic.SetCursorCell(row > 0 ? row - 1 : row, col); break;
    case kCursorLeft: m_logic.SetCursorCell(row, col > 0 ? col - 1 : col); break;
    case kCursorRight: m_logic.SetCursorCell(row, col + 1 < grid.nCols ? col + 1 : col); break;
    case kRowStart: m_logic.SetCursorCell(row, 0); break;
    case kRowEnd: m_logic.SetCursorCell(row, grid.nCols - 1); break;
    case kChartStart: m_logic.GoToKey(0); break;
    case kChartEnd: m_logic.SetCursorCell(grid.nRows - 1, grid.nCols - 1); break;
    default: return false;
  }
  return true;
}

tagSFCInputContext CSFCEditCommands::InputContext() const {
  tagSFCInputContext context;
  context.chart = m_doc.GetSFCData();
  CAppServices* services = g_fDocumentHost().GetServices();
  CDataManageCenter* center = services ? services->GetDataManageCenter() : nullptr;
  context.globals = center ? center->GetGVTList() : nullptr;
  context.hardware = services ? services->GetHardwareQueryer() : nullptr;
  context.showSymbols = Setting<int>("bShowSymbol", 0) != 0;
  return context;
}

void CSFCEditCommands::Warn(const wxString& text) const { g_fMessageBox(text, MB_ICONWARNING, m_pParent); }

void CSFCEditCommands::AfterChange() {
  // The document's refresh normally reaches the view; without one the grid
  // still has to grow before the cursor moves on.
  m_logic.UpdateGrid();
  m_logic.SetSelectionRect(m_logic.GetSelectionRect());
}

void CSFCEditCommands::RunInsertCommand(int kind) {
  // The instruction tree reaches here directly: a protected chart stays as it is.
  if (!CanEdit()) return;
  // Has to come first, as the cell below and those read in InsertStep and InsertJumpOrReset are
  // taken from the cursor.
  m_logic.SyncCursorToPointer();
  const tagSFCCoordinate cell{m_logic.GetCursorRow(), m_logic.GetCursorCol()};
  switch (kind) {
    case 0:
    case 1: InsertStep(kind); break;
    case 2: {
      SmartPtr<CSFCElemBase> block = CSFCElemBase::CreateElem(SFC_ELEM_LADDER_BLOCK, &cell);
      const int number = m_doc.GetSFCData()->GetFirstUnuseID(2, InputContext().globals);
      block->SetSoftAddr(wxString::Format(wxString(CResString(IDS_LADDER_BLOCK_NAME)), number));
      InsertElement(block, true);
      break;
    }
    case 3: {
      SmartPtr<CSFCElemBase> transition = CSFCElemBase::CreateElem(SFC_ELEM_TRANSITION, &cell);
      transition->InitAsTrans();
      InsertElement(transition, true);
      break;
    }
    case 4:
    case 5: InsertJumpOrReset(kind); break;
    default: break;
  }
}

// Takes the first unused number of the kind. A negative number means that none is left, and one
// that fails the range check for the hardware is treated the same: both end in the warning, with
// the chart unchanged.
void CSFCEditCommands::InsertStep(int kind) {
  const tagSFCInputContext context = InputContext();
  const int number = m_doc.GetSFCData()->GetFirstUnuseID(kind, context.globals);
  if (number < 0 || !CSFCStringHelper::CheckIDInRange(number, kind, context.hardware)) {
    Warn(wxString::Format(wxString(CResString(IDS_NO_ADDRESS_LEFT)),
                          wxString(CResString(kind == 0 ? IDS_INITIAL_STEP : IDS_NORMAL_STEP))));
    return;
  }
  // The kind is not passed on: CreateElementFromText tells an initial step from a normal one by
  // the number, S19 from S20 for example. The number must therefore come from the range of the
  // wanted kind.
  InsertElement(m_doc.CreateElementFromText(wxString::Format("S%d", number), wxString(),
                                            {m_logic.GetCursorRow(), m_logic.GetCursorCol()}),
                true);
}

void CSFCEditCommands::InsertJumpOrReset(int kind) {
  wxString target = wxString::Format("S%d", 0);
  if (Setting<bool>("bShowRetJumpDlg", false)) {
    // Jumps and resets are both added with the jump's kind of dialog.
    CSFCInputDlg dialog(InputContext(), 4, CSFCInputLogic::MODE_ADD, wxString(), wxString(), m_pParent);
    if (dialog.Run() != wxID_OK) return;
    target = dialog.GetStepText();
  }
  const tagSFCCoordinate cell{m_logic.GetCursorRow(), m_logic.GetCursorCol()};
  InsertElement(CSFCElemBase::CreateElem(kind, &cell, &target), true);
}

void CSFCEditCommands::InsertElement(const SmartPtr<CSFCElemBase>& element, bool advance) {
  if (!element) return;
  m_logic.SetCursorCell(element->GetRow(), element->GetCol());
  CSFCElemList list{element};
  m_doc.AddElements(list);
  AfterChange();
  // Goes one row down, so that repeated inserts build a column: a step put in row 4 leaves the
  // cursor in row 5.
  if (advance) m_logic.SetCursorCell(element->GetRow() + 1, element->GetCol());
}

bool CSFCEditCommands::InsertElementList(CSFCElemList list) {
  if (list.empty()) return false;
  // Taken before AddElements, which drops elements outside the chart from the list and could leave
  // it empty.
  const tagSFCRect area = UnionOf(list);
  // MakeElement does not call InitAsTrans, so the transitions of the whole list are set up here.
  for (const auto& element : list)
    if (element->GetType() == SFC_ELEM_TRANSITION) element->InitAsTrans();
  m_doc.AddElements(list);
  m_logic.UpdateGrid();
  m_logic.SetSelectionRect(area);
  return true;
}

// Each pattern covers two rows and two columns from the cursor. The flags given to MakeLine are
// up, down, left, right and parallel. A selective branch has a transition in both columns, below
// the lines where it opens and above them where it merges. A parallel one has a single transition
// in the left column, above the lines where it opens and below them where it merges.
void CSFCEditCommands::InsertBranch(int id) {
  using namespace sfccmd;
  const int r = m_logic.GetCursorRow(), c = m_logic.GetCursorCol();
  CSFCElemList list;
  switch (id) {
    case kSelectBranch:
      list = {MakeLine(r, c, true, true, false, true, false), MakeLine(r, c + 1, false, true, true, false, false),
              MakeElement(SFC_ELEM_TRANSITION, r + 1, c + 1), MakeElement(SFC_ELEM_TRANSITION, r + 1, c)};
      break;
    case kSelectMerge:
      list = {MakeElement(SFC_ELEM_TRANSITION, r, c), MakeElement(SFC_ELEM_TRANSITION, r, c + 1),
              MakeLine(r + 1, c + 1, true, false, true, false, false),
              MakeLine(r + 1, c, true, true, false, true, false)};
      break;
    case kParallelBranch:
      list = {MakeElement(SFC_ELEM_TRANSITION, r, c), MakeLine(r + 1, c, true, true, false, true, true),
              MakeLine(r + 1, c + 1, false, true, true, false, true)};
      break;
    case kParallelMerge:
      list = {MakeLine(r, c, true, true, false, true, true), MakeLine(r, c + 1, true, false, true, false, true),
              MakeElement(SFC_ELEM_TRANSITION, r + 1, c)};
      break;
    default: return;
  }
  InsertElementList(list);
  m_logic.SetCursorCell(r + 2, c);
}

void CSFCEditCommands::ModifySelected() {
  const CSFCElemList& selection = m_logic.GetSelection();
  if (selection.size() != 1) return;
  const SmartPtr<CSFCElemBase> element = selection.front();
  if (element->GetType() >= SFC_ELEM_INITIAL_STEP && element->GetType() <= SFC_ELEM_RESET) ModifyElement(element);
}

void CSFCEditCommands::ModifyElement(const SmartPtr<CSFCElemBase>& element) {
  if (!element || element->GetType() == SFC_ELEM_LINE || element->GetType() == SFC_ELEM_CONNECTOR) return;
  // The edits go to a clone. Cancelling a dialog then leaves the chart as it was, and Undo can put
  // the old element itself back.
  SmartPtr<CSFCElemBase> clone = CSFCElemBase::CloneElem(*element);
  if (element->GetType() == SFC_ELEM_TRANSITION) {
    CSFCTransDlg dialog(clone->GetComment(), m_pParent);
    if (g_fUserInteraction().RunModal(dialog) != wxID_OK) return;
    clone->SetComment(dialog.GetText());
  } else {
    CSFCInputDlg dialog(InputContext(), element->GetType(), CSFCInputLogic::MODE_MODIFY,
                        clone->GetSoftAddr(false, nullptr), clone->GetComment(), m_pParent);
    if (dialog.Run() != wxID_OK) return;
    wxString text = dialog.GetStepText();
    // The result only tells whether the text changed. Either way the text now has the form being
    // shown, so the result is not needed.
    m_doc.ConvertEnteredText(text);
    clone->SetSoftAddr(text);
    clone->SetComment(dialog.GetComment());
  }
  m_doc.ModifyElement(element, clone);
  AfterChange();
}

void CSFCEditCommands::DeleteSelection() {
  if (!CanEdit() || m_logic.GetSelection().empty()) return;
  m_doc.DeleteElements(m_logic.GetSelection());
  AfterChange();
}

void CSFCEditCommands::InsertRow() {
  m_doc.InsertRow(m_logic.GetCursorRow());
  AfterChange();
}

// Turns the selected rectangle into rows. Moving each edge one pixel inwards keeps a rectangle
// that ends on a grid line from taking in the next row: with a height of 40 and edges 80 and 160
// past the origin, 81 / 40 is 2 and 159 / 40 is 3, so rows 2 and 3 go, where 160 / 40 would add
// row 4.
void CSFCEditCommands::DeleteRows() {
  const tagSFCRect& rect = m_logic.GetSelectionRect();
  const int height = m_logic.GetGrid().nHeight;
  const int first = (rect.top - CSFCElemBase::kGridOrigin + 1) / height;
  const int last = (rect.bottom - CSFCElemBase::kGridOrigin - 1) / height;
  // A rectangle without height ends here: with both edges at 80 and a height of 40, first is 2 and
  // last is 1.
  if (last < first) return;
  // One command for the whole range, so that a single Undo brings back all of the rows.
  auto* rows = new UNDO::MultiCommand;
  // Each deletion moves the rows below up, so the same index goes again.
  for (int i = first; i <= last; ++i) rows->Add(new SFC_UNDO::DelRowCommand(first, &m_doc));
  m_doc.ExecuteCommand(rows);
  AfterChange();
}

bool CSFCEditCommands::Copy() {
  const CSFCElemList& selection = m_logic.GetSelection();
  if (selection.empty()) return false;
  return g_fClipboard().SetData(kSFCClipFormat, selection.ToClipBytes());
}

void CSFCEditCommands::Cut() {
  // Deletes only after the clipboard has taken the data; if Copy fails, the elements stay.
  if (Copy()) DeleteSelection();
}

void CSFCEditCommands::Paste() {
  std::vector<uint8_t> bytes;
  if (!g_fClipboard().GetData(kSFCClipFormat, bytes)) return;
  CSFCElemList list = CSFCElemList::FromClipBytes(bytes);
  // Bytes that yield no elements end here with a warning; front() and UnionOf below need at least
  // one.
  if (list.empty()) {
    Warn(CResString(IDS_OPERATION_FAILED));
    return;
  }
  int minRow = list.front()->GetRow(), maxRow = minRow, minCol = list.front()->GetCol(), maxCol = minCol;
  for (const auto& element : list) {
    minRow = std::min(minRow, element->GetRow());
    maxRow = std::max(maxRow, element->GetRow());
    minCol = std::min(minCol, element->GetCol());
    maxCol = std::max(maxCol, element->GetCol());
  }
  const int row = m_logic.GetCursorRow(), col = m_logic.GetCursorCol();
  // The whole block must fit or nothing is pasted, since AddElements would drop the elements
  // outside the chart. A block from row 2 to row 4 with the cursor in row 10 needs 10 + 4 - 2 + 1
  // = 13 rows.
  if (row + maxRow - minRow + 1 > CSFCElemBase::GetMaxRows()) {
    Warn(CResString(IDS_PASTE_ROWS));
    return;
  }
  if (col + maxCol - minCol + 1 > CSFCElemBase::GetMaxCols()) {
    Warn(CResString(IDS_PASTE_COLUMNS));
    return;
  }
  // Placed by the block's upper-left corner, whichever element stands there.
  list.MoveAllElements(row - minRow, col - minCol);
  // Computed after the move, so that the block is selected at its new place.
  const tagSFCRect area = UnionOf(list);
  m_doc.AddElements(list);
  m_logic.UpdateGrid();
  m_logic.SetSelectionRect(area);
}

void CSFCEditCommands::SelectAll() {
  const tagSFCGrid& grid = m_logic.GetGrid();
  const int origin = CSFCElemBase::kGridOrigin;
  // Covers the cells of the grid, empty ones too, from the origin to the far edge of the last row
  // and column.
  m_logic.SetSelectionRect(
      {origin, origin, grid.nCols * grid.nWidth + origin, grid.nRows * grid.nHeight + origin});
}
