// The computer-side network endpoint for the controller, taken from the
// controller's address in the record's Ethernet region.
#pragma once
#include <optional>

#include "platform/datamodel/link/LinkRecords.h"
#include "platform/datamodel/sysblock/SysBlockBytes.h"

// The address words' low bytes, first octet first, as both Address and
// ipStr; the other fields keep their defaults. No endpoint for 0.0.0.0 or
// 255.255.255.255: a model without Ethernet would otherwise replace the
// user's address.
std::optional<tagSocketInfo> g_fControllerEndpoint(const tagSysBlockBytes& bytes);
