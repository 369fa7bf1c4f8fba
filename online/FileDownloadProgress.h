// What the file download dialog does with each piece: writes it to a fresh
// target file, counts it and says what the bar and the percent text show and
// when the dialog ends. Plain code; the dialog only shows it.
#pragma once
#include <wx/string.h>

#include "online/update/DownloadChunk.h"

// End codes of the file download dialog.
enum EnumFileDownloadEnd {
  DOWNLOAD_ABORTED = 0,    // the user pressed "Abort"
  DOWNLOAD_COMPLETE = 10,  // the end piece arrived: the file is complete
  DOWNLOAD_FAILED = 20,    // an error piece arrived, or the file could not be written
};

class CFileDownloadProgress {
 public:
  CFileDownloadProgress() = default;
  ~CFileDownloadProgress();
  CFileDownloadProgress(const CFileDownloadProgress&) = delete;
  CFileDownloadProgress& operator=(const CFileDownloadProgress&) = delete;

  // Opens the target empty (what it held is replaced, a link is not
  // followed); false with the reason in GetError().
  bool Open(const wxString& path);
  // -1 while more pieces may come, else the dialog's end code. The file is
  // closed once the end is known.
  int Take(const tagDownloadChunk& chunk);
  void Close();

  // The bar: 0..100, or -1 when the server gave no length (the bar only moves).
  int GetPercent() const { return m_percent; }
  // "37%" (empty without a length); changes only when the whole percent does.
  const wxString& GetPercentText() const { return m_percentText; }
  bool HasPercentTextChanged() const { return m_textChanged; }
  unsigned long long GetReceived() const { return m_received; }
  const wxString& GetError() const { return m_error; }

 private:
  int m_fd = -1;
  unsigned long long m_received = 0;
  int m_percent = 0;
  wxString m_percentText = "0%";
  bool m_textChanged = false;
  wxString m_error;
};
