/*
 * Carries out ladder edits on the document and takes them back. Execute and Unexecute of a command
 * share one worker, called with the stored flag, direction or text and then with its opposite. The
 * document pointer is raw and used unchecked, so the document must outlive the commands. Undo
 * expects the diagram as Execute left it, because cells are found through stored coordinates.
 */
#include "editors/ld/LDUndoCommands.h"

#include "editors/ld/LDDoc.h"

void CLDElemSetCommand::AddElement(const SmartPtr<CLDElement>& element) {
  // Null handles are dropped here because the Apply overrides dereference each entry.
  if (element) m_elements.push_back(element);
}

bool CLDElemSetCommand::Execute() {
  Apply(m_bAdd);
  return true;
}

bool CLDElemSetCommand::Unexecute() {
  Apply(!m_bAdd);
  return true;
}

void CLDElemCommand::Apply(bool add) {
  m_pDoc->SetWatchListDirty(true);
  for (const auto& element : m_elements) {
    if (add) {
      element->SetRelayout(true);
      // The element goes in without its down link; vertical connections are made separately
      // through AddVLine.
      element->SetDownLink(false);
      element->SetRecheck(true);
      m_pDoc->AddElement(element);
    } else {
      m_pDoc->RemoveElem(element->GetRow(), element->GetCol());
    }
  }
}

void CLDBlockCommand::Apply(bool add) {
  for (const auto& element : m_elements) {
    if (add) {
      element->SetRelayout(true);
      m_pDoc->AddBlockComment(element);
    } else {
      m_pDoc->RemoveElem(element->GetRow(), element->GetCol());
    }
  }
}

void CLDMoveCommand::Move(int direction) {
  // All elements leave first, so none lands on a cell another still holds.
  std::vector<std::pair<bool, bool>> state;  // (was element, had link)
  state.reserve(m_elements.size());
  for (const auto& element : m_elements) {
    const bool isLine = element->GetType() == CLDElement::ELEM_VLINE;
    bool hadLink = false;
    // A vertical line is taken out only through RemoveVLine; any other element loses its link
    // first, then itself.
    if (isLine || element->HasDownLink())
      hadLink = m_pDoc->RemoveVLine(element->GetRow(), element->GetCol(), true);
    if (!isLine) m_pDoc->RemoveElem(element->GetRow(), element->GetCol());
    state.emplace_back(!isLine, hadLink);
  }
  for (std::size_t i = 0; i < m_elements.size(); ++i) {
    const auto& element = m_elements[i];
    // With a row offset of 2, row 5 becomes 7 on Execute and 5 again on undo. Vertical lines are
    // shifted too, though not added as elements, since the next Move reads their cell from here.
    element->SetCoor(element->GetRow() + direction * m_nRowOffset,
                     element->GetCol() + direction * m_nColOffset);
    element->SetRelayout(true);
    if (state[i].first) {
      element->SetDownLink(false);
      m_pDoc->AddElement(element);
    }
    // Only a connection that RemoveVLine reported as removed is put back, now at the new cell.
    if (state[i].second) m_pDoc->AddVLine(element->GetRow(), element->GetCol(), true);
  }
  m_pDoc->SetWatchListDirty(true);
}

bool CLDMoveCommand::Execute() {
  Move(+1);
  return true;
}

bool CLDMoveCommand::Unexecute() {
  Move(-1);
  return true;
}

void CLDLineCommand::Apply(bool insert) {
  if (insert)
    m_pDoc->ShiftRowsDown(m_nRow);
  else
    m_pDoc->ShiftRowsUp(m_nRow);
  m_pDoc->SetWatchListDirty(true);
}

bool CLDLineCommand::Execute() {
  Apply(m_bInsert);
  return true;
}

bool CLDLineCommand::Unexecute() {
  Apply(!m_bInsert);
  return true;
}

void CLDVLineCommand::Apply(bool add) {
  for (const tagCoordinate& c : m_coords) {
    if (add)
      m_pDoc->AddVLine(c.nRow, c.nCol, m_bNetworks);
    else
      m_pDoc->RemoveVLine(c.nRow, c.nCol, m_bNetworks);
  }
}

bool CLDVLineCommand::Execute() {
  Apply(m_bAdd);
  return true;
}

bool CLDVLineCommand::Unexecute() {
  Apply(!m_bAdd);
  return true;
}

void CLDModifyCommand::Apply(const wxString& text) {
  if (m_element) {
    m_element->SetText(text);
    m_element->SetRelayout(true);
    m_element->SetRecheck(true);
    // An element outside a model has no connections to update, hence the null check.
    if (CLDData* model = m_element->GetModel()) model->UpdateConns(m_element);
  }
  m_pDoc->SetWatchListDirty(true);
}

bool CLDModifyCommand::Execute() {
  Apply(m_strNew);
  return true;
}

bool CLDModifyCommand::Unexecute() {
  Apply(m_strOld);
  return true;
}
