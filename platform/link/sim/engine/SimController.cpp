/*
 * Simulates a controller: it holds element memory, stored files, passwords, a clock and a card,
 * and runs the downloaded program one scan per Step. Open builds a CSimState and nearly everything
 * else works on it, answering SIM_ERROR or false while there is none. DownloadFile or a card load
 * installs a program, Run starts it, and Step then refreshes inputs, scans and applies forces.
 * Password proofs live apart from that state, one set per session, so UseSession must select the
 * caller's session before calls that need a proof. The return code says whether a request was
 * accepted; card transfers report their result separately.
 */
#include "platform/link/sim/engine/SimController.h"

#include <algorithm>
#include <chrono>
#include <map>

#include "platform/base/Crc16.h"
#include "platform/datamodel/sysblock/EthernetPassword.h"
#include "platform/datamodel/sysblock/SysBlockData.h"
#include "platform/link/sim/engine/SimCard.h"
#include "platform/link/sim/engine/SimClock.h"
#include "platform/link/sim/engine/SimExecutor.h"
#include "platform/link/sim/engine/SimForces.h"
#include "platform/link/sim/engine/SimMainUnit.h"
#include "platform/link/sim/engine/SimMemory.h"
#include "platform/link/sim/engine/SimPasswords.h"
#include "platform/link/sim/engine/SimProgramLoader.h"
#include "platform/query/IHardwareQueryer.h"
#include "platform/query/tagModCharacter.h"

namespace {

// No file of a controller comes near this; anything larger is refused unread.
constexpr size_t kMaxFileBytes = 16u * 1024u * 1024u;
constexpr uint32_t kLoopbackAddress = 0x7F000001;

}  // namespace

// All that one opened controller holds. Open makes a fresh one and Close drops it, so the serial
// speed and card folder must be set again after each Open.
class CSimState {
 public:
  // Not owned. It is still used after Open, for value ranges and error texts, so it must outlive
  // this state.
  IHardwareQueryer* hardware = nullptr;
  tagCapacityInfo capacity{};
  tagSimModelLimits limits;
  tagModCharacter character{};
  int typeId = 0;
  int variant = 0;
  uint16_t version = 0;
  int serialBaud = 0;

  CSimMemory memory;
  CSimForces forces;
  CSimPasswords passwords;
  CSimClock clock;
  CSimCard card;
  tagSimProgram program;
  CSimExecutor executor;
  SimFileSet files;

  bool running = false;
  bool runSwitch = true;
  // Lets DownloadFile replace the program files while the controller runs.
  bool onlineEditing = false;
  bool uploadEnabled = true;
  uint16_t systemError = 0;
  uint16_t executionError = 0;
  // Measured on the computer's own clock around each scan, not taken from the elapsed time given
  // to Step.
  uint32_t scanMicros = 0, scanMinMicros = 0, scanMaxMicros = 0;
  // False until the first scan of a run, when the minimum and maximum hold no measurement yet.
  bool scanned = false;

  // The UCD file alone decides. It is stored only after InstallProgram has accepted it, so a
  // stored one always has a decoded program behind it.
  bool HasProgram() const { return files[SIM_FILE_UCD].has_value(); }

  // The watchdog time of the downloaded system block (100 to 1000 ms), or
  // of a new block when none was downloaded.
  uint32_t watchdogMs = tagSysBlockInfo().bytes.wWatchdog;
  // Must follow every change to the stored system block. The default is set first and stays when
  // the block is absent or does not decode. A downloaded 50 becomes 100, and 5000 becomes 1000.
  void ReadWatchdog() {
    tagSysBlockInfo defaults;
    watchdogMs = defaults.bytes.wWatchdog;
    CSysBlockData block;
    if (files[SIM_FILE_SSC] && block.LoadFromBytes(*files[SIM_FILE_SSC]))
      watchdogMs = std::clamp<uint32_t>(block.GetSysBlockInfoPtr()->bytes.wWatchdog, 100, 1000);
  }

  // Decodes a program image and, when it decodes, makes it the one that runs.
  bool InstallProgram(const std::vector<uint8_t>& image) {
    // Decoded into a local, so a refused image leaves the current program in place and able to go
    // on running.
    tagSimProgram decoded;
    wxString error;
    if (!g_fLoadSimProgram(image, memory, limits, &decoded, &error)) return false;
    program = std::move(decoded);
    memory.SetConstants(program.constants);
    executor.Load(&program, memory.WordCount(SW_T), memory.WordCount(SW_C));
    return true;
  }

  // Removes the two program files but keeps the system block and data block. Running ends here
  // too, since Step would otherwise go on scanning with no program loaded.
  void DropProgram() {
    program = tagSimProgram();
    memory.SetConstants({});
    executor.Load(nullptr, 0, 0);
    files[SIM_FILE_UCD].reset();
    files[SIM_FILE_POU].reset();
    running = false;
  }

  // The change from STOP to RUN: retentive elements keep their values, the others and the
  // executor's state start afresh. It checks nothing itself; callers have already tested the
  // program and the run switch.
  void StartRun() {
    memory.ClearNonRetentive();
    executor.ResetState();
    scanned = false;
    scanMicros = scanMinMicros = scanMaxMicros = 0;
    running = true;
  }

  // Inputs have no terminals here: an input is on only while forced.
  void RefreshInputs() {
    // Clears every input before applying the forces; the other way round, the forced inputs would
    // be wiped as well.
    const int first = memory.BitIndex(SB_X, 0);
    std::fill(memory.bits.begin() + first, memory.bits.begin() + first + memory.BitCount(SB_X), 0);
    forces.Apply(memory);
  }

  // SM0 is the always-on contact: the series' generated programs open every
  // unconditional line with "LD SM0". A clear of the elements must not stop it.
  void RefreshSpecialBits() {
    if (const int alwaysOn = memory.BitIndex(SB_SM, 0); alwaysOn >= 0) memory.bits[alwaysOn] = 1;
  }

  // The checks that writing and forcing share: the address must resolve, be writable and take
  // exactly as many words as were given.
  long ResolveForChange(const wxString& address, int dataType, const std::vector<uint16_t>& words,
                        tagSimRef* ref) const {
    if (!memory.Resolve(address, dataType, ref) || memory.IsReadOnly(*ref)) return SIM_ERROR;
    if (static_cast<int>(words.size()) != ref->words) return SIM_ERROR;
    // Registers the model limits (SD66 1..32767, ...) take only values inside.
    int low = 0, high = 0;
    if (ref->form == tagSimRef::REF_WORD && ref->words == 1 &&
        hardware->GetElemValueRange(address.Upper(), &low, &high)) {
      // Compared as a signed number: 0xFFFF counts as -1 and so falls outside a range of 1 to
      // 32767.
      const int value = static_cast<int16_t>(words[0]);
      if (value < low || value > high) return SIM_ERROR;
    }
    return SIM_OK;
  }
};

// Each session's proofs. A new controller's keys count their generations
// from the start again, so Open and Close end every proof.
class CSimController::CSimSessions {
 public:
  // Indexing the map creates the entry, so the controller's own session is open from the start.
  CSimSessions() { m_proofs[kSimOwnSession]; }
  int Open() {
    m_proofs[m_next];
    // Numbers only go up and are not handed out again, so an old number cannot reach a later
    // session's proofs.
    return m_next++;
  }
  void Close(int session) {
    // The own session cannot be closed. If the closed session is the current one, Proofs falls
    // back to m_stray from here on.
    if (session != kSimOwnSession) m_proofs.erase(session);
    m_stray = tagSimProofs();
  }
  void Use(int session) {
    // The number is taken unchecked; an unknown one gets m_stray, which each Use empties so that
    // nothing passes from one caller to the next.
    m_current = session;
    m_stray = tagSimProofs();
  }
  void ForgetAll() {
    // Empties the proofs but keeps the entries: the sessions stay open and have to prove
    // themselves again.
    for (auto& entry : m_proofs) entry.second = tagSimProofs();
    m_stray = tagSimProofs();
  }
  // A session that is not open proves nothing beyond the calls of one use.
  tagSimProofs& Proofs() {
    const auto it = m_proofs.find(m_current);
    return it != m_proofs.end() ? it->second : m_stray;
  }

 private:
  std::map<int, tagSimProofs> m_proofs;
  tagSimProofs m_stray;
  int m_current = kSimOwnSession;
  int m_next = kSimOwnSession + 1;
};

CSimController::CSimController() : m_sessions(std::make_unique<CSimSessions>()) {}
CSimController::~CSimController() = default;

bool CSimController::Open(IHardwareQueryer* hardware, int typeId, int variant, uint16_t version) {
  // The old controller goes first, even if this opening then fails; the new state is put in place
  // only once it is complete.
  Close();
  if (!hardware) return false;
  auto state = std::make_unique<CSimState>();
  if (!state->memory.Layout(hardware)) return false;
  state->hardware = hardware;
  // A model without capacity data still opens, with zeros in its place; only a failed memory
  // layout refuses it.
  if (!hardware->GetCapacityInfo(&state->capacity)) state->capacity = tagCapacityInfo{};
  wxString series;
  hardware->GetModuleName(&series);
  state->limits.series = series.utf8_string();
  // A negative capacity is taken as 0, since the cast to unsigned would turn it into a huge one.
  state->limits.stepCapacity = static_cast<uint32_t>(std::max(state->capacity.UcdCapability, 0));
  if (!hardware->GetModCharacter(&state->character)) state->character = tagModCharacter{};
  state->typeId = typeId;
  state->variant = variant;
  state->version = version;
  state->clock.SetToComputerTime();
  state->executor.Load(nullptr, 0, 0);
  m_state = std::move(state);
  return true;
}

void CSimController::Close() {
  m_state.reset();
  m_sessions->ForgetAll();
}
bool CSimController::IsOpen() const { return m_state != nullptr; }

long CSimController::Run() {
  // A missing program is reported ahead of the run switch, so SIM_RUN_SWITCH_OFF means that a
  // program is there.
  if (!m_state || !m_state->HasProgram()) return SIM_ERROR;
  if (!m_state->runSwitch) return SIM_RUN_SWITCH_OFF;
  // Run on a running controller succeeds and changes nothing; StartRun would clear its elements in
  // mid-run.
  if (!m_state->running) {
    m_state->executionError = 0;
    m_state->StartRun();
  }
  return SIM_OK;
}

long CSimController::Stop() {
  if (!m_state) return SIM_ERROR;
  m_state->running = false;
  return SIM_OK;
}

long CSimController::Reset() {
  if (!m_state) return SIM_ERROR;
  // Remembered before the stop, so that only a controller that was running starts again. Stored
  // files and forces survive a reset.
  const bool wasRunning = m_state->running;
  m_state->running = false;
  m_state->executionError = 0;
  m_state->systemError = 0;
  m_state->memory.ClearNonRetentive();
  m_state->executor.ResetState();
  if (wasRunning && m_state->runSwitch && m_state->HasProgram()) m_state->StartRun();
  return SIM_OK;
}

bool CSimController::IsRunning() const { return m_state && m_state->running; }

void CSimController::SetRunSwitch(bool on) {
  if (!m_state) return;
  m_state->runSwitch = on;
  // Switching off stops the program at once; switching on again does not restart it, which takes a
  // call to Run.
  if (!on) m_state->running = false;
}

void CSimController::Step(uint32_t elapsedMicroseconds) {
  if (!m_state) return;
  CSimState& s = *m_state;
  // The clock moves in STOP as well, so it comes before the test for running.
  s.clock.Advance(elapsedMicroseconds);
  if (!s.running) return;
  const auto start = std::chrono::steady_clock::now();
  // Order matters: inputs are cleared and forces applied first, then SM0 is switched on last so
  // that neither can leave it off for the scan.
  s.RefreshInputs();
  s.RefreshSpecialBits();
  // The scan is given the simulated time that passed; the watchdog limit goes from milliseconds to
  // microseconds, 200 becoming 200000.
  const tagSimScanResult result = s.executor.Scan(s.memory, elapsedMicroseconds, s.watchdogMs * 1000);
  // Forces are applied again because the program may have written over forced elements during the
  // scan.
  s.forces.Apply(s.memory);
  const auto took = std::chrono::duration_cast<std::chrono::microseconds>(
      std::chrono::steady_clock::now() - start);
  s.scanMicros = static_cast<uint32_t>(std::min<int64_t>(took.count(), UINT32_MAX));
  // The first scan sets both limits. Scans of 400, 250 and 600 microseconds leave a minimum of 250
  // and a maximum of 600.
  s.scanMinMicros = s.scanned ? std::min(s.scanMinMicros, s.scanMicros) : s.scanMicros;
  s.scanMaxMicros = s.scanned ? std::max(s.scanMaxMicros, s.scanMicros) : s.scanMicros;
  s.scanned = true;
  // A warning is recorded and the run goes on. An error replaces it and stops the run, and its
  // code stays until it is cleared or a new run starts.
  if (result.warning) s.executionError = result.warning;
  if (result.error) {
    s.executionError = result.error;
    s.running = false;
  }
}

long CSimController::ClearElementValues() {
  if (!m_state) return SIM_ERROR;
  m_state->memory.ClearAll();
  m_state->executor.ResetState();
  // The clear wipes forced elements too, so their values are put back at once and not just at the
  // next scan.
  m_state->forces.Apply(m_state->memory);
  return SIM_OK;
}

long CSimController::ClearPowerOffData() {
  if (!m_state) return SIM_ERROR;
  m_state->memory.ClearRetentive();
  return SIM_OK;
}

long CSimController::ClearProgram() {
  if (!m_state) return SIM_ERROR;
  m_state->DropProgram();
  return SIM_OK;
}

long CSimController::RestoreDefaultConfig() {
  if (!m_state) return SIM_ERROR;
  // The remote password is part of this block, so CheckRemotePassword accepts any text afterwards.
  m_state->files[SIM_FILE_SSC].reset();
  m_state->ReadWatchdog();
  return SIM_OK;
}

long CSimController::ClearDataBlock() {
  if (!m_state) return SIM_ERROR;
  // Only the stored files go; element values already in memory stay.
  m_state->files[SIM_FILE_DB].reset();
  m_state->files[SIM_FILE_DATBLOCK].reset();
  return SIM_OK;
}

long CSimController::Format() {
  if (!m_state) return SIM_ERROR;
  CSimState& s = *m_state;
  s.DropProgram();
  // DropProgram has removed just the program files; this takes the rest, after which the watchdog
  // must be read again to return to its default.
  for (auto& file : s.files) file.reset();
  s.ReadWatchdog();
  s.forces.Clear();
  s.memory.ClearAll();
  s.executor.ResetState();
  for (EnumSimPassword kind : {SIM_PSW_DOWNLOAD, SIM_PSW_UPLOAD, SIM_PSW_MONITOR})
    s.passwords.Clear(kind);
  s.uploadEnabled = true;
  s.executionError = 0;
  s.systemError = 0;
  return SIM_OK;
}

long CSimController::ClearPlcError() {
  if (!m_state) return SIM_ERROR;
  m_state->executionError = 0;
  m_state->systemError = 0;
  return SIM_OK;
}

// No drive errors are kept here, so the answer only tells whether a controller is open.
long CSimController::ClearDriveError() { return m_state ? SIM_OK : SIM_ERROR; }

long CSimController::DownloadFile(EnumSimFile file, const std::vector<uint8_t>& bytes) {
  if (!m_state || file < 0 || file >= SIM_FILE_COUNT) return SIM_ERROR;
  CSimState& s = *m_state;
  if (!IsProven(SIM_PSW_DOWNLOAD)) return SIM_PASSWORD_NEEDED;
  const bool program = file == SIM_FILE_UCD || file == SIM_FILE_POU;
  // In RUN only an online edit may change the program, and nothing else.
  if (s.running && !(s.onlineEditing && program)) return SIM_ERROR;
  if (bytes.size() > kMaxFileBytes) return SIM_ERROR;
  if (file == SIM_FILE_UCD) {
    // Decoded before it is stored: a refused image changes neither the running program nor the
    // stored file. During an online edit the new program takes over without StartRun, so elements
    // are not cleared here and the run goes on.
    if (!s.InstallProgram(bytes)) return SIM_ERROR;
  }
  s.files[file] = bytes;
  if (file == SIM_FILE_SSC) s.ReadWatchdog();
  return SIM_OK;
}

long CSimController::UploadFile(EnumSimFile file, std::vector<uint8_t>* bytes) const {
  if (!m_state || !bytes || file < 0 || file >= SIM_FILE_COUNT) return SIM_ERROR;
  // Asked before the file is looked for, so a caller without the proof does not learn whether it
  // is stored.
  if (!IsProven(SIM_PSW_UPLOAD)) return SIM_PASSWORD_NEEDED;
  // Disabled upload and a missing file give the same answer; the caller's buffer is left alone in
  // both cases.
  if (!m_state->uploadEnabled || !m_state->files[file]) return SIM_ERROR;
  *bytes = *m_state->files[file];
  return SIM_OK;
}

long CSimController::SetUploadEnabled(bool enabled) {
  if (!m_state) return SIM_ERROR;
  m_state->uploadEnabled = enabled;
  return SIM_OK;
}

long CSimController::GetProgramChecksum(uint16_t* checksum) const {
  if (!m_state || !checksum || !m_state->HasProgram()) return SIM_ERROR;
  // Taken over the stored image byte for byte, not over the decoded program.
  const auto& image = *m_state->files[SIM_FILE_UCD];
  *checksum = g_fCrc16Modbus(image.data(), image.size());
  return SIM_OK;
}

long CSimController::CheckRemotePassword(const std::string& text) const {
  if (!m_state) return SIM_ERROR;
  const auto& image = m_state->files[SIM_FILE_SSC];
  // With no system block, or with wSafeMode 0 below, no password is asked for and any text passes.
  // A block that does not decode is an error instead.
  if (!image) return SIM_OK;
  CSysBlockData block;
  if (!block.LoadFromBytes(*image)) return SIM_ERROR;
  const tagEthernetRegion& region = block.GetSysBlockInfoPtr()->bytes.ethernet;
  if (region.wSafeMode == 0) return SIM_OK;
  return g_fCheckEthernetPassword(region, text) ? SIM_OK : SIM_PASSWORD_NEEDED;
}

long CSimController::GetChallenge(EnumSimPassword kind, tagSimChallenge* challenge) {
  if (!m_state || !challenge || kind < 0 || kind >= SIM_PSW_COUNT) return SIM_ERROR;
  // The challenge is made against the current session's proofs, and CheckPassword works on the
  // same set, so both calls must be made under the same session.
  m_state->passwords.MakeChallenge(kind, m_sessions->Proofs(), challenge);
  return SIM_OK;
}

long CSimController::CheckPassword(EnumSimPassword kind,
                                   const std::array<uint8_t, kSimAuthBytes>& answer) {
  if (!m_state || kind < 0 || kind >= SIM_PSW_COUNT) return SIM_ERROR;
  return m_state->passwords.Check(kind, m_sessions->Proofs(), answer);
}

long CSimController::SetPassword(EnumSimPassword kind, const tagSimPasswordChange& change) {
  if (!m_state || kind < 0 || kind >= SIM_PSW_COUNT) return SIM_ERROR;
  return m_state->passwords.Change(kind, m_sessions->Proofs(), change);
}

bool CSimController::IsProtected(EnumSimPassword kind) const {
  return m_state && kind >= 0 && kind < SIM_PSW_COUNT && m_state->passwords.IsProtected(kind);
}

bool CSimController::IsProven(EnumSimPassword kind) const {
  return m_state && m_state->passwords.IsProven(kind, m_sessions->Proofs());
}

// Sessions belong to the controller object, not to the opened state: they can be opened before
// Open and keep their numbers after Close.
int CSimController::OpenSession() { return m_sessions->Open(); }
void CSimController::CloseSession(int session) { m_sessions->Close(session); }
void CSimController::UseSession(int session) { m_sessions->Use(session); }
// Ends the proofs of the current session only; other sessions keep theirs.
void CSimController::ForgetProofs() { m_sessions->Proofs() = tagSimProofs(); }

long CSimController::GetClock(tagSimClock* clock) const {
  if (!m_state || !clock) return SIM_ERROR;
  *clock = m_state->clock.Get();
  return SIM_OK;
}

long CSimController::SetClock(const tagSimClock& clock) {
  if (!m_state) return SIM_ERROR;
  return m_state->clock.Set(clock) ? SIM_OK : SIM_ERROR;
}

void CSimController::SetSerialSpeed(int baud) {
  if (m_state) m_state->serialBaud = baud;
}

long CSimController::GetInfo(tagSimInfo* info) const {
  if (!m_state || !info) return SIM_ERROR;
  const CSimState& s = *m_state;
  auto ms = [](uint32_t micros) {
    // Rounds to the nearest millisecond and stops at 65535: 1499 microseconds give 1 and 1500 give
    // 2. A scan under 500 shows as 0, where GetScanTime still has the exact figure.
    return static_cast<uint16_t>(std::min<uint32_t>((micros + 500) / 1000, 0xFFFF));
  };
  *info = tagSimInfo();
  info->typeId = static_cast<uint8_t>(s.typeId);
  info->variant = static_cast<uint8_t>(s.variant);
  info->version = s.version;
  // Whole thousands, with the rest dropped: 16000 steps give 16.
  info->capacity = static_cast<uint16_t>(s.capacity.UcdCapability / 1000);  // K steps
  info->systemError = s.systemError;
  info->executionError = s.executionError;
  info->scanCurrent = ms(s.scanMicros);
  info->scanMinimum = ms(s.scanMinMicros);
  info->scanMaximum = ms(s.scanMaxMicros);
  info->runState = s.running ? 1 : 0;
  const tagSimLocalPoints points = g_fSimLocalPoints(s.variant);
  info->localInputs = points.inputs;
  info->localOutputs = points.outputs;
  // Until a serial speed has been set, port1 keeps the default of a new tagSimInfo.
  if (s.serialBaud > 0) info->port1 = g_fSimSerialPortWord(s.typeId, s.serialBaud);
  info->ipAddress = kLoopbackAddress;
  return SIM_OK;
}

long CSimController::GetScanTime(uint32_t* microseconds) const {
  if (!m_state || !microseconds) return SIM_ERROR;
  *microseconds = m_state->scanMicros;
  return SIM_OK;
}

long CSimController::GetEndianState(uint8_t* state) const {
  if (!m_state || !state) return SIM_ERROR;
  *state = m_state->character.BigLittleEndian ? 1 : 0;
  return SIM_OK;
}

bool CSimController::GetErrorText(int code, wxString* description, wxString* level) const {
  return m_state && m_state->hardware->GetRunErrorText(code, description, level);
}

long CSimController::ReadElement(const wxString& address, int dataType,
                                 std::vector<uint16_t>* words) const {
  if (!m_state || !words) return SIM_ERROR;
  if (!IsProven(SIM_PSW_MONITOR)) return SIM_PASSWORD_NEEDED;
  tagSimRef ref;
  if (!m_state->memory.Resolve(address, dataType, &ref)) return SIM_ERROR;
  m_state->memory.Read(ref, words);
  return SIM_OK;
}

long CSimController::ReadWords(const wxString& first, int count,
                               std::vector<uint16_t>* words) const {
  if (!m_state || !words || count < 1) return SIM_ERROR;
  if (!IsProven(SIM_PSW_MONITOR)) return SIM_PASSWORD_NEEDED;
  tagSimRef ref;
  if (!m_state->memory.Resolve(first, 2, &ref) || ref.form != tagSimRef::REF_WORD) return SIM_ERROR;
  // Turns the index into the shared word array back into the element's number within its own kind.
  const int number = ref.index - m_state->memory.WordIndex(static_cast<EnumSimWordKind>(ref.kind), 0);
  // Testing the last element keeps the block inside one kind; the array holds others too, and the
  // copy would run on into them. From number 10 with a count of 5, it tests 14.
  if (m_state->memory.WordIndex(static_cast<EnumSimWordKind>(ref.kind), number + count - 1) < 0)
    return SIM_ERROR;
  words->assign(m_state->memory.words.begin() + ref.index,
                m_state->memory.words.begin() + ref.index + count);
  return SIM_OK;
}

long CSimController::WriteElement(const wxString& address, int dataType,
                                  const std::vector<uint16_t>& words) {
  if (!m_state) return SIM_ERROR;
  if (!IsProven(SIM_PSW_MONITOR)) return SIM_PASSWORD_NEEDED;
  tagSimRef ref;
  const long check = m_state->ResolveForChange(address, dataType, words, &ref);
  if (check != SIM_OK) return check;
  // An input takes its value from its terminal at the next scan; only a force holds it.
  if ((ref.form == tagSimRef::REF_BIT || ref.form == tagSimRef::REF_GROUP) && ref.kind == SB_X)
    return SIM_ERROR;
  // The value lasts only until the program writes the element or a force is applied to it.
  m_state->memory.Write(ref, words);
  return SIM_OK;
}

long CSimController::ForceElement(const wxString& address, int dataType,
                                  const std::vector<uint16_t>& words) {
  if (!m_state) return SIM_ERROR;
  if (!IsProven(SIM_PSW_MONITOR)) return SIM_PASSWORD_NEEDED;
  tagSimRef ref;
  const long check = m_state->ResolveForChange(address, dataType, words, &ref);
  if (check != SIM_OK) return check;
  tagSimForced entry;
  // Upper case and trimmed on both sides, just as UnforceElement builds its key, so " x0" and "X0"
  // name the same force.
  entry.address = address.Upper().Trim(true).Trim(false);
  entry.dataType = dataType;
  entry.words = words;
  if (!m_state->forces.Force(entry, ref)) return SIM_ERROR;
  // Written at once so that the value also shows in STOP, where no scan applies the forces. Unlike
  // WriteElement, this accepts inputs.
  m_state->memory.Write(ref, words);
  return SIM_OK;
}

long CSimController::UnforceElement(const wxString& address, int dataType) {
  if (!m_state) return SIM_ERROR;
  if (!IsProven(SIM_PSW_MONITOR)) return SIM_PASSWORD_NEEDED;
  wxString key = address.Upper();
  key.Trim(true).Trim(false);
  // The element keeps its last value in memory; an input goes off at the next scan, when
  // RefreshInputs clears it.
  return m_state->forces.Unforce(key, dataType) ? SIM_OK : SIM_ERROR;
}

long CSimController::UnforceAll() {
  if (!m_state) return SIM_ERROR;
  if (!IsProven(SIM_PSW_MONITOR)) return SIM_PASSWORD_NEEDED;
  m_state->forces.Clear();
  return SIM_OK;
}

long CSimController::GetForcedList(std::vector<tagSimForced>* forced) const {
  if (!m_state || !forced) return SIM_ERROR;
  if (!IsProven(SIM_PSW_MONITOR)) return SIM_PASSWORD_NEEDED;
  *forced = m_state->forces.List();
  return SIM_OK;
}

void CSimController::SetCardFolder(const wxString& folder) {
  if (m_state) m_state->card.SetFolder(folder);
}

long CSimController::SavePlcDataToCard(int* outcome) {
  if (!m_state || !outcome) return SIM_ERROR;
  if (!IsProven(SIM_PSW_CARD_DOWNLOAD)) return SIM_PASSWORD_NEEDED;
  *outcome = m_state->card.Save(m_state->files);
  // SIM_OK means that the request was allowed; whether the card took the files is told by the
  // outcome alone.
  return SIM_OK;
}

long CSimController::LoadCardDataToPlc(int* outcome) {
  if (!m_state || !outcome) return SIM_ERROR;
  CSimState& s = *m_state;
  if (!IsProven(SIM_PSW_CARD_UPLOAD)) return SIM_PASSWORD_NEEDED;
  if (s.running) return SIM_ERROR;
  // Read into a separate set, so a missing or bad card leaves the stored files as they were.
  SimFileSet files;
  *outcome = s.card.Load(&files);
  if (*outcome != SIM_CARD_DONE) return SIM_OK;
  // SIM_CARD_DONE guarantees a UCD file, so the dereference holds. Installing comes before the
  // files are replaced, so a program that does not decode changes nothing.
  if (!s.InstallProgram(*files[SIM_FILE_UCD])) {
    *outcome = SIM_CARD_FILE_BAD;
    return SIM_OK;
  }
  // Replaces the whole set: a file that the card does not list is gone afterwards, the system
  // block included, so the watchdog is read again.
  s.files = std::move(files);
  s.ReadWatchdog();
  return SIM_OK;
}

long CSimController::FormatCard() {
  if (!m_state) return SIM_ERROR;
  return m_state->card.Format() ? SIM_OK : SIM_ERROR;
}

long CSimController::EnterOnlineEdit() {
  if (!m_state || !m_state->HasProgram()) return SIM_ERROR;
  // Allowed in STOP as well as in RUN; it only opens the way for program downloads during a run.
  m_state->onlineEditing = true;
  return SIM_OK;
}

long CSimController::ExitOnlineEdit() {
  if (!m_state) return SIM_ERROR;
  // Nothing is rolled back: programs downloaded during the edit are already installed and stored.
  m_state->onlineEditing = false;
  return SIM_OK;
}

long CSimController::Solidify() {
  if (!m_state || !m_state->HasProgram()) return SIM_ERROR;
  // DownloadFile has stored the program already, so there is nothing left to move; the call only
  // confirms that there is one.
  return SIM_OK;
}

bool CSimController::IsOnlineEditing() const { return m_state && m_state->onlineEditing; }
