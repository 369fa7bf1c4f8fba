// The passwords proven in this run, in memory only. Cleared entries are
// wiped, not just forgotten.
#pragma once
#include <wx/string.h>

enum EnumPasswordKind {
  PASSWORD_DOWNLOAD = 0,
  PASSWORD_UPLOAD = 1,
  PASSWORD_MONITOR = 2,
  PASSWORD_CARD_DOWNLOAD = 3,
  PASSWORD_CARD_UPLOAD = 4,
};

class CPasswordCache {
 public:
  // False for a kind outside 0..4 or a text that is no controller password.
  static bool Set(int kind, const wxString& password, bool cached);
  static wxString Get(int kind);
  static bool IsCached(int kind);
  // Download, upload and monitor entries.
  static void ClearTransferPasswords();
  static void ClearCardPasswords();
  static void Clear(int kind);
};
