/*
 * Writes the lines of the compile page through the error centre. The Error overloads and
 * CheckerError all end in one Error, which builds the line, works the place into it and counts it;
 * Warning and Note add lines without counting. A place is used twice, as text for the reader and
 * as a locate kind with cells for the jump to the source.
 */
#include "platform/compiler/CompileReport.h"

#include <algorithm>

#include "platform/base/InterfaceLanguage.h"
#include "platform/compiler/CheckResult.h"
#include "platform/datamodel/ErrorCenter.h"

namespace {
// The compile job's codes (E1250-E1299, W1272) name the unit first.
bool NamesTheUnitFirst(const wxString& code) {
  // Any first character passes, so W1272 counts as well as E1250, while E1200 does not.
  long number = 0;
  return code.length() == 5 && code.Mid(1).ToLong(&number) && number >= 1250 && number <= 1299;
}

// The chart is tested first because a ladder cell inside a chart element also has nLDRow set. Kind
// 2 is such a cell, 1 the chart element itself, 0 a cell of a ladder unit, 3 a text line. A place
// with none of these leaves the line's kind as it was.
void SetLocation(tagErrorMessage& line, const tagSourcePlace& place) {
  if (place.nChartRow >= 0) {
    line.nLocateKind = place.nLDRow >= 0 ? 2 : 1;
    line.nSFCRow = place.nChartRow;
    line.nSFCCol = place.nChartCol;
    line.nLDRow = place.nLDRow;
    line.nLDCol = place.nLDCol;
  } else if (place.nLDRow >= 0) {
    line.nLocateKind = 0;
    line.nLDRow = place.nLDRow;
    line.nLDCol = place.nLDCol;
  } else if (place.nLine >= 0) {
    line.nLocateKind = 3;
    line.nLine = place.nLine;
  }
}
}  // namespace

void g_fSetMessagePlace(tagErrorMessage& line, const tagSourcePlace& place) {
  SetLocation(line, place);
  if (!place.strUnit.empty()) line.strPlace = g_fSourcePlaceText(place);
}

// Rows, columns and lines count from 0 and are shown from 1, so chart row 3, column 0 reads as row
// 4, column 1. The network is already counted from 1 and is shown unchanged.
wxString g_fSourcePlaceText(const tagSourcePlace& place) {
  if (place.nChartRow >= 0)
    return wxString::Format(g_fLocalText("%s, row %d, column %d", "%s，第 %d 行，第 %d 列"), place.strUnit,
                            place.nChartRow + 1, place.nChartCol + 1);
  if (place.nLine >= 0)
    return wxString::Format(g_fLocalText("%s, line %d", "%s，第 %d 行"), place.strUnit, place.nLine + 1);
  if (place.nNetwork > 0)
    return wxString::Format(g_fLocalText("%s, network %d", "%s，网络 %d"), place.strUnit, place.nNetwork);
  return place.strUnit;
}

// Needs the rows in ascending order. With networks starting at rows 0, 4 and 9, row 5 finds the
// entry 9 at index 2 and so lies in network 2; row 4 gives 2 as well.
int g_fNetworkOfRow(const std::vector<int>& networkRows, int row) {
  const auto after = std::upper_bound(networkRows.begin(), networkRows.end(), row);
  return after == networkRows.begin() ? -1 : static_cast<int>(after - networkRows.begin());
}

void CCompileReport::Error(const wxString& code, const wxArrayString& params,
                           const wxString& filePath, const tagSourcePlace& place) {
  tagErrorMessage line;
  line.strCode = code;
  line.strFilePath = filePath;
  line.nPage = PAGE_COMPILE;
  wxArrayString shown = params;
  if (!place.strUnit.empty()) {
    if (NamesTheUnitFirst(code) && !shown.empty() && shown[0] == place.strUnit)
      shown[0] = g_fSourcePlaceText(place);
    else
      line.strPlace = g_fSourcePlaceText(place);
  }
  SetLocation(line, place);
  CErrorCenter::AddMessage(line, shown);
  ++m_errors;
}

void CCompileReport::Error(const char* code, std::initializer_list<wxString> params,
                           const wxString& filePath, const tagSourcePlace& place) {
  wxArrayString list;
  for (const wxString& p : params) list.Add(p);
  Error(wxString(code), list, filePath, place);
}

void CCompileReport::CheckerError(const tagCheckMessage& message, const wxString& filePath,
                                  const tagSourcePlace& place) {
  Error(message.strCode, message.params, filePath, place);
}

void CCompileReport::Warning(const char* code, std::initializer_list<wxString> params,
                             const wxString& filePath) {
  tagErrorMessage line;
  line.strCode = code;
  line.strFilePath = filePath;
  line.nPage = PAGE_COMPILE;
  wxArrayString list;
  for (const wxString& p : params) list.Add(p);
  CErrorCenter::AddMessage(line, list);
}

void CCompileReport::Note(const wxString& text) {
  tagErrorMessage line;
  line.strText = text;
  line.nPage = PAGE_COMPILE;
  CErrorCenter::AddMessage(line);
}
