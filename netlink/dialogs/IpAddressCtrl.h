// An IPv4 address field: four small fields of 0-255 separated by dots. A
// part above 255 cannot be typed. CSubnetMaskCtrl proposes the mask of the
// linked address's class when one of its fields gets the focus while blank.
#pragma once
#include <wx/panel.h>
#include <wx/textctrl.h>

#include <array>

class CIpAddressCtrl : public wxPanel {
 public:
  CIpAddressCtrl(wxWindow* parent, wxWindowID id);
  // Empty fields show nothing; GetText then gives "" (all blank) or the
  // four parts with blanks as 0.
  void ClearAddress();
  bool SetAddressText(const wxString& text);  // false (and nothing shown) for an invalid text
  wxString GetAddressText() const;
  bool IsBlank() const;
  bool GetAddress(uint8_t bytes[4]) const;  // false when blank
  wxTextCtrl* Field(int i) const { return m_fields[i]; }

 protected:
  virtual void OnFieldFocus() {}

 private:
  void OnText(wxCommandEvent& event);
  std::array<wxTextCtrl*, 4> m_fields{};
  bool m_bSetting = false;
};

class CSubnetMaskCtrl : public CIpAddressCtrl {
 public:
  CSubnetMaskCtrl(wxWindow* parent, wxWindowID id) : CIpAddressCtrl(parent, id) {}
  void SetLinkedAddress(const CIpAddressCtrl* address) { m_address = address; }

 protected:
  void OnFieldFocus() override;

 private:
  const CIpAddressCtrl* m_address = nullptr;
};
