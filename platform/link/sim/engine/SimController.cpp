#include "platform/link/sim/engine/SimController.h"

// Placeholder until the engine lands: every command is refused.
class CSimState {};

CSimController::CSimController() = default;
CSimController::~CSimController() = default;

bool CSimController::Open(IHardwareQueryer*, int, int, uint16_t) { return false; }
void CSimController::Close() {}
bool CSimController::IsOpen() const { return false; }
long CSimController::Run() { return SIM_ERROR; }
long CSimController::Stop() { return SIM_ERROR; }
long CSimController::Reset() { return SIM_ERROR; }
bool CSimController::IsRunning() const { return false; }
void CSimController::SetRunSwitch(bool) {}
void CSimController::Step(uint32_t) {}
long CSimController::ClearElementValues() { return SIM_ERROR; }
long CSimController::ClearPowerOffData() { return SIM_ERROR; }
long CSimController::ClearProgram() { return SIM_ERROR; }
long CSimController::RestoreDefaultConfig() { return SIM_ERROR; }
long CSimController::ClearDataBlock() { return SIM_ERROR; }
long CSimController::Format() { return SIM_ERROR; }
long CSimController::ClearPlcError() { return SIM_ERROR; }
long CSimController::ClearDriveError() { return SIM_ERROR; }
long CSimController::DownloadFile(EnumSimFile, const std::vector<uint8_t>&) { return SIM_ERROR; }
long CSimController::UploadFile(EnumSimFile, std::vector<uint8_t>*) const { return SIM_ERROR; }
long CSimController::SetUploadEnabled(bool) { return SIM_ERROR; }
long CSimController::GetProgramChecksum(uint16_t*) const { return SIM_ERROR; }
long CSimController::GetChallenge(EnumSimPassword, tagSimChallenge*) { return SIM_ERROR; }
long CSimController::CheckPassword(EnumSimPassword, const std::array<uint8_t, kSimAuthBytes>&) {
  return SIM_ERROR;
}
long CSimController::SetPassword(EnumSimPassword, const tagSimPasswordChange&) { return SIM_ERROR; }
bool CSimController::IsProtected(EnumSimPassword) const { return false; }
long CSimController::GetClock(tagSimClock*) const { return SIM_ERROR; }
long CSimController::SetClock(const tagSimClock&) { return SIM_ERROR; }
long CSimController::GetInfo(tagSimInfo*) const { return SIM_ERROR; }
long CSimController::GetScanTime(uint32_t*) const { return SIM_ERROR; }
long CSimController::GetEndianState(uint8_t*) const { return SIM_ERROR; }
bool CSimController::GetErrorText(int, wxString*, wxString*) const { return false; }
long CSimController::ReadElement(const wxString&, int, std::vector<uint16_t>*) const { return SIM_ERROR; }
long CSimController::ReadWords(const wxString&, int, std::vector<uint16_t>*) const { return SIM_ERROR; }
long CSimController::WriteElement(const wxString&, int, const std::vector<uint16_t>&) { return SIM_ERROR; }
long CSimController::ForceElement(const wxString&, int, const std::vector<uint16_t>&) { return SIM_ERROR; }
long CSimController::UnforceElement(const wxString&, int) { return SIM_ERROR; }
long CSimController::UnforceAll() { return SIM_ERROR; }
long CSimController::GetForcedList(std::vector<tagSimForced>*) const { return SIM_ERROR; }
void CSimController::SetCardFolder(const wxString&) {}
long CSimController::SavePlcDataToCard(int*) { return SIM_ERROR; }
long CSimController::LoadCardDataToPlc(int*) { return SIM_ERROR; }
long CSimController::FormatCard() { return SIM_ERROR; }
long CSimController::EnterOnlineEdit() { return SIM_ERROR; }
long CSimController::ExitOnlineEdit() { return SIM_ERROR; }
long CSimController::Solidify() { return SIM_ERROR; }
bool CSimController::IsOnlineEditing() const { return false; }
