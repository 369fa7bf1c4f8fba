// An instruction list (IL) program unit: its text and markers (marker 0 a
// bookmark, 1 an error mark), the addressing way its text is written in, and
// its local variable table.
#pragma once
#include <wx/string.h>

#include "platform/datamodel/TextBaseData.h"
#include "platform/datamodel/tables/LVTList.h"

class CGVTList;
class CILData;

// Rewrites an IL text between address and symbol form (installed by the
// variable-table layer; without it only the way is recorded).
using ILAddressConverter = bool (*)(CILData& data, int way, const CGVTList* globals);

class CILData : public CTextBaseData {
 public:
  // Appends one line (an instruction, a comment line or an empty line).
  void AddNewLine(const wxString& line) { m_lines.push_back(line); }
  // The line at `index` (from 0); false past the last line.
  bool GetLineText(int index, wxString& line) const;

  // 0 the text names elements by address, 1 by symbol.
  int GetAddressWay() const { return m_addressWay; }
  // Records `way`. With `convert` and a variable list the text is rewritten
  // too; FALSE when that conversion is not possible (the text stays).
  bool SetAddressWay(int way, const CGVTList* globals, bool convert);
  static void SetAddressConverter(ILAddressConverter converter);

  CLVTList* GetLVTList() { return &m_locals; }
  const CLVTList* GetLVTList() const { return &m_locals; }

  // Lists every line holding the text in the output window's find page
  // (locate kind 3, the line). Returns the number of such lines.
  int FindInProg(const wxString& filePath, const wxString& text, bool matchCase, bool wholeWord) const;

 protected:
  const char* GetFileKind() const override { return "IL  "; }
  void SerializeContent(CDataArchive& ar, uint16_t version) override;
  void ClearContent() override;

 private:
  int m_addressWay = 0;
  CLVTList m_locals;
};
