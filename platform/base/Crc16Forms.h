// The ways g_fCrc16Modbus computes its check word, exposed so that tests
// hold each to the same check values whatever the processor picks.
#pragma once
#include <cstddef>
#include <cstdint>

// Eight table lookups per eight bytes; runs everywhere.
uint16_t g_fCrc16ModbusTables(const uint8_t* data, std::size_t size, uint16_t initial);
// True when the processor multiplies without carries (x86 PCLMULQDQ).
bool g_fHasCarrylessMultiply();
// Folds 64 bytes a step with carry-less multiplies; at least
// kCrc16FoldMinimum bytes and only where g_fHasCarrylessMultiply().
constexpr std::size_t kCrc16FoldMinimum = 64;
uint16_t g_fCrc16ModbusFolded(const uint8_t* data, std::size_t size, uint16_t initial);
// True when the processor also multiplies two 16-byte lanes at once
// (VPCLMULQDQ on 32-byte registers).
bool g_fHasPairedCarrylessMultiply();
// Folds 128 bytes a step in 32-byte registers; at least
// kCrc16PairFoldMinimum bytes and only where g_fHasPairedCarrylessMultiply().
constexpr std::size_t kCrc16PairFoldMinimum = 128;
uint16_t g_fCrc16ModbusFoldedPairs(const uint8_t* data, std::size_t size, uint16_t initial);
// True when the processor also multiplies four 16-byte lanes at once
// (AVX-512 with VPCLMULQDQ).
bool g_fHasWideCarrylessMultiply();
// Folds 256 bytes a step in 64-byte registers; at least
// kCrc16WideFoldMinimum bytes and only where g_fHasWideCarrylessMultiply().
constexpr std::size_t kCrc16WideFoldMinimum = 256;
uint16_t g_fCrc16ModbusFoldedWide(const uint8_t* data, std::size_t size, uint16_t initial);
