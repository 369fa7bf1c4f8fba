// The chart's line tools: each builds a changed copy of a line and swaps it
// in, or adds new lines, as one undoable step.
#include "editors/sfc/SFCDoc.h"
#include "editors/sfc/view/SFCEditCommands.h"
#include "editors/sfc/view/SFCViewLogic.h"

namespace {
// Null for an empty cell or another kind of element. The pointer is borrowed, so the caller has to
// keep the SmartPtr while using it.
CSFCLine* AsLine(const SmartPtr<CSFCElemBase>& element) {
  return element && element->GetType() == SFC_ELEM_LINE ? static_cast<CSFCLine*>(element.get()) : nullptr;
}

// The tools set connections on a copy and hand it to the document, leaving the line in the chart
// as it was for the undo step.
std::shared_ptr<CSFCLine> CopyOf(const CSFCLine& line) { return std::make_shared<CSFCLine>(line); }
}  // namespace

// Null when nothing or more than one element is selected, which the tools treat as nothing to do.
SmartPtr<CSFCElemBase> CSFCEditCommands::SelectedOne() const {
  const CSFCElemList& selection = m_logic.GetSelection();
  return selection.size() == 1 ? selection.front() : nullptr;
}

SmartPtr<CSFCElemBase> CSFCEditCommands::CursorNeighbour(int rowOffset, int columnOffset) const {
  return m_doc.GetSFCMap()->At(m_logic.GetCursorRow() + rowOffset, m_logic.GetCursorCol() + columnOffset);
}

// Sets the flags for one selected line or for an empty selection; with several elements selected
// they stay as the caller set them.
void CSFCEditCommands::FillLineToolState(tagSFCCommandState& s) const {
  const int r = m_logic.GetCursorRow(), c = m_logic.GetCursorCol();
  if (s.selectionCount == 1) {
    const SmartPtr<CSFCElemBase> element = SelectedOne();
    if (const CSFCLine* line = AsLine(element)) {
      s.horizontalLine = !line->IsRightConnect() || !line->IsLeftConnect();
      s.verticalLine = !line->IsUpConnect() || !line->IsDownConnect();
      // With a selected line the corner goes into the cell to the right of the cursor, so that
      // cell is tested; without a selection it goes into the cursor cell itself.
      s.cornerLine = CSFCElemMap::CanBeUsed(r, c + 1);
    }
  } else if (s.selectionCount == 0) {
    const bool lineOnTheLeft = AsLine(CursorNeighbour(0, -1)) != nullptr;
    const SmartPtr<CSFCElemBase> above = CursorNeighbour(-1, 0);
    s.horizontalLine = lineOnTheLeft && CSFCElemMap::CanBeUsed(r, c);
    s.verticalLine = above && above->IsDownConnectable();
    s.cornerLine = lineOnTheLeft && CSFCElemMap::CanBeUsed(r, c);
  }
}

void CSFCEditCommands::ReplaceLine(const SmartPtr<CSFCElemBase>& old, const SmartPtr<CSFCElemBase>& changed) {
  m_doc.ModifyElement(old, changed);
  AfterChange();
}

// Without a selection, extends the line left of the cursor into the cursor cell. With one line
// selected, opens its right side first, and its left side only once the right is connected.
void CSFCEditCommands::HorizontalLine() {
  const int r = m_logic.GetCursorRow(), c = m_logic.GetCursorCol();
  if (m_logic.GetSelection().empty()) {
    const SmartPtr<CSFCElemBase> left = CursorNeighbour(0, -1);
    const CSFCLine* line = AsLine(left);
    // A line with no horizontal connection has nothing to extend to the right.
    if (!line || (!line->IsLeftConnect() && !line->IsRightConnect())) return;
    auto joined = CopyOf(*line);
    joined->SetRightConnect(true);
    // Copying the neighbour carries over its other properties, such as being parallel; the
    // connections are then reset to left only. With the cursor at row 4, column 3, the line in
    // column 2 gains its right connection and the copy moves to column 3.
    auto extension = CopyOf(*line);
    ReplaceLine(left, joined);
    extension->MoveRight(1);
    extension->SetUpConnect(false);
    extension->SetDownConnect(false);
    extension->SetRightConnect(false);
    extension->SetLeftConnect(true);
    InsertElement(extension, false);
    return;
  }
  const SmartPtr<CSFCElemBase> selected = SelectedOne();
  const CSFCLine* line = AsLine(selected);
  if (!line) return;
  if (!line->IsRightConnect()) {
    auto changed = CopyOf(*line);
    changed->SetRightConnect(true);
    ReplaceLine(selected, changed);
    // The cursor follows to the next cell so that the tool can be used again from there, but stays
    // put in the last column.
    if (c + 1 < m_logic.GetGrid().nCols) m_logic.SetCursorCell(r, c + 1);
  } else if (!line->IsLeftConnect()) {
    const CSFCLine* left = AsLine(m_doc.GetLeftElem(selected));
    // The left side is opened only towards a line of the same kind, parallel or not, that already
    // reaches right; otherwise the line would end at nothing.
    if (!left || left->IsParallel() != line->IsParallel() || !left->IsRightConnect()) return;
    auto changed = CopyOf(*line);
    changed->SetLeftConnect(true);
    ReplaceLine(selected, changed);
  }
}

// Without a selection, puts a line connected upwards into the cursor cell if the element above can
// connect down. With one line selected, the line's present vertical connections decide which side
// is opened or whether the cell below is used.
void CSFCEditCommands::VerticalLine() {
  const int r = m_logic.GetCursorRow(), c = m_logic.GetCursorCol();
  auto moveDown = [&] {
    if (m_logic.GetCursorRow() + 1 < m_logic.GetGrid().nRows)
      m_logic.SetCursorCell(m_logic.GetCursorRow() + 1, m_logic.GetCursorCol());
  };
  if (m_logic.GetSelection().empty()) {
    const SmartPtr<CSFCElemBase> above = CursorNeighbour(-1, 0);
    if (above && above->IsDownConnectable())
      InsertElement(std::make_shared<CSFCLine>(tagSFCCoordinate{r, c}, true, false, false, false, false), false);
    return;
  }
  const SmartPtr<CSFCElemBase> selected = SelectedOne();
  const CSFCLine* line = AsLine(selected);
  if (!line) return;
  if (!line->IsUpConnect() && !line->IsDownConnect()) {
    const SmartPtr<CSFCElemBase> above = m_doc.GetUpElem(selected);
    auto changed = CopyOf(*line);
    // A line with no vertical connection joins the element above when that one can take it;
    // otherwise it opens downwards and the cursor goes along.
    if (above && above->IsDownConnectable()) {
      changed->SetUpConnect(true);
    } else {
      changed->SetDownConnect(true);
      moveDown();
    }
    ReplaceLine(selected, changed);
  } else if (line->IsUpConnect()) {
    auto changed = CopyOf(*line);
    changed->SetDownConnect(true);
    ReplaceLine(selected, changed);
    moveDown();
  } else {
    const SmartPtr<CSFCElemBase> below = m_doc.GetDownElem(selected);
    // The line already leads down, so the work is in the next cell: an empty one gets a new line
    // connected upwards, and a line lacking that connection gains it. Other elements there are
    // left alone.
    if (!below) {
      InsertElement(std::make_shared<CSFCLine>(tagSFCCoordinate{line->GetRow() + 1, line->GetCol()}, true, false,
                                               false, false, false),
                    true);
    } else if (const CSFCLine* next = AsLine(below); next && !next->IsUpConnect()) {
      auto changed = CopyOf(*next);
      changed->SetUpConnect(true);
      ReplaceLine(below, changed);
    }
  }
}

// Adds a corner that enters from the left and turns up or down, taking its parallel kind from the
// source line. The source is the selected line or, without a selection, the one left of the
// cursor.
void CSFCEditCommands::CornerLine(bool upper) {
  const int r = m_logic.GetCursorRow(), c = m_logic.GetCursorCol();
  const bool none = m_logic.GetSelection().empty();
  const SmartPtr<CSFCElemBase> source = none ? CursorNeighbour(0, -1) : SelectedOne();
  const CSFCLine* line = AsLine(source);
  if (!line) return;
  CSFCElemList list;
  // The source line joins the list only if its right side still has to be opened, so that its
  // changed copy and the corner go in with one call.
  if (!line->IsRightConnect()) {
    auto changed = CopyOf(*line);
    changed->SetRightConnect(true);
    list.push_back(changed);
  }
  // With a line selected at the cursor in row 5, column 2, the corner goes to column 3 and the
  // cursor ends in row 4 for an upper corner or row 6 for a lower one.
  const tagSFCCoordinate at{r, none ? c : c + 1};
  list.push_back(std::make_shared<CSFCLine>(at, upper, !upper, true, false, line->IsParallel()));
  InsertElementList(list);
  m_logic.SetCursorCell(upper ? at.nRow - 1 : at.nRow + 1, at.nCol);
}
