// Edits the controller clock and writes it, as typed or as the computer's
// local time.
#pragma once
#include <wx/dialog.h>

#include "online/ClockCheck.h"

class wxTextCtrl;

class CSetZRDTimeDlg : public wxDialog {
 public:
  CSetZRDTimeDlg(const tagClockValues& values, wxWindow* parent);

  // Set time: checks the fields, writes the clock; true when it closed.
  bool TrySetTime();
  // Set computer time: the computer's local time, written at once.
  bool TrySetComputerTime();
  void SetField(EnumClockField field, const wxString& text);

 private:
  void Show(const tagClockValues& values);
  bool Read(tagClockValues* values);
  bool Write(const tagClockValues& values);

  wxTextCtrl* m_fields[6];  // year .. second
};
