// Building small ladder programs in tests.
#pragma once
#include <gtest/gtest.h>

#include "platform/datamodel/ladder/LDData.h"

// Puts an element of `kind` at (row, column) and tells the model.
inline SmartPtr<CLDElement> PutLD(CLDData& data, int kind, int row, int column, const wxString& text = "",
                                  uint16_t width = 1) {
  SmartPtr<CLDElement> e = CLDData::CreateCorrespondElem(kind);
  e->SetCoor(row, column);
  e->SetWidth(width);
  e->SetText(text);
  EXPECT_TRUE(data.AddElem(e));
  data.UpdateConns(e);
  return e;
}
