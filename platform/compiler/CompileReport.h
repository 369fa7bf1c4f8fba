// The compile page lines of one compile: every error is one line with its
// E code, all its parameters, the file it is about and where to show it
// (a ladder cell or a text line). A line with a place names its unit and
// the line or network: before the text, or, for the compile job's own codes
// whose first parameter is the unit, in that parameter's stead.
#pragma once
#include <wx/arrstr.h>
#include <wx/string.h>

#include <initializer_list>
#include <vector>

struct tagCheckMessage;

// Where a line of a compile or a conversion belongs: the place a double
// click leads to, and what the message names.
struct tagSourcePlace {
  int nLine = -1;     // text line from 0 (IL units, data blocks)
  int nLDRow = -1;    // ladder cell (LD units)
  int nLDCol = -1;
  int nNetwork = -1;  // the cell's network from 1, as the ladder labels it (N1 ...)
  wxString strUnit;   // the program unit or data block
  int nChartRow = -1; // chart element (chart units); the ladder cell is then inside it
  int nChartCol = -1;
};

// "MAIN, line 5", "MAIN, network 3", "MAIN, row 4, column 1" (a chart
// element; counted from 1), the unit alone without any; in the interface
// language.
wxString g_fSourcePlaceText(const tagSourcePlace& place);
struct tagErrorMessage;
// Sets where a line leads (the locate kind and cells) and, for a line with a
// unit, the place text.
void g_fSetMessagePlace(tagErrorMessage& line, const tagSourcePlace& place);
// The network (from 1) holding ladder row `row`, given the first row of each
// network in order; -1 above the first.
int g_fNetworkOfRow(const std::vector<int>& networkRows, int row);

class CCompileReport {
 public:
  void Error(const char* code, std::initializer_list<wxString> params,
             const wxString& filePath = wxString(), const tagSourcePlace& place = {});
  void Error(const wxString& code, const wxArrayString& params, const wxString& filePath,
             const tagSourcePlace& place);
  void CheckerError(const tagCheckMessage& message, const wxString& filePath,
                    const tagSourcePlace& place);
  // A coded line that does not fail the compile.
  void Warning(const char* code, std::initializer_list<wxString> params,
               const wxString& filePath = wxString());
  // A line without code (the closing summary).
  void Note(const wxString& text);

  int ErrorCount() const { return m_errors; }

 private:
  int m_errors = 0;
};
