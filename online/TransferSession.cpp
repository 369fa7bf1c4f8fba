/*
 * Carries a transfer plan through the link: Start prepares and queues all files at once, and
 * OnFileDone is then called for each finished file until the count reaches the plan's size. The
 * state stays TRANSFER_WAITING until that last file, even after a failure. The deciphered copies
 * must exist as long as the link may still read them, so the session has to outlive its queued
 * files.
 */
#include "online/TransferSession.h"

#include <wx/filefn.h>
#include <wx/filename.h>

#include "platform/datamodel/image/UCodeCrypt.h"
#include "platform/link/Communicater.h"
#include "platform/link/LinkTypes.h"

CTransferSession::CTransferSession(tagTransferPlan plan) : m_plan(std::move(plan)) {}

CTransferSession::~CTransferSession() { RemoveDecipheredCopies(); }

bool CTransferSession::Start(wxEvtHandler* window) {
  if (m_plan.nCommand != CMD_DOWNLOAD && m_plan.nCommand != CMD_UPLOAD) {
    // True here does not mean that files were queued; the caller has to look at State().
    m_state = TRANSFER_WRONG_COMMAND;
    return true;
  }
  if (m_plan.nCommand == CMD_DOWNLOAD) {
    // Every copy is made before the first file goes, so a failed one stops
    // the download before the controller has anything half-new.
    for (const auto& file : m_plan.files) {
      if (file.strDecryptFrom.empty()) continue;
      wxFileName::Mkdir(wxFileName(file.strPath).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
      // A copy left from an earlier run is removed first, so it cannot be taken for the fresh one.
      if (wxFileExists(file.strPath)) wxRemoveFile(file.strPath);
      CUCodeCrypt crypt;
      if (!crypt.UCodeDecrypt(file.strDecryptFrom, file.strPath)) {
        RemoveDecipheredCopies();
        m_bSuccess = false;
        m_state = TRANSFER_FAILED;
        return false;
      }
    }
    for (const auto& file : m_plan.files) CCommunicater::Download(file.strPath, file.nCommand, window, 0, 1);
  } else {
    for (const auto& file : m_plan.files) {
      wxFileName::Mkdir(wxFileName(file.strPath).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
      CCommunicater::Upload(file.strPath, file.nCommand, window, 0, 1);
    }
  }
  if (m_plan.files.empty()) m_state = m_plan.nCommand == CMD_DOWNLOAD ? TRANSFER_FAILED : TRANSFER_COMPLETED;
  return true;
}

EnumTransferState CTransferSession::OnFileDone(long result, long cause) {
  if (m_plan.nCommand != CMD_DOWNLOAD && m_plan.nCommand != CMD_UPLOAD) return m_state = TRANSFER_WRONG_COMMAND;
  if (m_state != TRANSFER_WAITING) return m_state;  // a late message changes nothing
  ++m_nFinished;
  // Only the first failure sets the result; later ones are just counted. If file 2 of 3 fails with
  // cause 3, m_nFailure becomes 3 and the state turns to TRANSFER_FAILED when file 3 is in. A
  // cause of 0 or 1 names no failure, so RESULT_ERROR replaces it.
  if (result != 1 && m_bSuccess) {
    m_bSuccess = false;
    m_nFailure = cause > 1 ? cause : long{RESULT_ERROR};
  }
  if (m_nFinished < static_cast<int>(m_plan.files.size())) return m_state;
  // Solidify is skipped after any failed file, so an incomplete download is not solidified.
  if (m_bSuccess && m_plan.bSolidify) {
    const long solidified = CCommunicater::SingleCommand(CMD_SOLIDIFY, nullptr, 1, 0);
    if (solidified != RESULT_OK) {
      m_bSuccess = false;
      m_nFailure = solidified;
    }
  }
  if (m_plan.nCommand == CMD_DOWNLOAD) RemoveDecipheredCopies();
  return m_state = m_bSuccess ? TRANSFER_COMPLETED : TRANSFER_FAILED;
}

int CTransferSession::ProgressPercent(unsigned long total, unsigned long done) {
  if (total == 0) total = 1;
  // Widened before multiplying, since 50,000,000 * 100 would overflow a 32-bit unsigned long.
  return static_cast<int>((static_cast<unsigned long long>(done) * 100u) / total);
}

int CTransferSession::StepPercent() const {
  const int steps = StepCount();
  // Whole-number steps may fall short of the end: 3 steps give 33, 66 and 99, so 100 comes from
  // the state.
  if (m_state == TRANSFER_COMPLETED) return 100;
  return steps > 0 ? (100 / steps) * m_nFinished : 0;
}

// Files without strDecryptFrom are the project's own images or uploaded results and must stay. The
// existence test makes a repeated call harmless.
void CTransferSession::RemoveDecipheredCopies() {
  for (const auto& file : m_plan.files)
    if (!file.strDecryptFrom.empty() && wxFileExists(file.strPath)) wxRemoveFile(file.strPath);
}
