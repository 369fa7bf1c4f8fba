/*
 * Takes a CALL line apart and builds one again from edited values. g_fParseCallLine yields the
 * callee and the raw parameter text, g_fCallParameters the rows the callee's local variables ask
 * for, and g_fSplitCallValues spreads the text over that many rows. g_fBuildCallLine then checks
 * the values and joins them.
 */
#include "editors/ld/entry/CallLine.h"

#include "platform/datamodel/tables/LVTList.h"

namespace {
constexpr int IDS_PARAMETER_EMPTY = 62827;
constexpr int IDS_PARAMETER_LINE_BREAK = 62826;
}  // namespace

tagCallLine g_fParseCallLine(const wxString& line) {
  tagCallLine parsed;
  const int blank = line.Find(' ');
  // A line with no blank, such as "CALL", gives an empty callee and no parameters. The first word
  // itself is not checked.
  if (blank == wxNOT_FOUND) return parsed;
  const wxString rest = line.Mid(blank + 1);
  const int second = rest.Find(' ');
  if (second == wxNOT_FOUND) {
    parsed.callee = rest.Upper();
  } else {
    // Only the callee is put in upper case; the parameters keep their spelling.
    parsed.callee = rest.Left(second).Upper();
    parsed.parameters = rest.Mid(second + 1);
  }
  return parsed;
}

std::vector<tagCallee> g_fCallableSubprograms(const std::list<tagFileProp>& files, int callerId) {
  std::vector<tagCallee> callees;
  for (const tagFileProp& file : files)
    if (file.nProgType == PROG_TYPE_SUB && file.nId != callerId && !file.strName.empty())
      callees.push_back({file.strName, file.nId});
  return callees;
}

std::vector<tagCallParameter> g_fCallParameters(const CLVTList& locals) {
  std::vector<tagCallParameter> rows;
  for (int i = 0; i < locals.GetSize(); ++i) {
    const CLVTItem* item = locals.GetAt(i);
    // Skipped variables leave no gap, so a row's index can be lower than its index in the local
    // table.
    if (!item || item->GetCheckResult() != 0 || item->GetIOType() == LVT_TEMP ||
        item->GetValueName().empty())
      continue;
    rows.push_back({item->GetValueName(), item->GetAddress(), item->GetIOTypeStr(),
                    item->GetDataTypeStr(), item->GetComment()});
  }
  return rows;
}

wxArrayString g_fSplitCallValues(const wxString& parameters, size_t rows) {
  wxArrayString values;
  if (parameters.empty()) return values;
  // The '\0' turns off wxSplit's escape character, so a backslash stays an ordinary character.
  // Pieces beyond the row count are dropped: three values for two rows keep the first two.
  wxArrayString pieces = wxSplit(parameters, ' ', '\0');
  for (size_t i = 0; i < pieces.size() && i < rows; ++i) values.Add(pieces[i]);
  return values;
}

wxString g_fBuildCallLine(const wxString& callee, const wxArrayString& values, int* badRow,
                          int* messageId) {
  wxString line = "CALL " + callee;
  for (size_t i = 0; i < values.size(); ++i) {
    // Only blanks are trimmed: a line break must still be seen.
    const size_t first = values[i].find_first_not_of(' ');
    const wxString value =
        first == wxString::npos ? wxString() : values[i].substr(first, values[i].find_last_not_of(' ') - first + 1);
    const int problem = value.empty()                                     ? IDS_PARAMETER_EMPTY
                        : value.find_first_of("\r\n") != wxString::npos ? IDS_PARAMETER_LINE_BREAK
                                                                          : 0;
    // The first bad value ends the build, and the outputs are written only then. Values "D0" and
    // "" give row 2 with 62827; a lone line break is not empty and gives 62826.
    if (problem != 0) {
      *badRow = static_cast<int>(i) + 1;
      *messageId = problem;
      return wxString();
    }
    line << " " << value;
  }
  return line;
}
