// The USB link's device choice. OK without a device says so and ends as
// cancelled; otherwise m_strDevice is the chosen device's path.
#pragma once
#include <wx/choice.h>
#include <wx/dialog.h>

#include <vector>

class ModbusUsbConfig : public wxDialog {
 public:
  enum { kDeviceList = 1492 };
  ModbusUsbConfig(wxWindow* parent, bool monitoring);
  wxString m_strDevice;

 private:
  void OnOk(wxCommandEvent&);
  std::vector<wxString> m_paths;
  wxChoice* m_devices;
};
