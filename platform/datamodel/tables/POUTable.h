// The program units found while a project is rebuilt from an upload: number,
// role and name of each, and whether it is password-protected. Passwords
// are never kept here: a protected unit carries only the stored verifier
// (the crypto_pwhash_str text of CCrypter), never its password.
#pragma once
#include <wx/string.h>

#include <cstdint>
#include <vector>

struct tagPOUINFO {
  uint16_t nNumber = 0;
  uint16_t nRole = 0;  // 0 main program, 1 subprogram, 2 interrupt program
  wxString strName;
  bool bProtected = false;
  wxString strVerifier;  // empty unless protected
};

class CPOUTable {
 public:
  const std::vector<tagPOUINFO>& GetPOUInfoList() const { return m_units; }
  // FALSE (nothing added) for an unnamed unit, a role above 2, or a
  // verifier that is not a stored password verifier.
  bool AddPOU(const tagPOUINFO& unit);
  void ReleasePOUTbl() { m_units.clear(); }

 private:
  std::vector<tagPOUINFO> m_units;
};
