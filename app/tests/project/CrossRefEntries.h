// Cross-reference entries of ladder and chart units as the tests compare
// them: element, context, file, ladder cell, chart element and cell, mark.
#pragma once
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/datamodel/crossref/CrossRefData.h"

// Turns a cross-reference table into plain values that gtest can compare and print.
// CrossRefEntries copies the records in table order, the defaulted equality compares every field,
// and PrintTo words a mismatch.
struct CrossRefEntry {
  std::string element, context, file;
  int row, column;
  std::string chartElem = "";
  // Both stay -1 for a ladder that is no part of a chart, so plain ladder expectations can leave
  // the chart fields out.
  int chartRow = -1, chartColumn = -1;
  bool encrypted = false;
  bool operator==(const CrossRefEntry&) const = default;
};

inline void PrintTo(const CrossRefEntry& e, std::ostream* os) {
  *os << e.file << ":" << e.row << "," << e.column << " " << e.element << " (" << e.context << ")";
  // One chart field off its default is enough to print the chart part, so a half-filled place
  // still shows in a failure.
  if (!e.chartElem.empty() || e.chartRow != -1 || e.chartColumn != -1)
    *os << " in " << e.chartElem << "@" << e.chartRow << "," << e.chartColumn;
  if (e.encrypted) *os << " protected";
}

inline std::vector<CrossRefEntry> CrossRefEntries(const CCrossRefData& data) {
  std::vector<CrossRefEntry> entries;
  for (const auto& info : data.GetCrossRefArray())
    entries.push_back({info->GetElemName().ToStdString(), info->GetConText().ToStdString(),
                       info->GetFileName().ToStdString(), info->m_nRow, info->m_nCol,
                       info->GetSFCName().ToStdString(), info->m_nSFCRow, info->m_nSFCCol,
                       info->m_bEncrypted});
  return entries;
}
