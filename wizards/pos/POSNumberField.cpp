#include "wizards/pos/POSNumberField.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

int g_fPOSNumberRefusal(const wxString& text, bool negativeAllowed, int* value) {
  if (text.empty()) return 10013;
  if (text.find_first_not_of("0123456789-") != wxString::npos) return 10016;
  if (text.find('-', 1) != wxString::npos) return 10017;
  if (text[0] == '-' && !negativeAllowed) return 10015;
  // A sign alone, or a number no field can hold, is no number either.
  errno = 0;
  const long long v = std::strtoll(text.utf8_str(), nullptr, 10);
  if (text == "-" || errno == ERANGE || v > INT_MAX || v < INT_MIN) return 10017;
  *value = static_cast<int>(v);
  return 0;
}
