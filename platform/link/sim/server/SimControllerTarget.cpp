/*
 * Hands each controller operation on to m_controller and returns its result untouched. The methods
 * keep no state of their own, take no lock and check no argument, so ranges, passwords and running
 * state are judged behind m_controller, and callers on several threads must serialise their calls
 * themselves, as CProgramPortService does with its mutex. Results beyond the returned long come
 * back through the caller's pointers, which are passed along as they are.
 */
#include "platform/link/sim/server/SimControllerTarget.h"

long CSimControllerTarget::Run() { return m_controller.Run(); }
long CSimControllerTarget::Stop() { return m_controller.Stop(); }
long CSimControllerTarget::Reset() { return m_controller.Reset(); }
bool CSimControllerTarget::IsRunning() const { return m_controller.IsRunning(); }
// None of the clearing and formatting calls looks at IsRunning or stops the controller first; a
// caller that needs it stopped has to call Stop itself.
long CSimControllerTarget::ClearElementValues() { return m_controller.ClearElementValues(); }
long CSimControllerTarget::ClearPowerOffData() { return m_controller.ClearPowerOffData(); }
long CSimControllerTarget::ClearProgram() { return m_controller.ClearProgram(); }
long CSimControllerTarget::RestoreDefaultConfig() { return m_controller.RestoreDefaultConfig(); }
long CSimControllerTarget::ClearDataBlock() { return m_controller.ClearDataBlock(); }
long CSimControllerTarget::Format() { return m_controller.Format(); }
long CSimControllerTarget::ClearPlcError() { return m_controller.ClearPlcError(); }
long CSimControllerTarget::ClearDriveError() { return m_controller.ClearDriveError(); }
// The bytes arrive by value but are passed on as a named variable, so they are not moved from
// here.
long CSimControllerTarget::DownloadFile(EnumSimFile file, std::vector<uint8_t> bytes) { return m_controller.DownloadFile(file, bytes); }
long CSimControllerTarget::UploadFile(EnumSimFile file, std::vector<uint8_t>* bytes) const { return m_controller.UploadFile(file, bytes); }
long CSimControllerTarget::SetUploadEnabled(bool enabled) { return m_controller.SetUploadEnabled(enabled); }
long CSimControllerTarget::GetProgramChecksum(uint16_t* checksum) const { return m_controller.GetProgramChecksum(checksum); }
long CSimControllerTarget::GetChallenge(EnumSimPassword kind, tagSimChallenge* challenge) { return m_controller.GetChallenge(kind, challenge); }
// Nothing here ties an answer to the challenge fetched before it; the kind passed in both calls is
// the only link this class hands on.
long CSimControllerTarget::CheckPassword(EnumSimPassword kind, const std::array<uint8_t, kSimAuthBytes>& answer) { return m_controller.CheckPassword(kind, answer); }
long CSimControllerTarget::SetPassword(EnumSimPassword kind, const tagSimPasswordChange& change) { return m_controller.SetPassword(kind, change); }
long CSimControllerTarget::GetClock(tagSimClock* clock) const { return m_controller.GetClock(clock); }
long CSimControllerTarget::SetClock(const tagSimClock& clock) { return m_controller.SetClock(clock); }
long CSimControllerTarget::GetInfo(tagSimInfo* info) const { return m_controller.GetInfo(info); }
long CSimControllerTarget::GetScanTime(uint32_t* microseconds) const { return m_controller.GetScanTime(microseconds); }
long CSimControllerTarget::GetEndianState(uint8_t* state) const { return m_controller.GetEndianState(state); }
// The data type and the words travel unconverted in both directions, so the caller has to split
// and join values wider than one 16-bit word.
long CSimControllerTarget::ReadElement(const wxString& address, int dataType, std::vector<uint16_t>* words) const { return m_controller.ReadElement(address, dataType, words); }
long CSimControllerTarget::ReadWords(const wxString& first, int count, std::vector<uint16_t>* words) const { return m_controller.ReadWords(first, count, words); }
long CSimControllerTarget::WriteElement(const wxString& address, int dataType, const std::vector<uint16_t>& words) { return m_controller.WriteElement(address, dataType, words); }
long CSimControllerTarget::ForceElement(const wxString& address, int dataType, const std::vector<uint16_t>& words) { return m_controller.ForceElement(address, dataType, words); }
long CSimControllerTarget::UnforceElement(const wxString& address, int dataType) { return m_controller.UnforceElement(address, dataType); }
long CSimControllerTarget::UnforceAll() { return m_controller.UnforceAll(); }
long CSimControllerTarget::GetForcedList(std::vector<tagSimForced>* forced) const { return m_controller.GetForcedList(forced); }
// Two results come back, the returned long and *outcome; neither is derived from the other here,
// so a caller should look at both.
long CSimControllerTarget::SavePlcDataToCard(int* outcome) { return m_controller.SavePlcDataToCard(outcome); }
long CSimControllerTarget::LoadCardDataToPlc(int* outcome) { return m_controller.LoadCardDataToPlc(outcome); }
long CSimControllerTarget::FormatCard() { return m_controller.FormatCard(); }
// Entering and leaving are separate calls with no guard object between them, so a caller that
// enters must also see to the exit on its failure paths.
long CSimControllerTarget::EnterOnlineEdit() { return m_controller.EnterOnlineEdit(); }
long CSimControllerTarget::ExitOnlineEdit() { return m_controller.ExitOnlineEdit(); }
long CSimControllerTarget::Solidify() { return m_controller.Solidify(); }
