// The device search: a 5-byte request (0xF7 "ADDR") with a CRC-16/MODBUS
// check word (low byte first), answered by every controller with its
// network settings. An answer counts only when its length and check word
// are right.
#pragma once
#include <wx/string.h>

#include <cstdint>
#include <vector>

#include "platform/datamodel/link/LinkRecords.h"

extern const char* const kLinkSearchPortSetting;  // int, the controllers' search port ("LinkSearchPort")
extern const int kDefaultLinkSearchPort;          // without the setting

// Request and answer bytes, both ending in their check word.
std::vector<uint8_t> g_fMakeSearchRequest();
bool g_fIsSearchRequest(const std::vector<uint8_t>& bytes);
// Answer: byte 0 any, byte 1 data length (18), bytes 2-7 MAC, 8-11 IP,
// 12-15 mask, 16-19 gateway (first byte most significant), check word.
std::vector<uint8_t> g_fMakeSearchAnswer(const uint8_t mac[6], uint32_t ip, uint32_t mask, uint32_t gateway);
// The check word of the whole frame is right (at least 3 bytes).
bool g_fCheckSearchFrame(const std::vector<uint8_t>& bytes);
// Fills the four texts of the record; false unless the answer is exactly
// 2 + length + 2 bytes with a length of at least 18.
bool g_fParseSearchAnswer(const std::vector<uint8_t>& bytes, tagSocketInfo* device);
// Answers in order: a wrong check word is skipped; an answer that cannot be
// parsed ends the collection (false), keeping the devices before it.
bool g_fCollectSearchAnswers(const std::vector<std::vector<uint8_t>>& answers,
                             std::vector<tagSocketInfo>* devices);

// The computer's IPv4 addresses, dotted, loopback excluded.
std::vector<wxString> g_fLocalIPv4Addresses();
// Sends the request from `localAddress` (0: any) to `target` (a broadcast
// address, or one controller) at the search port, and gathers the answers
// that come within the time-out, at most `maxAnswers`. False when the socket
// cannot be opened.
bool g_fSearchOverUdp(uint32_t localAddress, uint32_t target, int timeoutMs, std::size_t maxAnswers,
                      std::vector<std::vector<uint8_t>>* answers);
