// The servers' view of the simulated controller engine.
#pragma once
#include "platform/link/sim/engine/SimController.h"
#include "platform/link/sim/server/SimTarget.h"

// Passes the servers' ISimTarget calls on to a CSimController. It holds a plain reference and does
// not own the controller, which must outlive this object. The bodies given here take no lock;
// CSimSession and CSimSessionHold make the session calls with the servers' mutex held. The
// download slot is a member of the ISimTarget base, not of the controller, so two targets over one
// controller would each grant a download of their own.
class CSimControllerTarget : public ISimTarget {
 public:
  explicit CSimControllerTarget(CSimController& controller) : m_controller(controller) {}
  long Run() override;
  long Stop() override;
  long Reset() override;
  bool IsRunning() const override;
  long ClearElementValues() override;
  long ClearPowerOffData() override;
  long ClearProgram() override;
  long RestoreDefaultConfig() override;
  long ClearDataBlock() override;
  long Format() override;
  long ClearPlcError() override;
  long ClearDriveError() override;
  long DownloadFile(EnumSimFile file, std::vector<uint8_t> bytes) override;
  long UploadFile(EnumSimFile file, std::vector<uint8_t>* bytes) const override;
  long SetUploadEnabled(bool enabled) override;
  long GetProgramChecksum(uint16_t* checksum) const override;
  long GetChallenge(EnumSimPassword kind, tagSimChallenge* challenge) override;
  long CheckPassword(EnumSimPassword kind, const std::array<uint8_t, kSimAuthBytes>& answer) override;
  long SetPassword(EnumSimPassword kind, const tagSimPasswordChange& change) override;
  // The number returned is the one UseSession and CloseSession take back; CSimSession keeps it
  // until its link ends.
  int OpenSession() override { return m_controller.OpenSession(); }
  void CloseSession(int session) override { m_controller.CloseSession(session); }
  // The choice lasts beyond this call, so it and the calls made for that session belong under one
  // hold of the lock.
  void UseSession(int session) override { m_controller.UseSession(session); }
  long GetClock(tagSimClock* clock) const override;
  long SetClock(const tagSimClock& clock) override;
  long GetInfo(tagSimInfo* info) const override;
  // The base version does nothing, so without this override the speed would be dropped with no
  // compile error.
  void SetSerialSpeed(int baud) override { m_controller.SetSerialSpeed(baud); }
  long GetScanTime(uint32_t* microseconds) const override;
  long GetEndianState(uint8_t* state) const override;
  long ReadElement(const wxString& address, int dataType, std::vector<uint16_t>* words) const override;
  long ReadWords(const wxString& first, int count, std::vector<uint16_t>* words) const override;
  long WriteElement(const wxString& address, int dataType, const std::vector<uint16_t>& words) override;
  long ForceElement(const wxString& address, int dataType, const std::vector<uint16_t>& words) override;
  long UnforceElement(const wxString& address, int dataType) override;
  long UnforceAll() override;
  long GetForcedList(std::vector<tagSimForced>* forced) const override;
  long SavePlcDataToCard(int* outcome) override;
  long LoadCardDataToPlc(int* outcome) override;
  long FormatCard() override;
  long EnterOnlineEdit() override;
  long ExitOnlineEdit() override;
  long Solidify() override;

 private:
  CSimController& m_controller;
};
