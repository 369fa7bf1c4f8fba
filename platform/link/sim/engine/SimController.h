// The simulated controller: one controller of a chosen series and model as a
// plain object, with one operation per controller command. The link's
// protocol servers call it; tests drive it directly and step it one scan at
// a time, so nothing here waits on a clock. Not thread-safe: the owner
// serialises calls (plcsim runs it on one thread).
#pragma once
#include <wx/string.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/link/sim/engine/SimRecords.h"

class IHardwareQueryer;
class CSimState;

class CSimController {
 public:
  CSimController();
  ~CSimController();
  CSimController(const CSimController&) = delete;
  CSimController& operator=(const CSimController&) = delete;

  // Becomes a controller of the series the queryer describes: type id
  // (nSeries: HX5 10, HX5S 11, HX5E 12), variant code 1..12, CPU version
  // word; element ranges, read-only registers, capacities and error texts
  // come from the queryer, which must outlive the controller or the next
  // Open. Memory, files and passwords start empty; the controller is
  // stopped. False (and closed) when the queryer lacks the element ranges.
  bool Open(IHardwareQueryer* hardware, int typeId, int variant, uint16_t version);
  void Close();
  bool IsOpen() const;

  // Run state and the mode switch. Run answers SIM_RUN_SWITCH_OFF while the
  // switch stands at stop, SIM_ERROR without a program.
  long Run();
  long Stop();
  // Restarts: clears the errors and the non-retentive elements; a running
  // controller runs on from a first scan.
  long Reset();
  bool IsRunning() const;
  void SetRunSwitch(bool on);

  // One scan: inputs, program, outputs. `elapsedMicroseconds` is the time
  // since the previous scan, which timers and the clock advance by. Nothing
  // runs while stopped (the clock still advances).
  void Step(uint32_t elapsedMicroseconds);

  // The clears and the format (the destructive commands).
  long ClearElementValues();
  long ClearPowerOffData();  // the retentive blocks only
  long ClearProgram();
  long RestoreDefaultConfig();  // the system block
  long ClearDataBlock();
  // Every file, element and forced element, and the download, upload and
  // monitor passwords.
  long Format();
  long ClearPlcError();
  long ClearDriveError();

  // Files. A program file is checked and decoded before it is kept; a file
  // that does not fit the model's capacity or does not decode is refused and
  // the previous one stays. Upload hands back the stored bytes unchanged.
  long DownloadFile(EnumSimFile file, const std::vector<uint8_t>& bytes);
  long UploadFile(EnumSimFile file, std::vector<uint8_t>* bytes) const;
  long SetUploadEnabled(bool enabled);
  // Checksum of the stored program file, as the computer computes it over
  // its own compiled file.
  long GetProgramChecksum(uint16_t* checksum) const;

  // Passwords. A kind without a password is unprotected (CheckPassword gives
  // SIM_OK). A protected kind keeps a key derived from the password with
  // crypto_pwhash under its own salt; the computer gets the salt and a fresh
  // nonce (GetChallenge) and proves the password with crypto_auth(nonce,
  // key). Each nonce answers once. See SimRecords.h for the change record.
  // While a kind is protected and not proven, its operations answer
  // SIM_PASSWORD_NEEDED: download (files), upload, monitor (element reads,
  // writes, forces, the forced list), card download (save to the card) and
  // card upload (load from the card). A challenge, its answer and the proof
  // belong to one session: the server opens one for each computer link, so a
  // password proven over one link never opens the controller to another.
  // A proof lasts until its session closes or forgets its proofs, or until
  // the password of its kind is set, changed or removed (on any link).
  long GetChallenge(EnumSimPassword kind, tagSimChallenge* challenge);
  long CheckPassword(EnumSimPassword kind, const std::array<uint8_t, kSimAuthBytes>& answer);
  long SetPassword(EnumSimPassword kind, const tagSimPasswordChange& change);
  bool IsProtected(EnumSimPassword kind) const;
  // Sessions. Every operation acts for the session in use: kSimOwnSession
  // (the in-process caller's, always there) unless UseSession named another.
  // A new session has proven nothing; a closed or unknown one proves nothing
  // that lasts. Sessions outlive Open and Close, their proofs do not.
  int OpenSession();
  void CloseSession(int session);
  void UseSession(int session);
  void ForgetProofs();  // the session in use
  // The device password of remote access, checked against the Ethernet
  // region of the downloaded system block, which holds only its Argon2id
  // form. Safe mode on: SIM_OK for that password, SIM_PASSWORD_NEEDED for
  // any other text. Safe mode off, or no system block: SIM_OK. A system
  // block that cannot be read lets nothing pass (SIM_ERROR).
  long CheckRemotePassword(const std::string& text) const;

  // Clock, information record, scan time (microseconds, the last scan's
  // execution), byte order of the
  // model (bit 0: big-endian words).
  // The speed the controller serves on its serial port (0: none), which
  // the information record reports.
  void SetSerialSpeed(int baud);
  long GetClock(tagSimClock* clock) const;
  long SetClock(const tagSimClock& clock);
  long GetInfo(tagSimInfo* info) const;
  long GetScanTime(uint32_t* microseconds) const;
  long GetEndianState(uint8_t* state) const;
  // Text and level of a run error code from the model description.
  bool GetErrorText(int code, wxString* description, wxString* level) const;

  // Elements: addresses with decimal numbers ("X10" is the eleventh input),
  // EnumZRDDataType codes (1 BOOL, 2 WORD, 4 INT, 8 DWORD, 16 DINT, 32 REAL);
  // values as 16-bit words, low word first (a BOOL is one word, 0 or 1).
  // A write is one-shot (the program may change the value in the next scan);
  // a force holds until unforced. Read-only registers refuse both.
  long ReadElement(const wxString& address, int dataType, std::vector<uint16_t>* words) const;
  long ReadWords(const wxString& first, int count, std::vector<uint16_t>* words) const;
  long WriteElement(const wxString& address, int dataType, const std::vector<uint16_t>& words);
  long ForceElement(const wxString& address, int dataType, const std::vector<uint16_t>& words);
  long UnforceElement(const wxString& address, int dataType);
  long UnforceAll();
  long GetForcedList(std::vector<tagSimForced>* forced) const;

  // Storage card: a folder on the computer; empty means no card.
  void SetCardFolder(const wxString& folder);
  long SavePlcDataToCard(int* outcome);
  long LoadCardDataToPlc(int* outcome);
  long FormatCard();

  // Online editing: while it is on, a program download replaces the running
  // program between two scans without a stop. Solidify commits the stored
  // files (SIM_ERROR without a program).
  long EnterOnlineEdit();
  long ExitOnlineEdit();
  long Solidify();
  bool IsOnlineEditing() const;

 private:
  class CSimSessions;
  // The session in use has proven the kind, or it is unprotected.
  bool IsProven(EnumSimPassword kind) const;
  std::unique_ptr<CSimState> m_state;
  std::unique_ptr<CSimSessions> m_sessions;
};
