/*
 * Edits an IPv4 address in four short text fields and converts it to and from text and bytes.
 * Typing goes through OnText, which corrects a field in place, while code that sets an address
 * writes the fields without raising text events. A field taking the focus calls OnFieldFocus,
 * where the subnet mask control proposes a mask from the address control.
 */
#include "netlink/dialogs/IpAddressCtrl.h"

#include <wx/sizer.h>
#include <wx/stattext.h>

#include <vector>

#include "netlink/logic/IpAddressText.h"

CIpAddressCtrl::CIpAddressCtrl(wxWindow* parent, wxWindowID id) : wxPanel(parent, id) {
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  const int width = GetTextExtent("0000").x + 12;
  for (int i = 0; i < 4; ++i) {
    if (i) row->Add(new wxStaticText(this, wxID_ANY, "."), 0, wxALIGN_BOTTOM | wxLEFT | wxRIGHT, 2);
    m_fields[i] = new wxTextCtrl(this, wxID_ANY, "", wxDefaultPosition, wxSize(width, -1), wxTE_CENTRE);
    m_fields[i]->SetMaxLength(3);
    m_fields[i]->Bind(wxEVT_TEXT, &CIpAddressCtrl::OnText, this);
    m_fields[i]->Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& e) {
      // Skip leaves the text control its own focus handling.
      e.Skip();
      OnFieldFocus();
    });
    row->Add(m_fields[i]);
  }
  SetSizer(row);
}

void CIpAddressCtrl::OnText(wxCommandEvent& event) {
  if (m_bSetting) return;
  auto* field = static_cast<wxTextCtrl*>(event.GetEventObject());
  const wxString text = field->GetValue();
  wxString kept;
  for (wxUniChar c : text)
    if (c >= '0' && c <= '9') kept += c;
  unsigned long value = 0;
  // A part above 255 is refused: the last keystroke is undone.
  while (!kept.empty() && kept.ToULong(&value) && value > 255) kept.RemoveLast();
  // Only a changed text is written back: 1a2 becomes 12, and 256 becomes 25.
  if (kept != text) {
    m_bSetting = true;
    field->ChangeValue(kept);
    field->SetInsertionPointEnd();
    m_bSetting = false;
  }
}

void CIpAddressCtrl::ClearAddress() {
  for (wxTextCtrl* f : m_fields) f->ChangeValue("");
}

bool CIpAddressCtrl::SetAddressText(const wxString& text) {
  std::vector<uint8_t> parts;
  // Parsing comes before clearing, so a refused text leaves the fields as they were. Fewer than
  // four parts leave the last fields blank.
  if (!g_fParseIpParts(text, &parts) || parts.size() > 4) return false;
  ClearAddress();
  for (std::size_t i = 0; i < parts.size(); ++i) m_fields[i]->ChangeValue(wxString::Format("%u", parts[i]));
  return true;
}

bool CIpAddressCtrl::IsBlank() const {
  for (wxTextCtrl* f : m_fields)
    if (!f->GetValue().empty()) return false;
  return true;
}

wxString CIpAddressCtrl::GetAddressText() const {
  uint8_t bytes[4];
  return GetAddress(bytes) ? g_fDottedAddress(bytes) : wxString();
}

bool CIpAddressCtrl::GetAddress(uint8_t bytes[4]) const {
  if (IsBlank()) return false;
  for (int i = 0; i < 4; ++i) {
    // A blank part beside filled ones counts as 0: 10, blank, blank, 1 gives the bytes 10, 0, 0,
    // 1.
    unsigned long v = 0;
    m_fields[i]->GetValue().ToULong(&v);
    bytes[i] = static_cast<uint8_t>(v);
  }
  return true;
}

void CSubnetMaskCtrl::OnFieldFocus() {
  uint8_t address[4], mask[4];
  // A mask with even one part filled in is left alone.
  if (!m_address || !IsBlank() || !m_address->GetAddress(address)) return;
  if (g_fProposeSubnetMask(address[0], mask)) SetAddressText(g_fDottedAddress(mask));
}
