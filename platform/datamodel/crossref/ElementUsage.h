// The element usage list: which elements a project uses, one record per
// element, ordered by kind (X, Y, M, S, C, T, D, SM, SD, Z, LM, V) and number
// so that the records of one row label follow each other. A row holds ten
// consecutive element numbers, or eight for the octal X and Y.
#pragma once
#include <wx/string.h>

#include <cstdint>
#include <optional>
#include <vector>

class CCrossRefInfo;

struct tagUsageRecord {
  wxString elemName;   // e.g. "D105", "X17"
  wxString rowLabel;   // first element of its row, e.g. "D100", "X10"
  wxString kind;       // "X", "Y", "M", "S", "C", "T", "D", "SM", "SD", "Z", "LM", "V"
  uint32_t number;     // the number as written, read as decimal (X17 -> 17)
  int digitColumn;     // its last digit, 0..9
  const CCrossRefInfo* entry;  // its first use
};

// The element kinds of the usage table in their order.
extern const char* const kUsageKinds[12];

// The plain elements an operand text uses: itself, each bit of a bit group
// (K4M10 uses M10..M25), and the index register of a Z-indexed form. Texts
// of other kinds (constants, symbols) give none.
std::vector<std::pair<wxString, uint32_t>> g_fUsedElements(const wxString& operand);
