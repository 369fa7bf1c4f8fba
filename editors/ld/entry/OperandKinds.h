// Names of the bits of an operand's element-kind mask, as the entry box's
// hints and as the entry dialogs' kind lists show them.
#pragma once
#include <wx/string.h>

constexpr int kBitConstant = 0;
constexpr int kBitString = 23;
constexpr int kBitIPAddress = 24;
constexpr int kHighestHintKindBit = 24;
constexpr int kHighestDialogKindBit = 23;

// Bits 0 to 24 of the entry box's hints; empty for other bits.
wxString g_fHintKindName(int bit);
// Bits 0 to 23 of the dialogs' kind lists (bit 0 the constant, 19 "F",
// 20 "H", 23 the string); empty for other bits.
wxString g_fDialogKindName(int bit);
