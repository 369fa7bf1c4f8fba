// What the protocol servers need of a controller: the simulated
// controller's operations, behind an interface so that the servers can be
// tested against a small stand-in as well as against the engine.
#pragma once
#include "platform/link/sim/engine/SimRecords.h"
#include "platform/link/sim/server/SimDownloadSlot.h"

class ISimTarget {
 public:
  virtual ~ISimTarget() = default;
  virtual long Run() = 0;
  virtual long Stop() = 0;
  virtual long Reset() = 0;
  virtual bool IsRunning() const = 0;
  virtual long ClearElementValues() = 0;
  virtual long ClearPowerOffData() = 0;
  virtual long ClearProgram() = 0;
  virtual long RestoreDefaultConfig() = 0;
  virtual long ClearDataBlock() = 0;
  virtual long Format() = 0;
  virtual long ClearPlcError() = 0;
  virtual long ClearDriveError() = 0;
  // Takes the received bytes over (a file can be megabytes).
  virtual long DownloadFile(EnumSimFile file, std::vector<uint8_t> bytes) = 0;
  virtual long UploadFile(EnumSimFile file, std::vector<uint8_t>* bytes) const = 0;
  virtual long SetUploadEnabled(bool enabled) = 0;
  virtual long GetProgramChecksum(uint16_t* checksum) const = 0;
  virtual long GetChallenge(EnumSimPassword kind, tagSimChallenge* challenge) = 0;
  virtual long CheckPassword(EnumSimPassword kind, const std::array<uint8_t, kSimAuthBytes>& answer) = 0;
  virtual long SetPassword(EnumSimPassword kind, const tagSimPasswordChange& change) = 0;
  // Each computer's link proves passwords for itself: the server opens a
  // session when the link starts, closes it when the link ends, and names
  // the session before the calls it makes for that link (SimSession.h).
  virtual int OpenSession() = 0;
  virtual void CloseSession(int session) = 0;
  virtual void UseSession(int session) = 0;
  virtual long GetClock(tagSimClock* clock) const = 0;
  virtual long SetClock(const tagSimClock& clock) = 0;
  virtual long GetInfo(tagSimInfo* info) const = 0;
  // The speed served on the serial terminal; a stand-in may ignore it.
  virtual void SetSerialSpeed(int) {}
  virtual long GetScanTime(uint32_t* microseconds) const = 0;
  virtual long GetEndianState(uint8_t* state) const = 0;
  virtual long ReadElement(const wxString& address, int dataType, std::vector<uint16_t>* words) const = 0;
  virtual long ReadWords(const wxString& first, int count, std::vector<uint16_t>* words) const = 0;
  virtual long WriteElement(const wxString& address, int dataType, const std::vector<uint16_t>& words) = 0;
  virtual long ForceElement(const wxString& address, int dataType, const std::vector<uint16_t>& words) = 0;
  virtual long UnforceElement(const wxString& address, int dataType) = 0;
  virtual long UnforceAll() = 0;
  virtual long GetForcedList(std::vector<tagSimForced>* forced) const = 0;
  virtual long SavePlcDataToCard(int* outcome) = 0;
  virtual long LoadCardDataToPlc(int* outcome) = 0;
  virtual long FormatCard() = 0;
  virtual long EnterOnlineEdit() = 0;
  virtual long ExitOnlineEdit() = 0;
  virtual long Solidify() = 0;

  // The controller takes one download at a time, whichever link it comes over.
  CSimDownloadSlot& DownloadSlot() { return m_downloadSlot; }

 private:
  CSimDownloadSlot m_downloadSlot;
};
