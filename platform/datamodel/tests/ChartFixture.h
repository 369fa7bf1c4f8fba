// Building small charts in tests.
#pragma once
#include "platform/datamodel/sfc/SFCData.h"

// Puts a new element of `type` at (row, column), with the text when given.
inline SmartPtr<CSFCElemBase> PutSFC(CSFCData& chart, int type, int row, int column, const wxString& text = "") {
  const tagSFCCoordinate cell{row, column};
  SmartPtr<CSFCElemBase> e = CSFCElemBase::CreateElem(type, &cell, text.empty() ? nullptr : &text);
  chart.GetSFCMap()->SetAt(e->GetItemKey(CSFCElemBase::m_lMaxCols), e);
  return e;
}
