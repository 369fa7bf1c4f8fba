// "File download" (dialog 112): fetches an address into a file with a
// progress bar and "Abort". DoModal's end codes are EnumFileDownloadEnd's, or
// wxID_CANCEL when the user closed the window.
#pragma once
#include <wx/dialog.h>

#include <memory>

#include "online/FileDownloadProgress.h"
#include "online/update/Downloader.h"

class wxGauge;
class wxStaticText;
class CDownloadChunkEvent;

constexpr int IDD_FILE_DOWNLOAD = 112;
constexpr int IDC_DOWNLOAD_PROGRESS = 1133;
constexpr int IDC_DOWNLOAD_ABORT = 1475;
constexpr int IDC_DOWNLOAD_PERCENT = 1476;

class FileDownloadDialog : public wxDialog {
 public:
  explicit FileDownloadDialog(wxWindow* parent);
  ~FileDownloadDialog() override;

  void SetDownloadInfo(const wxString& url, const wxString& path);
  // The transfer's options (trusted authorities); the settings' by default.
  void SetDownloadOptions(const tagDownloadOptions& options) { m_options = options; }
  // Starts the transfer, then runs modally.
  int DoModal();
  // Starts the transfer when the dialog shows (DoModal does this; tests that
  // run the dialog through the interaction service call it themselves).
  void StartTransfer();
  // Why the download failed, for the caller's message (empty when unknown).
  wxString GetFailureText() const;

 private:
  void OnChunk(CDownloadChunkEvent& event);
  void Finish(int code);
  void OnClose(wxCloseEvent& event);

  wxString m_url;
  wxString m_path;
  tagDownloadOptions m_options;
  CFileDownloadProgress m_progress;
  std::unique_ptr<Downloader> m_worker;
  wxGauge* m_gauge = nullptr;
  wxStaticText* m_percent = nullptr;
  bool m_started = false;
};
