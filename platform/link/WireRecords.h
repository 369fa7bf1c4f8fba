// The records as they travel in answer payloads (little endian, fields in
// declaration order; the UID as a length byte and UTF-8).
#pragma once
#include <cstdint>
#include <vector>

#include "platform/link/LinkTypes.h"

std::vector<uint8_t> g_fEncodeZRDInfo(const tagZRDInfo& info);
bool g_fDecodeZRDInfo(const std::vector<uint8_t>& bytes, tagZRDInfo* info);
std::vector<uint8_t> g_fEncodeZRDTime(const tagZRDTime& time);
bool g_fDecodeZRDTime(const std::vector<uint8_t>& bytes, tagZRDTime* time);
