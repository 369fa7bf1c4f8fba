// Controller passwords and the challenge they answer. The controller keeps a
// key derived from the password (Argon2id, interactive limits, under its own
// salt), never the password; the computer proves it knows the password with
// crypto_auth of the controller's fresh nonce under that key.
#pragma once
#include <wx/string.h>

#include <cstdint>

#include "platform/link/ProgramPortCommands.h"

// 0-8 characters, each an ASCII letter, digit or blank.
bool g_fIsControllerPassword(const wxString& password);
bool g_fDerivePasswordKey(const wxString& password, const uint8_t salt[kPasswordSaltBytes],
                          uint8_t key[kPasswordKeyBytes]);
void g_fPasswordProof(const uint8_t nonce[kChallengeNonceBytes], const uint8_t key[kPasswordKeyBytes],
                      uint8_t proof[kProofBytes]);
bool g_fCheckPasswordProof(const uint8_t nonce[kChallengeNonceBytes],
                           const uint8_t key[kPasswordKeyBytes], const uint8_t proof[kProofBytes]);
// The check command that goes with a set-password command (185 -> 186, ...); 0 for none.
int g_fCheckCommandOfSet(int setCommand);
