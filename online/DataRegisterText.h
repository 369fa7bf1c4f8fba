// The data register reading of the controller, apart from its dialog: the
// range checks, the display bases and the data-block text made of the values.
#pragma once
#include <wx/datetime.h>
#include <wx/string.h>

#include <cstdint>
#include <vector>

constexpr int kMaxRegistersRead = 500;

enum EnumRangeField { RANGE_FIELD_NONE, RANGE_FIELD_START, RANGE_FIELD_END };

struct tagRangeRefusal {
  int messageId = 0;  // 0: accepted
  EnumRangeField focus = RANGE_FIELD_NONE;
};

// 1..500 registers, both ends inside the model's D range [low, high].
tagRangeRefusal g_fCheckRegisterRange(int start, int end, int low, int high);

// Display bases, by the message id of their name.
enum EnumRegisterBase {
  REGISTER_SIGNED = 63133,
  REGISTER_UNSIGNED = 63134,
  REGISTER_BINARY = 63135,
  REGISTER_OCTAL = 63136,
  REGISTER_HEX = 63137,
};
wxString g_fRegisterValueText(uint16_t word, EnumRegisterBase base);
// The base whose (localised) name is `name`; false for none.
bool g_fRegisterBaseOfName(const wxString& name, EnumRegisterBase* base);

// Header, one line per register from `start`, closing line.
wxString g_fRAMDataBlockText(int start, const std::vector<uint16_t>& words, bool merge, const wxDateTime& now);
