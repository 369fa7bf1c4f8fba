// The About box (dialog 100): the program's picture and version; a click
// anywhere closes it.
#pragma once
#include <wx/dialog.h>

constexpr int IDD_ABOUTBOX = 100;
constexpr int IDC_VERSION_TEXT = 1302;

// The program version, "2.1.2".
wxString g_fGetProgramVersion();

class CAboutDlg : public wxDialog {
 public:
  explicit CAboutDlg(wxWindow* parent);

 private:
  void OnClick(wxMouseEvent& event);
};
