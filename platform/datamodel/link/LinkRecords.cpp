/*
 * Orders socket records by address bytes, then nPort, then localPort; records that differ only in
 * their text fields compare equal.
 */
#include "platform/datamodel/link/LinkRecords.h"

#include <cstring>
#include <tuple>

bool tagSocketInfo::operator<(const tagSocketInfo& other) const {
  const int address = std::memcmp(Address, other.Address, sizeof(Address));
  if (address != 0) return address < 0;
  return std::tie(nPort, localPort) < std::tie(other.nPort, other.localPort);
}

bool tagSocketInfo::operator==(const tagSocketInfo& other) const {
  return !(*this < other) && !(other < *this);
}
