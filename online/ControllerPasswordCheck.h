// The checks of the controller password dialogs and the confirmation code of
// destructive commands, apart from the dialogs.
#pragma once
#include <wx/string.h>

// The controller stores passwords of at most 8 characters (unit protection
// allows more: kMaxPasswordLength).
constexpr int kMaxControllerPasswordLength = 8;

enum EnumPasswordField { PASSWORD_FIELD_NONE, PASSWORD_FIELD_NEW, PASSWORD_FIELD_CONFIRM };

struct tagPasswordRefusal {
  int messageId = 0;  // 0: accepted
  EnumPasswordField focus = PASSWORD_FIELD_NONE;
};

// Length, then the characters (letters, digits, blank), then equality with
// the confirmation. `card` uses the card dialog's mismatch message. An empty
// password passes: asking whether to remove the password is the caller's.
tagPasswordRefusal g_fCheckControllerPassword(const wxString& password, const wxString& confirm, bool card);

// The code to retype: the two numbers written in decimal and joined, of
// which the last four characters (all when shorter).
wxString g_fConfirmationCode(int first, int second);
// A fresh code from two numbers 0..32767.
wxString g_fNewConfirmationCode();
