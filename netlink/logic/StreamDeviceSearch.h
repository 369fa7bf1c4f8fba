// Searching one controller over a USB or serial line: the request is sent,
// one answer of at most 64 bytes is read; seven bytes or fewer count as no
// answer. A serial search tries the controller's speeds from the slowest and
// stops at the first that finds a device.
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/datamodel/link/LinkRecords.h"
#include "platform/link/ByteTransport.h"

extern const int kSearchBauds[9];

// True when the answer gave a device (appended to `devices`).
bool g_fSearchOverStream(IByteTransport& line, int windowMs, std::vector<tagSocketInfo>* devices);

using SerialOpener = std::function<std::unique_ptr<IByteTransport>(int baud)>;
// The status id (153 found, 151 nothing); `devices` holds what was found.
int g_fSearchSerialBauds(const SerialOpener& open, int windowMs, std::vector<tagSocketInfo>* devices);
