#include "platform/compiler/CompileReport.h"

#include "platform/compiler/CheckResult.h"
#include "platform/datamodel/ErrorCenter.h"

void CCompileReport::Error(const wxString& code, const wxArrayString& params,
                           const wxString& filePath, const tagSourcePlace& place) {
  tagErrorMessage line;
  line.strCode = code;
  line.strFilePath = filePath;
  line.nPage = PAGE_COMPILE;
  if (place.nLDRow >= 0) {
    line.nLocateKind = 0;
    line.nLDRow = place.nLDRow;
    line.nLDCol = place.nLDCol;
  } else if (place.nLine >= 0) {
    line.nLocateKind = 3;
    line.nLine = place.nLine;
  }
  CErrorCenter::AddMessage(line, params);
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
