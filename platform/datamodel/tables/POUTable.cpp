#include "platform/datamodel/tables/POUTable.h"

#include "platform/datamodel/Crypter.h"

bool CPOUTable::AddPOU(const tagPOUINFO& unit) {
  if (unit.strName.empty() || unit.nRole > 2) return false;
  tagPOUINFO copy = unit;
  if (copy.bProtected) {
    // Only a stored verifier is accepted; a password in clear is refused.
    if (!CCrypter::IsVerifier(copy.strVerifier)) return false;
  } else {
    copy.strVerifier.clear();
  }
  m_units.push_back(copy);
  return true;
}
