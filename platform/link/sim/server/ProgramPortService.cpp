/*
 * Carries out one programming-port request at a time against the simulated controller and builds
 * the frame that answers it. Answer recognises a repeated request, otherwise runs Execute under a
 * session hold, encodes the result and passes it to Emit, where the fault plan can lose or damage
 * it. Some commands depend on state left by earlier ones: a file download runs begin, chunks, end;
 * an upload runs begin, then chunks; a watch is set before it is read. That state lives in the
 * service object, while the download slot in the target is shared, so that one download runs at a
 * time.
 */
#include "platform/link/sim/server/ProgramPortService.h"

#include <algorithm>
#include <cstring>

#include "platform/datamodel/monitor/MonitElemBuffer.h"
#include "platform/link/ElementWire.h"
#include "platform/link/LinkTypes.h"
#include "platform/link/ProgramPortCommands.h"
#include "platform/link/WireRecords.h"

namespace {

// Bounds both directions: the size a download announces and the size of a file read back for
// upload.
constexpr uint32_t kMaxFileBytes = 64u * 1024 * 1024;
// Caps the memory set aside on the announced size alone. A download announced as 50 MiB reserves 1
// MiB at first, and the rest follows as chunks arrive.
constexpr uint32_t kFirstDownloadReserve = 1024 * 1024;

// The -1 result doubles as a test: Execute uses it to tell whether a command is a password check
// at all, and Challenge to refuse a byte that names no such command.
int PasswordKindOfCheck(int command) {
  switch (command) {
    case CMD_CHECK_DOWNLOAD_PSW: return SIM_PSW_DOWNLOAD;
    case CMD_CHECK_UPLOAD_PSW: return SIM_PSW_UPLOAD;
    case CMD_CHECK_MONITOR_PSW: return SIM_PSW_MONITOR;
    case CMD_CHECK_CARD_DOWNLOAD_PSW: return SIM_PSW_CARD_DOWNLOAD;
    case CMD_CHECK_CARD_UPLOAD_PSW: return SIM_PSW_CARD_UPLOAD;
    default: return -1;
  }
}

int PasswordKindOfSet(int command) {
  switch (command) {
    case CMD_SET_DOWNLOAD_PSW: return SIM_PSW_DOWNLOAD;
    case CMD_SET_UPLOAD_PSW: return SIM_PSW_UPLOAD;
    case CMD_SET_MONITOR_PSW: return SIM_PSW_MONITOR;
    case CMD_SET_CARD_DOWNLOAD_PSW: return SIM_PSW_CARD_DOWNLOAD;
    case CMD_SET_CARD_UPLOAD_PSW: return SIM_PSW_CARD_UPLOAD;
    default: return -1;
  }
}

// File of a transfer command; -1 for none.
int FileOfCommand(int command) {
  // A download and the matching upload name the same file, so both directions share one table.
  switch (command) {
    case CMD_DOWNLOAD: case CMD_UPLOAD: return SIM_FILE_UCD;
    case CMD_DOWNLOAD_POU: case CMD_UPLOAD_POU: return SIM_FILE_POU;
    case CMD_DOWNLOAD_GVT: case CMD_UPLOAD_GVT: return SIM_FILE_GVT;
    case CMD_DOWNLOAD_SSC: case CMD_UPLOAD_SSC: return SIM_FILE_SSC;
    case CMD_DOWNLOAD_DB: case CMD_UPLOAD_DB: return SIM_FILE_DB;
    case CMD_DOWNLOAD_DATBLOCK: case CMD_UPLOAD_DATBLOCK: return SIM_FILE_DATBLOCK;
    default: return -1;
  }
}

// The codes are single values, not flags to be combined: 3 is refused even though 1 and 2 are
// known. The watch list is checked with this before the word count of a type is asked for.
bool IsKnownDataType(int type) {
  return type == 1 || type == 2 || type == 4 || type == 8 || type == 16 || type == 32;
}

// Copies field by field, so the engine's structure and the wire record need not share a layout. A
// field added to both must be added here too, or the computer gets the record's initial value.
tagZRDInfo InfoRecord(const tagSimInfo& s) {
  tagZRDInfo i;
  i.nType = s.typeId;
  i.nVariant = s.variant;
  i.nVersion = s.version;
  i.nCapacity = s.capacity;
  i.nSystemError = s.systemError;
  i.nExecutionError = s.executionError;
  i.nBatteryVoltage = s.batteryVoltage;
  i.nScanCurrent = s.scanCurrent;
  i.nScanMinimum = s.scanMinimum;
  i.nScanMaximum = s.scanMaximum;
  i.nRunState = s.runState;
  i.nBatteryState = s.batteryState;
  i.nReserved = s.reserved1;
  i.nLocalOutputs = s.localOutputs;
  i.nLocalInputs = s.localInputs;
  i.nExpansionOutputs = s.expansionOutputs;
  i.nExpansionInputs = s.expansionInputs;
  for (int k = 0; k < 8; ++k) i.expansionModules[k] = s.expansionModules[k];
  i.nAnalogOutputs = s.analogOutputs;
  i.nAnalogInputs = s.analogInputs;
  i.nPort1 = s.port1;
  for (int k = 0; k < 4; ++k) i.commModules[k] = s.commModules[k];
  i.nPort2 = s.port2;
  i.nPort3 = s.port3;
  i.nIpAddress = s.ipAddress;
  i.nReserved2 = s.reserved2;
  i.strUid = s.uid;
  return i;
}

// Fails on missing or empty text, and also on bytes that are not valid UTF-8, because FromUTF8
// gives an empty string for those.
bool ReadName(CPayloadReader& r, wxString* name) {
  std::vector<uint8_t> bytes;
  if (!r.Text(&bytes) || bytes.empty()) return false;
  *name = wxString::FromUTF8(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  return !name->empty();
}

}  // namespace

// Turns the text of a value into controller words, low word first. Surrounding blanks are ignored;
// on failure the result is false and `words` stays as it was.
bool g_fValueTextToWords(const wxString& text, int dataType, std::vector<uint16_t>* words) {
  const wxString t = text.Strip(wxString::both);
  if (dataType == 1) {
    const wxString u = t.Upper();
    if (u == "ON" || u == "1") *words = {1};
    else if (u == "OFF" || u == "0") *words = {0};
    else return false;
    return true;
  }
  // ToCDouble expects a decimal point whatever the locale of the machine. The bits of the float
  // are then split into two words: "1.5" is 0x3FC00000 and becomes 0x0000, 0x3FC0.
  if (dataType == 32) {
    double d = 0;
    if (!t.ToCDouble(&d)) return false;
    const float f = static_cast<float>(d);
    uint32_t raw;
    std::memcpy(&raw, &f, sizeof raw);
    *words = {static_cast<uint16_t>(raw & 0xFFFF), static_cast<uint16_t>(raw >> 16)};
    return true;
  }
  // A 64-bit value holds both the unsigned and the signed 32-bit range, so one parse serves all
  // four integer types. Text with anything after the number, such as "12x", is refused.
  long long v = 0;
  if (!t.ToLongLong(&v)) return false;
  long long low, high;
  // The same text can fit one type and not another: 40000 is accepted as type 2 but refused as
  // type 4, whose highest value is 32767.
  switch (dataType) {
    case 2: low = 0; high = 0xFFFF; break;
    case 4: low = -32768; high = 32767; break;
    case 8: low = 0; high = 0xFFFFFFFFLL; break;
    case 16: low = -2147483648LL; high = 2147483647LL; break;
    default: return false;
  }
  if (v < low || v > high) return false;
  // The conversion keeps the two's complement bits of a negative value: -2 becomes 0xFFFE as type
  // 4, and 0xFFFE, 0xFFFF as type 16. For type 8, 70000 is 0x00011170 and becomes 0x1170, 0x0001.
  const uint32_t raw = static_cast<uint32_t>(v);
  if (dataType == 2 || dataType == 4) *words = {static_cast<uint16_t>(raw & 0xFFFF)};
  else *words = {static_cast<uint16_t>(raw & 0xFFFF), static_cast<uint16_t>(raw >> 16)};
  return true;
}

CProgramPortService::CProgramPortService(ISimTarget& target, std::mutex& lock, tagFaultPlan& faults)
    : m_target(target), m_faults(faults), m_session(target, lock) {}

// A computer that disconnects in the middle of a download must not keep the slot, or the others
// would go on being refused.
CProgramPortService::~CProgramPortService() { m_target.DownloadSlot().Release(this); }

std::vector<uint8_t> CProgramPortService::Answer(const tagPortFrameView& request) {
  // A request sent again because its answer was lost gets the stored answer and is not executed
  // twice, which matters for writes and appended data. Just the sequence number and the command
  // are compared, not the payload, so two different requests in a row with the same command need
  // different sequence numbers.
  if (m_hasLast && request.nSequence == m_lastSequence && request.nCommand == m_lastCommand)
    return Emit(m_lastAnswer);
  std::vector<uint8_t> payload;
  long result;
  {
    // The braces end the hold as soon as the command is done, so encoding and the fault handling
    // run outside it.
    CSimSessionHold hold(m_session);
    result = Execute(request, &payload);
  }
  // A handler may have filled the payload before it failed, as ReadForced does with a list that is
  // too long. RESULT_PASSWORD_NEEDED keeps its payload because Challenge sends the salt and nonce
  // with it.
  if (result != RESULT_OK && result != RESULT_PASSWORD_NEEDED) payload.clear();
  // Counts down over executed requests; replayed answers do not count. With 3, two answers go out
  // whole and the third loses its last payload byte. The cut comes before encoding, so the frame
  // is built around the shorter payload. An empty payload uses up the count unchanged.
  if (const int n = m_faults.nShortenAnswer.load(); n > 0) {
    m_faults.nShortenAnswer = n - 1;
    if (n == 1 && !payload.empty()) payload.pop_back();
  }
  // The answer is stored before Emit touches it, so when one is dropped or corrupted, the same
  // request sent again can still fetch it undamaged.
  m_lastAnswer = g_fEncodeAnswer(request.nSequence, request.nCommand, static_cast<uint8_t>(result), payload);
  m_lastSequence = request.nSequence;
  m_lastCommand = request.nCommand;
  m_hasLast = true;
  return Emit(m_lastAnswer);
}

// Works on its own copy of the answer, which keeps the stored one intact. An empty result means
// there is nothing to send.
std::vector<uint8_t> CProgramPortService::Emit(std::vector<uint8_t> answer) {
  // Both counters count every answer, a swallowed one too, so "--drop 2
  // --corrupt 3" loses the second answer and damages the third.
  const int drop = m_faults.nDropAnswer.load();
  if (drop > 0) m_faults.nDropAnswer = drop - 1;
  const int corrupt = m_faults.nCorruptAnswer.load();
  if (corrupt > 0) m_faults.nCorruptAnswer = corrupt - 1;
  // When both counters reach their turn on the same answer, the loss wins and there is nothing
  // left to damage.
  if (drop == 1) return {};
  if (corrupt == 1) answer.back() ^= 0xFF;
  return answer;
}

// Checks the payload's form and calls the target. Many cases return the target's own SIM_ code as
// the answer's result, so those codes have to make sense to the computer as RESULT_ codes.
long CProgramPortService::Execute(const tagPortFrameView& request, std::vector<uint8_t>* out) {
  const int command = request.nCommand;
  // File bytes go straight from the received frame into the file.
  if (command == PORT_FILE_CHUNK) return FileChunk(request.payload);
  const std::vector<uint8_t> in(request.payload.begin(), request.payload.end());
  CPayloadWriter w;
  switch (command) {
    case PORT_CHALLENGE: return Challenge(in, out);
    case PORT_GET_INFO: {
      if (!in.empty()) return RESULT_ERROR;
      tagSimInfo info;
      const long r = m_target.GetInfo(&info);
      if (r != SIM_OK) return r;
      // A negative value leaves the controller's real type in the answer; zero or more replaces
      // it, and the rest of the record stays true.
      if (m_faults.nReportType >= 0) info.typeId = static_cast<uint8_t>(m_faults.nReportType.load());
      *out = g_fEncodeZRDInfo(InfoRecord(info));
      return RESULT_OK;
    }
    case PORT_GET_STATE:
      if (!in.empty()) return RESULT_ERROR;
      *out = {static_cast<uint8_t>(m_target.IsRunning() ? 1 : 0)};
      return RESULT_OK;
    case PORT_GET_CLOCK: {
      tagSimClock c;
      const long r = m_target.GetClock(&c);
      if (r != SIM_OK) return r;
      tagZRDTime t;
      t.nYear = c.year, t.nMonth = c.month, t.nDay = c.day;
      t.nHour = c.hour, t.nMinute = c.minute, t.nSecond = c.second;
      *out = g_fEncodeZRDTime(t);
      return RESULT_OK;
    }
    case PORT_SET_CLOCK: {
      tagZRDTime t;
      if (!g_fDecodeZRDTime(in, &t)) return RESULT_ERROR;
      tagSimClock c;
      c.year = t.nYear, c.month = t.nMonth, c.day = t.nDay;
      c.hour = t.nHour, c.minute = t.nMinute, c.second = t.nSecond;
      return m_target.SetClock(c);
    }
    case PORT_GET_SCAN_TIME: {
      uint32_t us = 0;
      const long r = m_target.GetScanTime(&us);
      if (r != SIM_OK) return r;
      *out = w.U32(us).Data();
      return RESULT_OK;
    }
    case PORT_GET_ENDIAN: {
      uint8_t state = 0;
      const long r = m_target.GetEndianState(&state);
      if (r != SIM_OK) return r;
      // On the wire bit 0 says whether 32-bit values travel low word first;
      // the engine's bit 0 says its words are big-endian (high word first).
      *out = {static_cast<uint8_t>(state ^ 1)};
      return RESULT_OK;
    }
    case CMD_PROGRAM_VALIDATE: {
      uint16_t sum = 0;
      // Without a program nothing the computer holds can match it.
      if (m_target.GetProgramChecksum(&sum) != SIM_OK) return RESULT_FILE_DIFFERS;
      *out = w.U16(sum).Data();
      return RESULT_OK;
    }
    case PORT_READ_WORDS: {
      CPayloadReader r(in);
      wxString first;
      uint16_t count = 0;
      // Each word takes two bytes, so the limit of half the payload size keeps the answer within
      // one frame. A count of zero is refused as well.
      if (!(ReadName(r, &first) && r.U16(&count) && r.AtEnd()) || count == 0 ||
          count > kMaxFramePayload / 2)
        return RESULT_ERROR;
      std::vector<uint16_t> words;
      const long result = m_target.ReadWords(first, count, &words);
      if (result != SIM_OK) return result;
      // The answer carries no count, so a shorter or longer list would be misread; it is refused
      // instead.
      if (words.size() != count) return RESULT_ERROR;
      for (uint16_t v : words) w.U16(v);
      *out = w.Data();
      return RESULT_OK;
    }
    case PORT_WATCH_SET: {
      CPayloadReader r(in);
      uint16_t program = 0;
      uint8_t type = 0;
      if (!(r.U16(&program) && r.U8(&type))) return RESULT_ERROR;
      // Skips the two bytes of the program and the one byte of the type, which the reads above
      // have proved to be there.
      std::vector<uint8_t> rest(in.begin() + 3, in.end());
      std::vector<tagWireElement> list;
      if (!g_fDecodeWireElements(rest, false, &list)) return RESULT_ERROR;
      // Adds up what a later WatchRead will send, so that a list whose values would not fit in one
      // frame is refused now and not at each read.
      std::size_t words = 0;
      for (const tagWireElement& e : list) {
        if (!IsKnownDataType(e.dataType)) return RESULT_ERROR;
        words += static_cast<std::size_t>(g_fWordCountOfType(e.dataType));
      }
      if (words * 2 > kMaxFramePayload) return RESULT_ERROR;
      // The old list is replaced after every check has passed, so a refused request leaves the
      // previous watch in force.
      m_watched.clear();
      for (const tagWireElement& e : list) m_watched.push_back({e.name, e.dataType});
      return RESULT_OK;
    }
    case PORT_WATCH_READ: return WatchRead(out);
    case PORT_WATCH_CLEAR:
      m_watched.clear();
      return RESULT_OK;
    case PORT_READ_FORCED: return ReadForced(out);
    case CMD_FORCE: case CMD_FORCE_QUEUED: case CMD_UNFORCE: case CMD_UNFORCE_QUEUED:
    case CMD_WRITE: case CMD_WRITE_QUEUED:
      return Elements(command, in, out);
    case PORT_FILE_BEGIN: return FileBegin(in);
    case PORT_FILE_END: return FileEnd();
    case PORT_UPLOAD_BEGIN: return UploadBegin(in, out);
    case PORT_UPLOAD_CHUNK: return UploadChunk(in, out);
    case PORT_SET_BAUD: {
      CPayloadReader r(in);
      uint32_t baud = 0;
      if (!(r.U32(&baud) && r.AtEnd())) return RESULT_ERROR;
      // The speed must match one of the list exactly. It is just noted here; nothing in this case
      // changes the line itself.
      for (uint32_t b : {1200u, 2400u, 4800u, 9600u, 19200u, 38400u, 57600u, 76800u, 115200u})
        if (b == baud) {
          m_acceptedBaud = baud;
          return RESULT_OK;
        }
      return RESULT_ERROR;
    }
    case PORT_CARD_SAVE: case PORT_CARD_LOAD: {
      // Two results are kept apart: `r` says whether the call could be made, `outcome` how the
      // card operation went. The outcome travels as a signed byte in a successful answer, so -1 is
      // sent as 0xFF.
      int outcome = 0;
      const long r = command == PORT_CARD_SAVE ? m_target.SavePlcDataToCard(&outcome)
                                              : m_target.LoadCardDataToPlc(&outcome);
      if (r != SIM_OK) return r;
      *out = {static_cast<uint8_t>(static_cast<int8_t>(outcome))};
      return RESULT_OK;
    }
    default:
      // Password commands carry a payload, so they have to be picked out before the rule that
      // every remaining command comes with none.
      if (PasswordKindOfCheck(command) >= 0) return CheckPassword(command, in);
      if (PasswordKindOfSet(command) >= 0) return SetPassword(command, in);
      if (!in.empty()) return RESULT_ERROR;
      return SingleCommand(command);
  }
}

// Commands that need nothing but their number. Execute has already refused any that came with a
// payload, and the target's code is handed back unchanged.
long CProgramPortService::SingleCommand(int command) {
  switch (command) {
    case CMD_UNFORCE_ALL: return m_target.UnforceAll();
    case CMD_CLEAR_ELEM_VALUES: return m_target.ClearElementValues();
    case CMD_CLEAR_POWEROFF_DATA: return m_target.ClearPowerOffData();
    case CMD_CLEAR_PROGRAM: return m_target.ClearProgram();
    case CMD_RESTORE_DEFAULT_CONFIG: return m_target.RestoreDefaultConfig();
    case CMD_CLEAR_DATABLOCK: return m_target.ClearDataBlock();
    case CMD_FORMAT_PLC: return m_target.Format();
    case CMD_RUN: return m_target.Run();
    case CMD_STOP: return m_target.Stop();
    case CMD_RESET: return m_target.Reset();
    case CMD_ENTER_ONLINE_EDIT: return m_target.EnterOnlineEdit();
    case CMD_SOLIDIFY: return m_target.Solidify();
    case CMD_EXIT_ONLINE_EDIT: return m_target.ExitOnlineEdit();
    case CMD_CLEAR_PLC_ERROR: return m_target.ClearPlcError();
    case CMD_DISABLE_UPLOAD: return m_target.SetUploadEnabled(false);
    case CMD_ENABLE_UPLOAD: return m_target.SetUploadEnabled(true);
    case CMD_CLEAR_DRIVE_ERROR: return m_target.ClearDriveError();
    case CMD_FORMAT_CARD: return m_target.FormatCard();
    default: return RESULT_ERROR;
  }
}

// The one payload byte is the check command the computer intends to send next, not a password
// kind. An unprotected kind gives RESULT_OK with no payload; a protected one gives
// RESULT_PASSWORD_NEEDED with the salt followed by the nonce.
long CProgramPortService::Challenge(const std::vector<uint8_t>& in, std::vector<uint8_t>* out) {
  if (in.size() != 1) return RESULT_ERROR;
  const int kind = PasswordKindOfCheck(in[0]);
  if (kind < 0) return RESULT_ERROR;
  tagSimChallenge challenge;
  const long r = m_target.GetChallenge(static_cast<EnumSimPassword>(kind), &challenge);
  if (r != SIM_OK) return r;
  if (!challenge.bProtected) return RESULT_OK;
  CPayloadWriter w;
  w.Bytes(challenge.salt.data(), challenge.salt.size()).Bytes(challenge.nonce.data(), challenge.nonce.size());
  *out = w.Data();
  return RESULT_PASSWORD_NEEDED;
}

long CProgramPortService::CheckPassword(int command, const std::vector<uint8_t>& in) {
  const auto kind = static_cast<EnumSimPassword>(PasswordKindOfCheck(command));
  // A proof of the wrong length counts as a wrong password, not as a malformed request. The copy
  // below takes kSimAuthBytes from these kProofBytes, so the two constants have to agree.
  if (in.size() != kProofBytes) return RESULT_PASSWORD_NEEDED;
  std::array<uint8_t, kSimAuthBytes> proof{};
  std::memcpy(proof.data(), in.data(), proof.size());
  const long r = m_target.CheckPassword(kind, proof);
  // The target is asked first in any case; the fault changes just what the computer is told.
  if (m_faults.bRefusePassword) return RESULT_PASSWORD_NEEDED;
  return r;
}

// The first byte selects one of two layouts. With 0, a text of at most 8 bytes follows; with 1,
// the proof, the box nonce, a length byte and the sealed key follow. Any other value, or bytes
// left over, is refused before the target is called.
long CProgramPortService::SetPassword(int command, const std::vector<uint8_t>& in) {
  const auto kind = static_cast<EnumSimPassword>(PasswordKindOfSet(command));
  CPayloadReader r(in);
  uint8_t protectedNow = 0;
  if (!r.U8(&protectedNow) || protectedNow > 1) return RESULT_ERROR;
  tagSimPasswordChange change;
  if (protectedNow == 0) {
    std::vector<uint8_t> text;
    if (!r.Text(&text) || !r.AtEnd() || text.size() > 8) return RESULT_ERROR;
    change.plainPassword.assign(text.begin(), text.end());
  } else {
    uint8_t sealed = 0;
    if (!(r.Bytes(change.proof.data(), change.proof.size()) &&
          r.Bytes(change.boxNonce.data(), change.boxNonce.size()) && r.U8(&sealed)) ||
        (sealed != 0 && sealed != kSealedKeyBytes))
      return RESULT_ERROR;
    // The buffer must have its size before the read fills it. The check above has limited the
    // length to 0 or kSealedKeyBytes.
    change.sealedKey.resize(sealed);
    if (!r.Bytes(change.sealedKey.data(), sealed) || !r.AtEnd()) return RESULT_ERROR;
    if (m_faults.bRefusePassword) return RESULT_PASSWORD_NEEDED;
  }
  return m_target.SetPassword(kind, change);
}

// Each element succeeds or fails by itself, and the answer lists the positions of the refused ones
// under RESULT_OK. If the second of three elements has type 2 and the value "70000", it is out of
// range, the list holds 1, and the other two are still tried. A list that cannot be decoded is
// refused as a whole. Queued commands are carried out at once, like the plain ones.
long CProgramPortService::Elements(int command, const std::vector<uint8_t>& in, std::vector<uint8_t>* out) {
  std::vector<tagWireElement> list;
  if (!g_fDecodeWireElements(in, true, &list)) return RESULT_ERROR;
  std::vector<uint16_t> refused;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const tagWireElement& e = list[i];
    std::vector<uint16_t> words;
    // Stays an error when the value text does not convert, so such an element is refused without
    // reaching the target.
    long r = RESULT_ERROR;
    if (command == CMD_UNFORCE || command == CMD_UNFORCE_QUEUED) {
      r = m_target.UnforceElement(e.name, e.dataType);
    } else if (g_fValueTextToWords(e.value, e.dataType, &words)) {
      r = (command == CMD_WRITE || command == CMD_WRITE_QUEUED) ? m_target.WriteElement(e.name, e.dataType, words)
                                                              : m_target.ForceElement(e.name, e.dataType, words);
    }
    if (r != SIM_OK) refused.push_back(static_cast<uint16_t>(i));
  }
  *out = g_fEncodeIndexList(refused);
  return RESULT_OK;
}

// Sends bare values in the order of the watch list, without names or counts. The computer can
// match them by position alone, so each element must fill exactly the words of its type, even when
// it cannot be read.
long CProgramPortService::WatchRead(std::vector<uint8_t>* out) {
  uint8_t endian = 0;
  // If the controller cannot report its word order, low word first is assumed.
  const bool highWordFirst = m_target.GetEndianState(&endian) == SIM_OK && (endian & 1);
  CPayloadWriter w;
  for (const tagWatched& e : m_watched) {
    std::vector<uint16_t> words;
    const std::size_t n = static_cast<std::size_t>(g_fWordCountOfType(e.dataType));
    // An element the controller cannot read reads as zero, so one bad
    // element does not stop the whole watch.
    if (m_target.ReadElement(e.name, e.dataType, &words) != SIM_OK || words.size() != n)
      words.assign(n, 0);
    // The engine gives low word first; the wire follows the reported order.
    if (highWordFirst && n == 2) std::swap(words[0], words[1]);
    for (uint16_t v : words) w.U16(v);
  }
  *out = w.Data();
  return RESULT_OK;
}

long CProgramPortService::ReadForced(std::vector<uint8_t>* out) {
  std::vector<tagSimForced> forced;
  const long r = m_target.GetForcedList(&forced);
  if (r != SIM_OK) return r;
  std::vector<tagWireElement> list;
  // Forced elements are known by address, so the first field of each record stays empty.
  for (const tagSimForced& f : forced)
    list.push_back({wxString(), f.address, f.dataType, g_fWordsToValueText(f.words, f.dataType, true)});
  *out = g_fEncodeWireElements(list, true);
  // The size is known once the list is encoded. A list too long for one frame is an error and is
  // not cut short, and Answer then drops the payload.
  return out->size() <= kMaxFramePayload ? long{RESULT_OK} : long{RESULT_ERROR};
}

long CProgramPortService::FileBegin(const std::vector<uint8_t>& in) {
  CPayloadReader r(in);
  uint8_t command = 0;
  uint32_t size = 0;
  // Any earlier download of this connection ends here, before the request is even checked, so a
  // malformed begin also abandons it. Giving the slot back first lets the same computer start
  // over.
  m_downloadFile = -1;
  m_download = {};
  m_target.DownloadSlot().Release(this);
  if (!(r.U8(&command) && r.U32(&size) && r.AtEnd())) return RESULT_ERROR;
  // The range test needs the download commands to keep their values between these two;
  // FileOfCommand then picks the file.
  if (command < CMD_DOWNLOAD || command > CMD_DOWNLOAD_DATBLOCK || size > kMaxFileBytes) return RESULT_ERROR;
  // Another computer's download runs: this one is refused until it ends.
  if (!m_target.DownloadSlot().Take(this)) return RESULT_ERROR;
  m_downloadFile = FileOfCommand(command);
  m_downloadSize = size;
  // The buffer grows with the chunks that come, not with the size announced.
  m_download.reserve(std::min<uint32_t>(size, kFirstDownloadReserve));
  return RESULT_OK;
}

// The payload is a 4-byte offset and then file bytes, which must continue the file without a gap.
// With 1000 bytes held, offset 1000 appends, offset 600 with 400 bytes is compared as a repeat,
// and offset 1200 is refused. A repeat that runs past the held bytes, such as offset 600 with 500
// bytes, is refused too.
long CProgramPortService::FileChunk(std::span<const uint8_t> in) {
  CPayloadReader r(in);
  uint32_t offset = 0;
  if (m_downloadFile < 0 || !r.U32(&offset) || offset > m_download.size()) return RESULT_ERROR;
  // Cannot wrap below zero, because reading the offset has shown that at least four bytes are
  // there.
  const std::size_t length = in.size() - 4;
  if (offset < m_download.size()) {
    // A chunk sent again after a lost answer: done already when it matches.
    return (offset + length <= m_download.size() &&
            std::equal(in.begin() + 4, in.end(), m_download.begin() + offset))
               ? long{RESULT_OK}
               : long{RESULT_ERROR};
  }
  // The bytes held stay within the announced size, since this check runs before each append, so
  // the subtraction does not wrap.
  if (length > m_downloadSize - m_download.size()) return RESULT_ERROR;
  // A download silent so long that another took the controller over ends.
  if (!m_target.DownloadSlot().Touch(this)) {
    // Forgetting the file makes further chunks fail until a new begin, so no half of the old
    // download can be completed later.
    m_downloadFile = -1;
    m_download = {};
    return RESULT_ERROR;
  }
  m_download.insert(m_download.end(), in.begin() + 4, in.end());
  return RESULT_OK;
}

long CProgramPortService::FileEnd() {
  // A chunk is missing (lost on the way, the end came right behind it):
  // refused, and the download goes on for the chunk sent again.
  if (m_downloadFile >= 0 && m_download.size() != m_downloadSize) return RESULT_ERROR;
  // The transfer is over from here on whatever the target answers; a computer that gets an error
  // has to begin again. A file announced with size 0 needs no chunk and is passed on empty.
  const int file = m_downloadFile;
  m_downloadFile = -1;
  m_target.DownloadSlot().Release(this);
  if (file < 0) return RESULT_ERROR;
  const long r = m_target.DownloadFile(static_cast<EnumSimFile>(file), std::move(m_download));
  m_download = {};  // moved from: empty it for the next file
  return r;
}

// Takes a copy of the whole file and answers with its size. The chunks are served from that copy,
// so they fit together even if the controller's file changes meanwhile.
long CProgramPortService::UploadBegin(const std::vector<uint8_t>& in, std::vector<uint8_t>* out) {
  // Cleared first, so that after a malformed request no chunk of an earlier file can be fetched.
  m_upload.clear();
  if (in.size() != 1 || in[0] < CMD_UPLOAD || in[0] > CMD_UPLOAD_DATBLOCK) return RESULT_ERROR;
  const long r = m_target.UploadFile(static_cast<EnumSimFile>(FileOfCommand(in[0])), &m_upload);
  if (r != SIM_OK) return r;
  if (m_upload.size() > kMaxFileBytes) return RESULT_ERROR;
  CPayloadWriter w;
  w.U32(static_cast<uint32_t>(m_upload.size()));
  *out = w.Data();
  return RESULT_OK;
}

long CProgramPortService::UploadChunk(const std::vector<uint8_t>& in, std::vector<uint8_t>* out) {
  CPayloadReader r(in);
  uint32_t offset = 0;
  uint16_t length = 0;
  // The offset is checked before it is subtracted, so the remainder cannot wrap. Offset equal to
  // the file size with length 0 passes and gives an empty answer.
  if (!(r.U32(&offset) && r.U16(&length) && r.AtEnd()) || length > kFileChunkBytes ||
      offset > m_upload.size() || length > m_upload.size() - offset)
    return RESULT_ERROR;
  // No position is remembered between chunks, so the computer may ask for them in any order or
  // more than once.
  out->assign(m_upload.begin() + offset, m_upload.begin() + offset + length);
  return RESULT_OK;
}
