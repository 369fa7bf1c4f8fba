// The checks of the program encryption dialog, apart from the dialog.
#pragma once
#include <wx/string.h>

constexpr int kMaxPasswordLength = 16;

enum EnumCryptField { CRYPT_FIELD_NONE, CRYPT_FIELD_PASSWORD, CRYPT_FIELD_CONFIRM };

struct tagCryptRefusal {
  int messageId = 0;  // 0: accepted
  EnumCryptField focus = CRYPT_FIELD_NONE;
};

// Encrypting needs a password of printable ASCII (0x20..0x7E) typed twice;
// decrypting only a non-empty password.
tagCryptRefusal g_fCheckCryptInput(bool encrypt, const wxString& password, const wxString& confirm);
