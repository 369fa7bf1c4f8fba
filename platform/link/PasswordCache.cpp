/*
 * Keeps one password and one flag for each of five kinds in storage shared by the whole process,
 * behind one mutex. A text is stored only after g_fIsControllerPassword accepts it.
 */
#include "platform/link/PasswordCache.h"

#include <sodium.h>

#include <mutex>

#include "platform/link/PasswordProof.h"

namespace {

struct tagEntry {
  char text[9] = {};  // up to 8 ASCII characters and the end mark
  bool cached = false;
};

std::mutex g_lock;
tagEntry g_entries[5];

bool ValidKind(int kind) { return kind >= 0 && kind < 5; }

void Wipe(tagEntry& e) {
  // Unlike a plain memset, sodium_memzero is not optimised away when the bytes are not read again.
  sodium_memzero(e.text, sizeof e.text);
  e.cached = false;
}

}  // namespace

bool CPasswordCache::Set(int kind, const wxString& password, bool cached) {
  if (!ValidKind(kind) || !g_fIsControllerPassword(password)) return false;
  std::lock_guard<std::mutex> guard(g_lock);
  tagEntry& e = g_entries[kind];
  // Without this, "AB" stored over "WXYZ" would read back as "ABYZ".
  Wipe(e);
  const wxScopedCharBuffer ascii = password.ToAscii();
  for (std::size_t i = 0; i < ascii.length() && i < 8; ++i) e.text[i] = ascii.data()[i];
  e.cached = cached;
  return true;
}

wxString CPasswordCache::Get(int kind) {
  if (!ValidKind(kind)) return wxString();
  std::lock_guard<std::mutex> guard(g_lock);
  return wxString::FromAscii(g_entries[kind].text);
}

bool CPasswordCache::IsCached(int kind) {
  if (!ValidKind(kind)) return false;
  std::lock_guard<std::mutex> guard(g_lock);
  return g_entries[kind].cached;
}

void CPasswordCache::Clear(int kind) {
  if (!ValidKind(kind)) return;
  std::lock_guard<std::mutex> guard(g_lock);
  Wipe(g_entries[kind]);
}

// Must not hold g_lock here: Clear takes it for each kind, and a std::mutex cannot be locked twice
// by one thread.
void CPasswordCache::ClearTransferPasswords() {
  Clear(PASSWORD_DOWNLOAD);
  Clear(PASSWORD_UPLOAD);
  Clear(PASSWORD_MONITOR);
}

void CPasswordCache::ClearCardPasswords() {
  Clear(PASSWORD_CARD_DOWNLOAD);
  Clear(PASSWORD_CARD_UPLOAD);
}
