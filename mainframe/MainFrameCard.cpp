// Local passwords and the controller's storage card: the card password
// prompts, saving the program to the card, loading it back, formatting the
// card, and forgetting the passwords proven in this run.
#include "app/common/CommonRoutines.h"
#include "app/common/ResString.h"
#include "mainframe/CommandIdsFrame.h"
#include "mainframe/MainFrame.h"
#include "platform/link/Communicater.h"
#include "platform/link/PasswordCache.h"

namespace {
constexpr int IDS_CHECK_ERROR = 133;
constexpr int IDS_CHECK_TIMEOUT = 134;
constexpr int IDS_PC_PORT_FAILED = 62783;
constexpr int IDS_CARD_PASSWORD_DIFFERS = 62760;
constexpr int IDS_DOWNLOAD = 62925;
constexpr int IDS_UPLOAD = 63155;
constexpr int IDS_VERIFY_CARD_DOWNLOAD = 63349;
constexpr int IDS_VERIFY_CARD_UPLOAD = 63350;
constexpr int IDS_VERIFY_DOWNLOAD = 62926;
constexpr int IDS_CARD_DOWNLOAD_PASSWORD = 63316;
constexpr int IDS_CARD_UPLOAD_PASSWORD = 63317;
constexpr int IDS_CARD_DATA_LOSS = 62614;
constexpr int IDS_FORMAT_CARD = 63351;
constexpr int IDS_ASK_CLEAR_PASSWORDS = 62779;

// Confirmation code kinds.
constexpr int kConfirmCard = 1;

// Result numbers of the card outcomes (W2015 .. W2021).
constexpr long RESULT_NO_CARD = 14;
// These numbers run in step with the W codes, each being the code less 2001: 14 goes with W2015,
// 15 with W2016 and 20 with W2021. A new outcome has to keep that offset.
constexpr long RESULT_CARD_WRITTEN = 15;
constexpr long RESULT_CARD_WRITE_FAILED = 16;
constexpr long RESULT_CARD_READ = 17;
constexpr long RESULT_CARD_READ_FAILED = 18;
constexpr long RESULT_CARD_FILE_WRONG = 19;
constexpr long RESULT_CARD_FILE_MISSING = 20;
}  // namespace

// Asks the user for one password and returns true only when the controller has accepted it. The
// cache is written after that acceptance, so a mistyped password never replaces an entry. The kind
// selects the cache slot, while the command selects what the controller checks; the two must
// belong together, which the two wrappers below see to.
bool CMainFrame::PromptCardPassword(int command, int kind, int kindNameId, int operationId) {
  wxString password;
  // A missing prompt hook and a cancelled prompt end the same way: false, with no message and
  // nothing sent to the controller.
  if (!m_passwordPrompt || !m_passwordPrompt(CResString(kindNameId), &password)) return false;
  const long result = CCommunicater::CheckPassword(command, password, EXECUTE_WAIT, LEVEL_NORMAL);
  // A password was sent, so the answer that one is needed means that the sent one did not match.
  // It gets its own message here and does not go through ReportCommandResult.
  if (result == RESULT_PASSWORD_NEEDED) {
    const wxString name = CResString(kindNameId);
    g_fMessageBox(wxString::Format(CResString(IDS_CARD_PASSWORD_DIFFERS), name, name), MB_ICONWARNING,
                  this);
    return false;
  }
  ReportCommandResult(result, CResString(operationId));
  if (result != RESULT_OK) return false;
  CPasswordCache::Set(kind, password, true);
  return true;
}

bool CMainFrame::PromptCardDownloadPassword() {
  return PromptCardPassword(CMD_CHECK_CARD_DOWNLOAD_PSW, PASSWORD_CARD_DOWNLOAD, IDS_DOWNLOAD,
                            IDS_VERIFY_CARD_DOWNLOAD);
}

bool CMainFrame::PromptCardUploadPassword() {
  return PromptCardPassword(CMD_CHECK_CARD_UPLOAD_PSW, PASSWORD_CARD_UPLOAD, IDS_UPLOAD,
                            IDS_VERIFY_CARD_UPLOAD);
}

// Decides whether a card transfer may go ahead, in up to three steps: an empty password, then the
// cached one, then the prompt. The empty one comes first because a controller that answers
// RESULT_OK to it needs no password, and the user is then not bothered.
bool CMainFrame::CheckCardPassword(int command, int kind, int passwordNameId, int operationId) {
  const long first = CCommunicater::CheckPassword(command, wxString(), EXECUTE_WAIT, LEVEL_NORMAL);
  const wxString name = CResString(passwordNameId);
  switch (first) {
    case RESULT_OK:
      return true;
    case RESULT_ERROR:
      g_fMessageBox(wxString::Format(CResString(IDS_CHECK_ERROR), name), MB_ICONWARNING, this);
      return false;
    case RESULT_TIMEOUT:
      g_fMessageBox(wxString::Format(CResString(IDS_CHECK_TIMEOUT), name), MB_ICONWARNING, this);
      return false;
    case RESULT_PORT_FAILED:
      g_fMessageBox(CResString(IDS_PC_PORT_FAILED), MB_ICONWARNING, this);
      return false;
    // The one answer that leaves the switch and goes on: a password is set, and the code below has
    // to find it.
    case RESULT_PASSWORD_NEEDED:
      break;
    default:
      // Any other answer proves nothing: the transfer does not go ahead.
      ReportCommandResult(first, CResString(operationId));
      return false;
  }
  // The prompt proves its password itself; a cached one is proven here.
  const auto prompt = [&] {
    return command == CMD_CHECK_CARD_DOWNLOAD_PSW ? PromptCardDownloadPassword()
                                                  : PromptCardUploadPassword();
  };
  // An empty cached entry counts as no entry, since the controller has just turned down an empty
  // password.
  if (!CPasswordCache::IsCached(kind) || CPasswordCache::Get(kind).empty()) return prompt();
  const long cached = CCommunicater::CheckPassword(command, CPasswordCache::Get(kind), EXECUTE_WAIT,
                                                   LEVEL_NORMAL);
  if (cached == RESULT_OK) return true;
  // The cached password no longer matches, for instance after it was changed on the controller. A
  // successful prompt then overwrites the old entry. Other failures are reported below and do not
  // lead to a prompt.
  if (cached == RESULT_PASSWORD_NEEDED) return prompt();
  ReportCommandResult(cached, CResString(operationId));
  return false;
}

// The checks run before any data moves: command rule, Modbus permission, stopped controller, then
// the card password. Each one that fails ends the command.
void CMainFrame::OnCardSave(wxCommandEvent& event) {
  if (g_fShellCommandRule(event.GetId(), GetFrameState()) != RULE_ENABLE) return;
  if (!IsCommandAllowedOnModbus() || !EnsurePLCStopped(true)) return;
  if (!CheckCardPassword(CMD_CHECK_CARD_DOWNLOAD_PSW, PASSWORD_CARD_DOWNLOAD, IDS_CARD_DOWNLOAD_PASSWORD,
                         IDS_VERIFY_DOWNLOAD))
    return;
  tagTFCardRetVal outcome;
  const long result = CCommunicater::SendPlcDataToCard(&outcome, EXECUTE_WAIT, LEVEL_NORMAL);
  // Two levels of result: this one covers the exchange with the controller, and outcome.nOutcome
  // says what became of the card. The outcome is looked at only after RESULT_OK.
  if (result != RESULT_OK) {
    ReportCommandResult(result, CResString(ID_CARD_SAVE));
    return;
  }
  switch (outcome.nOutcome) {
    case 0: ReportCommandResult(RESULT_NO_CARD, wxString()); break;
    case 1: ReportCommandResult(RESULT_CARD_WRITTEN, wxString()); break;
    case -1: ReportCommandResult(RESULT_CARD_WRITE_FAILED, wxString()); break;
    default: break;
  }
}

// Same path as saving, with one more gate: the user must confirm by code before the password check
// talks to the controller.
void CMainFrame::OnCardLoad(wxCommandEvent& event) {
  if (g_fShellCommandRule(event.GetId(), GetFrameState()) != RULE_ENABLE) return;
  if (!IsCommandAllowedOnModbus() || !EnsurePLCStopped(true)) return;
  if (!ConfirmByCode(kConfirmCard)) return;
  if (!CheckCardPassword(CMD_CHECK_CARD_UPLOAD_PSW, PASSWORD_CARD_UPLOAD, IDS_CARD_UPLOAD_PASSWORD,
                         IDS_VERIFY_CARD_UPLOAD))
    return;
  tagTFCardRetVal outcome;
  const long result = CCommunicater::SendCardDataToPlc(&outcome, EXECUTE_WAIT, LEVEL_NORMAL);
  if (result != RESULT_OK) {
    ReportCommandResult(result, CResString(ID_CARD_LOAD));
    return;
  }
  // Loading has two outcomes that saving lacks: -2 for a wrong file on the card and -3 for a
  // missing one. A value outside the list is passed over without a report.
  switch (outcome.nOutcome) {
    case 0: ReportCommandResult(RESULT_NO_CARD, wxString()); break;
    case 1: ReportCommandResult(RESULT_CARD_READ, wxString()); break;
    case -1: ReportCommandResult(RESULT_CARD_READ_FAILED, wxString()); break;
    case -2: ReportCommandResult(RESULT_CARD_FILE_WRONG, wxString()); break;
    case -3: ReportCommandResult(RESULT_CARD_FILE_MISSING, wxString()); break;
    default: break;
  }
}

// Asks twice before formatting, first with the data loss warning and then by confirmation code.
// Only after both is the command sent.
void CMainFrame::OnCardFormat(wxCommandEvent& event) {
  if (g_fShellCommandRule(event.GetId(), GetFrameState()) != RULE_ENABLE) return;
  if (!IsCommandAllowedOnModbus() || !EnsurePLCStopped(true)) return;
  if (g_fMessageBoxOkCancel(CResString(IDS_CARD_DATA_LOSS), MB_ICONQUESTION, this) != IDOK) return;
  if (!ConfirmByCode(kConfirmCard)) return;
  const long result = CCommunicater::SingleCommand(CMD_FORMAT_CARD, nullptr, EXECUTE_WAIT, LEVEL_NORMAL);
  // The cached card passwords are dropped only after a successful format; after a failure they
  // stay usable. With no entry left, CheckCardPassword goes from the empty password straight to
  // the prompt.
  if (result == RESULT_OK) CPasswordCache::ClearCardPasswords();
  ReportCommandResult(result, CResString(IDS_FORMAT_CARD));
}

void CMainFrame::OnClearLocalPassword(wxCommandEvent&) {
  if (g_fMessageBoxYesNo(CResString(IDS_ASK_CLEAR_PASSWORDS), MB_ICONQUESTION, this) != IDYES) return;
  CPasswordCache::ClearTransferPasswords();
}
