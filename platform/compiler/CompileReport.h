// The compile page lines of one compile: every error is one line with its
// E code, all its parameters, the file it is about and where to show it
// (a ladder cell or a text line).
#pragma once
#include <wx/arrstr.h>
#include <wx/string.h>

#include <initializer_list>

struct tagCheckMessage;

struct tagSourcePlace {
  int nLine = -1;   // text line from 0 (IL units, data blocks)
  int nLDRow = -1;  // ladder cell (LD units)
  int nLDCol = -1;
};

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
