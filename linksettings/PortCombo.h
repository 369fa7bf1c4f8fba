// The COM port list: one entry per serial port of the computer, each with
// the port picture, listed afresh each time it drops down.
#pragma once
#include <wx/bmpcbox.h>

#include <vector>

class CBitmapCombo : public wxBitmapComboBox {
 public:
  explicit CBitmapCombo(wxWindow* parent);
  // Fills the list from the computer's ports, keeping the chosen entry when
  // it is still there; returns the entries.
  const std::vector<wxString>& Refill();
  const std::vector<wxString>& Ports() const { return m_ports; }
  wxString ChosenPort() const;

 private:
  std::vector<wxString> m_ports;
};
