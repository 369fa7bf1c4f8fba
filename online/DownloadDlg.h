// The download options: the parts to send, the upload and element-value
// choices; the Download button proves the password before it closes.
#pragma once
#include <wx/dialog.h>

#include "online/DownloadOptions.h"

class wxCheckBox;
class wxRadioBox;
class wxButton;

class CDownLoadDlg : public wxDialog {
 public:
  CDownLoadDlg(const tagDownloadChoices& initial, wxWindow* parent);

  const tagDownloadChoices& Choices() const { return m_choices; }
  // The Download button: checks the choices and the password; true when the
  // dialog ended with wxID_OK.
  bool TryDownload();

 private:
  void ReadControls();
  void ShowChoices();
  void OnProgram(wxCommandEvent& event);
  void OnPart(wxCommandEvent& event);
  void OnDownload(wxCommandEvent& event);

  tagDownloadChoices m_choices;
  wxCheckBox* m_program;
  wxCheckBox* m_sysBlock;
  wxCheckBox* m_dataBlock;
  wxCheckBox* m_gvt;
  wxRadioBox* m_upload;
  wxRadioBox* m_clear;
  wxButton* m_download;
};
