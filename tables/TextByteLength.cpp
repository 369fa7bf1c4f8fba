/*
 * Sums a width per character, so "Aé" counts as 3.
 */
#include "tables/TextByteLength.h"

int g_fTextByteLength(const wxString& text) {
  int bytes = 0;
  for (wxUniChar c : text) bytes += c.GetValue() < 0x80 ? 1 : 2;
  return bytes;
}
