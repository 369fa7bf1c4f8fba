// One use of one controller element in a program unit: where it stands
// (file, chart element, ladder cell or IL line and position) and how it is
// used (contact, coil, step point or the instruction's mnemonic).
#pragma once
#include <wx/string.h>

#include <cstdint>

class CDataArchive;

class CCrossRefInfo {
 public:
  const wxString& GetElemName() const { return m_strElemName; }
  const wxString& GetConText() const { return m_strContext; }
  const wxString& GetFileName() const { return m_strFileName; }
  const wxString& GetSFCName() const { return m_strSFCName; }
  void SetElemName(const wxString& v) { m_strElemName = v; }
  void SetConText(const wxString& v) { m_strContext = v; }
  void SetFileName(const wxString& v) { m_strFileName = v; }
  void SetSFCName(const wxString& v) { m_strSFCName = v; }

  // Ladder row / IL line, ladder column / IL position, chart row and column;
  // -1 where not applicable.
  int32_t m_nRow = -1;
  int32_t m_nCol = -1;
  int32_t m_nSFCRow = -1;
  int32_t m_nSFCCol = -1;
  // The program unit is password-protected.
  bool m_bEncrypted = false;

  void Serialize(CDataArchive& ar);
  bool operator==(const CCrossRefInfo&) const = default;

 private:
  wxString m_strElemName;
  wxString m_strContext;
  wxString m_strFileName;
  wxString m_strSFCName;
};
