// A small stand-in controller for the link tests: it records what the
// computer asked for and answers from plain members. Its passwords follow
// the controller's key scheme for real (Argon2id key, nonce answered once).
#pragma once
#include <sodium.h>

#include <map>
#include <optional>
#include <vector>

#include "platform/link/sim/server/SimTarget.h"

// Stands in for the engine behind ISimTarget. Operations that change something pass through Note,
// which logs the name and current session; const reads answer from the public members and leave no
// trace in the log, and neither do the password and session calls. Tests set the members
// beforehand and inspect them with the log afterwards. There is no locking here, so access from a
// test must not overlap with a server thread's calls.
class CFakeController : public ISimTarget {
 public:
  // Every operation called, in order, by name.
  std::vector<std::string> calls;
  // The session each of `calls` was made for (kSimOwnSession: the in-process caller).
  std::vector<int> callSessions;
  bool running = false;
  // When false, Run returns SIM_RUN_SWITCH_OFF and leaves `running` as it was, yet the call is
  // still logged.
  bool runSwitch = true;
  std::map<int, std::vector<uint8_t>> files;
  std::map<wxString, std::vector<uint16_t>> memory;  // address -> words
  std::vector<tagSimForced> forced;
  tagSimClock clock{2026, 12, 17, 9, 30, 5};
  tagSimInfo info;
  uint32_t scanMicroseconds = 1250;
  uint8_t endian = 1;
  uint16_t checksum = 0xBEEF;
  int cardOutcome = 1;

  // The comma expression sets `running` only on the switch-on branch and then yields SIM_OK as the
  // result to log.
  long Run() override { return Note("Run", runSwitch ? (running = true, SIM_OK) : SIM_RUN_SWITCH_OFF); }
  long Stop() override { running = false; return Note("Stop"); }
  long Reset() override { return Note("Reset"); }
  bool IsRunning() const override { return running; }
  long ClearElementValues() override { return Note("ClearElementValues"); }
  long ClearPowerOffData() override { return Note("ClearPowerOffData"); }
  // Like the other clearing calls and Format, this is only logged: `files` and `memory` keep their
  // contents.
  long ClearProgram() override { return Note("ClearProgram"); }
  long RestoreDefaultConfig() override { return Note("RestoreDefaultConfig"); }
  long ClearDataBlock() override { return Note("ClearDataBlock"); }
  long Format() override { return Note("Format"); }
  long ClearPlcError() override { return Note("ClearPlcError"); }
  long ClearDriveError() override { return Note("ClearDriveError"); }
  long DownloadFile(EnumSimFile file, std::vector<uint8_t> bytes) override {
    files[file] = std::move(bytes);
    return Note("DownloadFile");
  }
  // A file that was neither downloaded nor put into `files` by the test gives SIM_ERROR, with
  // `bytes` untouched.
  long UploadFile(EnumSimFile file, std::vector<uint8_t>* bytes) const override {
    auto it = files.find(file);
    if (it == files.end()) return SIM_ERROR;
    *bytes = it->second;
    return SIM_OK;
  }
  long SetUploadEnabled(bool enabled) override { return Note(enabled ? "EnableUpload" : "DisableUpload"); }
  long GetProgramChecksum(uint16_t* sum) const override { *sum = checksum; return SIM_OK; }
  long GetClock(tagSimClock* c) const override { *c = clock; return SIM_OK; }
  long SetClock(const tagSimClock& c) override { clock = c; return Note("SetClock"); }
  long GetInfo(tagSimInfo* i) const override { *i = info; return SIM_OK; }
  long GetScanTime(uint32_t* us) const override { *us = scanMicroseconds; return SIM_OK; }
  long GetEndianState(uint8_t* s) const override { *s = endian; return SIM_OK; }
  // The data type is ignored, and an address absent from `memory` is an error rather than zeros.
  long ReadElement(const wxString& a, int, std::vector<uint16_t>* w) const override {
    auto it = memory.find(a);
    if (it == memory.end()) return SIM_ERROR;
    *w = it->second;
    return SIM_OK;
  }
  // Values are computed from the address and do not come from `memory`: D5 with a count of 3 gives
  // 1005, 1006, 1007, whatever was written to D5. Names that are not D and a number fail before
  // `words` is cleared.
  long ReadWords(const wxString& first, int count, std::vector<uint16_t>* words) const override {
    long start = 0;
    if (!first.StartsWith("D") || !first.Mid(1).ToLong(&start)) return SIM_ERROR;
    words->clear();
    for (int i = 0; i < count; ++i) words->push_back(static_cast<uint16_t>(1000 + start + i));
    return SIM_OK;
  }
  long WriteElement(const wxString& a, int, const std::vector<uint16_t>& w) override {
    // Returns ahead of Note, so a refused write does not appear in `calls`.
    if (a.StartsWith("SD")) return SIM_ERROR;  // read-only registers
    memory[a] = w;
    return Note("Write " + a.utf8_string());
  }
  long ForceElement(const wxString& a, int type, const std::vector<uint16_t>& w) override {
    if (a.StartsWith("SD")) return SIM_ERROR;
    memory[a] = w;
    // Appends without looking for an earlier entry: forcing Y0 twice lists it twice, and one
    // UnforceElement removes both. The forced value stays in `memory` after that.
    forced.push_back({a, type, w});
    return Note("Force " + a.utf8_string());
  }
  long UnforceElement(const wxString& a, int) override {
    std::erase_if(forced, [&](const tagSimForced& f) { return f.address == a; });
    return Note("Unforce " + a.utf8_string());
  }
  long UnforceAll() override { forced.clear(); return Note("UnforceAll"); }
  long GetForcedList(std::vector<tagSimForced>* list) const override { *list = forced; return SIM_OK; }
  long SavePlcDataToCard(int* o) override { *o = cardOutcome; return Note("SaveToCard"); }
  long LoadCardDataToPlc(int* o) override { *o = cardOutcome; return Note("LoadFromCard"); }
  long FormatCard() override { return Note("FormatCard"); }
  long EnterOnlineEdit() override { return Note("EnterOnlineEdit"); }
  long ExitOnlineEdit() override { return Note("ExitOnlineEdit"); }
  long Solidify() override { return Note("Solidify"); }

  // Passwords.
  struct tagKey {
    bool bProtected = false;
    uint8_t salt[kSimSaltBytes] = {};
    uint8_t key[kSimKeyBytes] = {};
    // Holds a value only between a challenge and its answer.
    std::optional<std::array<uint8_t, kSimNonceBytes>> nonce;
  };
  tagKey keys[SIM_PSW_COUNT];

  // Without a password only bProtected is filled in. Otherwise a fresh nonce replaces one still
  // unanswered, so an answer to the earlier challenge no longer verifies.
  long GetChallenge(EnumSimPassword kind, tagSimChallenge* c) override {
    tagKey& k = keys[kind];
    c->bProtected = k.bProtected;
    if (!k.bProtected) return SIM_OK;
    std::array<uint8_t, kSimNonceBytes> nonce;
    randombytes_buf(nonce.data(), nonce.size());
    k.nonce = nonce;
    std::copy(std::begin(k.salt), std::end(k.salt), c->salt.begin());
    c->nonce = nonce;
    return SIM_OK;
  }
  // The answer must be the crypto_auth tag of the pending nonce under the stored key. The nonce is
  // dropped before the comparison, so after a wrong answer too the caller needs a new
  // GetChallenge. An unprotected kind accepts whatever is sent.
  long CheckPassword(EnumSimPassword kind, const std::array<uint8_t, kSimAuthBytes>& answer) override {
    tagKey& k = keys[kind];
    if (!k.bProtected) return SIM_OK;
    if (!k.nonce) return SIM_PASSWORD_NEEDED;
    const auto nonce = *k.nonce;
    k.nonce.reset();  // each nonce answers once
    return crypto_auth_verify(answer.data(), nonce.data(), nonce.size(), k.key) == 0 ? SIM_OK
                                                                                    : SIM_PASSWORD_NEEDED;
  }
  // The stand-in gates nothing on a proof: a session is only a number.
  int OpenSession() override { return ++m_lastSession; }
  void CloseSession(int) override {}
  void UseSession(int session) override { m_usedSession = session; }
  // Handles three cases: a first password arrives in plain and is turned into a key with a new
  // salt; an empty sealedKey removes the password; otherwise sealedKey carries the new key
  // encrypted under the old one. The last two need a proof first.
  long SetPassword(EnumSimPassword kind, const tagSimPasswordChange& change) override {
    tagKey& k = keys[kind];
    if (!k.bProtected) {
      if (change.plainPassword.empty()) return SIM_OK;
      randombytes_buf(k.salt, sizeof k.salt);
      if (crypto_pwhash(k.key, sizeof k.key, change.plainPassword.data(), change.plainPassword.size(), k.salt,
                        crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE,
                        crypto_pwhash_ALG_ARGON2ID13) != 0)
        return SIM_ERROR;
      k.bProtected = true;
      return SIM_OK;
    }
    // Uses up the pending nonce, so a change that fails further down needs another challenge
    // before it is tried again.
    if (CheckPassword(kind, change.proof) != SIM_OK) return SIM_PASSWORD_NEEDED;
    if (change.sealedKey.empty()) {
      // Resets the protection flag, salt, key and nonce together.
      k = tagKey();
      return SIM_OK;
    }
    uint8_t fresh[kSimKeyBytes];
    // The length is checked first because opening writes the box size less its tag into `fresh`,
    // which has room for kSimKeyBytes. A box that does not open leaves the old key in place.
    if (change.sealedKey.size() != kSimKeyBytes + kSimBoxTagBytes ||
        crypto_secretbox_open_easy(fresh, change.sealedKey.data(), change.sealedKey.size(),
                                   change.boxNonce.data(), k.key) != 0)
      return SIM_ERROR;
    // Only the key changes; later challenges hand out the same salt.
    std::copy(std::begin(fresh), std::end(fresh), k.key);
    return SIM_OK;
  }

 private:
  int m_lastSession = 0;
  int m_usedSession = 0;
  // Adds to both lists at once, so callSessions[i] belongs to calls[i]. It is not const, which is
  // why the const reads cannot log themselves.
  long Note(const std::string& name, long result = SIM_OK) {
    calls.push_back(name);
    callSessions.push_back(m_usedSession);
    return result;
  }
};
