/*
 * Checks a new controller password, reporting the first broken rule and the field to focus, and
 * makes short codes for the user to retype.
 */
#include "online/ControllerPasswordCheck.h"

#include <random>

tagPasswordRefusal g_fCheckControllerPassword(const wxString& password, const wxString& confirm, bool card) {
  if (password.length() > static_cast<size_t>(kMaxControllerPasswordLength)) return {62534, PASSWORD_FIELD_NEW};
  for (wxUniChar c : password) {
    const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ';
    if (!allowed) return {62533, PASSWORD_FIELD_NEW};
  }
  if (password != confirm) return {card ? 62907 : 62532, PASSWORD_FIELD_CONFIRM};
  return {};
}

wxString g_fConfirmationCode(int first, int second) {
  // 32767 and 5 join to "327675" and give "7675"; 7 and 12 give "712".
  const wxString joined = wxString::Format("%d%d", first, second);
  return joined.length() <= 4 ? joined : joined.Right(4);
}

wxString g_fNewConfirmationCode() {
  // Seeded once, on the first call; later calls continue the same sequence.
  static std::mt19937 generator{std::random_device{}()};
  std::uniform_int_distribution<int> draw(0, 32767);
  const int first = draw(generator);
  return g_fConfirmationCode(first, draw(generator));
}
