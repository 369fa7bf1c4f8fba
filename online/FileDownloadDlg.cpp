/*
 * Downloads an address into a file while showing progress. Showing the dialog opens the target and
 * starts a worker, which reports back through chunk events; each chunk goes to m_progress, which
 * writes it and says whether the dialog goes on or which code ends it. Abort, Esc, the close box
 * and the last chunk all go through Finish, which stops the worker and closes the file. The
 * address and path must be set before the dialog is shown.
 */
#include "online/FileDownloadDlg.h"

#include <wx/button.h>
#include <wx/gauge.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "app/common/EndDialog.h"
#include "app/common/UserInteraction.h"
#include "platform/base/EventIds.h"
#include "app/common/ResString.h"
#include "online/update/UpdateSettings.h"

FileDownloadDialog::FileDownloadDialog(wxWindow* parent)
    : wxDialog(parent, IDD_FILE_DOWNLOAD, CResString(IDD_FILE_DOWNLOAD)) {
  m_options.caFile = g_fUpdateCAFile();
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(new wxStaticText(this, wxID_ANY, CResString(65940)), 0, wxALL, 10);
  m_gauge = new wxGauge(this, IDC_DOWNLOAD_PROGRESS, 100, wxDefaultPosition, wxSize(320, -1));
  sizer->Add(m_gauge, 0, wxEXPAND | wxLEFT | wxRIGHT, 10);
  m_percent = new wxStaticText(this, IDC_DOWNLOAD_PERCENT, "0%", wxDefaultPosition, wxDefaultSize,
                               wxALIGN_CENTER_HORIZONTAL | wxST_NO_AUTORESIZE);
  sizer->Add(m_percent, 0, wxEXPAND | wxALL, 5);
  auto* abort = new wxButton(this, IDC_DOWNLOAD_ABORT, CResString(65941));
  sizer->Add(abort, 0, wxALIGN_CENTER | wxBOTTOM, 10);
  SetSizerAndFit(sizer);
  CentreOnParent();
  abort->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Finish(DOWNLOAD_ABORTED); });
  Bind(wxEVT_INIT_DIALOG, [this](wxInitDialogEvent& event) {
    StartTransfer();
    event.Skip();
  });
  Bind(wxEVT_CLOSE_WINDOW, &FileDownloadDialog::OnClose, this);
  // No Cancel button: Esc closes the window as its close box does.
  Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& key) {
    if (key.GetKeyCode() == WXK_ESCAPE && !key.HasModifiers())
      Finish(wxID_CANCEL);
    else
      key.Skip();
  });
  Bind(EVT_DOWNLOAD_CHUNK, &FileDownloadDialog::OnChunk, this, WM_DOWNLOAD_CHUNK);
}

FileDownloadDialog::~FileDownloadDialog() {
  // The worker was given this dialog as its event target, so it is stopped before the members go.
  if (m_worker) m_worker->Stop();
}

void FileDownloadDialog::SetDownloadInfo(const wxString& url, const wxString& path) {
  m_url = url;
  m_path = path;
}

int FileDownloadDialog::DoModal() { return g_fUserInteraction().RunModal(*this); }

void FileDownloadDialog::StartTransfer() {
  // The init event and a direct call can both come here; a second run would empty the target again
  // and replace the worker.
  if (m_started) return;
  m_started = true;
  m_gauge->SetValue(0);
  // Without an address or a file the dialog waits for "Abort".
  if (m_url.empty() || m_path.empty()) return;
  if (!m_progress.Open(m_path)) {
    // The init event comes before the modal loop runs, so the end is put off until events are
    // handled.
    CallAfter([this] { Finish(DOWNLOAD_FAILED); });
    return;
  }
  m_worker = std::make_unique<Downloader>(this, WM_DOWNLOAD_CHUNK);
  m_worker->Start(m_url, m_options);
}

wxString FileDownloadDialog::GetFailureText() const {
  // A file error takes precedence over the worker's. There is no worker if the target could not be
  // opened.
  if (!m_progress.GetError().empty()) return m_progress.GetError();
  return m_worker ? m_worker->GetLastError() : wxString();
}

void FileDownloadDialog::OnChunk(CDownloadChunkEvent& event) {
  DownloadChunkPtr chunk = event.TakeChunk();
  const int end = m_progress.Take(*chunk);
  // End codes start at 0, so only -1 means more chunks may come.
  if (end >= 0) {
    Finish(end);
    return;
  }
  // Without a known length the bar can only pulse.
  if (m_progress.GetPercent() < 0)
    m_gauge->Pulse();
  else
    m_gauge->SetValue(m_progress.GetPercent());
  if (m_progress.HasPercentTextChanged()) m_percent->SetLabel(m_progress.GetPercentText());
}

void FileDownloadDialog::Finish(int code) {
  // The worker is stopped before the dialog ends: nothing reaches it afterwards.
  if (m_worker) m_worker->Stop();
  // Does nothing if Take has already closed the file.
  m_progress.Close();
  g_fEndDialog(*this, code);
}

void FileDownloadDialog::OnClose(wxCloseEvent&) { Finish(wxID_CANCEL); }
