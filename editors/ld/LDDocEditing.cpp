// The grid editing operations of the ladder document. Each user action is
// one composite of ladder commands; a refusal leaves the diagram unchanged.
#include <wx/utils.h>

#include <set>

#include "app/common/CommonRoutines.h"
#include "app/common/ResString.h"
#include "app/crossref/LDCheckRecord.h"
#include "editors/ld/LDDoc.h"
#include "editors/ld/LDUndoCommands.h"
#include "editors/ld/LDViewLink.h"
#include "platform/compiler/CheckResult.h"

namespace {
constexpr int IDS_OUTPUT_BEFORE_OTHER = 62212;
constexpr int IDS_MULTIPLE_TRANS = 62756;
constexpr int IDS_NO_VLINE_HERE = 63089;
constexpr int IDS_COLUMN_LIMIT = 63090;
constexpr int IDS_NOTHING_AFTER_OUTPUT = 63091;

void Warn(int id) { g_fMessageBox(CResString(id), MB_ICONWARNING, g_fDocumentHost().GetMainWindow()); }

// Contacts that an OR instruction placed underneath can be joined to in parallel; used by
// InsertElement.
bool IsContactKind(int kind) {
  return kind == CLDElement::ELEM_NO_CONTACT || kind == CLDElement::ELEM_NC_CONTACT ||
         kind == CLDElement::ELEM_RISING_CONTACT || kind == CLDElement::ELEM_FALLING_CONTACT;
}

// Cells (row, column) of vertical connections, as one command.
CLDVLineCommand* VLineCommand(CLDDoc* doc, bool add, bool networks,
                              const std::vector<tagCoordinate>& cells) {
  auto* command = new CLDVLineCommand(doc, add, networks);
  command->SetCoordinates(cells);
  return command;
}

// Adds the command to the composite, or deletes it when it holds nothing.
template <class Command>
void AddUnlessEmpty(UNDO::MultiCommand* composite, Command* command) {
  if (command->IsEmpty())
    delete command;
  else
    composite->Add(command);
}
// The caller's composite when one is given; otherwise a new one that the
// edit owns and runs itself (`own` set).
std::pair<std::unique_ptr<UNDO::MultiCommand>, UNDO::MultiCommand*> CallerOrOwnComposite(
    UNDO::MultiCommand* given) {
  if (given) return {nullptr, given};
  // The returned unique_ptr is empty when the caller gave a composite. The edits test it to decide
  // whether to run the commands now or leave that to the caller.
  auto own = std::make_unique<UNDO::MultiCommand>();
  UNDO::MultiCommand* target = own.get();
  return {std::move(own), target};
}

}  // namespace

// Keeps outputs last in their row. The result depends on the model alone, so commands still
// waiting in a composite are not seen.
bool CLDDoc::CheckPlacement(int kind, bool checkBelow, int row, int column, bool overwrite,
                            bool showMessages) {
  auto fail = [&](int id) {
    if (showMessages) Warn(id);
    return false;
  };
  auto isOutput = [&](int r, int c) {
    const SmartPtr<CLDElement> e = m_pModel->GetElemByCoor(r, c);
    return e && CLDElement::IsOutputKind(e->GetType());
  };
  // Nothing may stand to the right of an output. A vertical line touches two rows, so checkBelow
  // applies the same rule to the row underneath.
  for (int c = column - 1; c >= CLDData::nMinCol; --c)
    if (isOutput(row, c) || (checkBelow && isOutput(row + 1, c))) return fail(IDS_NOTHING_AFTER_OUTPUT);
  if (!CLDElement::IsOutputKind(kind)) return true;
  // An output also needs the rest of the row free. A coil going to column 5 is refused if a
  // contact stands at column 7, or if a connection from the row above comes down at column 7.
  for (int c = column; c <= CLDData::nMaxCol; ++c) {
    const SmartPtr<CLDElement> e = m_pModel->GetElemByCoor(row, c);
    // A bare vertical line in the target cell itself does not block the output, since it can share
    // the cell.
    const bool element = e && !(c == column && e->GetType() == CLDElement::ELEM_VLINE);
    const bool fromAbove = c != column && row > CLDData::nMinRow && m_pModel->HasConnection(row - 1, c);
    if (!element && !fromAbove) continue;
    // In overwrite mode the element in the target cell is about to be replaced, so it does not
    // count as an obstacle.
    if (overwrite && c == column && !fromAbove) continue;
    return fail(IDS_OUTPUT_BEFORE_OTHER);
  }
  return true;
}

// True for the second and later columns of a wide element, false for its first column and for free
// cells.
bool CLDDoc::IsInsideWideElement(int row, int column) const {
  const SmartPtr<CLDElement> e = m_pModel->GetCoveringElem(row, column);
  return e && e->GetCol() < column;
}

// Queues the removal of whatever occupies count cells of one row, cut off at the last column.
// Nothing is executed here.
void CLDDoc::ClearCells(int row, int column, int count, UNDO::MultiCommand* composite) {
  std::vector<tagCoordinate> links;
  auto* remove = new CLDElemCommand(this, false);
  for (int k = 0; k < count && column + k <= CLDData::nMaxCol; ++k) {
    const int c = column + k;
    if (m_pModel->HasConnection(row, c)) links.push_back({row, c});
    const SmartPtr<CLDElement> e = m_pModel->GetElemByCoor(row, c);
    // For a bare vertical line only its connection is removed; it is not listed as an element.
    if (e && e->GetType() != CLDElement::ELEM_VLINE) remove->AddElement(e);
    // Connections coming from above are cut except at the first cell, where the new element can
    // still be joined to the row above. For 3 cells from column 4, those at columns 5 and 6 go and
    // the one at 4 stays.
    if (k > 0 && row > CLDData::nMinRow && m_pModel->HasConnection(row - 1, c)) links.push_back({row - 1, c});
  }
  // Links first: an element re-added on undo gets its link back afterwards.
  if (!links.empty()) composite->Add(VLineCommand(this, false, true, links));
  AddUnlessEmpty(composite, remove);
}

// Handles the case ClearCells misses: a wide element that begins further left but reaches over
// this cell. It is removed whole, its down link before it.
void CLDDoc::RemoveOverlapping(int row, int column, UNDO::MultiCommand* composite) {
  const SmartPtr<CLDElement> e = m_pModel->GetCoveringElem(row, column);
  // An element starting exactly at the column is left alone.
  if (!e || e->GetCol() >= column) return;
  if (e->HasDownLink()) composite->Add(VLineCommand(this, false, true, {{e->GetRow(), e->GetCol()}}));
  auto* remove = new CLDElemCommand(this, false);
  remove->AddElement(e);
  composite->Add(remove);
}

// Insert mode: queues a shift to the right, by the new element's width, of everything in its way.
// On false nothing has been added to the composite.
bool CLDDoc::MakeRoom(const SmartPtr<CLDElement>& element, UNDO::MultiCommand* composite) {
  const int shift = element->GetWidth();
  const int r = element->GetRow();
  const int c = element->GetCol();
  // Finds the first column, from the insertion cell on, that holds an element or receives a
  // connection from above. Free columns before it need no shift of their own, and a row that is
  // free to the end needs no move at all.
  int first = -1;
  for (int col = c; col <= CLDData::nMaxCol && first < 0; ++col)
    if (m_pModel->GetElemByCoor(r, col) || (r > CLDData::nMinRow && m_pModel->HasConnection(r - 1, col)))
      first = col;
  if (first < 0) return true;

  // The band of rows joined to the row by vertical connections moves as one.
  int top = r;
  int bottom = r;
  LDElemList collected;
  for (int col = first; col <= CLDData::nMaxCol; ++col) {
    // The band only grows as the scan goes right, so a row joined at column 8 moves from column 8
    // onwards and keeps its earlier columns in place. The insertion column is left out, because a
    // vertical line there stays.
    if (col != c) {
      while (top > CLDData::nMinRow && m_pModel->HasConnection(top - 1, col)) --top;
      while (m_pModel->HasConnection(bottom, col)) ++bottom;
    }
    for (int row = top; row <= bottom; ++row) {
      const SmartPtr<CLDElement> e = m_pModel->GetElemByCoor(row, col);
      if (!e) continue;
      // The last column after the move has to fit: an element 1 wide at column 9, moved by 3, ends
      // at 9 + 1 + 3 - 1 = 12. One element that does not fit refuses the whole insertion.
      if (e->GetCol() + e->GetWidth() + shift - 1 > CLDData::nMaxCol) {
        Warn(IDS_COLUMN_LIMIT);
        return false;
      }
      collected.push_back(e);
    }
  }

  // Lets the loop below tell elements that move from those that stay, by identity.
  std::set<const CLDElement*> moving;
  for (const auto& e : collected) moving.insert(e.get());
  std::vector<tagCoordinate> ownLink;
  LDElemList moved;
  LDElemList lines;
  m_pModel->ClearAllConnVisitFlag();
  // Walks the columns from right to left, so the move command receives the rightmost elements
  // first.
  for (auto it = collected.rbegin(); it != collected.rend(); ++it) {
    const SmartPtr<CLDElement>& e = *it;
    if (e->GetRow() == r && e->GetCol() == c) {
      // The link of the new element's own cell stays where it is.
      if (m_pModel->HasConnection(r, c)) ownLink.push_back({r, c});
      if (e->GetType() != CLDElement::ELEM_VLINE)
        moved.push_back(e);
      else
        moving.erase(e.get());
      continue;
    }
    moved.push_back(e);
    const tagLDConnection conn = m_pModel->GetConnection(e->GetRow(), e->GetCol());
    // Several moving elements can belong to one connection; the visited flag makes its gap be
    // bridged once.
    if (m_pModel->IsConnVisited(conn)) continue;
    m_pModel->SetConnVisited(conn);
    // What stays behind keeps its connection across the gap.
    for (const auto& member : conn.members) {
      // Only members that stay put in other rows need bridging. If an element at column 4 moves by
      // 2 and a member in row 3 stays, horizontal lines are added at columns 4 and 5 of row 3.
      if (moving.count(member.get()) || member->GetRow() == r) continue;
      for (int col = e->GetCol(); col < e->GetCol() + shift && col <= CLDData::nMaxCol; ++col) {
        const SmartPtr<CLDElement> there = m_pModel->GetElemByCoor(member->GetRow(), col);
        // A cell held by an element that stays is skipped; one held by a moving element is about
        // to become free and gets a line.
        if (there && !moving.count(there.get())) continue;
        auto line = std::make_shared<CLDHLine>();
        line->SetCoor(member->GetRow(), col);
        lines.push_back(line);
      }
    }
  }
  // The order matters: the cell's own link is taken off before its element moves, and the lines
  // are added after the move because they may land in cells it vacates. InsertElement puts the
  // link back.
  if (!ownLink.empty()) composite->Add(VLineCommand(this, false, true, ownLink));
  auto* move = new CLDMoveCommand(this, shift, 0);
  move->SetElements(moved);
  composite->Add(move);
  if (!lines.empty()) {
    auto* add = new CLDElemCommand(this, true);
    add->SetElements(lines);
    composite->Add(add);
  }
  return true;
}

// Puts a checked instruction at the cursor cell. With quiet or unchecked set, or in overwrite
// mode, it replaces what is there; otherwise it pushes the row aside. Given a composite it only
// queues commands; with none it runs them as one undo step.
bool CLDDoc::InsertElement(const tagCheckResult* result, UNDO::MultiCommand* composite, bool quiet,
                           bool unchecked) {
  if (!result) return false;
  wxString refusal;
  if (!unchecked && !CheckInstructionAllowed(result->strInsName, result->nInsClass, result->nElemKind,
                                             true, m_eKind, refusal))
    return false;
  int row = 0;
  int column = 0;
  GetCursorCell(row, column);
  // Read before the cell is cleared, since clearing takes the downward link away and it has to be
  // restored under the new element.
  const bool hadLink = m_pModel->HasConnection(row, column);

  SmartPtr<CLDElement> element = CLDData::CreateCorrespondElem(result->nElemKind);
  if (!element) return true;
  element->SetCoor(row, column);
  element->SetModel(m_pModel);
  element->SetCheckResult(g_fMakeLDCheckRecord(*result), ShowSymbols());
  const int kind = element->GetType();
  // Wide kinds take one column for the instruction and one for each address: two addresses give a
  // width of 3. Other kinds take a single column.
  const int width = CLDElement::IsWideKind(kind) ? static_cast<int>(result->strAddrList.size()) + 1 : 1;
  element->SetWidth(static_cast<uint16_t>(width));

  const bool overwrite = g_fDocumentHost().IsOverwriteMode() != 0;
  if (!unchecked && !CheckPlacement(kind, kind == CLDElement::ELEM_VLINE, row, column, overwrite, true))
    return false;
  if (column + width - 1 > CLDData::nMaxCol) {
    Warn(IDS_COLUMN_LIMIT);
    return false;
  }
  // Checked before anything is added, so a caller's composite stays clean.
  if (element->GetInstructionName().Upper() == "TRANS") {
    // Only one TRANS may exist in the whole diagram, so the entire map is searched. In overwrite
    // mode the one in this very cell is about to go and is not counted.
    for (const auto& [key, other] : m_pModel->GetElemMap()) {
      if (other->GetInstructionName().Upper() != "TRANS") continue;
      if (overwrite && other->GetRow() == row && other->GetCol() == column) continue;
      Warn(IDS_MULTIPLE_TRANS);
      return false;
    }
  }

  auto [own, target] = CallerOrOwnComposite(composite);
  if (overwrite || quiet || unchecked) {
    // Cells are emptied before the element is queued, so that its own removal is not among the
    // commands that run after it.
    ClearCells(row, column, width, target);
    RemoveOverlapping(row, column, target);
  } else if (!MakeRoom(element, target)) {
    return false;
  }
  auto* add = new CLDElemCommand(this, true);
  add->AddElement(element);
  target->Add(add);
  if (hadLink) target->Add(VLineCommand(this, true, true, {{row, column}}));

  if (!unchecked && row > CLDData::nMinRow) {
    // An OR-type instruction placed directly below a matching element is wired in parallel
    // automatically. The span is the distance between the two vertical lines: 1 for contacts, 3
    // for compares.
    const SmartPtr<CLDElement> above = m_pModel->GetElemByCoor(row - 1, column);
    const wxString name = result->strInsName.Upper();
    int span = 0;
    if (above) {
      const wxString aboveName = above->GetInstructionName().Upper();
      const bool aboveCompare = above->GetType() == CLDElement::ELEM_COMPARE;
      if ((name == "OR" || name == "ORI" || name == "ORP" || name == "ORF") && IsContactKind(above->GetType()))
        span = 1;
      else if ((name == "BOR" || name == "BORI") && aboveCompare && aboveName.StartsWith("BLD"))
        span = 3;
      else if (kind == CLDElement::ELEM_COMPARE && name.Contains("OR") && aboveCompare &&
               aboveName.StartsWith("LD"))
        span = 3;
    }
    if (span > 0) {
      // The new contact runs in parallel with the one above.
      SetCursorCell(row - 1, column);
      InsertVLine(target, false);
      if (column + span <= CLDData::nMaxCol) {
        SetCursorCell(row - 1, column + span);
        InsertVLine(target, false);
      }
      // The cursor has to return to the new element: PasteElement relies on it for the down link,
      // and InsertVLine may have moved it.
      SetCursorCell(row, column);
    }
  }

  // release() hands the composite to RunOwn, so it must not be touched or deleted here afterwards,
  // even on failure.
  if (own && !RunOwn(own.release())) return false;
  // After an output the cursor goes on to the start of the next row, otherwise to the first column
  // behind the element. Quiet callers place the cursor themselves.
  if (!quiet) {
    Repaint();
    if (m_pView)
      m_pView->AdvanceCursor(width, CLDElement::IsOutputKind(kind));
    else if (CLDElement::IsOutputKind(kind) || column + width > CLDData::nMaxCol)
      SetCursorCell(row + 1, CLDData::nMinCol);
    else
      SetCursorCell(row, column + width);
  }
  return true;
}

// Exchanges the element at the cursor. An empty cell returns true without any change.
bool CLDDoc::ReplaceElement(const tagCheckResult* result) {
  if (!result) return false;
  wxString refusal;
  if (result->nElemKind != CLDElement::ELEM_BLOCK_COMMENT &&
      !CheckInstructionAllowed(result->strInsName, result->nInsClass, result->nElemKind, true, m_eKind,
                               refusal))
    return false;
  int row = 0;
  int column = 0;
  GetCursorCell(row, column);
  const SmartPtr<CLDElement> current = m_pModel->GetElemByCoor(row, column);
  if (!current) return true;
  // A block comment only has its text swapped, with the old text kept for undo. If the history
  // refuses the command, it is still owned here and has to be deleted.
  if (result->nElemKind == CLDElement::ELEM_BLOCK_COMMENT) {
    auto* modify = new CLDModifyCommand(this, current, current->GetText(), result->strComment);
    if (!m_history.Do(modify)) {
      delete modify;
      return false;
    }
    UpdateModifiedTitle();
    Repaint();
    return true;
  }
  // The instruction check was done above, so InsertElement runs unchecked: it skips the placement
  // check and the parallel wiring, and overwrites the cell even in insert mode.
  return InsertElement(result, nullptr, false, true);
}

// Joins the cursor cell to the one below. The connection is stored under the upper cell, so (4, 2)
// links rows 4 and 5.
bool CLDDoc::InsertVLine(UNDO::MultiCommand* composite, bool quiet) {
  int row = 0;
  int column = 0;
  GetCursorCell(row, column);
  // Where a connection exists, and at the first column, there is nothing to add; the cursor just
  // steps down and the call succeeds.
  if (m_pModel->HasConnection(row, column) || column == CLDData::nMinCol) {
    SetCursorCell(row + 1, column);
    return true;
  }
  // Only interactive calls are refused over a wide element; quiet ones go on, and
  // RemoveOverlapping takes that element out.
  if (!quiet && IsInsideWideElement(row + 1, column)) {
    Warn(IDS_NO_VLINE_HERE);
    return false;
  }
  if (!CheckPlacement(CLDElement::ELEM_VLINE, true, row, column, g_fDocumentHost().IsOverwriteMode() != 0,
                      true))
    return false;
  auto [own, target] = CallerOrOwnComposite(composite);
  // Both ends of the line need a free column, so wide elements reaching over either cell are
  // removed before the connection is added.
  RemoveOverlapping(row, column, target);
  RemoveOverlapping(row + 1, column, target);
  target->Add(VLineCommand(this, true, true, {{row, column}}));
  if (!own) return true;
  if (!RunOwn(own.release())) return false;
  if (!quiet) {
    Repaint();
    SetCursorCell(row + 1, column);
  }
  return true;
}

bool CLDDoc::DeleteVLine(int row, int column) {
  if (!m_pModel->HasConnection(row, column)) return false;
  auto* composite = new UNDO::MultiCommand;
  composite->Add(VLineCommand(this, false, true, {{row, column}}));
  return RunOwn(composite);
}

// A block comment takes the whole row: whatever the cursor column, it starts at the first column
// and everything else in the row is cleared first.
bool CLDDoc::InsertBlockComment(const wxString& text, UNDO::MultiCommand* composite, bool quiet) {
  int row = 0;
  int column = 0;
  GetCursorCell(row, column);
  auto comment = std::make_shared<CLDBlockComm>();
  comment->SetCoor(row, CLDData::nMinCol);
  comment->SetText(text);
  comment->SetWidth(CLDData::nMaxCol + 1);
  auto [own, target] = CallerOrOwnComposite(composite);
  ClearCells(row, CLDData::nMinCol, CLDData::nMaxCol + 1, target);
  RemoveOverlapping(row, CLDData::nMinCol, target);
  auto* add = new CLDBlockCommand(this, true);
  add->AddElement(comment);
  target->Add(add);
  if (own && !RunOwn(own.release())) return false;
  if (!quiet) {
    SetCursorCell(row, CLDData::nMinCol);
    if (m_pView)
      m_pView->AdvanceCursor(CLDData::nMaxCol + 1, false);
    else
      SetCursorCell(row + 1, CLDData::nMinCol);
    Repaint();
  }
  return true;
}

// Opens an empty row in front of the given one. Rows beyond the last used one are refused.
bool CLDDoc::InsertRow(int row) {
  const int highest = m_pModel->GetMaxElemRow();
  if (row > highest || row < CLDData::nMinRow) return false;
  wxBusyCursor wait;
  ModelGrew(highest + 1);
  auto* composite = new UNDO::MultiCommand;
  // Must run before the links are added, because they refer to the new numbering. With a
  // connection from row 4 to 5 and a new row 5, the link at row 4 now reaches the new row, and one
  // added at row 5 carries it on to row 6.
  composite->Add(new CLDLineCommand(this, true, row));
  if (row > CLDData::nMinRow) {
    // Connections that ran past the row run through the new one.
    std::vector<tagCoordinate> through;
    for (int c = CLDData::nMinCol; c <= CLDData::nMaxCol; ++c)
      if (m_pModel->HasConnection(row - 1, c)) through.push_back({row, c});
    if (!through.empty()) composite->Add(VLineCommand(this, true, false, through));
  }
  RunOwn(composite);
  Remeasure();
  return true;
}

// Builds the deletion of one row without running it. The caller owns the result; null means the
// row is outside the used range.
UNDO::MultiCommand* CLDDoc::RowDeletion(int row) {
  if (row > m_pModel->GetMaxElemRow() || row < CLDData::nMinRow) return nullptr;
  std::vector<tagCoordinate> passing;
  std::vector<tagCoordinate> endingHere;
  std::vector<tagCoordinate> startingHere;
  auto* remove = new CLDElemCommand(this, false);
  for (int c = CLDData::nMinCol; c <= CLDData::nMaxCol; ++c) {
    const bool above = row > CLDData::nMinRow && m_pModel->HasConnection(row - 1, c);
    const bool here = m_pModel->HasConnection(row, c);
    // Connections are sorted by how they meet the row. When row 5 goes, one running from 4 through
    // 5 to 6 loses only its link at row 5, so the link at row 4 then joins the rows that become
    // neighbours. One that merely ends or starts at the row is removed entirely.
    if (above && here)
      passing.push_back({row, c});
    else if (above)
      endingHere.push_back({row - 1, c});
    else if (here)
      startingHere.push_back({row, c});
    const SmartPtr<CLDElement> e = m_pModel->GetElemByCoor(row, c);
    if (e && e->GetType() != CLDElement::ELEM_VLINE) remove->AddElement(e);
  }
  auto* composite = new UNDO::MultiCommand;
  if (!passing.empty()) composite->Add(VLineCommand(this, false, false, passing));
  if (!endingHere.empty()) composite->Add(VLineCommand(this, false, true, endingHere));
  if (!startingHere.empty()) composite->Add(VLineCommand(this, false, true, startingHere));
  AddUnlessEmpty(composite, remove);
  // The row itself goes last, since the commands before it use coordinates from before the rows
  // close up.
  composite->Add(new CLDLineCommand(this, false, row));
  return composite;
}

bool CLDDoc::DeleteRow(int row) { return DeleteRows(row, row); }

bool CLDDoc::DeleteRows(int firstRow, int lastRow) {
  // Each row's deletion is worked out on the grid the previous one left,
  // so they run as they are built; the history then replays them as one.
  auto* all = new UNDO::MultiCommand;
  for (int i = firstRow; i <= lastRow; ++i) {
    // It is firstRow each time, because the rows below move up after every deletion: removing rows
    // 4 to 6 deletes row 4 three times. A null result past the used rows ends the loop and keeps
    // the deletions made so far.
    UNDO::MultiCommand* one = RowDeletion(firstRow);
    if (!one) break;
    one->Execute();
    all->Add(one);
  }
  if (all->GetCount() == 0) {
    delete all;
    return false;
  }
  // The trial run is taken back so that RunOwn starts from the original grid.
  all->Unexecute();
  RunOwn(all);
  Remeasure();
  return true;
}

// Queues the emptying of a rectangle while the rows and columns around it stay where they are.
// With no composite given, it runs as its own undo step.
void CLDDoc::DeleteRange(int firstRow, int lastRow, int firstCol, int lastCol,
                         UNDO::MultiCommand* composite) {
  if (firstRow > lastRow) std::swap(firstRow, lastRow);
  if (firstCol > lastCol) std::swap(firstCol, lastCol);
  std::vector<tagCoordinate> links;
  std::vector<tagCoordinate> keptLinks;
  auto* blocks = new CLDBlockCommand(this, false);
  auto* elements = new CLDElemCommand(this, false);
  for (int row = firstRow; row <= lastRow; ++row) {
    for (int c = firstCol; c <= lastCol; ++c) {
      const SmartPtr<CLDElement> e = m_pModel->GetElemByCoor(row, c);
      if (!e) continue;
      const bool linked = m_pModel->HasConnection(row, c);
      // Links between rows of the range go. For rows 2 to 4, those stored at rows 2 and 3 are
      // dropped, while one at row 4 leads out to row 5 and is kept.
      if (linked && row < lastRow) links.push_back({row, c});
      // A link leaving the range downwards stays; an element carrying it
      // leaves a line in its place (and gets the link back on undo).
      if (linked && row == lastRow && e->GetType() != CLDElement::ELEM_VLINE) keptLinks.push_back({row, c});
      if (e->GetType() == CLDElement::ELEM_BLOCK_COMMENT)
        blocks->AddElement(e);
      else if (e->GetType() != CLDElement::ELEM_VLINE)
        elements->AddElement(e);
    }
  }
  auto [own, target] = CallerOrOwnComposite(composite);
  links.insert(links.end(), keptLinks.begin(), keptLinks.end());
  // Links come off before the elements carrying them, and the kept ones are added again once those
  // elements are gone.
  if (!links.empty()) target->Add(VLineCommand(this, false, true, links));
  AddUnlessEmpty(target, blocks);
  AddUnlessEmpty(target, elements);
  if (!keptLinks.empty()) target->Add(VLineCommand(this, true, true, keptLinks));
  if (!own) return;
  // Nothing was found to delete: the empty composite is freed on return and no undo step is made.
  if (own->GetCount() == 0) return;
  RunOwn(own.release());
}

// An empty diagram returns early and keeps its undo history. Otherwise empty lines are dropped
// before the layout, and the view is measured again because the number of rows can change.
void CLDDoc::FormatDiagram(int columns) {
  if (m_pModel->IsEmpty()) return;
  wxBusyCursor wait;
  m_pModel->RemoveEmptyLines();
  m_pModel->Format(columns);
  // Formatting cannot be undone: what the history holds no longer fits.
  m_history.ClearAll();
  Modify(true);
  UpdateModifiedTitle();
  Remeasure();
}
