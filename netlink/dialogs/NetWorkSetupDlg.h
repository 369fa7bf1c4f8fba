// The network settings sheet: OK and Cancel only; OK is disabled while
// monitoring. OK asks every page to take its values; a page that refuses
// keeps the sheet open.
#pragma once
#include <wx/propdlg.h>

class INetworkSheetPage {
 public:
  virtual ~INetworkSheetPage() = default;
  virtual bool ApplyPage() = 0;
};

class NetWorkSetupDlg : public wxPropertySheetDialog {
 public:
  NetWorkSetupDlg(wxWindow* parent, const wxString& caption, bool monitoring);
  // The page is a child of GetBookCtrl() and implements INetworkSheetPage.
  void AddPage(wxWindow* page, const wxString& title);
  // Call after the pages are added.
  void FinishLayout(int firstPage = 0);

 private:
  void OnOk(wxCommandEvent& event);
  bool m_bMonitoring;
};
