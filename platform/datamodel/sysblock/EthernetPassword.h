// The device password of the Ethernet region is never stored: its 16
// password words hold a 16-byte salt and a 16-byte Argon2id hash (two bytes
// per word, low byte first), and the length word holds
// kEthernetPasswordHashed. Length 0 means no password.
#pragma once
#include <string>

#include "platform/datamodel/sysblock/EthernetRegion.h"

constexpr uint16_t kEthernetPasswordHashed = 0x8020;

// Replaces the region's password by the hash form of `password` (empty:
// no password). False when hashing fails; the region is then unchanged.
bool g_fSetEthernetPassword(tagEthernetRegion* region, const std::string& password);
// True when the region holds a hash and `password` matches it, or holds no
// password and `password` is empty.
bool g_fCheckEthernetPassword(const tagEthernetRegion& region, const std::string& password);
bool g_fHasEthernetPassword(const tagEthernetRegion& region);
// A region written before the hash form keeps 0-16 characters in clear, one
// per word; it is hashed in place. Regions already hashed are left alone.
bool g_fHashClearEthernetPassword(tagEthernetRegion* region);
