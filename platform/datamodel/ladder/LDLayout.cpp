// Whole-diagram layout of the ladder model: dropping empty rows and aligning
// the ends of the rungs.
#include <algorithm>

#include "platform/datamodel/ladder/LDData.h"

void CLDData::RemoveEmptyLines() {
  if (m_elements.empty()) return;
  CLDElemMap kept;
  int removed = 0;
  int previousRow = nMinRow - 1;
  bool previousLinksDown = false;
  for (auto it = m_elements.begin(); it != m_elements.end();) {
    const int row = it->second->GetRow();
    // Rows between the previous element row and this one hold nothing; the
    // first of them stays when a connection from above ends in it, since
    // dropping it would join that connection to the row below.
    int gap = row - previousRow - 1;
    if (gap > 0 && previousLinksDown) --gap;
    removed += gap;
    previousLinksDown = false;
    for (; it != m_elements.end() && it->second->GetRow() == row; ++it) {
      const SmartPtr<CLDElement>& element = it->second;
      if (HasConnection(row, element->GetCol())) previousLinksDown = true;
      element->MoveUp(removed);
      if (removed) element->SetRelayout(true);
      kept.emplace_hint(kept.end(), element->GetKey(), element);
    }
    previousRow = row;
  }
  m_elements = std::move(kept);
  ClearNetworks();
}

void CLDData::Format(int columns) {
  columns = std::clamp(columns, nMinCol + 1, nMaxCol + 1);
  const int lastColumn = nMinCol + columns - 1;
  std::vector<SmartPtr<CLDElement>> outputs;
  for (auto it = m_elements.begin(); it != m_elements.end(); ++it) {
    const auto next = std::next(it);
    const bool lastOfRow = next == m_elements.end() || next->second->GetRow() != it->second->GetRow();
    if (lastOfRow && CLDElement::IsOutputKind(it->second->GetType()) && it->second->GetLastCol() < lastColumn)
      outputs.push_back(it->second);
  }
  for (const SmartPtr<CLDElement>& output : outputs) {
    const int row = output->GetRow();
    const int column = output->GetCol();
    const int newColumn = lastColumn - output->GetWidth() + 1;
    // The wires the move lays down must not meet a connection from above.
    bool blocked = false;
    for (int x = column + 1; x <= lastColumn + 1 && !blocked; ++x) blocked = HasConnection(row - 1, x);
    if (blocked) continue;
    m_elements.erase(output->GetKey());
    for (int x = column; x < newColumn; ++x) {
      auto line = std::make_shared<CLDHLine>();
      line->SetCoor(row, x);
      line->SetModel(this);
      m_elements.emplace(line->GetKey(), line);
    }
    if (output->HasDownLink()) {
      m_elements.at(CLDElement::MakeKey(row, column))->SetDownLink(true);
      output->SetDownLink(false);
    }
    output->SetCoor(row, newColumn);
    output->SetRelayout(true);
    m_elements.emplace(output->GetKey(), output);
  }
  ClearNetworks();
}
