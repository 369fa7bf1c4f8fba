/*
 * Tests the input in a fixed order and returns the first refusal, as a message id with the field
 * to focus.
 */
#include "app/encrypt/CryptCheck.h"

tagCryptRefusal g_fCheckCryptInput(bool encrypt, const wxString& password,
                                   const wxString& confirm) {
  if (password.empty()) return {62905, CRYPT_FIELD_PASSWORD};
  if (!encrypt) return {};
  for (wxUniChar c : confirm)
    if (c.GetValue() < 0x20 || c.GetValue() > 0x7E) return {63241, CRYPT_FIELD_PASSWORD};
  if (confirm.empty()) return {62906, CRYPT_FIELD_PASSWORD};
  // Equality extends the character test made on `confirm` to the password as well.
  if (confirm != password) return {62907, CRYPT_FIELD_CONFIRM};
  return {};
}
