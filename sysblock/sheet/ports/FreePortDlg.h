// "Freeport Protocol": one free-port block's line, frame detection and
// time-outs. The caller owns the block; only a passed OK writes it.
#pragma once
#include <wx/dialog.h>

#include <array>

#include "sysblock/logic/ports/FreePortSettings.h"
#include "sysblock/sheet/ports/ProtocolDialogParts.h"

class wxCheckBox;
class wxStaticText;

class CFreePortDlg : public wxDialog {
 public:
  enum { kTemplate = 326, kBaud = 1067, kParity = 1254, kDataBits = 1068, kStopBits = 1070, kValidLabel = 1335,
         kValidBytes = 1045, kStartBox = 1283, kEndBox = 1074, kInterCharBox = 1075, kInterFrameBox = 1076,
         kDefault = 1058 };
  // `mode`: 0 port 0, 1 ports 1 and 2, 2 the 485 module.
  CFreePortDlg(wxWindow* parent, const tagModCharacter& caps, int mode, tagProtocolBlock& block);

 private:
  void ShowForm(const tagFreePortForm& form);
  tagFreePortForm ReadForm() const;
  void EnableFields();
  void OnOK(wxCommandEvent& event);

  CFreePortSettings m_settings;
  tagProtocolBlock& m_block;
  CSerialLineControls m_line;
  wxStaticText* m_validLabel;
  wxChoice* m_validBytes;
  std::array<wxCheckBox*, 4> m_boxes;
  std::array<wxSpinCtrl*, 4> m_fields;
};
