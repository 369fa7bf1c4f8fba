/*
 * Offers the controller's commands as calls on one shared link, created on first use. A call
 * checks its arguments, builds the request payload and hands the link a function that does the
 * exchange on the program port channel; the mode decides whether the caller waits for it. Calls
 * that fill the caller's memory wait for the result, while those that do not wait capture copies
 * or post a window message. Password commands take two exchanges in one job: a challenge, then the
 * proof made from it.
 */
#include "platform/link/Communicater.h"

#include <sodium.h>

#include <cstring>
#include <functional>
#include <mutex>

#include "platform/base/EventIds.h"
#include "platform/base/WindowMessageEvent.h"
#include "platform/link/CommPortMap.h"
#include "platform/link/ControllerLink.h"
#include "platform/link/PasswordProof.h"
#include "platform/link/ProgramPortCommands.h"
#include "platform/link/UsbTransport.h"
#include "platform/link/WireRecords.h"

namespace {

// Guards only the pointer, not the link behind it. Callers get their own shared_ptr, so a link
// replaced during a call lives until that call lets go of it.
std::mutex g_linkLock;
std::shared_ptr<CControllerLink> g_link;

bool Waits(int mode) { return mode == EXECUTE_WAIT; }

// One exchange whose answer carries no payload of interest.
long Simple(CProgramPortChannel& channel, uint8_t command, const std::vector<uint8_t>& payload = {},
            int extraWaitMs = 0) {
  tagPortFrame answer;
  return channel.Exchange(command, payload, &answer, extraWaitMs);
}

// A first password reaches the controller in clear and the controller
// derives its key from it (a memory-hard hash) before it answers: on a
// small or busy processor that takes seconds, not the answer time-out.
constexpr int kKeyDerivationWaitMs = 5000;

// One exchange whose answer payload `take` decodes; an answer it refuses is an error.
long Query(CProgramPortChannel& channel, uint8_t command, const std::vector<uint8_t>& payload,
           const std::function<bool(const std::vector<uint8_t>&)>& take) {
  tagPortFrame answer;
  const long result = channel.Exchange(command, payload, &answer);
  // The decoder runs only after a successful exchange, so a failed one leaves the caller's output
  // untouched.
  if (result != RESULT_OK) return result;
  return take(answer.payload) ? long{RESULT_OK} : long{RESULT_ERROR};
}

// Asks for the challenge of a password kind. 1: no password is set; 5: the
// salt and nonce are filled; any other result is the failure.
long Challenge(CProgramPortChannel& channel, int checkCommand, uint8_t salt[kPasswordSaltBytes],
               uint8_t nonce[kChallengeNonceBytes]) {
  tagPortFrame answer;
  const long result = channel.Exchange(PORT_CHALLENGE, {static_cast<uint8_t>(checkCommand)}, &answer);
  // With no password set the answer must be empty; a payload here means a malformed answer.
  if (result == RESULT_OK) return answer.payload.empty() ? result : long{RESULT_ERROR};
  if (result != RESULT_PASSWORD_NEEDED) return result;
  CPayloadReader r(answer.payload);
  // The salt comes first, then the nonce, and nothing may follow. On failure the buffers may be
  // partly filled, so use them only when the result is RESULT_PASSWORD_NEEDED.
  if (!(r.Bytes(salt, kPasswordSaltBytes) && r.Bytes(nonce, kChallengeNonceBytes) && r.AtEnd()))
    return RESULT_ERROR;
  return RESULT_PASSWORD_NEEDED;
}

}  // namespace

std::shared_ptr<CControllerLink> CCommunicater::GetCurrentLink() {
  std::lock_guard<std::mutex> guard(g_linkLock);
  if (!g_link) g_link = std::make_shared<CControllerLink>();
  return g_link;
}

// The old link's last reference may go here while the lock is held, so its destructor must not
// call GetCurrentLink: the mutex is not recursive.
void CCommunicater::SetCurrentLink(std::shared_ptr<CControllerLink> link) {
  std::lock_guard<std::mutex> guard(g_linkLock);
  g_link = std::move(link);
}

// Drops only the shared reference; the next GetCurrentLink creates a new link.
void CCommunicater::Destroy() { SetCurrentLink(nullptr); }

void CCommunicater::SetProtocal(int protocol, int linkCode) { GetCurrentLink()->SetProtocal(protocol, linkCode); }

void CCommunicater::GetProtocal(int& protocol, int& linkCode) {
  GetCurrentLink()->GetProtocal(&protocol, &linkCode);
}

void CCommunicater::SetInterface(int interfaceType, int second) {
  GetCurrentLink()->SetInterface(interfaceType, second);
}

void CCommunicater::SetCommunicatCPPCfg(const tagSerialInfo* info, wxEvtHandler* window) {
  if (info) GetCurrentLink()->SetProgramPortConfig(*info, window);
}

void CCommunicater::SetCommunicatSocketCfg(const tagSocketInfo* info) {
  if (info) GetCurrentLink()->SetSocketConfig(*info);
}

void CCommunicater::SetCommunicatModbusCfg(const tagModbusSerialInfo* info, wxEvtHandler* window) {
  if (info) GetCurrentLink()->SetModbusConfig(*info, window);
}

long CCommunicater::OpenCPPCommunicatPort(const tagSerialInfo* info) {
  return info ? GetCurrentLink()->OpenProgramPort(*info) : long{RESULT_ERROR};
}

long CCommunicater::OpenCPPCommunicatPort(const tagSocketInfo* info) {
  return info ? GetCurrentLink()->OpenProgramPort(*info) : long{RESULT_ERROR};
}

long CCommunicater::CloseCPPCommunicatPort() { return GetCurrentLink()->CloseProgramPort(); }

// SetProtocal must have chosen the serial Modbus link first; with another link code the port is
// not opened and the result is RESULT_PORT_FAILED.
long CCommunicater::OpenModbusCommunicaterPort(const tagModbusSerialInfo* info) {
  if (!info) return RESULT_ERROR;
  int protocol = 0, linkCode = 0;
  GetProtocal(protocol, linkCode);
  if (linkCode != LINK_SERIAL_MODBUS) return RESULT_PORT_FAILED;
  return GetCurrentLink()->OpenModbusPort(*info);
}

long CCommunicater::OpenModbusCommunicaterPort(const tagSocketInfo* info) {
  if (!info) return RESULT_ERROR;
  int protocol = 0, linkCode = 0;
  GetProtocal(protocol, linkCode);
  // The range test relies on the network Modbus link codes being consecutive, with these two as
  // its ends.
  if (linkCode < LINK_MODBUS_TCP || linkCode > LINK_MODBUS_RTU_UDP) return RESULT_PORT_FAILED;
  return GetCurrentLink()->OpenModbusPort(*info);
}

long CCommunicater::OpenModbusCommunicaterPort(const tagUsbInfo* info) {
  if (!info) return RESULT_ERROR;
  int protocol = 0, linkCode = 0;
  GetProtocal(protocol, linkCode);
  if (linkCode != LINK_USB) return RESULT_USB_FAILED;
  // The serial number may fill its array with no closing zero, so the length is bounded by the
  // array size.
  const std::size_t n = strnlen(info->serialNumber, sizeof info->serialNumber);
  return GetCurrentLink()->OpenUsbPort(wxString::FromUTF8(info->serialNumber, n));
}
long CCommunicater::CloseModbusCommunicatPort() { return GetCurrentLink()->CloseProgramPort(); }

long CCommunicater::SingleCommand(int command, wxEvtHandler*, int mode, int) {
  // The command travels as one byte; without this check 256 would be sent as 0.
  if (command < 0 || command > 255) return RESULT_ERROR;
  return GetCurrentLink()->Run(
      [command](CProgramPortChannel& c) { return Simple(c, static_cast<uint8_t>(command)); },
      Waits(mode));
}

// Gets the salt and nonce, derives the key from the password and salt, and answers with a proof
// over the nonce, so the password itself is not sent. If no password is set, the challenge already
// ends in RESULT_OK, whatever password was given. An empty password can therefore be used to ask
// whether one is needed.
long CCommunicater::CheckPassword(int command, const wxString& password, int mode, int) {
  if (command < 0 || command > 255) return RESULT_ERROR;
  return GetCurrentLink()->Run(
      [command, password](CProgramPortChannel& c) -> long {
        uint8_t salt[kPasswordSaltBytes], nonce[kChallengeNonceBytes], key[kPasswordKeyBytes];
        const long asked = Challenge(c, command, salt, nonce);
        if (asked != RESULT_PASSWORD_NEEDED) return asked;
        if (password.empty()) return RESULT_PASSWORD_NEEDED;
        if (!g_fDerivePasswordKey(password, salt, key)) return RESULT_PASSWORD_NEEDED;
        uint8_t proof[kProofBytes];
        g_fPasswordProof(nonce, key, proof);
        // The key has served its purpose once the proof exists. Unlike a plain memset,
        // sodium_memzero is not optimised away.
        sodium_memzero(key, sizeof key);
        return Simple(c, static_cast<uint8_t>(command), std::vector<uint8_t>(proof, proof + kProofBytes));
      },
      Waits(mode));
}

// Sets, changes or removes a password, depending on what the challenge reports and whether the new
// one is empty. The payload starts with 0 for a first password, followed by its text, or with 1
// and the proof of the old password, followed by a nonce, a length byte and the sealed new key.
long CCommunicater::SettingPassword(int command, const wxString& oldPassword,
                                    const wxString& newPassword, int mode, int) {
  // The challenge is asked with the matching check command, not the set command; 0 means the
  // command has none. sodium_init returns 1 when the library is already initialised, so only a
  // negative value is a failure.
  const int checkCommand = g_fCheckCommandOfSet(command);
  if (checkCommand == 0 || !g_fIsControllerPassword(newPassword) ||
      !g_fIsControllerPassword(oldPassword) || sodium_init() < 0)
    return RESULT_ERROR;
  return GetCurrentLink()->Run(
      [command, checkCommand, oldPassword, newPassword](CProgramPortChannel& c) -> long {
        uint8_t salt[kPasswordSaltBytes], nonce[kChallengeNonceBytes];
        const long asked = Challenge(c, checkCommand, salt, nonce);
        if (asked != RESULT_OK && asked != RESULT_PASSWORD_NEEDED) return asked;
        CPayloadWriter w;
        // The old password is not looked at in this branch, as there is none to prove.
        if (asked == RESULT_OK) {
          // A first password has no key to seal it under: it travels as is.
          const wxScopedCharBuffer text = newPassword.utf8_str();
          w.U8(0).Text(std::vector<uint8_t>(text.data(), text.data() + text.length()));
          return Simple(c, static_cast<uint8_t>(command), w.Data(), kKeyDerivationWaitMs);
        }
        uint8_t oldKey[kPasswordKeyBytes], newKey[kPasswordKeyBytes], proof[kProofBytes];
        // A password is set but the old one is empty or gives no key, so the change is not sent.
        if (oldPassword.empty() || !g_fDerivePasswordKey(oldPassword, salt, oldKey))
          return RESULT_PASSWORD_NEEDED;
        g_fPasswordProof(nonce, oldKey, proof);
        uint8_t boxNonce[kBoxNonceBytes] = {};
        w.U8(1).Bytes(proof, kProofBytes);
        // Removal keeps the same layout, with the nonce field filled with zeros and a length of 0
        // in place of a box.
        if (newPassword.empty()) {
          w.Bytes(boxNonce, kBoxNonceBytes).U8(0);  // no new key: the password is removed
        } else {
          // Derived with the salt from this challenge, the same as for the old key, so one
          // challenge serves both.
          if (!g_fDerivePasswordKey(newPassword, salt, newKey)) {
            sodium_memzero(oldKey, sizeof oldKey);
            return RESULT_ERROR;
          }
          uint8_t box[kSealedKeyBytes];
          // A secretbox nonce must not be used twice with one key, so each change draws a new one.
          // It travels beside the box because the receiver needs it to open the box.
          randombytes_buf(boxNonce, sizeof boxNonce);
          // The old key seals the new one, so it must be a full secretbox key, and kSealedKeyBytes
          // must equal the key size plus the authentication tag.
          crypto_secretbox_easy(box, newKey, kPasswordKeyBytes, boxNonce, oldKey);
          sodium_memzero(newKey, sizeof newKey);
          w.Bytes(boxNonce, kBoxNonceBytes).U8(kSealedKeyBytes).Bytes(box, kSealedKeyBytes);
        }
        // Cleared only now because the proof and the box both needed it.
        sodium_memzero(oldKey, sizeof oldKey);
        return Simple(c, static_cast<uint8_t>(command), w.Data());
      },
      Waits(mode));
}

// Passes an empty old password, so where a password is already set the result is
// RESULT_PASSWORD_NEEDED.
long CCommunicater::SettingCardPsw(int command, const wxString& password, int mode, int level) {
  return SettingPassword(command, wxString(), password, mode, level);
}

// Waits whatever mode is passed, because the job writes through the caller's pointer, which must
// stay valid until it ends.
long CCommunicater::GetZRDInfo(tagZRDInfo* info, int, int) {
  if (!info) return RESULT_ERROR;
  return GetCurrentLink()->Run(
      [info](CProgramPortChannel& c) {
        return Query(c, PORT_GET_INFO, {}, [info](const auto& in) { return g_fDecodeZRDInfo(in, info); });
      },
      true);
}

namespace {

long ReadState(CProgramPortChannel& c, int* state) {
  return Query(c, PORT_GET_STATE, {}, [state](const std::vector<uint8_t>& in) {
    // Just one byte of 0 or 1 counts as a state; any other answer gives RESULT_ERROR and leaves
    // the output as it was.
    if (in.size() != 1 || in[0] > 1) return false;
    *state = in[0];
    return true;
  });
}

long ReadScanTime(CProgramPortChannel& c, uint32_t* microseconds) {
  return Query(c, PORT_GET_SCAN_TIME, {}, [microseconds](const std::vector<uint8_t>& in) {
    CPayloadReader r(in);
    return r.U32(microseconds) && r.AtEnd();
  });
}

}  // namespace

// Without waiting, the state pointer is not used and may be null; the state goes to the window
// instead.
long CCommunicater::GetZRDState(int* state, wxEvtHandler* window, int mode, int level) {
  if (!Waits(mode)) return GetZRDState(window, mode, level);
  if (!state) return RESULT_ERROR;
  return GetCurrentLink()->Run([state](CProgramPortChannel& c) { return ReadState(c, state); }, true);
}

long CCommunicater::GetZRDState(wxEvtHandler* window, int mode, int) {
  // The two overloads call each other but cannot loop, since both branch on the same mode test.
  // Here the state read is dropped and the window gets no message; the caller learns only the
  // result.
  if (Waits(mode)) {
    int state = 0;
    return GetZRDState(&state, window, mode, 0);
  }
  // A state that could not be read is reported too (-1): the frame ends
  // online editing on it.
  return GetCurrentLink()->Run(
      [window](CProgramPortChannel& c) -> long {
        int state = 0;
        const long result = ReadState(c, &state);
        g_fPostWindowMessage(window, WM_PLC_STATE_CHANGED, 0, result == RESULT_OK ? state : kUnreadState);
        return result;
      },
      false, [window](long) { g_fPostWindowMessage(window, WM_PLC_STATE_CHANGED, 0, kUnreadState); },
      JOB_RUN_STATE);
}

// Waiting fills the caller's record and posts nothing. Otherwise the record is ignored and the
// time is posted to the window.
long CCommunicater::GetZRDScanTime(wxEvtHandler* window, int mode, int, tagScanTime* scan) {
  if (Waits(mode)) {
    tagScanTime local;
    // A local record can stand in for a null one because the call does not return before the job
    // is done.
    tagScanTime* out = scan ? scan : &local;
    return GetCurrentLink()->Run(
        [out](CProgramPortChannel& c) { return ReadScanTime(c, &out->nMicroseconds); }, true);
  }
  return GetCurrentLink()->Run(
      [window](CProgramPortChannel& c) -> long {
        uint32_t us = 0;
        const long result = ReadScanTime(c, &us);
        // A failed reading is not posted, unlike a failed state reading.
        if (result == RESULT_OK) g_fPostWindowMessage(window, WM_SCAN_TIME, 0, static_cast<long>(us));
        return result;
      },
      false, {}, JOB_SCAN_TIME);
}

long CCommunicater::GetZRDClock(tagZRDTime* time, int, int) {
  if (!time) return RESULT_ERROR;
  return GetCurrentLink()->Run(
      [time](CProgramPortChannel& c) {
        return Query(c, PORT_GET_CLOCK, {}, [time](const auto& in) { return g_fDecodeZRDTime(in, time); });
      },
      true);
}

long CCommunicater::SetZRDClock(const tagZRDTime& time, int mode, int) {
  // Encoded before the job is queued, so the job does not depend on the caller's reference.
  const std::vector<uint8_t> payload = g_fEncodeZRDTime(time);
  return GetCurrentLink()->Run(
      [payload](CProgramPortChannel& c) { return Simple(c, PORT_SET_CLOCK, payload); }, Waits(mode));
}

long CCommunicater::GetZRDEndianState(uint8_t* order, int, int) {
  if (!order) return RESULT_ERROR;
  return GetCurrentLink()->Run(
      [order](CProgramPortChannel& c) {
        return Query(c, PORT_GET_ENDIAN, {}, [order](const std::vector<uint8_t>& in) {
          if (in.size() != 1) return false;
          *order = in[0];
          return true;
        });
      },
      true);
}

long CCommunicater::ProgramValidate(tagProgramCheck* check, int command, int, int) {
  // Any other command is refused before the controller is contacted.
  if (!check || command != CMD_PROGRAM_VALIDATE) return RESULT_ERROR;
  return GetCurrentLink()->Run(
      [check](CProgramPortChannel& c) {
        return Query(c, CMD_PROGRAM_VALIDATE, {}, [check](const std::vector<uint8_t>& in) {
          CPayloadReader r(in);
          return r.U16(&check->nChecksum) && r.AtEnd();
        });
      },
      true);
}

// Reads a run of words starting at a named element. The limit of 32 applies to the name's UTF-8
// bytes, not its characters, and the count is capped so that the answer, two bytes per word, fits
// one frame.
long CCommunicater::ReadSeriesWordElem(const wxString& first, uint16_t count,
                                       std::vector<uint16_t>* words, int, int) {
  const wxScopedCharBuffer name = first.utf8_str();
  if (!words || count == 0 || name.length() == 0 || name.length() > 32 ||
      count > kMaxFramePayload / 2)
    return RESULT_ERROR;
  CPayloadWriter w;
  w.Text(std::vector<uint8_t>(name.data(), name.data() + name.length())).U16(count);
  const std::vector<uint8_t> payload = w.Data();
  return GetCurrentLink()->Run(
      [payload, count, words](CProgramPortChannel& c) {
        return Query(c, PORT_READ_WORDS, payload, [count, words](const std::vector<uint8_t>& in) {
          // Ten words must come as exactly 20 bytes. This check comes before the vector is
          // changed, so a wrong answer keeps its old content, and the reads below need no checks
          // of their own.
          if (in.size() != std::size_t{count} * 2) return false;
          CPayloadReader r(in);
          words->assign(count, 0);
          for (uint16_t& word : *words) r.U16(&word);
          return true;
        });
      },
      true);
}

long CCommunicater::SettingSerialBaud(int baud, int mode, int) {
  // A negative speed would become a huge unsigned number in the payload.
  if (baud <= 0) return RESULT_ERROR;
  CPayloadWriter w;
  w.U32(static_cast<uint32_t>(baud));
  const std::vector<uint8_t> payload = w.Data();
  return GetCurrentLink()->Run(
      [payload](CProgramPortChannel& c) { return Simple(c, PORT_SET_BAUD, payload); }, Waits(mode));
}

namespace {

// The return value tells whether the exchange worked; the controller's own outcome is stored
// apart, so callers need to look at both.
long CardTransfer(uint8_t command, tagTFCardRetVal* outcome) {
  if (!outcome) return RESULT_ERROR;
  return CCommunicater::GetCurrentLink()->Run(
      [command, outcome](CProgramPortChannel& c) {
        return Query(c, command, {}, [outcome](const std::vector<uint8_t>& in) {
          if (in.size() != 1) return false;
          // The byte is signed: 0xFF is stored as -1.
          outcome->nOutcome = static_cast<int8_t>(in[0]);
          return true;
        });
      },
      true);
}

}  // namespace

long CCommunicater::SendPlcDataToCard(tagTFCardRetVal* outcome, int, int) {
  return CardTransfer(PORT_CARD_SAVE, outcome);
}

long CCommunicater::SendCardDataToPlc(tagTFCardRetVal* outcome, int, int) {
  return CardTransfer(PORT_CARD_LOAD, outcome);
}

// Returns a count, not a result code, so 1 means one device and 0 means none or a null list.
long CCommunicater::ListUsbDevices(std::vector<wxString>* devices) {
  if (!devices) return 0;
  *devices = g_fListUsbDevices();
  return static_cast<long>(devices->size());
}

long CCommunicater::GetCommPort(std::vector<wxString>& ports) {
  // Not a pure query: a device seen for the first time gets its COM number stored in the settings
  // here.
  ports = g_fDiscoverCommPorts();
  return static_cast<long>(ports.size());
}
