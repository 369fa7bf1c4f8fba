// Charts built element by element for the painter's tests.
#pragma once
#include "platform/datamodel/sfc/SFCElemMap.h"

// An element of `type` on the cell, with its text when there is one.
inline SmartPtr<CSFCElemBase> g_fMakeSFCTestElem(int type, int row, int col, const wxString& text = wxString()) {
  const tagSFCCoordinate cell{row, col};
  return CSFCElemBase::CreateElem(type, &cell, text.empty() ? nullptr : &text);
}

inline void g_fPutSFCTestElem(CSFCElemMap& chart, const SmartPtr<CSFCElemBase>& element) {
  chart.SetAt(element->GetItemKey(CSFCElemBase::m_lMaxCols), element);
}
