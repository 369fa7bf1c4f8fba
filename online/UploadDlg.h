// The upload options: the parts to read back (the global variable table
// always comes); the Upload button proves the password before it closes.
#pragma once
#include <wx/dialog.h>

#include "online/TransferPlan.h"

class wxCheckBox;
class wxButton;

class CUpLoadDlg : public wxDialog {
 public:
  explicit CUpLoadDlg(wxWindow* parent);

  tagTransferParts Parts() const;
  // The Upload button; true when the dialog ended with wxID_OK.
  bool TryUpload();

 private:
  void OnPart(wxCommandEvent& event);

  wxCheckBox* m_program;
  wxCheckBox* m_sysBlock;
  wxCheckBox* m_dataBlock;
  wxButton* m_upload;
};
