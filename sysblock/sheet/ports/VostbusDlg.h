// "QuelBus Protocol": one maker's bus block's line, station and, for the
// master (station 0), the network: layer and refresh mode, stations
// inspected, extra delay and retries. Only a passed OK writes the block.
#pragma once
#include <wx/dialog.h>

#include <array>

#include "sysblock/logic/ports/BusSettings.h"
#include "sysblock/sheet/ports/ProtocolDialogParts.h"

class wxRadioButton;

class CVostbusDlg : public wxDialog {
 public:
  enum { kTemplate = 376, kBaud = 1319, kParity = 1320, kDataBits = 1321, kStopBits = 1322, kStation = 1317,
         kSingleLayer = 1145, kLayer0 = 1327, kLayer1 = 1328, kDefault = 1323 };
  // `port` (0-3) is kept for the caller; it changes nothing here.
  CVostbusDlg(tagProtocolBlock& block, int port, wxWindow* parent);
  int Port() const { return m_port; }

 private:
  void ShowForm(const tagBusForm& form);
  tagBusForm ReadForm() const;
  void ApplyStationRule();
  void ShowLayer(int layer);
  void OnOK(wxCommandEvent& event);

  CVostbusSettings m_settings;
  tagProtocolBlock& m_block;
  int m_port;
  CSerialLineControls m_line;
  wxChoice* m_station;
  wxSpinCtrl* m_maxStations;
  wxSpinCtrl* m_delay;
  wxSpinCtrl* m_retries;
  std::array<wxRadioButton*, 3> m_layers;
  std::array<wxChoice*, 3> m_refresh;
};
