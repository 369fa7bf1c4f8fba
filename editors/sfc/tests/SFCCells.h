// A chart as the user sees it, for comparing with literal text.
#pragma once
#include <sstream>
#include <string>
#include <vector>

#include "platform/datamodel/sfc/SFCData.h"

// The chart as the user sees it, one element a line: "row,column type text".
inline std::vector<std::string> Cells(const CSFCData& chart) {
  std::vector<std::string> cells;
  for (const auto& [key, e] : *chart.GetSFCMap()) {
    std::ostringstream s;
    s << e->GetRow() << "," << e->GetCol() << " " << e->GetType();
    const wxString text = e->GetSoftAddr(false, nullptr);
    if (!text.empty()) s << " " << text.ToStdString();
    cells.push_back(s.str());
  }
  return cells;
}

using CellList = std::vector<std::string>;
