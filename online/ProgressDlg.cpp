/*
 * Shows a transfer's progress and ends with a code that tells how it went. Once the window is up,
 * Begin starts the session with this dialog as the target of its messages; progress messages move
 * the bar, and file-done messages advance the session until it leaves TRANSFER_WAITING. Finish
 * then either shows the full bar and closes by timer, or reports the failure and closes. The
 * session holds the real outcome, which the return code does not fully reflect.
 */
#include "online/ProgressDlg.h"

#include <wx/gauge.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "app/common/CommonRoutines.h"
#include "app/common/ResString.h"
#include "platform/base/EventIds.h"
#include "platform/base/MessageBoxTypes.h"
#include "platform/base/WindowMessageEvent.h"
#include "platform/link/Communicater.h"
#include "platform/link/ControllerLink.h"
#include "platform/link/LinkTypes.h"

namespace {
constexpr int kCloseDelayMs = 200;  // long enough to see the full bar
}

CProgressDlg::CProgressDlg(tagTransferPlan plan, wxWindow* parent)
    // No caption and no system menu: a plain bordered window the group box fills.
    : wxDialog(parent, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, wxBORDER_SIMPLE),
      m_session(std::move(plan)),
      m_closeTimer(this) {
  m_box = new wxStaticBox(this, wxID_ANY, wxString());
  auto* boxSizer = new wxStaticBoxSizer(m_box, wxVERTICAL);
  m_bar = new wxGauge(m_box, wxID_ANY, 100, wxDefaultPosition, wxSize(GetCharWidth() * 44, -1));
  m_percent = new wxStaticText(m_box, wxID_ANY, "0%", wxDefaultPosition, wxDefaultSize, wxALIGN_CENTER_HORIZONTAL);
  boxSizer->Add(m_bar, 0, wxEXPAND | wxALL, 8);
  boxSizer->Add(m_percent, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(boxSizer, 1, wxEXPAND | wxALL, 3);
  ShowSteps();
  SetSizerAndFit(sizer);
  CentreOnScreen();
  Bind(wxEVT_INIT_DIALOG, &CProgressDlg::OnInit, this);
  Bind(EVT_WINDOW_MESSAGE, &CProgressDlg::OnMessage, this);
  Bind(wxEVT_TIMER, &CProgressDlg::OnCloseTimer, this);
}

CProgressDlg::~CProgressDlg() {
  // A dialog that never began its transfer leaves the link alone.
  if (m_bStarted)
    if (const auto link = CCommunicater::GetCurrentLink()) link->Flush();
}

void CProgressDlg::OnInit(wxInitDialogEvent& event) {
  event.Skip();
  // After the window is up, so a failure box has its owner on screen.
  CallAfter([this] { Begin(); });
}

void CProgressDlg::Begin() {
  // Keeps the session from being started twice.
  if (m_bStarted) return;
  m_bStarted = true;
  if (!m_session.Start(this)) {
    Finish(TRANSFER_FAILED);
    return;
  }
  // The session may already be past waiting after a successful start; no later message would then
  // end the dialog, so it is finished here.
  if (m_session.State() != TRANSFER_WAITING) Finish(m_session.State());
}

void CProgressDlg::ShowSteps() {
  const bool download = m_session.Plan().nCommand != CMD_UPLOAD;
  // Steps shown from 1 as the user counts them; the session counts finished files.
  const int shown = std::min(m_session.FinishedFiles() + 1, m_session.StepCount());
  m_box->SetLabel(wxString::Format("%s:(%d / %d)", wxString(CResString(download ? 63120 : 102)), shown,
                                   m_session.StepCount()));
}

void CProgressDlg::ShowPercent(int percent) {
  m_bar->SetValue(std::clamp(percent, 0, 100));
  m_percent->SetLabel(wxString::Format("%d%%", percent));
}

void CProgressDlg::OnMessage(CWindowMessageEvent& event) {
  if (event.GetMessage() == WM_COMM_PROGRESS) {
    ShowPercent(CTransferSession::ProgressPercent(static_cast<unsigned long>(event.GetWParam()),
                                                  static_cast<unsigned long>(event.GetLParam())));
    return;
  }
  if (event.GetMessage() != WM_COMM_FILE_DONE) {
    event.Skip();
    return;
  }
  // Files still queued can report after a failure, while the message box or WaitIdle is running.
  // Ignoring them keeps Finish from running again.
  if (m_session.State() != TRANSFER_WAITING) return;
  const EnumTransferState state = m_session.OnFileDone(event.GetWParam(), event.GetLParam());
  ShowSteps();
  // For a download, a file reported with 1 sets the bar to the session's figure for the step.
  if (m_session.Plan().nCommand == CMD_DOWNLOAD && event.GetWParam() == 1) ShowPercent(m_session.StepPercent());
  if (state != TRANSFER_WAITING) Finish(state);
}

void CProgressDlg::Finish(EnumTransferState state) {
  const bool upload = m_session.Plan().nCommand == CMD_UPLOAD;
  if (state == TRANSFER_COMPLETED) {
    ShowPercent(100);
    // The dialog stays open until the timer fires, and OnCloseTimer then ends it.
    m_closeTimer.StartOnce(kCloseDelayMs);
    return;
  }
  if (state == TRANSFER_WRONG_COMMAND) {
    g_fMessageBox(CResString(63123), MB_ICONWARNING, this);
    End(wxID_CANCEL);
    return;
  }
  g_fMessageBox(CResString(upload ? 63122 : 63121), MB_ICONWARNING, this);
  // Files still queued post to this window: it stays until they are done,
  // painting, so the box goes at the first click.
  if (const auto link = CCommunicater::GetCurrentLink()) link->WaitIdle();
  // A failed upload still ends with wxID_OK, so callers must ask the session's state, not the
  // return code, whether it succeeded.
  End(upload ? wxID_OK : wxID_CANCEL);
}

void CProgressDlg::End(int code) {
  // EndModal is valid only while the modal loop runs; otherwise just the code is stored.
  if (IsModal())
    EndModal(code);
  else
    SetReturnCode(code);
}

void CProgressDlg::OnCloseTimer(wxTimerEvent&) { End(ResultCode()); }

int CProgressDlg::ResultCode() const {
  if (m_session.Plan().nCommand == CMD_UPLOAD) return wxID_OK;
  return m_session.State() == TRANSFER_COMPLETED ? wxID_OK : wxID_CANCEL;
}
