// "Modbus Protocol": one Modbus block's line, station role and number,
// transmission mode, and the master's time-out and retries. The caller owns
// the block; only a passed OK writes it.
#pragma once
#include <wx/dialog.h>

#include "sysblock/logic/ports/ModbusSettings.h"
#include "sysblock/sheet/ports/ProtocolDialogParts.h"

class CModbusDlg : public wxDialog {
 public:
  enum { kTemplate = 327, kBaud = 1284, kParity = 1285, kDataBits = 1070, kStopBits = 1072, kRole = 1068,
         kStation = 1045, kDefault = 1053 };
  // `mode`: 0 port 0, 1 ports 1 and 2, 2 the 485 module.
  CModbusDlg(wxWindow* parent, const tagModCharacter& caps, int mode, tagProtocolBlock& block);

 private:
  void ShowForm(const tagModbusBlockForm& form);
  tagModbusBlockForm ReadForm() const;
  void OnOK(wxCommandEvent& event);

  CModbusSettings m_settings;
  tagProtocolBlock& m_block;
  CSerialLineControls m_line;
  wxChoice* m_role;
  wxChoice* m_station;
  wxChoice* m_transmission;
  wxSpinCtrl* m_timeout;
  wxSpinCtrl* m_retries;
};
